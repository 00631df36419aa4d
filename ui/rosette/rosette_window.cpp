/*
 * Turns the angles, readings and material constants typed in a tool window into rosette results,
 * solution steps and a strain circle while the user types. Every change of input ends in Refresh,
 * which reads all the fields anew, keeps the analysis in m_analysis and hands it to the two text
 * tabs and the diagram, or empties them and shows a message. The session is only read here: the
 * unit and the material are fetched from it when needed, and the display settings are kept as a
 * copy. The user's edits leave as signals, whose receiver fetches the contents through Texts,
 * Material or PlaneStressTexts. Code that fills fields blocks their signals, so it or its caller
 * has to call Refresh afterwards.
 */
#include "ui/rosette/rosette_window.h"

#include <QComboBox>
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

#include "core/checked_math.h"
#include "core/colours.h"
#include "core/errors.h"
#include "core/rosette_report.h"
#include "core/rosette_steps.h"
#include "core/strain_circle.h"
#include "ui/output/default_look.h"
#include "ui/platform/qt_colours.h"
#include "ui/widgets/field_marks.h"
#include "ui/widgets/lines_view.h"
#include "ui/widgets/page_diagram_view.h"

namespace tensora {
namespace {

// One index serves m_fields, m_fieldLabels and these names, and is cast to RosetteField for labels
// and bad-field marks, so all of them must keep the same order: three angles, three readings, E,
// Poisson's ratio.
constexpr std::array<const char*, 8> FieldNames{"edAngle1",   "edAngle2",   "edAngle3",       "edReading1",
                                                "edReading2", "edReading3", "edYoungModulus", "edPoissonRatio"};
// The reading of gauge i sits at i + Gauges: gauge 1 has its angle in field 1 and its reading in
// field 4.
constexpr std::size_t Gauges = 3;
// YoungModulusField is also a boundary: fields from it on belong to the material, those before it
// to the rosette.
constexpr std::size_t YoungModulusField = 6, PoissonRatioField = 7;
// Room for the results and the steps before the text scrolls: characters across and lines down.
constexpr int TextColumns = 70;
constexpr int TextRows = 10;
// The plane stresses go to the main window with every digit a double needs to come back the same.
constexpr DisplaySettings TransferDigits{15, 2};

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The order inside matters: the items and fields exist before RetranslateUi names them, m_settings
// is set before the first Refresh formats numbers, and the texts come last.
RosetteWindow::RosetteWindow(QWidget* mainWindow, const CalculationSession& session, const RosetteTexts& texts)
    : QWidget(mainWindow, Qt::Tool),
      m_session(session),
      m_typeBox(new QComboBox(this)),
      m_typeLabel(new QLabel(this)),
      m_messageLabel(new QLabel(this)),
      m_tabs(new QTabWidget(this)),
      m_scroll(new QScrollArea),
      m_lines(new LinesView),
      m_stepsScroll(new QScrollArea),
      m_steps(new LinesView),
      m_diagram(new PageDiagramView(this)),
      m_cursorLabel(new QLabel(this)),
      m_toMainButton(new QPushButton(this)),
      m_toMainNote(new QLabel(this)) {
    setObjectName(QStringLiteral("RosetteWindow"));
    setFont(UnshapedFont(DialogFont()));
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setObjectName(QLatin1String(FieldNames[i]));
        m_fieldLabels[i] = new QLabel(this);
        m_fieldLabels[i]->setBuddy(m_fields[i]);
    }
    // Three empty items, because setItemText does nothing for an index that does not exist.
    // RetranslateUi fills them, taking the RosetteType value as the index.
    m_typeBox->addItems({QString(), QString(), QString()});
    BuildLayout();
    m_settings = session.State().settings;
    RetranslateUi();
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        // textChanged comes for typing and for setText alike, textEdited for typing only. The
        // results therefore follow any unblocked change, while the calculation hears only of what
        // the user typed.
        connect(m_fields[i], &QLineEdit::textChanged, this, &RosetteWindow::Refresh);
        const bool material = i >= YoungModulusField;
        connect(m_fields[i], &QLineEdit::textEdited, this,
                material ? &RosetteWindow::MaterialEdited : &RosetteWindow::TextsEdited);
    }
    // activated is emitted for the user's choice only, so SetTexts can set the index without
    // looking like an edit.
    connect(m_typeBox, &QComboBox::activated, this, &RosetteWindow::ChooseType);
    connect(m_toMainButton, &QPushButton::clicked, this, &RosetteWindow::ToMainWindowClicked);
    connect(m_diagram, &PageDiagramView::CursorAt, this, &RosetteWindow::ShowCursor);
    connect(m_tabs, &QTabWidget::currentChanged, this, &RosetteWindow::ShowSteps);
    connect(&session, &CalculationSession::UnitChanged, this, &RosetteWindow::ShowTexts);
    // ShowMaterial writes with the fields' signals blocked, so the results need their own Refresh.
    connect(&session, &CalculationSession::MaterialChanged, this, [this](const LimitTexts& material) {
        ShowMaterial(material);
        Refresh();
    });
    // The digits are the display settings', which a recalculation takes up.
    connect(&session, &CalculationSession::Recalculated, this, [this] {
        // A recalculation that leaves the display settings alone changes nothing shown here.
        if (m_settings == m_session.State().settings) return;
        m_settings = m_session.State().settings;
        Refresh();
    });
    // E and Poisson's ratio go in first without a refresh; SetTexts then ends in the one Refresh
    // that reads all eight fields.
    ShowMaterial(session.Content().material);
    SetTexts(texts);
}

