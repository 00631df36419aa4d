/*
 * Reads the material's fields, checks them against the session's last solution and shows either
 * the table with the curves or one message. A changed field, a new outcome and a change of unit or
 * language all end in Refresh, which works from the fields' texts, the stored result and the
 * stored settings. Refresh either goes through ShowProblem, which empties the results, or fills
 * the label, the table and then the curves. Row i of the table, factor i of the legend and the
 * theory with enum value i must stay the same theory.
 */
#include "ui/strength/strength_window.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/colours.h"
#include "core/errors.h"
#include "core/limit_curves.h"
#include "ui/output/default_look.h"
#include "ui/platform/qt_colours.h"
#include "ui/strength/limit_curves_view.h"
#include "ui/widgets/field_marks.h"
#include "ui/widgets/one_line_label.h"
#include "ui/widgets/theories_table.h"

namespace tensora {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A title with "%1" names the unit there.
QString WithUnit(const QString& title, StressUnit unit) {
    // QString::arg warns when the text has no place marker, so a title without one is returned as
    // it is.
    return title.contains(QLatin1String("%1")) ? title.arg(Text(StressUnits::Symbol(unit))) : title;
}

QLineEdit* MakeField(const char* name, const std::string& text, QWidget* parent) {
    auto* field = new QLineEdit(Text(text), parent);
    field->setObjectName(QLatin1String(name));
    return field;
}

std::optional<StrengthTheory> SelectedTheory(int row) {
    // The table reports row -1 when no cell is current, which selects no theory; row 0 gives the
    // theory with value 0, and rows past Mohr give none.
    if (row < 0 || row > static_cast<int>(StrengthTheory::Mohr)) return std::nullopt;
    return static_cast<StrengthTheory>(row);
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
      m_principalLabel(new OneLineLabel(this)),
      m_messageLabel(new QLabel(this)),
      m_table(new TheoriesTable(this)),
      m_curves(new LimitCurvesView(this)) {
    setObjectName(QStringLiteral("StrengthWindow"));
    setFont(DialogFont());
    // The three field labels are null until BuildLayout makes them, and RetranslateUi writes to
    // them.
    BuildLayout();
    RetranslateUi();
    // Connected after the fields got their first texts, so filling them sets off nothing.
    // textChanged also follows setText and refreshes the results; textEdited comes from the user's
    // editing alone and is what reports the material outwards.
    for (QLineEdit* field : {m_tensionField, m_compressionField, m_poissonField}) {
        connect(field, &QLineEdit::textChanged, this, &StrengthWindow::Refresh);
        connect(field, &QLineEdit::textEdited, this, &StrengthWindow::MaterialEdited);
    }
    connect(m_table, &QTableWidget::currentCellChanged, this,
            [this](int row) { m_curves->SelectTheory(SelectedTheory(row)); });
    connect(&session, &CalculationSession::Recalculated, this, &StrengthWindow::ShowOutcome);
    connect(&session, &CalculationSession::UnitChanged, this, &StrengthWindow::ShowTexts);
    // The session's signals tell only of later changes, so the outcome it already holds is shown
    // here.
    ShowOutcome(session.Outcome());
}

void StrengthWindow::BuildLayout() {
    m_principalLabel->setObjectName(QStringLiteral("lbPrincipal"));
    m_messageLabel->setObjectName(QStringLiteral("lbMessage"));
    SetPaletteColour(*m_messageLabel, QPalette::WindowText, ToQColor(Colours::Red));
    m_table->setObjectName(QStringLiteral("twTheories"));
    m_curves->setObjectName(QStringLiteral("pbLimitCurves"));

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
    // The stretch gives the curves the height left over when the window grows.
    layout->addWidget(m_curves, 1);
}

void StrengthWindow::RetranslateUi() {
    const StressUnit unit = m_session.Content().unit;
    setWindowTitle(tr("Проверка прочности"));
    m_tensionLabel->setText(WithUnit(tr("[σр], допускаемое напряжение при растяжении, %1:"), unit));
    m_compressionLabel->setText(WithUnit(tr("[σс], допускаемое напряжение при сжатии, %1:"), unit));
    m_poissonLabel->setText(tr("μ, коэффициент Пуассона:"));
    m_table->RetranslateUi(unit);
}

// The computed texts are written again too, and every column is measured for its new texts.
void StrengthWindow::ShowTexts() {
    // Refresh has to come between the two: it writes the values in the new unit and the messages
    // in the new language, and the columns are measured from those texts.
    RetranslateUi();
    Refresh();
    m_table->Remeasure();
}

void StrengthWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) ShowTexts();
}

