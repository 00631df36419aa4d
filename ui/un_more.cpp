#include "ui/un_more.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextEdit>
#include <QToolTip>
#include <QVBoxLayout>

#include "core/diagram_points.h"
#include "core/fit_view.h"
#include "core/input_rules.h"
#include "ui/history/calculation_history.h"
#include "ui/history/history_keys.h"
#include "ui/output/default_look.h"
#include "ui/output/drawing_svg.h"
#include "ui/platform/failure_presenter.h"
#include "ui/platform/form_activation_watcher.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/qt_colours.h"
#include "ui/platform/run_guarded.h"
#include "ui/platform/saved_geometry.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/typed_character.h"
#include "ui/problem_sets/problem_set_feature.h"
#include "ui/problem_sets/self_check_feature.h"
#include "ui/qtcore/system_locale.h"
#include "ui/rosette/rosette_feature.h"
#include "ui/spatial/spatial_feature.h"
#include "ui/strength/strength_feature.h"
#include "ui/teaching/teaching_views.h"
#include "ui/un_about.h"
#include "ui/un_about_Mohr.h"
#include "ui/un_options.h"
#include "ui/units/units_feature.h"
#include "ui/widgets/int_spin_edit.h"
#include "ui/widgets/paint_area.h"
#include "ui/widgets/picture_view.h"
#include "ui/widgets/report_pane.h"

namespace tensora {
namespace {

// The window's stored layout, in pixels. The client area under the menu bar is 1014 × 720, which
// leaves the paint area 719 × 349, the size the diagram's pixels are laid out for.
constexpr QSize InitialClientSize{1014, 720};
constexpr QPoint InitialPosition{216, 161};
constexpr int LeftPanelWidth = 289;
constexpr int SplitterThickness = 6;
constexpr int StressGroupHeight = 209;
constexpr int IllustrationHeight = 299;
constexpr int MappingPanelHeight = 39;
constexpr int StatusPanelHeight = 27;
constexpr int StoredPaintHeight =
    InitialClientSize.height() - IllustrationHeight - SplitterThickness - MappingPanelHeight - StatusPanelHeight;
// A calculation made without a window draws for the paint area of this layout.
static_assert(DefaultLook::PaintSize ==
              QSize(InitialClientSize.width() - LeftPanelWidth - SplitterThickness, StoredPaintHeight));

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QPoint position) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(position);
    label->adjustSize();
    return label;
}

// Labels placed by position take the size of their text.
void SetLabelText(QLabel& label, const QString& text) {
    label.setText(text);
    label.adjustSize();
}

QLineEdit* AddLineEdit(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    return edit;
}

IntSpinEdit* AddSpinEdit(QWidget* parent, const char* name, std::int32_t value, QRect geometry) {
    auto* spin = new IntSpinEdit(parent);
    spin->setObjectName(QLatin1String(name));
    spin->SetValue(value);
    spin->setGeometry(geometry);
    return spin;
}

QFrame* AddPanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

// Set without the field's own redraw: the caller redraws once.
void SetQuietly(QLineEdit* field, const std::string& text) {
    const QSignalBlocker quiet(field);
    field->setText(QString::fromStdString(text));
}

// A field's text is taken up to its first NUL character: an error's message is a C string (what()), where
// a NUL would cut the error box's quotation short; cut here, the box quotes all of the text that was read.
std::string ToUtf8(const QString& text) { return text.left(text.indexOf(QChar(u'\0'))).toStdString(); }

// The failure as the error box takes it: the exception the core threw.
std::exception_ptr FailureOf(const RecalcFailure& failure) {
    if (failure.kind == RecalcFailure::Kind::Conversion)
        return std::make_exception_ptr(ConversionError(failure.message));
    return std::make_exception_ptr(ArithmeticError(failure.message));
}

// How near a marker's square the cursor must come for its tooltip.
constexpr int HintTolerancePx = 2;

}  // namespace

// The diagram's font: the paint area's font and colour.
class TForm1::DiagramFont final : public FontTarget {
public:
    explicit DiagramFont(PaintArea& area) : m_area(area) {}
    FontChoice CurrentFont() const override { return {m_area.TextFont(), m_area.TextColour()}; }
    void ApplyFont(const FontChoice& choice) override { m_area.SetTextFont(choice.font, choice.colour); }

private:
    PaintArea& m_area;
};

