#pragma once

#include <QObject>
#include <QPointer>
#include <optional>

#include "core/calculation_file.h"

class QAction;

namespace tensora {

class FeatureHost;
class RosetteWindow;

// The strain-gauge rosette as a feature of the main window: "Тензорозетка…" in the menu "Анализ" opens its window,
// made when first asked for beside the main window and later shown again where the user left it. Opened, it takes
// the rosette up for the calculation (its file then keeps it, the protocol gains its page), and E too when the
// material has none; the rosette's texts and the material's E and μ are the calculation's: edited there, the
// calculation takes them; changed in the calculation (a file opened, the strength window's μ), the window shows them.
class RosetteFeature : public QObject {
    Q_OBJECT
public:
    explicit RosetteFeature(FeatureHost& host);

private:
    void Open();
    void RetranslateUi();
    void ShowRosette(const std::optional<RosetteTexts>& rosette);
    void ToMainWindow();

    FeatureHost& m_host;
    QAction* m_action;
    QPointer<RosetteWindow> m_window;
};

}  // namespace tensora
