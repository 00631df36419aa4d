/*
 * Puts an action into the host's analysis menu and opens the self-check window from it. The first
 * opening creates the window and places it beside the main one; later openings only refresh its
 * font, show it and bring it to the front.
 */
#include "ui/problem_sets/self_check_feature.h"

#include <QAction>
#include <QWidget>

#include "ui/platform/feature_host.h"
#include "ui/platform/language_follower.h"
#include "ui/platform/screen_fit.h"
#include "ui/problem_sets/self_check_window.h"

namespace tensora {

SelfCheckFeature::SelfCheckFeature(FeatureHost& host)
    : QObject(&host.Window()), m_host(host), m_action(new QAction(&host.Window())) {
    m_action->setObjectName(QStringLiteral("miSelfCheck"));
    host.AddAnalysisAction(*m_action);
    connect(m_action, &QAction::triggered, this, &SelfCheckFeature::Open);
    FollowLanguage(*this, host.Window(), [this] { RetranslateUi(); });
    RetranslateUi();
}

void SelfCheckFeature::Open() {
    if (!m_window) {
        m_window = new SelfCheckWindow(&m_host.Window());
        m_window->SetSolutionFont(m_host.ReportFont());
        ScreenFit::ShowBeside(*m_window, m_host.Window(), m_window->sizeHint(), 0);
    }
    // Repeated at each opening, so that a report font changed in the meantime reaches a window
    // that already exists.
    m_window->SetSolutionFont(m_host.ReportFont());
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void SelfCheckFeature::RetranslateUi() { m_action->setText(tr("Самопроверка…")); }

}  // namespace tensora
