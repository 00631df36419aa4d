/*
 * Turns the typed stress components, the plane's normal and the strain page's texts into one
 * reading of the stress state, and shows it as result lines, steps, Mohr circles and a strength
 * table. Refresh is the centre: edits and changes of unit, digits or material lead to it, and it
 * reads the widgets and the session afresh each time. It leaves the analysis in m_analysis for
 * ShowSteps, then fills the outputs through ShowAnalysis or empties them through ShowProblem. The
 * session is held by const reference and only read here, so it must outlive the window; the user's
 * edits leave as signals for the owner to store.
 */
#include "ui/spatial/spatial_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/calculation_solution.h"
#include "core/checked_math.h"
#include "core/colours.h"
#include "core/errors.h"
#include "core/spatial_diagram.h"
#include "core/spatial_report.h"
#include "core/spatial_steps.h"
#include "core/strain_report.h"
#include "core/strength_report.h"
#include "ui/output/default_look.h"
#include "ui/platform/qt_colours.h"
#include "ui/spatial/strain_page.h"
#include "ui/widgets/field_marks.h"
#include "ui/widgets/lines_view.h"
#include "ui/widgets/page_diagram_view.h"
#include "ui/widgets/theories_table.h"

namespace tensora {
namespace {

// Object names by field index. The order is that of Members and of SpatialField, since one index i
// serves the name, the text and the label; a change to one order needs the same change in the
// others.
constexpr std::array<const char*, 9> FieldNames{"edSigmaX", "edSigmaY",  "edSigmaZ",  "edTauXY",  "edTauYZ",
                                                "edTauZX",  "edNormalL", "edNormalM", "edNormalN"};
// The fields stand in three rows of three: the normal stresses, the shears, the normal.
constexpr int FieldsPerRow = 3;
// Indices 0 to 5 are stresses: they carry the unit in their labels and are disabled while the
// strains are given. Indices 6 to 8 are the normal's components, without a unit and editable in
// both cases.
constexpr std::size_t StressFields = 6;
// Room for the results and the steps before the text scrolls: characters across and lines down.
constexpr int TextColumns = 70;
// Only the results' scroll area takes its minimum size from these two; the steps share the same
// tab widget.
constexpr int TextRows = 12;

// The core's strings are taken as UTF-8, which the Greek letters in names and units need.
QString Text(const std::string& text) { return QString::fromStdString(text); }

// Lets loops treat the named members as an array in field order. The pointers lead into `t`, so
// they hold only while it lives, and a caller with const texts must make a copy first.
std::array<std::string*, 9> Members(SpatialTexts& t) {
    return {&t.sigmaX, &t.sigmaY, &t.sigmaZ, &t.tauXY, &t.tauYZ, &t.tauZX, &t.normal[0], &t.normal[1], &t.normal[2]};
}

}  // namespace

// The order of the body matters: the fields must exist before BuildLayout places them, and the
// strain page must hold its material and strains before SetTexts, whose Refresh reads them. The
// scroll areas and the strain page are made without a parent because the tab widget takes them
// over in BuildLayout.
SpatialWindow::SpatialWindow(QWidget* mainWindow, const CalculationSession& session, const SpatialTexts& texts,
                             const StrainTexts& strains)
    : QWidget(mainWindow, Qt::Tool),
      m_session(session),
      m_normalLabel(new QLabel(this)),
      m_fromPlaneButton(new QPushButton(this)),
      m_fromPlaneNote(new QLabel(this)),
      m_messageLabel(new QLabel(this)),
      m_tabs(new QTabWidget(this)),
      m_scroll(new QScrollArea),
      m_lines(new LinesView),
      m_stepsScroll(new QScrollArea),
      m_steps(new LinesView),
      m_strainPage(new StrainPage),
      m_diagram(new PageDiagramView(this)),
      m_cursorLabel(new QLabel(this)),
      m_principalLabel(new QLabel(this)),
      m_strengthMessage(new QLabel(this)),
      m_table(new TheoriesTable(this)) {
    setObjectName(QStringLiteral("SpatialWindow"));
    setFont(UnshapedFont(DialogFont()));
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setObjectName(QLatin1String(FieldNames[i]));
        m_fieldLabels[i] = new QLabel(this);
        m_fieldLabels[i]->setBuddy(m_fields[i]);
    }
    BuildLayout();
    // Taken before the first Refresh, which writes its numbers with these digits.
    m_settings = session.State().settings;
    RetranslateUi();
    for (QLineEdit* field : m_fields) {
        // textChanged comes for typing and for setText alike, so the results follow both.
        // textEdited comes only for the user's typing, so texts set from outside are not reported
        // back as an edit.
        connect(field, &QLineEdit::textChanged, this, &SpatialWindow::Refresh);
        connect(field, &QLineEdit::textEdited, this, &SpatialWindow::TextsEdited);
    }
    m_strainPage->SetMaterial(session.Content().material, session.Content().unit);
    // SetStrains emits Changed, which is not connected yet, so no refresh runs while the stress
    // fields are still empty.
    m_strainPage->SetStrains(strains);
    connect(m_strainPage, &StrainPage::Changed, this, &SpatialWindow::Refresh);
    connect(m_strainPage, &StrainPage::StrainsEdited, this, &SpatialWindow::StrainsEdited);
    connect(m_strainPage, &StrainPage::GivenChosen, this, &SpatialWindow::ChooseGiven);
    connect(m_strainPage, &StrainPage::MaterialEdited, this, &SpatialWindow::MaterialEdited);
    SetTexts(texts);
    connect(m_fromPlaneButton, &QPushButton::clicked, this, &SpatialWindow::FillFromPlaneState);
    connect(m_diagram, &PageDiagramView::CursorAt, this, &SpatialWindow::ShowCursor);
    connect(m_tabs, &QTabWidget::currentChanged, this, &SpatialWindow::TabShown);
    // A new unit alters labels and column titles as well as numbers, hence ShowTexts and not
    // Refresh alone.
    connect(&session, &CalculationSession::UnitChanged, this, &SpatialWindow::ShowTexts);
    connect(&session, &CalculationSession::MaterialChanged, this, &SpatialWindow::SetMaterial);
    // The digits are the display settings', which a recalculation takes up.
    connect(&session, &CalculationSession::Recalculated, this, [this] {
        // A recalculation with the same digits changes nothing shown here, so the work of a full
        // refresh is spared.
        if (m_settings == m_session.State().settings) return;
        m_settings = m_session.State().settings;
        Refresh();
    });
    Refresh();
}