// The report's font: the pane's font; its colour is that of text typed into the pane.
class TForm1::ReportPaneFont final : public FontTarget {
public:
    explicit ReportPaneFont(QTextEdit& pane) : m_pane(pane) {}
    FontChoice CurrentFont() const override { return {m_pane.font(), m_pane.palette().color(QPalette::Text)}; }
    void ApplyFont(const FontChoice& choice) override {
        m_pane.setFont(choice.font);
        SetPaletteColour(m_pane, QPalette::Text, choice.colour);
    }

private:
    QTextEdit& m_pane;
};

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tensora (v.1.0 betta)"));
    setFont(DialogFont());
    m_session = new CalculationSession(this);
    // First: the windows that observe the session too follow after the main window has shown the outcome.
    connect(m_session, &CalculationSession::Recalculated, this, &TForm1::ShowRecalculated);
    m_failures = new FailurePresenter(
        *this, [this] { return RunRecalculation(); },
        [this] {
            for (const std::function<void()>& stop : m_boxGuards) stop();
        });
    BuildLayout();
    m_document = new CalculationDocument(*this, *this);
    BuildMenu();
    BuildDiagramMenu();
    // The features, each in a room of its own.
    auto* units = new UnitsFeature(*this);
    new StrengthFeature(*this);
    new SpatialFeature(*this);
    new RosetteFeature(*this);
    new ProblemSetFeature(*this);
    new SelfCheckFeature(*this);
    m_views = new TeachingViews(*this);
    m_views->AddViewSubmenu(*pmPointLabels);
    RetranslateUi();
    m_diagramFont = std::make_unique<DiagramFont>(*PB);
    m_reportFont = std::make_unique<ReportPaneFont>(*RES);
    resize(InitialClientSize + QSize(0, menuBar()->sizeHint().height()));
    move(InitialPosition);
    // The layout's size and place are for a screen that holds them; a smaller one gets the window within its
    // available area.
    ScreenFit::FitIntoScreen(*this);
    EdScaleX->setFocus();
    ConnectHandlers();
    FormCreate();
    BuildHistory(*units);
}

// The history goes first: destroying the widgets moves the focus, which it must not follow into a window half gone.
TForm1::~TForm1() { delete m_history; }

