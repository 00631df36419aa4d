#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/alfa_drag.h"
#include "core/recalculation.h"
#include "core/redraw_gate.h"
#include "ui/document/calculation_document.h"
#include "ui/font_choice.h"
#include "ui/platform/failure_presenter.h"
#include "ui/platform/feature_host.h"
#include "ui/session/calculation_session.h"
#include "ui/window_settings.h"

class QAction;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QTextEdit;
class QVBoxLayout;

namespace tensora {

class CalculationHistory;
class FormActivationWatcher;
class IntSpinEdit;
class PaintArea;
class PictureView;
class TeachingViews;
class TfmAbout;
class TfmAboutMohr;
class TfmOptions;
class UnitsFeature;

// The main window: the stress fields and the report on the left, the illustration, the mapping
// controls, the diagram and the status line on the right.
class TForm1 : public QMainWindow, public DocumentWindow, public FeatureHost {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    const ProgramState& State() const { return m_session->State(); }
    // What the last recalculation drew besides the in-plane circle, and how it labelled the points.
    DiagramOptions DrawnOptions() const { return {State().threeCircles, State().pointLabels}; }
    // The calculation the window shows: its fields write the texts, its report pane and paint area show the outcome.
    CalculationSession& Session() { return *m_session; }
    // The calculation file the window shows, with the menu "Файл".
    CalculationDocument& Document() { return *m_document; }
    // DocumentWindow
    Calculation CurrentCalculation() const override;
    void ApplyCalculation(const Calculation& calculation) override;
    const CalculationSession& Session() const override { return *m_session; }
    OutputLook Look() const override;
    void ShowProblem(const QString& message) override;
    void SetProtocol(const ProtocolTexts& protocol) override;
    // FeatureHost
    QWidget& Window() override { return *this; }
    void AddMenuAfterFile(QMenu& menu) override;
    void AddMenu(QMenu& menu) override;
    void AddFileAction(QAction& action) override;
    void AddAnalysisAction(QAction& action) override;
    QMenu& DiagramMenu() override;
    QSplitter& Pane() override;
    QWidget& Illustration() override;
    QFont ReportFont() const override;
    void TypeAlfa(const QString& text) override;
    void EditMaterial(const LimitTexts& material) override;
    void EditSpatial(const SpatialTexts& spatial) override;
    void EditStrain(const StrainTexts& strain) override;
    void EditRosette(const RosetteTexts& rosette) override;
    void EnterPlaneStresses(const std::string& sigmaX, const std::string& sigmaY, const std::string& tauYX) override;
    void ChooseUnit(StressUnit unit) override;
    void EditStresses(const StressConversion& conversion) override;
    void BeginStep() override;
    void EndStep() override;
    void BeforeEveryBox(std::function<void()> stop) override;
    // What the program remembers between runs; applying it redraws a window that is shown.
    WindowSettings Settings() const;
    void ApplySettings(const WindowSettings& settings);

    // Handlers, named after their control and event.
    void FormCreate();
    void FormActivate();
    void BitBtn1Click();
    void Splitter1Moved();
    void seCenterXChange();
    void edSigmaXChange(const QString& text);
    bool BadKeyPress(QLineEdit& field, const QKeyEvent& event);  // true drops the key
    void PBMouseMove(int x, int y);
    // Working the diagram with the mouse: dragging an inclined point (or the circle's outline) turns
    // α, the wheel steps it, a double-click fits the circle; a tooltip names the point under the cursor.
    void PBMouseDown(int x, int y, Qt::MouseButton button);
    void PBMouseTrack(int x, int y);
    void PBMouseUp(int x, int y, Qt::MouseButton button);
    void PBDblClick(int x, int y, Qt::MouseButton button);
    void PBMouseWheel(int steps);
    void PBContextPopup(const QPoint& globalPosition);
    void PBHint(int x, int y, const QPoint& globalPosition);
    void miFitCircleClick();
    void miCopyPictureClick();
    void miThreeCirclesClick(bool on);
    void miPointLabelsClick(PointLabels labels);
    void N3Click();
    void N2Click();
    void N5Click();
    void N4Click();

signals:
    // The user chose another interface language in the settings; the program shows it.
    void LanguageChosen(InterfaceLanguage language);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void TakeUp(bool ProtocolTexts::*page);
    void RestoreGeometry(const QByteArray& geometry);
    void ShowThreeCircles(bool on);
    void ShowPointLabels(PointLabels labels);
    void BuildLayout();
    void BuildStressGroup(QVBoxLayout& leftLayout);
    void BuildResultsGroup(QVBoxLayout& leftLayout);
    void BuildMappingPanel(QWidget& column, QVBoxLayout& columnLayout);
    void BuildDiagramAndStatusLine(QWidget& column, QVBoxLayout& columnLayout);
    void BuildMenu();
    void BuildDiagramMenu();
    // The undo history of the calculation, with its items first in the menu "Правка".
    void BuildHistory(UnitsFeature& units);
    // A drag of α ends: with the button released, or with nothing left to drag on.
    void EndDrag();
    // Every text of the window in the current language; the menus "Файл" and "Вид" have their own.
    void RetranslateUi();
    // A new language: the texts, then the report, the diagram, the status line and a tooltip shown.
    void LanguageChanged();
    // The recalculation, run for a cause; the presenter decides whether its box shows.
    void Redraw(RedrawGate::Cause cause);
    std::optional<RecalcBox> RunRecalculation();
    enum class ReadoutBox { OncePerRecalculation, Never };
    // The status line for the cursor at (x, y) on the paint area.
    void WriteReadout(int x, int y, ReadoutBox box);
    // The status line for the resting cursor, after the mapping or the diagram changed under it.
    void FollowCursor();
    // The inclined point a press at (x, y) would take hold of; none while no whole diagram is shown.
    std::optional<AlfaDrag::Grip> GripUnder(int x, int y);
    void DragAlfaTo(int x, int y);
    void ShowDraggable(int x, int y);
    void ConnectHandlers();
    template <typename Dialog, typename... Args>
    void RunDialog(QPointer<Dialog>& reference, Args&&... args);