// E is not among the fields: the calculation's stays as it is.
LimitTexts StrengthWindow::Material() const {
    return {m_tensionField->text().toStdString(), m_compressionField->text().toStdString(),
            m_poissonField->text().toStdString(), m_session.Content().material.youngModulus};
}

void StrengthWindow::SetMaterial(const LimitTexts& material) {
    // Each setText that changes its field runs Refresh at once, so with three new values the first
    // two runs see a mix of old and new texts; the last run sees the whole material.
    m_tensionField->setText(Text(material.allowableTension));
    m_compressionField->setText(Text(material.allowableCompression));
    m_poissonField->setText(Text(material.poissonRatio));
}

void StrengthWindow::ShowOutcome(const RecalcOutcome& outcome) {
    // The result is copied, so a later keystroke in a field can be checked against it without a
    // new calculation. An outcome without a solve empties it, and Refresh then says so.
    m_result = outcome.solve ? std::optional<StressResult>(outcome.solve->result) : std::nullopt;
    m_settings = m_session.State().settings;
    Refresh();
}

// Clears every result along with showing the message, so no verdict from earlier input stands
// beside it. The curves' Clear drops the plot but keeps the selected theory.
void StrengthWindow::ShowProblem(const QString& message) {
    FieldMarks::SetText(*m_messageLabel, message);
    m_principalLabel->ShowText(QString());
    m_table->Clear();
    m_curves->Clear();
}

// The fields first: a bad one is marked and named, and the table stays empty; then the main window's state.
void StrengthWindow::Refresh() {
    const LimitsReading reading = StrengthReport::ReadLimits(Material());
    // All three fields are passed on each run, with false for those that read well, so a mark
    // follows the current reading. With a bad Poisson's ratio the calls get false, false, true.
    FieldMarks::Mark(*m_tensionField, reading.badField == LimitField::AllowableTension);
    FieldMarks::Mark(*m_compressionField, reading.badField == LimitField::AllowableCompression);
    FieldMarks::Mark(*m_poissonField, reading.badField == LimitField::PoissonRatio);
    // The material is checked before the solution: with both a bad field and no result, the
    // message names the field.
    if (!reading.limits) return ShowProblem(Text(reading.message));
    if (!m_result) return ShowProblem(tr("нет решения"));

    // The table is computed in full before any widget is written, so a failure here leaves no
    // half-filled results.
    StrengthTable table;
    try {
        table = StrengthReport::Table(*m_result, *reading.limits, m_settings, m_session.Content().unit);
    } catch (const ArithmeticError&) {
        // The arithmetic's own message stays in the main window's boxes; this window speaks the interface's language.
        return ShowProblem(tr("Проверка не вычисляется: числа выходят за пределы представимых"));
    }
    m_principalLabel->ShowText(Text(table.principalStresses));
    FieldMarks::SetText(*m_messageLabel, QString());
    m_table->ShowRows(table.rows);
    // Called only past the check of m_result, which ShowCurves dereferences without asking again.
    ShowCurves(*reading.limits, table.rows);
}

// The plot is left out, the table kept, where the plot's box cannot be held.
void StrengthWindow::ShowCurves(const MaterialLimits& limits, const std::vector<StrengthRow>& rows) {
    try {
        std::array<QString, 5> factors;
        // Both sizes bound the loop: with three rows, factors 3 and 4 would stay empty strings.
        for (std::size_t i = 0; i < factors.size() && i < rows.size(); ++i) factors[i] = Text(rows[i].safetyFactor);
        m_curves->ShowPlot(LimitCurves::Build(*m_result, limits), Text(StressUnits::Symbol(m_session.Content().unit)),
                           m_settings, factors);
    } catch (const ArithmeticError&) {
        // Build throws before ShowPlot is entered, so the view still holds the previous plot,
        // which would no longer match the table just shown.
        m_curves->Clear();
    }
}

void StrengthWindow::FitTable() { m_table->FitWindow(); }

}  // namespace tensora
