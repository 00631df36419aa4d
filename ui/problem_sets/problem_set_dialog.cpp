/*
 * Collects a problem kind, a count, a seed and up to four file paths, and turns them into a
 * written problem set. Edits of the seed and of the paths run through UpdateCreate, which marks
 * unfit fields and decides whether the create button is enabled. Create then generates the
 * variants, hands them to ProblemSetWriting together with Files(), and accepts the dialog only
 * when the writing reports no failure. The per-path arrays are indexed by Path, and the kind box's
 * rows by KindsInOrder, so these orders have to change together.
 */
#include "ui/problem_sets/problem_set_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include "core/colours.h"
#include "core/number_text.h"
#include "ui/output/default_look.h"
#include "ui/platform/file_dialogs.h"
#include "ui/platform/qt_colours.h"
#include "ui/platform/run_guarded.h"
#include "ui/widgets/field_marks.h"
#include "ui/widgets/int_spin_edit.h"

namespace tensora {
namespace {

// The kind box's current row is an index into this array, and RetranslateUi names the rows in the
// same order. Row 2, for instance, reads "Тензорозетка" and gives ProblemKind::Rosette; reordering
// one side alone would draw a different kind from the one shown.
constexpr std::array<ProblemKind, 3> KindsInOrder{ProblemKind::Plane, ProblemKind::Spatial, ProblemKind::Rosette};
constexpr std::int32_t InitialCount = 30;
// In the order of the enum Path, as the constructor pairs names and fields by index.
constexpr std::array<const char*, 4> PathFieldNames{"edSheetsPath", "edKeyCsvPath", "edKeyPdfPath",
                                                    "edAnswersTemplatePath"};
constexpr std::array<const char*, 4> BrowseButtonNames{"btBrowseSheets", "btBrowseKeyCsv", "btBrowseKeyPdf",
                                                       "btBrowseAnswersTemplate"};
// Room for a path before the field scrolls, in characters.
constexpr int PathCharacters = 48;

// The suffix is what follows the last dot, compared without regard to case: "key.PDF" is a PDF,
// "key.pdf.csv" is not.
bool IsPdf(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

// Adds a suffix only where the name has none: "key" becomes "key.csv", while "key.txt" and
// "set.v2" stay as they are, since "v2" counts as a suffix.
QString WithSuffix(const QString& path, const QString& suffix) {
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

}  // namespace

// The order of the steps matters: the font is set before BuildLayout measures with it, the path
// widgets exist before BuildLayout places them, and the kind box has its rows before RetranslateUi
// names them.
ProblemSetDialog::ProblemSetDialog(QWidget* parent)
    : QDialog(parent),
      m_kind(new QComboBox(this)),
      m_count(new IntSpinEdit(this)),
      m_seed(new QLineEdit(this)),
      m_newSeed(new QPushButton(this)),
      m_kindLabel(new QLabel(this)),
      m_countLabel(new QLabel(this)),
      m_seedLabel(new QLabel(this)),
      m_message(new QLabel(this)),
      m_create(new QPushButton(this)),
      m_cancel(new QPushButton(this)) {
    setObjectName(QStringLiteral("ProblemSetDialog"));
    setFont(DialogFont());
    setModal(true);
    for (std::size_t i = 0; i < PathCount; ++i) {
        m_pathLabels[i] = new QLabel(this);
        m_paths[i] = new QLineEdit(this);
        m_paths[i]->setObjectName(QLatin1String(PathFieldNames[i]));
        m_pathLabels[i]->setBuddy(m_paths[i]);
        m_browse[i] = new QPushButton(QStringLiteral("…"), this);
        m_browse[i]->setObjectName(QLatin1String(BrowseButtonNames[i]));
        // textChanged fires for setText too, so a path put in by Browse is checked just like a
        // typed one.
        connect(m_paths[i], &QLineEdit::textChanged, this, &ProblemSetDialog::UpdateCreate);
        connect(m_browse[i], &QPushButton::clicked, this, [this, i] { Browse(static_cast<Path>(i)); });
    }
    BuildLayout();
    // The rows start out empty because setItemText in RetranslateUi changes only rows that exist.
    // The first row added becomes the current one, which gives Kind() a valid index from the
    // start.
    for (std::size_t i = 0; i < KindsInOrder.size(); ++i) m_kind->addItem(QString());
    m_count->SetRange(1, ProblemSets::MaxCount);
    m_count->SetValue(InitialCount);
    RetranslateUi();
    connect(m_seed, &QLineEdit::textChanged, this, &ProblemSetDialog::UpdateCreate);
    connect(m_newSeed, &QPushButton::clicked, this, &ProblemSetDialog::NewSeed);
    connect(m_create, &QPushButton::clicked, this, &ProblemSetDialog::Create);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Comes after the seed's textChanged is connected: filling in the seed runs UpdateCreate,
    // which gives the create button its first state, disabled while no path is filled in.
    NewSeed();
}

void ProblemSetDialog::BuildLayout() {
    m_kind->setObjectName(QStringLiteral("cbProblemKind"));
    m_count->setObjectName(QStringLiteral("spProblemCount"));
    m_seed->setObjectName(QStringLiteral("edProblemSeed"));
    m_newSeed->setObjectName(QStringLiteral("btNewSeed"));
    m_message->setObjectName(QStringLiteral("lbProblemSetMessage"));
    m_message->setWordWrap(true);
    SetPaletteColour(*m_message, QPalette::WindowText, ToQColor(Colours::Red));
    m_create->setObjectName(QStringLiteral("btCreateProblemSet"));
    m_create->setDefault(true);
    m_cancel->setObjectName(QStringLiteral("btCancelProblemSet"));
    m_kindLabel->setBuddy(m_kind);
    m_countLabel->setBuddy(m_count);
    m_seedLabel->setBuddy(m_seed);

    auto* grid = new QGridLayout;
    grid->addWidget(m_kindLabel, 0, 0);
    grid->addWidget(m_kind, 0, 1, 1, 2);
    grid->addWidget(m_countLabel, 1, 0);
    grid->addWidget(m_count, 1, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(m_seedLabel, 2, 0);
    grid->addWidget(m_seed, 2, 1);
    grid->addWidget(m_newSeed, 2, 2);
    for (std::size_t i = 0; i < PathCount; ++i) {
        const int row = 3 + static_cast<int>(i);
        grid->addWidget(m_pathLabels[i], row, 0);
        grid->addWidget(m_paths[i], row, 1);
        grid->addWidget(m_browse[i], row, 2);
    }
    grid->setColumnStretch(1, 1);
    const QFontMetrics metrics(font());
    // One field's minimum width is enough, since the four path fields share the grid's column 1.
    m_paths[Sheets]->setMinimumWidth(PathCharacters * metrics.averageCharWidth());
    // The spin field's own hint leaves no room for its digits: the largest count and the arrows, as tall as wide.
    m_count->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("0000")) + 2 * m_count->sizeHint().height());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_create);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_message);
    layout->addLayout(buttons);
}