void TForm1::BuildLayout() {
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(SplitterThickness);
    Splitter1->setChildrenCollapsible(false);
    setCentralWidget(Splitter1);

    Panel4 = new QWidget(Splitter1);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto* leftLayout = new QVBoxLayout(Panel4);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);

    BuildStressGroup(*leftLayout);
    BuildResultsGroup(*leftLayout);

    Panel2 = new QWidget(Splitter1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* rightLayout = new QVBoxLayout(Panel2);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    Splitter2 = new QSplitter(Qt::Vertical, Panel2);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->setHandleWidth(SplitterThickness);
    Splitter2->setChildrenCollapsible(false);
    rightLayout->addWidget(Splitter2);

    Image1 = new PictureView(ResourcePicture(QStringLiteral(":/illustration.vpic")), Splitter2);
    Image1->setObjectName(QStringLiteral("Image1"));

    auto* diagramColumn = new QWidget(Splitter2);
    auto* diagramLayout = new QVBoxLayout(diagramColumn);
    diagramLayout->setContentsMargins(0, 0, 0, 0);
    diagramLayout->setSpacing(0);

    BuildMappingPanel(*diagramColumn, *diagramLayout);
    BuildDiagramAndStatusLine(*diagramColumn, *diagramLayout);

    // Only the right-hand side grows with the window; the splitters alone change the left panel and the picture.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({LeftPanelWidth, InitialClientSize.width() - LeftPanelWidth - SplitterThickness});
    Splitter2->setStretchFactor(0, 0);
    Splitter2->setStretchFactor(1, 1);
    Splitter2->setSizes({IllustrationHeight, InitialClientSize.height() - IllustrationHeight - SplitterThickness});

    // The mapping fields come first, then the stress fields, the button and the report.
    QWidget* order[] = {EdScaleX, EdScaleY, seCenterX, seCenterY, edSigmaX, edSigmaY, edTauYX, edAlfa, BitBtn1, RES};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

// The stress fields, their labels and the draw button.
void TForm1::BuildStressGroup(QVBoxLayout& leftLayout) {
    GroupBox1 = new QGroupBox(Panel4);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setFixedHeight(StressGroupHeight);
    leftLayout.addWidget(GroupBox1);
    Label1 = AddLabel(GroupBox1, "Label1", QStringLiteral("SigmaX ......................"), {28, 27});
    Label4 = AddLabel(GroupBox1, "Label4", QStringLiteral("SigmaY ......................"), {28, 53});
    Label3 = AddLabel(GroupBox1, "Label3", QStringLiteral("TauYX (-TauXY) ........"), {28, 82});
    Label11 = AddLabel(GroupBox1, "Label11", QStringLiteral("Alfa, deg ...................."), {28, 109});
    for (QLabel* label : {Label1, Label4, Label3})
        SetPaletteColour(*label, QPalette::WindowText, ToQColor(Colours::Green));
    SetPaletteColour(*Label11, QPalette::WindowText, ToQColor(Colours::Purple));
    edSigmaX = AddLineEdit(GroupBox1, "edSigmaX", QStringLiteral("300"), {136, 22, 53, 21});
    edSigmaY = AddLineEdit(GroupBox1, "edSigmaY", QStringLiteral("80"), {136, 48, 53, 21});
    edTauYX = AddLineEdit(GroupBox1, "edTauYX", QStringLiteral("120"), {136, 74, 53, 21});
    edAlfa = AddLineEdit(GroupBox1, "edAlfa", QStringLiteral("30"), {136, 101, 54, 21});
    BitBtn1 = new QPushButton(GroupBox1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(33, 152, 153, 25);
}

// The report pane.
void TForm1::BuildResultsGroup(QVBoxLayout& leftLayout) {
    GroupBox2 = new QGroupBox(Panel4);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    leftLayout.addWidget(GroupBox2, 1);
    auto* resultsLayout = new QVBoxLayout(GroupBox2);
    resultsLayout->setContentsMargins(2, 2, 2, 2);
    RES = new QTextEdit(GroupBox2);
    RES->setObjectName(QStringLiteral("RES"));
    RES->setAcceptRichText(false);
    RES->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RES->setLineWrapMode(QTextEdit::WidgetWidth);
    RES->setFont(DefaultLook::ReportFont());
    SetPaletteColour(*RES, QPalette::Base, MenuBackground());
    resultsLayout->addWidget(RES);
}

// The scale and origin fields above the diagram.
void TForm1::BuildMappingPanel(QWidget& column, QVBoxLayout& columnLayout) {
    Panel1 = AddPanel(&column, "Panel1");
    Panel1->setFixedHeight(MappingPanelHeight);
    columnLayout.addWidget(Panel1);
    Label10 = AddLabel(Panel1, "Label10", QString(), {11, 12});
    Label6 = AddLabel(Panel1, "Label6", QStringLiteral("X:"), {67, 13});
    const QString unitScale =
        QStringLiteral("1") + QString::fromStdString(NumberText::DecimalSeparatorText()) + QStringLiteral("0");
    EdScaleX = AddLineEdit(Panel1, "EdScaleX", unitScale, {83, 9, 40, 21});
    Label7 = AddLabel(Panel1, "Label7", QStringLiteral("Y:"), {130, 13});
    EdScaleY = AddLineEdit(Panel1, "EdScaleY", unitScale, {146, 9, 40, 21});
    Label9 = AddLabel(Panel1, "Label9", QString(), {241, 12});
    Label2 = AddLabel(Panel1, "Label2", QStringLiteral("X:"), {347, 13});
    seCenterX = AddSpinEdit(Panel1, "seCenterX", 20, {360, 9, 49, 22});
    Label8 = AddLabel(Panel1, "Label8", QStringLiteral("Y:"), {417, 13});
    seCenterY = AddSpinEdit(Panel1, "seCenterY", 0, {430, 9, 49, 22});
}

// The paint area and the status line under it.
void TForm1::BuildDiagramAndStatusLine(QWidget& column, QVBoxLayout& columnLayout) {
    PB = new PaintArea(&column);
    PB->setObjectName(QStringLiteral("PB"));
    PB->SetTextFont(DefaultLook::DiagramFont(), palette().color(QPalette::WindowText));
    columnLayout.addWidget(PB, 1);

    Panel3 = AddPanel(&column, "Panel3");
    Panel3->setFixedHeight(StatusPanelHeight);
    columnLayout.addWidget(Panel3);
    Label5 = AddLabel(Panel3, "Label5", QString(), {12, 6});
    Label5->setFont(DialogFont());
    SetPaletteColour(*Label5, QPalette::WindowText, ToQColor(Colours::Gray));
}

void TForm1::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->addMenu(&m_document->FileMenu());
    N3 = bar->addAction(QString());
    N3->setObjectName(QStringLiteral("N3"));
    QMenu* analysis = bar->addMenu(QString());
    miAnalysis = analysis->menuAction();
    miAnalysis->setObjectName(QStringLiteral("miAnalysis"));
    miThreeCircles = analysis->addAction(QString());
    miThreeCircles->setObjectName(QStringLiteral("miThreeCircles"));
    miThreeCircles->setCheckable(true);
    // Joins the menu "Вид" when the teaching views have made it.
    pmPointLabels = new QMenu(this);
    pmPointLabels->menuAction()->setObjectName(QStringLiteral("miPointLabels"));
    auto* pointLabels = new QActionGroup(pmPointLabels);
    actionPointLabelsCoordinates = pointLabels->addAction(QString());
    actionPointLabelsCoordinates->setObjectName(QStringLiteral("actionPointLabelsCoordinates"));
    actionPointLabelsSymbols = pointLabels->addAction(QString());
    actionPointLabelsSymbols->setObjectName(QStringLiteral("actionPointLabelsSymbols"));
    for (QAction* action : pointLabels->actions()) {
        action->setCheckable(true);
        pmPointLabels->addAction(action);
    }
    actionPointLabelsCoordinates->setChecked(true);
    QMenu* help = bar->addMenu(QString());
    N1 = help->menuAction();
    N1->setObjectName(QStringLiteral("N1"));
    N2 = help->addAction(QString());
    N2->setObjectName(QStringLiteral("N2"));
    N5 = help->addAction(QString());
    N5->setObjectName(QStringLiteral("N5"));
    N4 = bar->addAction(QString());
    N4->setObjectName(QStringLiteral("N4"));
}

void TForm1::BuildDiagramMenu() {
    pmDiagram = new QMenu(PB);
    pmDiagram->setObjectName(QStringLiteral("pmDiagram"));
    miFitCircle = pmDiagram->addAction(QString());
    miFitCircle->setObjectName(QStringLiteral("miFitCircle"));
    miCopyPicture = pmDiagram->addAction(QString());
    miCopyPicture->setObjectName(QStringLiteral("miCopyPicture"));
    pmDiagram->addAction(miThreeCircles);
    pmDiagram->addSeparator();
}

// Undoing puts the calculation back as opening a file does, without forgetting the file or the history.
void TForm1::BuildHistory(UnitsFeature& units) {
    m_history = new CalculationHistory(
        this, [this] { return m_session->Content(); },
        [this](const Calculation& calculation) { ApplyCalculation(calculation); });
    auto* keys = new HistoryKeys(*this, *m_history);
    QMenu& edit = units.Menu();
    QAction* unitItems = edit.actions().constFirst();
    edit.insertActions(unitItems, {&keys->UndoAction(), &keys->RedoAction()});
    edit.insertSeparator(unitItems);
    connect(m_document, &CalculationDocument::MayHaveChanged, m_history, &CalculationHistory::Notice);
    connect(m_document, &CalculationDocument::Replaced, m_history, &CalculationHistory::Clear);
}

void TForm1::RetranslateUi() {
    GroupBox1->setTitle(tr("Напряжения:"));
    BitBtn1->setText(tr("Отрисовка !"));
    GroupBox2->setTitle(tr("Результаты:"));
    SetLabelText(*Label10, tr("Масштаб:"));
    SetLabelText(*Label9, tr("Центр координат 0:"));
    if (!m_readoutPlace) SetLabelText(*Label5, tr("Координаты..."));
    N3->setText(tr("Настройки"));
    miAnalysis->setText(tr("Анализ"));
    miThreeCircles->setText(tr("Три круга Мора (σ3 = 0)"));
    pmPointLabels->setTitle(tr("Подписи точек"));
    actionPointLabelsCoordinates->setText(tr("Координаты"));
    actionPointLabelsSymbols->setText(tr("Обозначения"));
    N1->setText(tr("Справка"));
    N2->setText(tr("О программе..."));
    N5->setText(tr("Об авторе метода..."));
    N4->setText(tr("Выход"));
    miFitCircle->setText(tr("Вписать круг"));
    miCopyPicture->setText(tr("Копировать рисунок"));
}

// The redraw writes the report and the diagram anew, and the views and the strength check follow it. A
// readout left behind by a cursor that has gone is taken again where it was.
void TForm1::LanguageChanged() {
    RetranslateUi();
    m_document->RetranslateUi();
    if (!isVisible()) return;
    Redraw(RedrawGate::Cause::Window);
    if (m_readoutPlace && !m_cursor) WriteReadout(m_readoutPlace->x(), m_readoutPlace->y(), ReadoutBox::Never);
    if (m_cursor && QToolTip::isVisible()) PBHint(m_cursor->x(), m_cursor->y(), PB->mapToGlobal(*m_cursor));
}

void TForm1::ConnectHandlers() {
    // The fields write the session first, so that everything after a change reads the calculation they show.
    for (QLineEdit* field : {edSigmaX, edSigmaY, edTauYX, edAlfa, EdScaleX, EdScaleY}) {
        connect(field, &QLineEdit::textChanged, this, &TForm1::WriteSession);
    }
    connect(seCenterX, &IntSpinEdit::Changed, this, &TForm1::WriteSession);
    connect(seCenterY, &IntSpinEdit::Changed, this, &TForm1::WriteSession);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(Splitter1, &QSplitter::splitterMoved, this, &TForm1::Splitter1Moved);
    connect(Splitter2, &QSplitter::splitterMoved, this, &TForm1::Splitter1Moved);
    connect(seCenterX, &IntSpinEdit::Changed, this, &TForm1::seCenterXChange);
    connect(seCenterY, &IntSpinEdit::Changed, this, &TForm1::seCenterXChange);
    for (QLineEdit* field : {edSigmaX, edSigmaY, edTauYX, edAlfa}) {
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, &TForm1::edSigmaXChange);
    }
    // The title's "*" follows every field the calculation file holds, also where typing does not redraw.
    for (QLineEdit* field : {edSigmaX, edSigmaY, edTauYX, edAlfa, EdScaleX, EdScaleY}) {
        connect(field, &QLineEdit::textChanged, m_document, &CalculationDocument::Refresh);
    }
    connect(seCenterX, &IntSpinEdit::Changed, m_document, &CalculationDocument::Refresh);
    connect(seCenterY, &IntSpinEdit::Changed, m_document, &CalculationDocument::Refresh);
    connect(PB, &PaintArea::MouseMoved, this, &TForm1::PBMouseMove);
    connect(PB, &PaintArea::MouseLeft, this, [this] { m_cursor.reset(); });
    // After the readout, so that the status line is written before a drag redraws.
    connect(PB, &PaintArea::MouseMoved, this, &TForm1::PBMouseTrack);
    connect(PB, &PaintArea::MousePressed, this, &TForm1::PBMouseDown);
    connect(PB, &PaintArea::MouseReleased, this, &TForm1::PBMouseUp);
    connect(PB, &PaintArea::DoubleClicked, this, &TForm1::PBDblClick);
    connect(PB, &PaintArea::WheelTurned, this, &TForm1::PBMouseWheel);
    connect(PB, &PaintArea::ContextMenuRequested, this, &TForm1::PBContextPopup);
    connect(PB, &PaintArea::ToolTipRequested, this, &TForm1::PBHint);
    connect(PB, &PaintArea::ResolutionChanged, this, [this] { Redraw(RedrawGate::Cause::Window); });
    connect(miFitCircle, &QAction::triggered, this, &TForm1::miFitCircleClick);
    connect(miThreeCircles, &QAction::toggled, this, &TForm1::miThreeCirclesClick);
    connect(actionPointLabelsCoordinates, &QAction::triggered, this,
            [this] { miPointLabelsClick(PointLabels::Coordinates); });
    connect(actionPointLabelsSymbols, &QAction::triggered, this, [this] { miPointLabelsClick(PointLabels::Symbols); });
    connect(miCopyPicture, &QAction::triggered, this, &TForm1::miCopyPictureClick);
    connect(N3, &QAction::triggered, this, &TForm1::N3Click);
    connect(N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(N5, &QAction::triggered, this, &TForm1::N5Click);
    connect(N4, &QAction::triggered, this, &TForm1::N4Click);
    m_activationWatcher = new FormActivationWatcher(this, [this] { FormActivate(); });
}

// The paint area has no laid-out size yet: the mapping takes the stored layout's height.
void TForm1::FormCreate() {
    RunGuarded(this, [&] {
        WriteSession();
        m_session->SetPaintSize(PB->width(), StoredPaintHeight);
        m_session->TakeView();
        m_session->SetDisplay(DefaultDisplaySettings);
    });
}

void TForm1::FormActivate() { Redraw(RedrawGate::Cause::Window); }

void TForm1::BitBtn1Click() { Redraw(RedrawGate::Cause::User); }

void TForm1::Splitter1Moved() { Redraw(RedrawGate::Cause::Window); }

void TForm1::seCenterXChange() { BitBtn1Click(); }

void TForm1::edSigmaXChange(const QString& text) {
    if (InputRules::ShouldRedraw(ToUtf8(text))) BitBtn1->click();
}

bool TForm1::BadKeyPress(QLineEdit& field, const QKeyEvent& event) {
    const std::optional<char32_t> typed = TypedCharacter(event);
    return typed.has_value() && !InputRules::AdmitKey(*typed, ToUtf8(field.text()));
}

void TForm1::Redraw(RedrawGate::Cause cause) { m_failures->Recalculate(cause); }

// One recalculation, whose box the presenter shows: the error it stopped at, or the degenerate state's information.
std::optional<RecalcBox> TForm1::RunRecalculation() {
    WriteSession();
    std::exception_ptr error = RunCaught([&] { m_session->Recalculate(); });
    m_document->Refresh();
    const RecalcOutcome& outcome = m_session->Outcome();
    if (error == nullptr && outcome.failure) error = FailureOf(*outcome.failure);
    if (error != nullptr) return RecalcBox{error, QString()};
    if (outcome.stage == RecalcOutcome::Stage::Degenerate) {
        return RecalcBox{nullptr, QString::fromStdString(DegenerateText())};
    }
    return std::nullopt;
}

// The outcome in the pane and the paint area, and the status line under the cursor.
void TForm1::ShowRecalculated(const RecalcOutcome& outcome) {
    ShowOutcome(outcome);
    FollowCursor();
}

// Without the menu's own redraw: the caller's one redraw draws the circles too.
void TForm1::ShowThreeCircles(bool on) {
    {
        const QSignalBlocker quiet(miThreeCircles);
        miThreeCircles->setChecked(on);
    }
    m_session->SetThreeCircles(on);
}

void TForm1::miThreeCirclesClick(bool on) {
    m_session->SetThreeCircles(on);
    BitBtn1Click();
}

// Checking an action of the group sends no trigger: the caller's one redraw draws the labels too.
void TForm1::ShowPointLabels(PointLabels labels) {
    (labels == PointLabels::Symbols ? actionPointLabelsSymbols : actionPointLabelsCoordinates)->setChecked(true);
    m_session->SetPointLabels(labels);
}

void TForm1::miPointLabelsClick(PointLabels labels) {
    m_session->SetPointLabels(labels);
    BitBtn1Click();
}

void TForm1::PBMouseMove(int x, int y) {
    m_cursor = QPoint(x, y);
    WriteReadout(x, y, ReadoutBox::OncePerRecalculation);
}

void TForm1::WriteReadout(int x, int y, ReadoutBox box) {
    ReadoutLine line;
    std::exception_ptr error = RunCaught([&] { line = CursorReadout::Line(x, y, State().mapping, State().settings); });
    if (line.failure) error = std::make_exception_ptr(*line.failure);
    m_readoutPlace = QPoint(x, y);
    SetLabelText(*Label5, QString::fromStdString(line.text));
    if (error != nullptr && box == ReadoutBox::OncePerRecalculation) m_failures->ShowReadoutFailure(error);
}

void TForm1::FollowCursor() {
    if (m_cursor) WriteReadout(m_cursor->x(), m_cursor->y(), ReadoutBox::Never);
}

// Dragging, the wheel, the tooltips and the copy act only on a diagram that is shown whole: its results
// and mapping are those of the picture under the cursor. Fitting needs only the solve.

std::optional<AlfaDrag::Grip> TForm1::GripUnder(int x, int y) {
    std::optional<AlfaDrag::Grip> grip;
    if (!State().diagramShown) return grip;
    RunGuarded(this, [&] {
        const std::vector<DiagramPoint> points = DiagramPoints::List(State().results, State().settings, DrawnOptions());
        grip = AlfaDrag::GripAt(points, State().results, State().mapping, x, y);
    });
    return grip;
}

void TForm1::PBMouseDown(int x, int y, Qt::MouseButton button) {
    if (button != Qt::LeftButton) return;
    m_drag = GripUnder(x, y);
    if (!m_drag) return;
    PB->setCursor(Qt::ClosedHandCursor);
    m_history->BeginStep();
}

void TForm1::PBMouseTrack(int x, int y) {
    if (m_drag) {
        DragAlfaTo(x, y);
    } else {
        ShowDraggable(x, y);
    }
}

void TForm1::PBMouseUp(int x, int y, Qt::MouseButton button) {
    if (button != Qt::LeftButton || !m_drag) return;
    EndDrag();
    ShowDraggable(x, y);
}

void TForm1::EndDrag() {
    m_drag.reset();
    m_history->EndStep();
}

// The angle field's own change handling redraws, exactly as if the angle had been typed.
void TForm1::DragAlfaTo(int x, int y) {
    if (State().diagramShown) {
        std::string text;
        RunGuarded(this, [&] {
            const std::optional<std::int32_t> tenths =
                AlfaDrag::AlfaTenthsAt(State().results, State().mapping, x, y, *m_drag);
            if (tenths) text = AlfaDrag::AlfaText(*tenths);
        });
        if (!text.empty()) edAlfa->setText(QString::fromStdString(text));
    }
    // A redraw that failed leaves nothing to drag on.
    if (!State().diagramShown) {
        EndDrag();
        PB->unsetCursor();
    }
}

void TForm1::ShowDraggable(int x, int y) {
    if (GripUnder(x, y)) {
        PB->setCursor(Qt::OpenHandCursor);
    } else {
        PB->unsetCursor();
    }
}

void TForm1::PBDblClick(int, int, Qt::MouseButton button) {
    if (button == Qt::LeftButton) miFitCircleClick();
}

void TForm1::PBMouseWheel(int steps) {
    if (!State().diagramShown) return;
    std::string text;
    RunGuarded(this, [&] { text = AlfaDrag::AlfaText(AlfaDrag::SteppedAlfaTenths(State().results, steps)); });
    if (text.empty()) return;
    m_history->TurnWheel();
    edAlfa->setText(QString::fromStdString(text));
}

// Fitting needs only the solve: it is the way out of a drawing that failed at extreme coordinates.
void TForm1::PBContextPopup(const QPoint& globalPosition) {
    miFitCircle->setEnabled(State().solved);
    miCopyPicture->setEnabled(State().diagramShown);
    pmDiagram->popup(globalPosition);
}

// Markers lying on one another are all named, the topmost first.
void TForm1::PBHint(int x, int y, const QPoint& globalPosition) {
    QString text;
    QRect marker;
    if (State().diagramShown) {
        RunGuarded(this, [&] {
            const std::vector<DiagramPoint> points =
                DiagramPoints::List(State().results, State().settings, DrawnOptions());
            for (const std::size_t i : DiagramPoints::At(points, State().mapping, x, y, HintTolerancePx)) {
                if (text.isEmpty()) {
                    // The tip stays up while the cursor is over the topmost marker, which lies within
                    // reach of the cursor, so these coordinates stay near the cursor's.
                    constexpr int reach = DiagramPoints::MarkerHalfSize + HintTolerancePx;
                    marker = QRect(State().mapping.SigmaToX(points[i].sigma) - reach,
                                   State().mapping.TauToY(points[i].tau) - reach, 2 * reach, 2 * reach);
                } else {
                    text += QStringLiteral("\n\n");
                }
                text += QString::fromStdString(DiagramPoints::Description(points[i], State().settings));
            }
        });
    }
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(globalPosition, text, PB, marker);
    }
}

