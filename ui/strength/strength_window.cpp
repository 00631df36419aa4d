#include "ui/strength/strength_window.h"

#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <set>

#include "core/colours.h"
#include "core/errors.h"
#include "ui/output/default_look.h"
#include "ui/platform/qt_colours.h"
#include "ui/platform/screen_fit.h"

namespace tensora {
namespace {

// The theories' column, which gives up width to the others when the screen is narrow, and the least it keeps.
constexpr int TheoryColumn = 0;
constexpr int NarrowestTheoryColumn = 80;

constexpr Colour kBadFieldBackground{255, 200, 200};
constexpr std::array ColumnTitles{
    QT_TRANSLATE_NOOP("tensora::StrengthWindow", "Теория"),
    QT_TRANSLATE_NOOP("tensora::StrengthWindow", "Формула"),
    QT_TRANSLATE_NOOP("tensora::StrengthWindow", "σэкв, %1"),
    QT_TRANSLATE_NOOP("tensora::StrengthWindow", "[σ], %1"),
    QT_TRANSLATE_NOOP("tensora::StrengthWindow", "Использование, %"),
    QT_TRANSLATE_NOOP("tensora::StrengthWindow", "Условие прочности"),
};

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A title with "%1" names the unit there.
QString WithUnit(const QString& title, StressUnit unit) {
    return title.contains(QLatin1String("%1")) ? title.arg(Text(StressUnits::Symbol(unit))) : title;
}

QLineEdit* MakeField(const char* name, const std::string& text, QWidget* parent) {
    auto* field = new QLineEdit(Text(text), parent);
    field->setObjectName(QLatin1String(name));
    return field;
}

QLabel* MakeFieldLabel(QLineEdit* field, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setBuddy(field);
    return label;
}

}  // namespace

StrengthWindow::StrengthWindow(QWidget* mainWindow, const CalculationSession& session, const LimitTexts& material)
    : QWidget(mainWindow, Qt::Tool),
      m_session(session),
      m_tensionField(MakeField("edAllowableTension", material.allowableTension, this)),
      m_compressionField(MakeField("edAllowableCompression", material.allowableCompression, this)),
      m_poissonField(MakeField("edPoissonRatio", material.poissonRatio, this)),
      m_principalLabel(new QLabel(this)),
      m_messageLabel(new QLabel(this)),
      m_table(new QTableWidget(5, static_cast<int>(ColumnTitles.size()), this)) {
    setObjectName(QStringLiteral("StrengthWindow"));
    setFont(DialogFont());
    m_fieldPalette = m_tensionField->palette();
    BuildLayout();
    RetranslateUi();
    for (QLineEdit* field : {m_tensionField, m_compressionField, m_poissonField}) {
        connect(field, &QLineEdit::textChanged, this, &StrengthWindow::Refresh);
        connect(field, &QLineEdit::textEdited, this, &StrengthWindow::MaterialEdited);
    }
    connect(&session, &CalculationSession::Recalculated, this, &StrengthWindow::ShowOutcome);
    connect(&session, &CalculationSession::UnitChanged, this, &StrengthWindow::ShowTexts);
    ShowOutcome(session.Outcome());
}

void StrengthWindow::BuildLayout() {
    m_principalLabel->setObjectName(QStringLiteral("lbPrincipal"));
    m_messageLabel->setObjectName(QStringLiteral("lbMessage"));
    SetPaletteColour(*m_messageLabel, QPalette::WindowText, ToQColor(Colours::Red));
    m_table->setObjectName(QStringLiteral("twTheories"));
    for (int column = 0; column < m_table->columnCount(); ++column)
        m_table->setHorizontalHeaderItem(column, new QTableWidgetItem);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    // The window opens wide enough for the whole table.
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The cells are made once; a refresh changes only the texts that differ.
    for (int row = 0; row < m_table->rowCount(); ++row) {
        for (int column = 0; column < m_table->columnCount(); ++column)
            m_table->setItem(row, column, new QTableWidgetItem);
    }

    m_tensionLabel = MakeFieldLabel(m_tensionField, this);
    m_compressionLabel = MakeFieldLabel(m_compressionField, this);
    m_poissonLabel = MakeFieldLabel(m_poissonField, this);
    auto* fields = new QFormLayout;
    fields->addRow(m_tensionLabel, m_tensionField);
    fields->addRow(m_compressionLabel, m_compressionField);
    fields->addRow(m_poissonLabel, m_poissonField);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_messageLabel);
    layout->addWidget(m_principalLabel);
    layout->addWidget(m_table);
}

void StrengthWindow::RetranslateUi() {
    const StressUnit unit = m_session.Content().unit;
    setWindowTitle(tr("Проверка прочности"));
    m_tensionLabel->setText(WithUnit(tr("[σр], допускаемое напряжение при растяжении, %1:"), unit));
    m_compressionLabel->setText(WithUnit(tr("[σс], допускаемое напряжение при сжатии, %1:"), unit));
    m_poissonLabel->setText(tr("μ, коэффициент Пуассона:"));
    for (int column = 0; column < m_table->columnCount(); ++column) {
        m_table->horizontalHeaderItem(column)->setText(
            WithUnit(tr(ColumnTitles[static_cast<std::size_t>(column)]), unit));
    }
}