void ProblemSetDialog::RetranslateUi() {
    setWindowTitle(tr("Варианты заданий — Tensora"));
    m_kindLabel->setText(tr("Вид заданий:"));
    m_kind->setItemText(0, tr("Плоское напряжённое состояние"));
    m_kind->setItemText(1, tr("Объёмное напряжённое состояние"));
    m_kind->setItemText(2, tr("Тензорозетка"));
    m_countLabel->setText(tr("Число вариантов:"));
    m_seedLabel->setText(tr("Зерно:"));
    m_newSeed->setText(tr("Новое зерно"));
    m_pathLabels[Sheets]->setText(tr("Листы заданий (PDF):"));
    m_pathLabels[KeyCsv]->setText(tr("Ключ (CSV):"));
    m_pathLabels[KeyPdf]->setText(tr("Ключ (PDF):"));
    m_pathLabels[AnswersTemplate]->setText(tr("Бланк ответов (CSV):"));
    m_create->setText(tr("Создать"));
    m_cancel->setText(tr("Отмена"));
}

// Only the texts are written again; the chosen kind, the count, the seed and the paths keep their
// values.
void ProblemSetDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

std::optional<std::uint64_t> ProblemSetDialog::Seed() const {
    return NumberText::ParseUnsigned64(m_seed->text().toStdString());
}

