#pragma once

#include <QObject>
#include <QPointer>
#include <optional>

#include "core/calculation_file.h"

class QAction;

namespace tensora {

class FeatureHost;
class SpatialWindow;

// The spatial stress state as a feature of the main window: "Объёмное напряжённое состояние…" in the menu "Анализ"
// opens its window, made when first asked for beside the main window and later shown again where the user left
// it. Opened, it takes the spatial state up for the calculation (its file then keeps it); its texts are the
// calculation's: edited there, the calculation takes them; changed in the calculation (a file opened, a
// conversion of unit), the window shows them.
class SpatialFeature : public QObject {
    Q_OBJECT
public:
    explicit SpatialFeature(FeatureHost& host);

private:
    void Open();
    void RetranslateUi();
    void ShowSpatial(const std::optional<SpatialTexts>& spatial);
    void ShowStrain(const std::optional<StrainTexts>& strain);
    void TakeUpStrains();

    FeatureHost& m_host;
    QAction* m_action;
    QPointer<SpatialWindow> m_window;
};

}  // namespace tensora