void RosetteWindow::BuildLayout() {
    m_typeBox->setObjectName(QStringLiteral("cbRosetteType"));
    m_typeLabel->setBuddy(m_typeBox);
    m_messageLabel->setObjectName(QStringLiteral("lbMessage"));
    SetPaletteColour(*m_messageLabel, QPalette::WindowText, ToQColor(Colours::Red));
    m_lines->setObjectName(QStringLiteral("teRosetteResults"));
    m_steps->setObjectName(QStringLiteral("teRosetteSteps"));
    m_tabs->setObjectName(QStringLiteral("tabRosette"));
    m_diagram->setObjectName(QStringLiteral("pbStrainCircle"));
    m_cursorLabel->setObjectName(QStringLiteral("lbStrainCursor"));
    m_toMainButton->setObjectName(QStringLiteral("btToMainWindow"));
    m_toMainNote->setWordWrap(true);
    HoldInScrollArea(*m_scroll, *m_lines);
    HoldInScrollArea(*m_stepsScroll, *m_steps);
    // RetranslateUi titles the tabs by position, so the results must stay tab 0 and the steps tab
    // 1.
    m_tabs->addTab(m_scroll, QString());
    m_tabs->addTab(m_stepsScroll, QString());

    // The type on the first row; a row for each gauge, its angle and its reading; the material last.
    auto* fields = new QGridLayout;
    fields->addWidget(m_typeLabel, 0, 0, Qt::AlignRight);
    fields->addWidget(m_typeBox, 0, 1, 1, 3);
    for (std::size_t i = 0; i < Gauges; ++i) {
        const int row = static_cast<int>(i) + 1;
        fields->addWidget(m_fieldLabels[i], row, 0, Qt::AlignRight);
        fields->addWidget(m_fields[i], row, 1);
        fields->addWidget(m_fieldLabels[i + Gauges], row, 2, Qt::AlignRight);
        fields->addWidget(m_fields[i + Gauges], row, 3);
    }
    const int materialRow = static_cast<int>(Gauges) + 1;
    fields->addWidget(m_fieldLabels[YoungModulusField], materialRow, 0, Qt::AlignRight);
    fields->addWidget(m_fields[YoungModulusField], materialRow, 1);
    fields->addWidget(m_fieldLabels[PoissonRatioField], materialRow, 2, Qt::AlignRight);
    fields->addWidget(m_fields[PoissonRatioField], materialRow, 3);
    // The empty fifth column takes the spare width and keeps the fields together on the left.
    fields->setColumnStretch(4, 1);
    auto* toMain = new QHBoxLayout;
    toMain->addWidget(m_toMainButton);
    toMain->addWidget(m_toMainNote, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_messageLabel);
    auto* circle = new QVBoxLayout;
    circle->addWidget(m_diagram, 1);
    circle->addWidget(m_cursorLabel);
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_tabs, 3);
    middle->addLayout(circle, 2);
    layout->addLayout(middle, 1);
    layout->addLayout(toMain);

    const QFontMetrics metrics(m_lines->font());
    // The width is capped at 640 pixels: an average character of 8 pixels gives 70 * 8 = 560,
    // while one of 10 would give 700 and is held at 640.
    m_scroll->setMinimumSize(std::min(TextColumns * metrics.averageCharWidth(), 640), TextRows * metrics.lineSpacing());
}