void SpatialWindow::BuildLayout() {
    m_fromPlaneButton->setObjectName(QStringLiteral("btFromPlaneState"));
    m_fromPlaneNote->setObjectName(QStringLiteral("lbFromPlaneState"));
    m_fromPlaneNote->setWordWrap(true);
    m_messageLabel->setObjectName(QStringLiteral("lbMessage"));
    SetPaletteColour(*m_messageLabel, QPalette::WindowText, ToQColor(Colours::Red));
    m_strengthMessage->setObjectName(QStringLiteral("lbStrengthMessage"));
    SetPaletteColour(*m_strengthMessage, QPalette::WindowText, ToQColor(Colours::Red));
    m_principalLabel->setObjectName(QStringLiteral("lbPrincipal"));
    m_table->setObjectName(QStringLiteral("twTheories"));
    m_lines->setObjectName(QStringLiteral("teSpatialResults"));
    m_cursorLabel->setObjectName(QStringLiteral("lbSpatialCursor"));
    m_steps->setObjectName(QStringLiteral("teSpatialSteps"));
    m_tabs->setObjectName(QStringLiteral("tabSpatial"));
    // The text views go into their scroll areas before these become tabs; the tab's widget is then
    // the scroll area, which is what ShowSteps compares with.
    HoldInScrollArea(*m_scroll, *m_lines);
    HoldInScrollArea(*m_stepsScroll, *m_steps);
    // The order of these calls fixes the indices 0, 1 and 2 by which RetranslateUi sets the
    // titles; the titles stay empty until then.
    m_tabs->addTab(m_scroll, QString());
    m_tabs->addTab(m_stepsScroll, QString());
    m_tabs->addTab(m_strainPage, QString());

    auto* fields = new QGridLayout;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        // Each field takes two columns, label and edit. For i = 4 (edTauYZ) the row is 4 / 3 = 1
        // and the column 2 * (4 % 3) = 2, so the label stands in column 2 and the edit in column
        // 3.
        const int row = static_cast<int>(i) / FieldsPerRow, column = 2 * (static_cast<int>(i) % FieldsPerRow);
        // The normal's row starts with its own title.
        const int shift = i >= StressFields ? 1 : 0;
        fields->addWidget(m_fieldLabels[i], row + shift, column, Qt::AlignRight);
        fields->addWidget(m_fields[i], row + shift, column + 1);
    }
    // Row 2 is free because the normal's fields, whose own row would be 2, were shifted to row 3.
    // The title spans the six columns of three label and edit pairs.
    fields->addWidget(m_normalLabel, 2, 0, 1, 6);
    auto* fromPlane = new QHBoxLayout;
    fromPlane->addWidget(m_fromPlaneButton);
    fromPlane->addWidget(m_fromPlaneNote, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(fromPlane);
    layout->addWidget(m_messageLabel);
    auto* circles = new QVBoxLayout;
    circles->addWidget(m_diagram, 1);
    circles->addWidget(m_cursorLabel);
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_tabs, 3);
    middle->addLayout(circles, 2);
    layout->addLayout(middle, 1);
    layout->addWidget(m_strengthMessage);
    layout->addWidget(m_principalLabel);
    layout->addWidget(m_table);

    const QFontMetrics metrics(m_lines->font());
    // The width is capped at 640 pixels: an average character of 7 pixels gives 70 * 7 = 490, one
    // of 10 would give 700 and is held to 640.
    m_scroll->setMinimumSize(std::min(TextColumns * metrics.averageCharWidth(), 640), TextRows * metrics.lineSpacing());
}

