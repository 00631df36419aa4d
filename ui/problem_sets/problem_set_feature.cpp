/*
 * Puts an action into the host's file menu and runs the problem set dialog from it. The dialog is
 * made on the first opening and reused afterwards, with only its failure text cleared. After an
 * accepted run the number of variants written goes to the window's status bar.
 */
#include "ui/problem_sets/problem_set_feature.h"

#include <QAction>
#include <QStatusBar>
#include <QWidget>

#include "core/number_text.h"
#include "ui/platform/feature_host.h"
#include "ui/platform/language_follower.h"
#include "ui/problem_sets/problem_set_dialog.h"

namespace tensora {

ProblemSetFeature::ProblemSetFeature(FeatureHost& host)
    : QObject(&host.Window()), m_host(host), m_action(new QAction(&host.Window())) {
    m_action->setObjectName(QStringLiteral("miProblemSets"));
    host.AddFileAction(*m_action);
    connect(m_action, &QAction::triggered, this, &ProblemSetFeature::Open);
    FollowLanguage(*this, host.Window(), [this] { RetranslateUi(); });
    RetranslateUi();
}

void ProblemSetFeature::Open() {
    // The QPointer turns null if the dialog is destroyed, in which case a new one is made.
    if (m_dialog) {
        m_dialog->ClearFailure();
    } else {
        m_dialog = new ProblemSetDialog(&m_host.Window());
    }
    if (m_dialog->exec() != QDialog::Accepted) return;
    // A status bar of the window's own, not one of its children's.
    auto* bar = m_host.Window().findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (bar != nullptr) {
        bar->showMessage(tr("Записано вариантов: %1")
                             .arg(QString::fromStdString(NumberText::WriteInteger(m_dialog->WrittenCount()))));
    }
}

void ProblemSetFeature::RetranslateUi() { m_action->setText(tr("Варианты заданий…")); }

}  // namespace tensora
