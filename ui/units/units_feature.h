#pragma once

#include <QObject>
#include <array>

#include "core/stress_units.h"

class QAction;
class QActionGroup;
class QMenu;

namespace tensora {

class FeatureHost;

// The stress units as a feature of the main window: the menu "Правка" after "Файл" with "Единицы напряжений ▸",
// the unit the calculation's stresses are typed and shown in, and "Пересчитать в ▸", which converts every stress of
// the calculation to another unit and draws the diagram the same. The ticked unit follows the calculation's.
class UnitsFeature : public QObject {
    Q_OBJECT
public:
    explicit UnitsFeature(FeatureHost& host);

    // The menu "Правка", for the window's own items before the units.
    QMenu& Menu() { return *m_menu; }

private:
    void ConvertTo(StressUnit unit);
    void ShowUnit(StressUnit unit);
    void RetranslateUi();

    FeatureHost& m_host;
    QMenu* m_menu;
    QMenu* m_unitsMenu;
    QMenu* m_convertMenu;
    QActionGroup* m_unitGroup;
    // In the order of StressUnits::All.
    std::array<QAction*, StressUnits::All.size()> m_unitActions{};
    std::array<QAction*, StressUnits::All.size()> m_convertActions{};
};

}  // namespace tensora