// Sets labels and titles only, never the contents of a field. It also runs on a change of unit,
// since the label of E names the unit.
void RosetteWindow::RetranslateUi() {
    const QString unit = Text(StressUnits::Symbol(m_session.Content().unit));
    const QString microStrain = Text(RosetteReport::MicroStrain());
    setWindowTitle(tr("Тензорозетка — Tensora"));
    m_typeLabel->setText(tr("Тип розетки:"));
    m_typeBox->setItemText(static_cast<int>(RosetteType::Rectangular), tr("0°/45°/90° (прямоугольная)"));
    m_typeBox->setItemText(static_cast<int>(RosetteType::Delta), tr("0°/60°/120° (дельта)"));
    m_typeBox->setItemText(static_cast<int>(RosetteType::Custom), tr("любые три угла"));
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const QString name = Text(RosetteAnalyses::FieldName(static_cast<RosetteField>(i)));
        if (i < Gauges) {
            m_fieldLabels[i]->setText(tr("%1, °:").arg(name));
        } else if (i < YoungModulusField) {
            m_fieldLabels[i]->setText(tr("%1, %2:").arg(name, microStrain));
        } else if (i == YoungModulusField) {
            m_fieldLabels[i]->setText(tr("%1, %2:").arg(name, unit));
        } else {
            m_fieldLabels[i]->setText(tr("%1:").arg(name));
        }
    }
    m_tabs->setTabText(0, tr("Результаты"));
    m_tabs->setTabText(1, tr("Решение по шагам"));
    m_toMainButton->setText(tr("В основное окно"));
    m_toMainNote->setText(tr("σx, σy и τyx = −τxy в поля главного окна; угол α остаётся прежним"));
}

// E must be rewritten for the session's unit before Refresh reads the fields, or the old number
// would be taken in the new unit.
void RosetteWindow::ShowTexts() {
    RetranslateUi();
    ShowMaterial(m_session.Content().material);
    Refresh();
}

void RosetteWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) ShowTexts();
}

RosetteTexts RosetteWindow::Texts() const {
    RosetteTexts texts;
    // currentIndex is -1 when nothing is selected; the maximum turns that into the first type
    // instead of an invalid enum value.
    texts.type = static_cast<RosetteType>(std::max(m_typeBox->currentIndex(), 0));
    for (std::size_t i = 0; i < Gauges; ++i) {
        texts.angles[i] = m_fields[i]->text().toStdString();
        texts.readings[i] = m_fields[i + Gauges]->text().toStdString();
    }
    return texts;
}

// One refresh for the new texts, not one for each field.
void RosetteWindow::SetTexts(const RosetteTexts& texts) {
    {
        const QSignalBlocker quietBox(m_typeBox);
        m_typeBox->setCurrentIndex(static_cast<int>(texts.type));
    }
    for (std::size_t i = 0; i < Gauges; ++i) {
        const QSignalBlocker quietAngle(m_fields[i]);
        const QSignalBlocker quietReading(m_fields[i + Gauges]);
        m_fields[i]->setText(Text(texts.angles[i]));
        m_fields[i + Gauges]->setText(Text(texts.readings[i]));
    }
    // Needs the type already set in the box. For a type of fixed angles this replaces the angles
    // just written, so those in the given texts count only for the custom type.
    ShowTypeAngles();
    Refresh();
}

LimitTexts RosetteWindow::Material() const {
    // Starts from the calculation's material so that whatever else it holds survives an edit of
    // these two fields.
    LimitTexts material = m_session.Content().material;
    material.youngModulus = m_fields[YoungModulusField]->text().toStdString();
    material.poissonRatio = m_fields[PoissonRatioField]->text().toStdString();
    return material;
}

// The fields being typed in already hold what they gave the calculation, and keep their cursor.
void RosetteWindow::ShowMaterial(const LimitTexts& material) {
    // The material may have no E of its own; the text shown then still comes from
    // YoungModulusText.
    const QString modulus = Text(CalculationFile::YoungModulusText(material, m_session.Content().unit));
    const QString poisson = Text(material.poissonRatio);
    for (const auto& [field, text] : {std::pair{YoungModulusField, modulus}, {PoissonRatioField, poisson}}) {
        if (m_fields[field]->text() == text) continue;
        const QSignalBlocker quiet(m_fields[field]);
        m_fields[field]->setText(text);
    }
}

// A type of fixed angles shows them in place of what was typed; any three start from the angles shown.
void RosetteWindow::ChooseType() {
    // The angles must be in place before TextsEdited, because its receiver reads them back through
    // Texts. Setting them in code emits no textEdited, hence the explicit signal.
    ShowTypeAngles();
    Refresh();
    emit TextsEdited();
}

void RosetteWindow::ShowTypeAngles() {
    const std::optional<std::array<std::string, 3>> angles = CalculationFile::RosetteAngles(Texts().type);
    for (std::size_t i = 0; i < Gauges; ++i) {
        // Set both ways, so that going back to the custom type makes the angles editable again.
        m_fields[i]->setReadOnly(!!angles);
        if (!angles) continue;
        const QSignalBlocker quiet(m_fields[i]);
        m_fields[i]->setText(Text((*angles)[i]));
    }
}