    // A field's text as the recalculation reads it.
    std::string FieldText(TextField field) const;
    // The fields' texts and the paint area's size into the session, as they change and before it recalculates.
    void WriteSession();
    // The outcome in the report pane and the paint area: the area cleared and drawn as far as the drawing got, the
    // report written when the solve wrote one.
    void ShowOutcome(const RecalcOutcome& outcome);
    void ShowRecalculated(const RecalcOutcome& outcome);

    class DiagramFont;
    class ReportPaneFont;

    CalculationSession* m_session = nullptr;

    QWidget* Panel4 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* edSigmaX = nullptr;
    QLineEdit* edSigmaY = nullptr;
    QLineEdit* edTauYX = nullptr;
    QLineEdit* edAlfa = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QTextEdit* RES = nullptr;
    QSplitter* Splitter1 = nullptr;
    QWidget* Panel2 = nullptr;
    PictureView* Image1 = nullptr;
    QSplitter* Splitter2 = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* EdScaleX = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* EdScaleY = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label2 = nullptr;
    IntSpinEdit* seCenterX = nullptr;
    QLabel* Label8 = nullptr;
    IntSpinEdit* seCenterY = nullptr;
    QWidget* Panel3 = nullptr;
    QLabel* Label5 = nullptr;
    PaintArea* PB = nullptr;
    QAction* N3 = nullptr;
    QAction* miAnalysis = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N5 = nullptr;
    QAction* N4 = nullptr;
    QMenu* pmDiagram = nullptr;
    QAction* miFitCircle = nullptr;
    QAction* miCopyPicture = nullptr;
    QAction* miThreeCircles = nullptr;
    QMenu* pmPointLabels = nullptr;
    QAction* actionPointLabelsCoordinates = nullptr;
    QAction* actionPointLabelsSymbols = nullptr;

    QPointer<TfmOptions> fmOptions;
    QPointer<TfmAbout> fmAbout;
    QPointer<TfmAboutMohr> fmAboutMohr;
    TeachingViews* m_views = nullptr;
    CalculationDocument* m_document = nullptr;
    // Sets the features' actions of the menu "Файл" off from the file's own; made with the first of them.
    QAction* m_fileFeaturesSeparator = nullptr;
    CalculationHistory* m_history = nullptr;
    InterfaceLanguage m_language = InterfaceLanguage::System;

    std::unique_ptr<FontTarget> m_diagramFont;
    std::unique_ptr<FontTarget> m_reportFont;
    FormActivationWatcher* m_activationWatcher = nullptr;
    FailurePresenter* m_failures = nullptr;
    // What the features stop before every box.
    std::vector<std::function<void()>> m_boxGuards;
    // The cursor's position over the paint area, as its last move left it; none while it is elsewhere.
    std::optional<QPoint> m_cursor;
    // Where the status line's readout was taken; none while the line shows its placeholder.
    std::optional<QPoint> m_readoutPlace;
    // The inclined point that follows the mouse while the left button is held.
    std::optional<AlfaDrag::Grip> m_drag;
};

}  // namespace tensora