// With no current row the index is -1, which the cast turns into a huge number, so at() throws
// instead of reading outside the array.
ProblemKind ProblemSetDialog::Kind() const { return KindsInOrder.at(static_cast<std::size_t>(m_kind->currentIndex())); }

ProblemSetFiles ProblemSetDialog::Files() const {
    ProblemSetFiles files;
    files.sheets = m_paths[Sheets]->text();
    // An empty key path is left out rather than added as an empty entry. With only the PDF key
    // filled in, keys holds one path, so a position in the list does not tell which row it came
    // from.
    for (const Path key : {KeyCsv, KeyPdf}) {
        if (!m_paths[key]->text().isEmpty()) files.keys << m_paths[key]->text();
    }
    files.answersTemplate = m_paths[AnswersTemplate]->text();
    return files;
}

void ProblemSetDialog::ClearFailure() { FieldMarks::SetText(*m_message, QString()); }

// The seed is kept nowhere but in the field's text; Seed() reads it back from there.
void ProblemSetDialog::NewSeed() {
    m_seed->setText(QString::fromStdString(NumberText::WriteUnsigned64(QRandomGenerator::system()->generate64())));
}

// A key's file is written as PDF by its name: the CSV key must not end in .pdf, the PDF key must. A failure said
// belongs to the texts it was met with.
void ProblemSetDialog::UpdateCreate() {
    FieldMarks::SetText(*m_message, QString());
    const bool seedReads = Seed().has_value();
    FieldMarks::Mark(*m_seed, !seedReads);
    const QString csvKey = m_paths[KeyCsv]->text(), pdfKey = m_paths[KeyPdf]->text();
    // An empty key path passes, as that file is simply not asked for. "key.pdf" fails in the CSV
    // row, and "key" without a suffix passes there but fails in the PDF row.
    const bool csvKeyDoes = csvKey.isEmpty() || !IsPdf(csvKey);
    const bool pdfKeyDoes = pdfKey.isEmpty() || IsPdf(pdfKey);
    FieldMarks::Mark(*m_paths[KeyCsv], !csvKeyDoes);
    FieldMarks::Mark(*m_paths[KeyPdf], !pdfKeyDoes);
    // With all paths empty there would be nothing to write, so at least one is required.
    const bool anyPath =
        std::any_of(m_paths.begin(), m_paths.end(), [](const QLineEdit* p) { return !p->text().isEmpty(); });
    m_create->setEnabled(seedReads && anyPath && csvKeyDoes && pdfKeyDoes);
}

void ProblemSetDialog::Browse(Path path) {
    const bool pdf = path == Sheets || path == KeyPdf;
    const QString filter = pdf ? tr("Документ PDF (*.pdf)") : tr("Таблица CSV (*.csv)");
    QString chosen;
    const QString name =
        CurrentFileDialogs().SaveFileName(this, m_pathLabels[path]->text(), m_paths[path]->text(), {filter}, &chosen);
    // An empty name leaves the field as it was. A suffix the user gave is kept, so "key.pdf"
    // chosen for the CSV key lands in the field and is marked by UpdateCreate.
    if (!name.isEmpty()) m_paths[path]->setText(WithSuffix(name, pdf ? QStringLiteral("pdf") : QStringLiteral("csv")));
}

// Everything is made before anything is written; a failure leaves no file of the set and the dialog open.
void ProblemSetDialog::Create() {
    RunGuarded(this, [this] {
        const std::optional<std::uint64_t> seed = Seed();
        // The seed has to be there before it is dereferenced below; the button's state stands for
        // the path rules that UpdateCreate has checked.
        if (!seed || !m_create->isEnabled()) return;
        const ProblemKey key{Kind(), ProblemSets::Generate(Kind(), m_count->Value(), *seed)};
        if (const std::optional<QString> failure = ProblemSetWriting::Write(key, Files())) {
            FieldMarks::SetText(*m_message, *failure);
            return;
        }
        // Set before accept(), because ProblemSetFeature reads WrittenCount() as soon as exec()
        // returns Accepted.
        m_written = static_cast<std::int32_t>(key.variants.size());
        FieldMarks::SetText(*m_message, QString());
        accept();
    });
}

}  // namespace tensora