// One scale for both axes and the circle in the middle; the fields are written as if typed, then
// the diagram is redrawn from them.
void TForm1::miFitCircleClick() {
    if (!State().solved) return;
    std::optional<FittedView> view;
    RunGuarded(this, [&] {
        const QFontMetrics metrics(PB->TextFont(), &PB->Picture());
        const LabelMetrics labels{
            [&](const std::string& label) { return metrics.horizontalAdvance(QString::fromStdString(label)); },
            metrics.height()};
        view = FitView::Fit(DiagramPoints::List(State().results, State().settings, DrawnOptions()), State().results,
                            State().settings, labels, PB->width(), PB->height(), DrawnOptions());
    });
    if (!view) return;
    EdScaleX->setText(QString::fromStdString(view->scaleText));
    EdScaleY->setText(QString::fromStdString(view->scaleText));
    seCenterX->SetValue(view->centerX);
    seCenterY->SetValue(view->centerY);
    BitBtn1Click();
}

void TForm1::miCopyPictureClick() {
    if (State().diagramShown) QApplication::clipboard()->setImage(PB->Picture());
}

template <typename Dialog, typename... Args>
void TForm1::RunDialog(QPointer<Dialog>& reference, Args&&... args) {
    reference = new Dialog(std::forward<Args>(args)..., this);
    reference->exec();
    BitBtn1Click();
}