// The fields first: a bad one is marked and named, and the results stay empty.
void RosetteWindow::Refresh() {
    const RosetteReading reading = RosetteAnalyses::Read(Texts(), Material(), m_session.Content().unit);
    // Replaced even when the reading failed, so that neither the steps nor the stresses sent to
    // the main window can come from earlier input.
    m_analysis = reading.analysis;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const bool bad = std::ranges::find(reading.badFields, static_cast<RosetteField>(i)) != reading.badFields.end();
        // Good fields are passed too, which clears a mark left from the previous reading.
        FieldMarks::Mark(*m_fields[i], bad);
    }
    if (!reading.analysis) return ShowProblem(Text(reading.message));
    try {
        ShowAnalysis(*reading.analysis);
    } catch (const ArithmeticError&) {
        // The input was readable but its results were not, so the analysis is dropped here as
        // well; otherwise PlaneStressTexts would still offer its stresses.
        m_analysis.reset();
        ShowProblem(BeyondTheNumbers());
        return;
    }
    ShowSteps();
}

// The arithmetic's own message stays in the main window's boxes; this window speaks the interface's language.
QString RosetteWindow::BeyondTheNumbers() {
    return tr("Деформированное состояние не вычисляется: числа выходят за пределы представимых");
}

void RosetteWindow::ShowProblem(const QString& message) {
    FieldMarks::SetText(*m_messageLabel, message);
    m_lines->SetLines({});
    m_steps->SetLines({});
    m_diagram->SetDiagram(std::nullopt);
    m_toMainButton->setEnabled(false);
}

// The lines and the circle are built before the message is cleared and the button enabled. An
// ArithmeticError from either goes to Refresh, which empties the window.
void RosetteWindow::ShowAnalysis(const RosetteAnalysis& analysis) {
    const std::string unit = StressUnits::Symbol(m_session.Content().unit);
    QStringList lines;
    for (const std::string& line : RosetteReport::Lines(analysis, m_settings, unit)) lines << Text(line);
    m_diagram->SetDiagram(StrainCircles::Build(analysis, m_settings));
    FieldMarks::SetText(*m_messageLabel, QString());
    m_lines->SetLines(lines);
    m_toMainButton->setEnabled(true);
}

void RosetteWindow::ShowSteps() {
    // The steps are built only while their tab is in front; a hidden tab may hold old ones until
    // currentChanged calls this again.
    if (!m_analysis || m_tabs->currentWidget() != m_stepsScroll) return;
    QStringList lines;
    // Caught here because the tab signal calls this directly, outside the try in Refresh. Only the
    // steps give way to the message; the results and the circle stay.
    try {
        const SolutionOptions options{m_settings, StressUnits::Symbol(m_session.Content().unit), std::nullopt};
        for (const std::string& line : SolutionSteps::LineTexts(RosetteSteps::Build(*m_analysis, options)))
            lines << Text(line);
    } catch (const ArithmeticError&) {
        lines = QStringList{BeyondTheNumbers()};
    }
    m_steps->SetLines(lines);
}

// The order is σx, σy, τyx, as the main window takes them. The shear changes sign, since τyx =
// −τxy: a tauXY of 30 is sent as −30.
std::optional<std::array<std::string, 3>> RosetteWindow::PlaneStressTexts() const {
    if (!m_analysis) return std::nullopt;
    const StressTensor& s = m_analysis->stress;
    return std::array<std::string, 3>{NumberText::WriteGeneral(s.sigmaX, TransferDigits),
                                      NumberText::WriteGeneral(s.sigmaY, TransferDigits),
                                      NumberText::WriteGeneral(-static_cast<long double>(s.tauXY), TransferDigits)};
}

// No position empties the label. The second number is half the shear strain, as on the circle's
// axis, not γ itself.
void RosetteWindow::ShowCursor(std::optional<std::pair<double, double>> epsHalfGamma) {
    if (!epsHalfGamma) return FieldMarks::SetText(*m_cursorLabel, QString());
    const QString microStrain = Text(RosetteReport::MicroStrain());
    const auto write = [this, &microStrain](double value) {
        return Text(NumberText::WriteGeneral(value, m_settings)) + QLatin1Char(' ') + microStrain;
    };
    FieldMarks::SetText(
        *m_cursorLabel,
        QStringLiteral("ε = %1;  γ/2 = %2").arg(write(epsHalfGamma->first), write(epsHalfGamma->second)));
}

}  // namespace tensora
