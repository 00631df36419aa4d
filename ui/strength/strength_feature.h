#pragma once

#include <QObject>
#include <QPointer>

#include "core/strength_report.h"

class QAction;

namespace tensora {

class FeatureHost;
class StrengthWindow;

// The strength check as a feature of the main window: "Проверка прочности…" in the menu "Анализ" opens its window,
// made when first asked for beside the main window and later shown again where the user left it. The window's
// material is the calculation's: edited there, the calculation takes it; changed in the calculation (a file
// opened), the window shows it.
class StrengthFeature : public QObject {
    Q_OBJECT
public:
    explicit StrengthFeature(FeatureHost& host);

private:
    void Open();
    void RetranslateUi();
    void ShowMaterial(const LimitTexts& material);

    FeatureHost& m_host;
    QAction* m_action;
    QPointer<StrengthWindow> m_window;
};

}  // namespace tensora