void SpatialWindow::RetranslateUi() {
    // The unit is read from the session at each call, so the labels cannot keep an old one after a
    // conversion.
    const QString unit = Text(StressUnits::Symbol(m_session.Content().unit));
    setWindowTitle(tr("Объёмное напряжённое состояние — Tensora"));
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const QString name = Text(SpatialAnalyses::FieldName(static_cast<SpatialField>(i)));
        m_fieldLabels[i]->setText(i < StressFields ? tr("%1, %2:").arg(name, unit) : tr("%1:").arg(name));
    }
    m_normalLabel->setText(tr("Нормаль площадки (направляющие косинусы, не обязательно единичная):"));
    m_fromPlaneButton->setText(tr("Из плоского состояния"));
    m_tabs->setTabText(0, tr("Результаты"));
    m_tabs->setTabText(1, tr("Решение по шагам"));
    m_tabs->setTabText(2, tr("Деформации"));
    m_strainPage->RetranslateUi(m_session.Content().unit);
    m_fromPlaneNote->setText(
        tr("σx и σy главного окна; τxy = −τyx, так что σ1 направлено под углом αSM; "
           "σz = τyz = τzx = 0"));
    m_table->RetranslateUi(m_session.Content().unit);
}

// The table is measured last, once its titles and rows hold the new texts.
void SpatialWindow::ShowTexts() {
    RetranslateUi();
    Refresh();
    m_table->Remeasure();
}

// Qt sends LanguageChange to widgets when a translator is installed or removed; texts set in code
// do not follow by themselves.
void SpatialWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) ShowTexts();
}

// The texts go out exactly as typed, with no trimming or checking; what counts as a number is
// decided by the reading in Refresh.
SpatialTexts SpatialWindow::Texts() const {
    SpatialTexts texts;
    const std::array<std::string*, 9> members = Members(texts);
    for (std::size_t i = 0; i < members.size(); ++i) *members[i] = m_fields[i]->text().toStdString();
    return texts;
}

// One refresh for the new texts, not one for each field.
void SpatialWindow::SetTexts(const SpatialTexts& texts) {
    // A copy, because Members hands out pointers to non-const strings.
    SpatialTexts given = texts;
    const std::array<std::string*, 9> members = Members(given);
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Without the blocker each setText would run Refresh on a mixture of new and old
        // components, and could show a state that was never given.
        const QSignalBlocker quiet(m_fields[i]);
        m_fields[i]->setText(Text(*members[i]));
    }
    Refresh();
}

void SpatialWindow::FillFromPlaneState() {
    // The normal typed so far is passed in, as the plane state supplies only stresses.
    SetTexts(SpatialAnalyses::FromPlaneState(m_session.Content().input, Texts().normal));
    // SetTexts works silently and setText never emits textEdited, so this change by the user has
    // to be announced by hand.
    emit TextsEdited();
}

void SpatialWindow::FitTable() { m_table->FitWindow(); }

