#include "ui/spatial/spatial_feature.h"

#include <QAction>
#include <QWidget>

#include "ui/platform/feature_host.h"
#include "ui/platform/language_follower.h"
#include "ui/platform/screen_fit.h"
#include "ui/session/calculation_session.h"
#include "ui/spatial/spatial_window.h"

namespace tensora {

SpatialFeature::SpatialFeature(FeatureHost& host)
    : QObject(&host.Window()), m_host(host), m_action(new QAction(&host.Window())) {
    m_action->setObjectName(QStringLiteral("miSpatialState"));
    host.AddAnalysisAction(*m_action);
    connect(m_action, &QAction::triggered, this, &SpatialFeature::Open);
    connect(&host.Session(), &CalculationSession::SpatialChanged, this, &SpatialFeature::ShowSpatial);
    connect(&host.Session(), &CalculationSession::StrainChanged, this, &SpatialFeature::ShowStrain);
    FollowLanguage(*this, host.Window(), [this] { RetranslateUi(); });
    RetranslateUi();
}

void SpatialFeature::Open() {
    const std::optional<SpatialTexts>& spatial = m_host.Session().Content().spatial;
    if (!m_window) {
        QWidget& mainWindow = m_host.Window();
        m_window = new SpatialWindow(&mainWindow, m_host.Session(), spatial.value_or(CalculationFile::DefaultSpatial()),
                                     m_host.Session().Content().strain.value_or(CalculationFile::DefaultStrain()));
        connect(m_window, &SpatialWindow::TextsEdited, this, [this] { m_host.EditSpatial(m_window->Texts()); });
        connect(m_window, &SpatialWindow::StrainsEdited, this, [this] { m_host.EditStrain(m_window->Strains()); });
        connect(m_window, &SpatialWindow::MaterialEdited, this, [this] { m_host.EditMaterial(m_window->Material()); });
        connect(m_window, &SpatialWindow::StrainPageShown, this, &SpatialFeature::TakeUpStrains);
        ScreenFit::ShowBeside(*m_window, mainWindow, m_window->sizeHint(), 0);
    }
    // The window opened for a calculation that has not taken the spatial state up takes it up with what it shows.
    if (!spatial) m_host.EditSpatial(m_window->Texts());
    m_window->show();
    m_window->FitTable();
    m_window->raise();
    m_window->activateWindow();
}

// A calculation without the spatial state (a new one, a file without it) shows the first assignment's, which it
// takes up when the user edits them or opens the window again. The fields the user is typing in already hold what
// they gave the calculation, and keep their cursor.
void SpatialFeature::ShowSpatial(const std::optional<SpatialTexts>& spatial) {
    if (!m_window) return;
    const SpatialTexts shown = spatial.value_or(CalculationFile::DefaultSpatial());
    if (m_window->Texts() != shown) m_window->SetTexts(shown);
}

// Shown for a calculation that has not taken the strains or E up, the page's take them up.
void SpatialFeature::TakeUpStrains() {
    const Calculation& calculation = m_host.Session().Content();
    if (!calculation.material.youngModulus) m_host.EditMaterial(m_window->Material());
    if (!calculation.strain) m_host.EditStrain(m_window->Strains());
}

void SpatialFeature::ShowStrain(const std::optional<StrainTexts>& strain) {
    if (!m_window) return;
    const StrainTexts shown = strain.value_or(CalculationFile::DefaultStrain());
    if (m_window->Strains() != shown) m_window->SetStrains(shown);
}

void SpatialFeature::RetranslateUi() { m_action->setText(tr("Объёмное напряжённое состояние…")); }

}  // namespace tensora
