#include "ui/rosette/rosette_feature.h"

#include <QAction>
#include <QWidget>

#include "ui/platform/feature_host.h"
#include "ui/platform/language_follower.h"
#include "ui/platform/screen_fit.h"
#include "ui/rosette/rosette_window.h"
#include "ui/session/calculation_session.h"

namespace tensora {

RosetteFeature::RosetteFeature(FeatureHost& host)
    : QObject(&host.Window()), m_host(host), m_action(new QAction(&host.Window())) {
    m_action->setObjectName(QStringLiteral("miRosette"));
    host.AddAnalysisAction(*m_action);
    connect(m_action, &QAction::triggered, this, &RosetteFeature::Open);
    connect(&host.Session(), &CalculationSession::RosetteChanged, this, &RosetteFeature::ShowRosette);
    FollowLanguage(*this, host.Window(), [this] { RetranslateUi(); });
    RetranslateUi();
}

void RosetteFeature::Open() {
    const Calculation& calculation = m_host.Session().Content();
    if (!m_window) {
        QWidget& mainWindow = m_host.Window();
        m_window = new RosetteWindow(&mainWindow, m_host.Session(),
                                     calculation.rosette.value_or(CalculationFile::DefaultRosette()));
        connect(m_window, &RosetteWindow::TextsEdited, this, [this] { m_host.EditRosette(m_window->Texts()); });
        connect(m_window, &RosetteWindow::MaterialEdited, this, [this] { m_host.EditMaterial(m_window->Material()); });
        connect(m_window, &RosetteWindow::ToMainWindowClicked, this, &RosetteFeature::ToMainWindow);
        ScreenFit::ShowBeside(*m_window, mainWindow, m_window->sizeHint(), 0);
    }
    // Opened for a calculation that has not taken the rosette up, the window takes it up with what it shows, and
    // E with it when the material has none yet.
    if (!calculation.rosette) m_host.EditRosette(m_window->Texts());
    if (!m_host.Session().Content().material.youngModulus) {
        LimitTexts material = m_host.Session().Content().material;
        material.youngModulus = CalculationFile::YoungModulusText(material, m_host.Session().Content().unit);
        m_host.EditMaterial(material);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

// A calculation without the rosette (a new one, a file without it) shows the default, which it takes up when the
// user edits it or opens the window again. The fields the user is typing in keep their cursor.
void RosetteFeature::ShowRosette(const std::optional<RosetteTexts>& rosette) {
    if (!m_window) return;
    const RosetteTexts shown = rosette.value_or(CalculationFile::DefaultRosette());
    if (m_window->Texts() != shown) m_window->SetTexts(shown);
}

void RosetteFeature::ToMainWindow() {
    const std::optional<std::array<std::string, 3>> stresses = m_window->PlaneStressTexts();
    if (stresses) m_host.EnterPlaneStresses((*stresses)[0], (*stresses)[1], (*stresses)[2]);
}

void RosetteFeature::RetranslateUi() { m_action->setText(tr("Тензорозетка…")); }

}  // namespace tensora