// The fields first: a bad one is marked and named, and the results stay empty. Given the strains, the stresses
// follow from them and their fields are not read.
void SpatialWindow::Refresh() {
    // The whole input is gathered from the widgets, not from the session, so a text just typed
    // counts even if the calculation has not taken it up.
    const StrainTexts strains = m_strainPage->Strains();
    const StrainReading reading = StrainAnalyses::Read(Texts(), strains, Material(), m_session.Content().unit);
    const SpatialReading& spatial = reading.spatial;
    m_analysis = spatial.analysis;
    const bool stressesGiven = strains.given == StrainGiven::Stresses;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const auto field = static_cast<SpatialField>(i);
        // Every field is marked or unmarked on each pass, so a mark disappears as soon as its
        // field reads well.
        FieldMarks::Mark(*m_fields[i], std::ranges::find(spatial.badFields, field) != spatial.badFields.end());
        if (i < StressFields) m_fields[i]->setEnabled(stressesGiven);
    }
    m_strainPage->MarkFields(reading.badFields);
    if (!spatial.analysis) {
        // The stress reading's own message comes first; when it is empty the obstacle lies with
        // the strains or the material, and the outer message tells it.
        ShowProblem(Text(spatial.message.empty() ? reading.message : spatial.message));
        return m_strainPage->ShowLines({Text(reading.message)});
    }
    try {
        ShowAnalysis(*spatial.analysis);
    } catch (const ArithmeticError&) {
        // The numbers may overflow after some views were already filled. Dropping the analysis
        // keeps a later switch to the steps' tab from writing steps for it, and ShowProblem
        // empties whatever was filled.
        m_analysis.reset();
        ShowProblem(BeyondTheNumbers());
        return m_strainPage->ShowLines({});
    }
    ShowSteps();
    ShowStrains(reading);
}

// The strains' lines, or what stops them (a material that does not read leaves the stresses' results standing).
void SpatialWindow::ShowStrains(const StrainReading& reading) {
    if (!reading.strains) return m_strainPage->ShowLines({Text(reading.message)});
    QStringList lines;
    // Caught here and not in Refresh, so that strains beyond the numbers cost only their own lines
    // and the stress results remain.
    try {
        const std::string unit = StressUnits::Symbol(m_session.Content().unit);
        for (const std::string& line : StrainReport::Lines(reading, m_strainPage->Strains().given, m_settings, unit))
            lines << Text(line);
    } catch (const ArithmeticError&) {
        lines = QStringList{BeyondTheNumbers()};
    }
    m_strainPage->ShowLines(lines);
}

// Given the strains now, their fields start with those of the state shown, so that nothing changes until the user
// types; given the stresses again, the stress fields hold what they held.
void SpatialWindow::ChooseGiven() {
    StrainTexts strains = m_strainPage->Strains();
    StrainTexts byStresses = strains;
    // Read as if the stresses were given, whatever the box says: the strains wanted are those that
    // follow from the stress fields, not the old texts of the strain fields.
    byStresses.given = StrainGiven::Stresses;
    const StrainReading stressed = StrainAnalyses::Read(Texts(), byStresses, Material(), m_session.Content().unit);
    // If the stresses or the material do not read, there are no strains to copy and the fields
    // keep their texts.
    if (strains.given == StrainGiven::Strains && stressed.strains) {
        // Fifteen significant digits, not the display's: with the few digits of a display the
        // copied strains would be rounded, and the stresses computed back from them would shift.
        constexpr DisplaySettings Digits{15, DefaultDisplaySettings.exponentDigits};
        const auto micro = [&Digits](double strain) {
            // The fields are in µε: a strain of 0.00025 is written as 250.
            return NumberText::WriteGeneral(Checked::Multiply(strain, 1e6L), Digits);
        };
        const StrainTensor& e = stressed.strains->strain;
        strains = {StrainGiven::Strains, micro(e.epsX),    micro(e.epsY),   micro(e.epsZ),
                   micro(e.gammaXY),     micro(e.gammaYZ), micro(e.gammaZX)};
        m_strainPage->SetStrains(strains);
    }
    // Sent in both directions, since the choice itself is part of the strain texts even when no
    // number changed.
    emit StrainsEdited();
}

void SpatialWindow::TabShown() {
    if (m_tabs->currentWidget() == m_strainPage) emit StrainPageShown();
    // The steps were skipped while their tab was hidden, so they are written when it comes to the
    // front.
    ShowSteps();
}

