/*
 * Puts an action into the host's analysis menu, opens the strength window from it and carries the
 * material both ways. An edit in the window goes to the host through MaterialEdited; the session's
 * MaterialChanged comes back to ShowMaterial, which writes to the window only if its material
 * differs.
 */
#include "ui/strength/strength_feature.h"

#include <QAction>
#include <QWidget>

#include "ui/platform/feature_host.h"
#include "ui/platform/language_follower.h"
#include "ui/platform/screen_fit.h"
#include "ui/session/calculation_session.h"
#include "ui/strength/strength_window.h"

namespace tensora {

StrengthFeature::StrengthFeature(FeatureHost& host)
    : QObject(&host.Window()), m_host(host), m_action(new QAction(&host.Window())) {
    m_action->setObjectName(QStringLiteral("miStrengthCheck"));
    host.AddAnalysisAction(*m_action);
    connect(m_action, &QAction::triggered, this, &StrengthFeature::Open);
    connect(&host.Session(), &CalculationSession::MaterialChanged, this, &StrengthFeature::ShowMaterial);
    FollowLanguage(*this, host.Window(), [this] { RetranslateUi(); });
    RetranslateUi();
}

void StrengthFeature::Open() {
    // The QPointer turns null if the window is destroyed, so the next opening makes a new one from
    // the session's current material.
    if (!m_window) {
        QWidget& mainWindow = m_host.Window();
        m_window = new StrengthWindow(&mainWindow, m_host.Session(), m_host.Session().Content().material);
        connect(m_window, &StrengthWindow::MaterialEdited, this, [this] { m_host.EditMaterial(m_window->Material()); });
        ScreenFit::ShowBeside(*m_window, mainWindow, m_window->sizeHint(), 0);
    }
    m_window->show();
    m_window->FitTable();
    m_window->raise();
    m_window->activateWindow();
}

// The fields the user is typing in already hold what they gave the calculation, and keep their cursor.
void StrengthFeature::ShowMaterial(const LimitTexts& material) {
    // SetMaterial writes with setText, which does not emit textEdited, so a material shown here is
    // not sent back as the user's edit.
    if (m_window && m_window->Material() != material) m_window->SetMaterial(material);
}

void StrengthFeature::RetranslateUi() { m_action->setText(tr("Проверка прочности…")); }

}  // namespace tensora