void TForm1::N3Click() {
    DisplaySettings settings = State().settings;
    fmOptions = new TfmOptions(settings, *m_diagramFont, *m_reportFont, this);
    fmOptions->SetLanguage(m_language);
    connect(fmOptions, &TfmOptions::LanguageChosen, this, [this](InterfaceLanguage language) {
        m_language = language;
        emit LanguageChosen(language);
    });
    fmOptions->exec();
    m_session->SetDisplay(settings);
    BitBtn1Click();
}

void TForm1::N2Click() { RunDialog(fmAbout); }
void TForm1::N5Click() { RunDialog(fmAboutMohr); }
void TForm1::N4Click() { close(); }

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) NumberText::SetDecimalSeparator(SystemDecimalSeparator());
    return QMainWindow::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        if (auto* field = qobject_cast<QLineEdit*>(watched))
            return BadKeyPress(*field, *static_cast<QKeyEvent*>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) LanguageChanged();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!m_document->MayDiscardChanges()) return event->ignore();
    QMainWindow::closeEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    Redraw(RedrawGate::Cause::Window);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (isVisible()) Redraw(RedrawGate::Cause::Window);
}

std::string TForm1::FieldText(TextField field) const {
    switch (field) {
    case TextField::SigmaX: return ToUtf8(edSigmaX->text());
    case TextField::SigmaY: return ToUtf8(edSigmaY->text());
    case TextField::TauYX: return ToUtf8(edTauYX->text());
    case TextField::Alfa: return ToUtf8(edAlfa->text());
    case TextField::ScaleX: return ToUtf8(EdScaleX->text());
    case TextField::ScaleY: return ToUtf8(EdScaleY->text());
    }
    return {};
}