// The computed texts are written again too, and every column is measured for its new texts.
void StrengthWindow::ShowTexts() {
    RetranslateUi();
    Refresh();
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    FitTable();
}

void StrengthWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) ShowTexts();
}

LimitTexts StrengthWindow::Material() const {
    return {m_tensionField->text().toStdString(), m_compressionField->text().toStdString(),
            m_poissonField->text().toStdString()};
}

void StrengthWindow::SetMaterial(const LimitTexts& material) {
    m_tensionField->setText(Text(material.allowableTension));
    m_compressionField->setText(Text(material.allowableCompression));
    m_poissonField->setText(Text(material.poissonRatio));
}

void StrengthWindow::ShowOutcome(const RecalcOutcome& outcome) {
    m_result = outcome.solve ? std::optional<StressResult>(outcome.solve->result) : std::nullopt;
    m_settings = m_session.State().settings;
    Refresh();
}

// Every keystroke in the main window refreshes the window: what stays the same is not set again, so that it
// is not laid out and painted again.
void StrengthWindow::MarkField(QLineEdit* field, bool bad) {
    QPalette palette = m_fieldPalette;
    if (bad) palette.setColor(QPalette::Base, ToQColor(kBadFieldBackground));
    if (field->palette() != palette) field->setPalette(palette);
}

void StrengthWindow::SetLabelText(QLabel& label, const QString& text) {
    if (label.text() != text) label.setText(text);
}

void StrengthWindow::ShowProblem(const QString& message) {
    SetLabelText(*m_messageLabel, message);
    SetLabelText(*m_principalLabel, QString());
    for (int row = 0; row < m_table->rowCount(); ++row) {
        for (int column = 0; column < m_table->columnCount(); ++column) SetCell(row, column, QString());
    }
}

bool StrengthWindow::SetCell(int row, int column, const QString& text) {
    QTableWidgetItem* item = m_table->item(row, column);
    if (item->text() == text) return false;
    item->setText(text);
    return true;
}

// The fields first: a bad one is marked and named, and the table stays empty; then the main window's state.
void StrengthWindow::Refresh() {
    const LimitsReading reading = StrengthReport::ReadLimits(Material());
    MarkField(m_tensionField, reading.badField == LimitField::AllowableTension);
    MarkField(m_compressionField, reading.badField == LimitField::AllowableCompression);
    MarkField(m_poissonField, reading.badField == LimitField::PoissonRatio);
    if (!reading.limits) return ShowProblem(Text(reading.message));
    if (!m_result) return ShowProblem(tr("нет решения"));

    StrengthTable table;
    try {
        table = StrengthReport::Table(*m_result, *reading.limits, m_settings, m_session.Content().unit);
    } catch (const ArithmeticError&) {
        // The arithmetic's own message stays in the main window's boxes; this window speaks the interface's language.
        return ShowProblem(tr("Проверка не вычисляется: числа выходят за пределы представимых"));
    }
    SetLabelText(*m_principalLabel, Text(table.principalStresses));
    const std::vector<StrengthRow>& rows = table.rows;
    SetLabelText(*m_messageLabel, QString());
    std::set<int> changedColumns;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const StrengthRow& cells = rows[static_cast<std::size_t>(row)];
        const QStringList texts{Text(cells.theory),
                                Text(cells.formula),
                                Text(cells.equivalentStress),
                                Text(cells.allowableStress),
                                Text(cells.utilisationPercent),
                                Text(cells.verdict)};
        for (int column = 0; column < texts.size(); ++column) {
            if (SetCell(row, column, texts[column])) changedColumns.insert(column);
        }
        const QColor verdictColour = ToQColor(cells.holds ? Colours::Green : Colours::Red);
        if (m_table->item(row, 5)->foreground().color() != verdictColour) {
            m_table->item(row, 5)->setForeground(verdictColour);
        }
    }
    // Only the columns whose texts changed are measured again, once a refresh rather than at every cell.
    for (const int column : changedColumns) m_table->resizeColumnToContents(column);
    if (!changedColumns.empty()) FitTable();
}

// Wider texts (a longer unit, longer numbers) widen the window rather than give the table a scroll bar, as far as
// the screen's available area allows; beyond it the theories' names go on over lines.
void StrengthWindow::FitTable() {
    const QScreen* shown = screen();
    if (!isVisible() || shown == nullptr) return;
    const QRect available = shown->availableGeometry();
    const QSize frame = ScreenFit::FrameAllowance(*this);
    const QSize room = available.size() - frame;
    int missing = m_table->sizeHint().width() - m_table->width();
    if (missing > 0 && width() + missing > room.width()) {
        const int narrower = m_table->columnWidth(TheoryColumn) - (width() + missing - room.width());
        m_table->setColumnWidth(TheoryColumn, std::max(narrower, NarrowestTheoryColumn));
        m_table->resizeRowsToContents();
        missing = m_table->sizeHint().width() - m_table->width();
    }
    const int missingHeight = m_table->sizeHint().height() - m_table->height();
    if (missing <= 0 && missingHeight <= 0) return;
    resize(std::min(width() + std::max(missing, 0), room.width()),
           std::min(height() + std::max(missingHeight, 0), room.height()));
    ScreenFit::KeepOnScreen(*this);
}

}  // namespace tensora