StrainTexts SpatialWindow::Strains() const { return m_strainPage->Strains(); }

void SpatialWindow::SetStrains(const StrainTexts& strains) { m_strainPage->SetStrains(strains); }

// The session's material with E and μ replaced by the page's texts; the other limits come through
// unchanged.
LimitTexts SpatialWindow::Material() const { return m_strainPage->Material(m_session.Content().material); }

// The strength check's limits may have changed as well as E and μ.
void SpatialWindow::SetMaterial(const LimitTexts& material) {
    // The page takes the texts without emitting Changed, so the refresh is called explicitly
    // below.
    m_strainPage->SetMaterial(material, m_session.Content().unit);
    Refresh();
}

// The arithmetic's own message stays in the main window's boxes; this window speaks the interface's language.
QString SpatialWindow::BeyondTheNumbers() {
    return tr("Напряжённое состояние не вычисляется: числа выходят за пределы представимых");
}

// Clears every result view along with setting the message, so no numbers of an earlier state stand
// beside an error.
void SpatialWindow::ShowProblem(const QString& message) {
    FieldMarks::SetText(*m_messageLabel, message);
    m_lines->SetLines({});
    m_steps->SetLines({});
    m_diagram->SetDiagram(std::nullopt);
    FieldMarks::SetText(*m_principalLabel, QString());
    FieldMarks::SetText(*m_strengthMessage, QString());
    m_table->Clear();
}

void SpatialWindow::ShowAnalysis(const SpatialAnalysis& analysis) {
    const std::string unit = StressUnits::Symbol(m_session.Content().unit);
    QStringList lines;
    for (const std::string& line : SpatialReport::Lines(analysis, m_settings, unit)) lines << Text(line);
    m_diagram->SetDiagram(SpatialDiagrams::Build(analysis, m_settings));
    FieldMarks::SetText(*m_messageLabel, QString());
    m_lines->SetLines(lines);
    ShowStrength(analysis);
}

// The material is the calculation's, edited in the strength window; a bad one is said here and leaves the table
// empty.
void SpatialWindow::ShowStrength(const SpatialAnalysis& analysis) {
    // Read from the session and not from the page: a failure here concerns only the table, while
    // the lines and circles already shown stay.
    const LimitsReading material = StrengthReport::ReadLimits(m_session.Content().material);
    if (!material.limits) {
        FieldMarks::SetText(*m_strengthMessage,
                            tr("Материал (окно «Проверка прочности»): %1").arg(Text(material.message)));
        FieldMarks::SetText(*m_principalLabel, QString());
        m_table->Clear();
        return;
    }
    const StrengthTable table =
        SpatialReport::Strength(analysis, *material.limits, m_settings, m_session.Content().unit);
    FieldMarks::SetText(*m_strengthMessage, QString());
    FieldMarks::SetText(*m_principalLabel, Text(table.principalStresses));
    m_table->ShowRows(table.rows);
}

void SpatialWindow::ShowSteps() {
    // Called after each refresh and each tab change, so both conditions are needed: an analysis to
    // write, and its tab in front.
    if (!m_analysis || m_tabs->currentWidget() != m_stepsScroll) return;
    QStringList lines;
    try {
        const SolutionOptions options = SolutionOptionsFor(m_session.Content(), m_settings);
        for (const std::string& line : SolutionSteps::LineTexts(SpatialSteps::Build(*m_analysis, options)))
            lines << Text(line);
    } catch (const ArithmeticError&) {
        lines = QStringList{BeyondTheNumbers()};
    }
    m_steps->SetLines(lines);
}

// With stresses in MPa, for example, the pair (120, 35) reads "σ = 120 MPa;  τ = 35 MPa", in the
// symbol and digits in use.
void SpatialWindow::ShowCursor(std::optional<std::pair<double, double>> sigmaTau) {
    if (!sigmaTau) return FieldMarks::SetText(*m_cursorLabel, QString());
    const StressUnit unit = m_session.Content().unit;
    const auto write = [this, unit](double value) {
        return Text(StressUnits::WithSymbol(NumberText::WriteGeneral(value, m_settings), unit));
    };
    FieldMarks::SetText(*m_cursorLabel,
                        QStringLiteral("σ = %1;  τ = %2").arg(write(sigmaTau->first), write(sigmaTau->second)));
}

}  // namespace tensora