void TForm1::WriteSession() {
    m_session->SetInput({FieldText(TextField::SigmaX), FieldText(TextField::SigmaY), FieldText(TextField::TauYX),
                         FieldText(TextField::Alfa)});
    // The three circles and the points' labels are the menus', kept in the session as they are.
    ViewTexts view = m_session->Content().view;
    view.scaleX = FieldText(TextField::ScaleX);
    view.scaleY = FieldText(TextField::ScaleY);
    view.centerX = seCenterX->Value();
    view.centerY = seCenterY->Value();
    m_session->SetView(view);
    m_session->SetPaintSize(PB->width(), PB->height());
    m_session->SetTextMeasure(MeasureIn(PB->font()));
}

void TForm1::ShowOutcome(const RecalcOutcome& outcome) {
    PB->Clear();
    Canvas& canvas = PB->DrawingCanvas();
    for (const DrawOp& op : outcome.drawing) canvas.Apply(op);
    if (outcome.report) WriteReportLines(*RES, *outcome.report);
}

Calculation TForm1::CurrentCalculation() const { return m_session->Content(); }

// The fields are set without their own redraws; then one recalculation, whose box tells of a text that does
// not convert.
void TForm1::ApplyCalculation(const Calculation& calculation) {
    m_session->SetUnit(calculation.unit);
    m_session->ForgetTyped();
    SetQuietly(edSigmaX, calculation.input.sigmaX);
    SetQuietly(edSigmaY, calculation.input.sigmaY);
    SetQuietly(edTauYX, calculation.input.tauYX);
    SetQuietly(edAlfa, calculation.input.alfa);
    SetQuietly(EdScaleX, calculation.view.scaleX);
    SetQuietly(EdScaleY, calculation.view.scaleY);
    for (const auto& [spin, value] :
         {std::pair{seCenterX, calculation.view.centerX}, {seCenterY, calculation.view.centerY}}) {
        const QSignalBlocker quiet(spin);
        spin->SetValue(value);
    }
    m_session->SetDisplay(calculation.display);
    ShowThreeCircles(calculation.view.threeCircles);
    ShowPointLabels(calculation.view.pointLabels);
    m_session->SetMaterial(calculation.material);
    m_session->SetProtocol(calculation.protocol);
    m_session->SetSpatial(calculation.spatial);
    m_session->SetStrain(calculation.strain);
    m_session->SetRosette(calculation.rosette);
    BitBtn1Click();
}

// The diagram's frame and font as the paint area drew the last outcome, and the report's font.
OutputLook TForm1::Look() const {
    return {PB->Frame(), PB->DrawingFont(), PB->Picture().devicePixelRatio(), RES->font()};
}

void TForm1::ShowProblem(const QString& message) { m_failures->ShowProblem(message); }

void TForm1::SetProtocol(const ProtocolTexts& protocol) { m_session->SetProtocol(protocol); }

// FeatureHost: the menu bar's menus of the features stand after "Файл" (before "Настройки") or before "Справка",
// their files' actions at the end of "Файл", their analyses before the view's toggles.
void TForm1::AddMenuAfterFile(QMenu& menu) { menuBar()->insertMenu(N3, &menu); }

void TForm1::AddMenu(QMenu& menu) { menuBar()->insertMenu(N1, &menu); }

void TForm1::AddFileAction(QAction& action) {
    QMenu& file = m_document->FileMenu();
    if (m_fileFeaturesSeparator == nullptr) m_fileFeaturesSeparator = file.addSeparator();
    file.addAction(&action);
}

void TForm1::AddAnalysisAction(QAction& action) { miAnalysis->menu()->insertAction(miThreeCircles, &action); }

QMenu& TForm1::DiagramMenu() { return *pmDiagram; }

QSplitter& TForm1::Pane() { return *Splitter2; }

QWidget& TForm1::Illustration() { return *Image1; }

QFont TForm1::ReportFont() const { return RES->font(); }

// The angle field's own change handling redraws, exactly as if the angle had been typed.
void TForm1::TypeAlfa(const QString& text) { edAlfa->setText(text); }

// The file's title follows the material as it follows the fields.
void TForm1::EditMaterial(const LimitTexts& material) {
    m_session->SetMaterial(material);
    m_document->Refresh();
}

// Taken up, the part adds its page to the protocol.
void TForm1::TakeUp(bool ProtocolTexts::*page) {
    ProtocolTexts protocol = m_session->Content().protocol;
    protocol.*page = true;
    m_session->SetProtocol(protocol);
}

void TForm1::EditSpatial(const SpatialTexts& spatial) {
    if (!m_session->Content().spatial) TakeUp(&ProtocolTexts::spatialState);
    m_session->SetSpatial(spatial);
    m_document->Refresh();
}

void TForm1::EditStrain(const StrainTexts& strain) {
    if (!m_session->Content().strain) TakeUp(&ProtocolTexts::strain);
    m_session->SetStrain(strain);
    m_document->Refresh();
}

void TForm1::EditRosette(const RosetteTexts& rosette) {
    if (!m_session->Content().rosette) TakeUp(&ProtocolTexts::rosette);
    m_session->SetRosette(rosette);
    m_document->Refresh();
}

// The fields quietly, then one redraw, which marks the file.
void TForm1::EnterPlaneStresses(const std::string& sigmaX, const std::string& sigmaY, const std::string& tauYX) {
    SetQuietly(edSigmaX, sigmaX);
    SetQuietly(edSigmaY, sigmaY);
    SetQuietly(edTauYX, tauYX);
    BitBtn1Click();
    m_document->Refresh();
}

// The report and the diagram carry no unit: only the file's title and the views that name the unit follow.
void TForm1::ChooseUnit(StressUnit unit) {
    m_session->SetUnit(unit);
    m_document->Refresh();
}

// The session first, so that the fields' texts are those it holds; then one redraw, which marks the file.
void TForm1::EditStresses(const StressConversion& conversion) {
    m_session->SetConverted(conversion);
    const Calculation& converted = m_session->Content();
    SetQuietly(edSigmaX, converted.input.sigmaX);
    SetQuietly(edSigmaY, converted.input.sigmaY);
    SetQuietly(edTauYX, converted.input.tauYX);
    SetQuietly(EdScaleX, converted.view.scaleX);
    SetQuietly(EdScaleY, converted.view.scaleY);
    BitBtn1Click();
    m_document->Refresh();
}

void TForm1::BeginStep() { m_history->BeginStep(); }

void TForm1::EndStep() { m_history->EndStep(); }

void TForm1::BeforeEveryBox(std::function<void()> stop) { m_boxGuards.push_back(std::move(stop)); }

// A geometry that would leave the window below its smallest size or off every screen keeps it where it is, and so
// is not kept again at exit. The smallest is the left column whole beside the splitter's handle, and the stress
// fields under the menu bar.
void TForm1::RestoreGeometry(const QByteArray& geometry) {
    const QSize smallest(LeftPanelWidth + SplitterThickness, menuBar()->sizeHint().height() + StressGroupHeight);
    if (SavedGeometry::Shows(geometry, smallest.expandedTo(minimumSizeHint()))) restoreGeometry(geometry);
}

WindowSettings TForm1::Settings() const {
    WindowSettings settings;
    settings.display = State().settings;
    settings.diagramFont = m_diagramFont->CurrentFont();
    settings.reportFont = m_reportFont->CurrentFont();
    // The next start is in МПа.
    settings.material = UnitConversion::MaterialIn(m_session->Content(), m_session->Typed(), StressUnit::MPa);
    settings.student = m_session->Content().protocol.student;
    settings.group = m_session->Content().protocol.group;
    settings.threeCircles = m_session->Content().view.threeCircles;
    settings.elementView = m_views->ElementViewShown();
    settings.recentFiles = m_document->RecentFiles();
    settings.lastFolder = m_document->LastFolder();
    settings.geometry = saveGeometry();
    settings.language = m_language;
    return settings;
}

void TForm1::ApplySettings(const WindowSettings& settings) {
    if (!settings.geometry.isEmpty()) RestoreGeometry(settings.geometry);
    m_diagramFont->ApplyFont(settings.diagramFont);
    m_reportFont->ApplyFont(settings.reportFont);
    m_session->SetDisplay(settings.display);
    m_session->SetMaterial(settings.material);
    ProtocolTexts protocol = m_session->Content().protocol;
    protocol.student = settings.student;
    protocol.group = settings.group;
    m_session->SetProtocol(protocol);
    m_language = settings.language;
    m_document->SetRecentFiles(settings.recentFiles);
    m_document->SetLastFolder(settings.lastFolder);
    m_views->SetElementViewShown(settings.elementView);
    ShowThreeCircles(settings.threeCircles);
    if (isVisible()) BitBtn1Click();
    // The remembered settings are where the history starts, not a step of it.
    m_history->Clear();
}

}  // namespace tensora
