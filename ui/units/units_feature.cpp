/*
 * Builds a menu with two submenus, each holding one action per entry of StressUnits::All, so that
 * one index leads from a unit to its two actions. A pick in the first submenu goes to the host as
 * a choice of unit; a pick in the second converts the session's stresses and hands the result to
 * the host. Ticks and enabled states follow the session's UnitChanged signal, and the texts are
 * written apart from the building, so a language change can repeat them.
 */
#include "ui/units/units_feature.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

#include "core/unit_conversion.h"
#include "ui/platform/feature_host.h"
#include "ui/platform/language_follower.h"
#include "ui/platform/run_guarded.h"
#include "ui/session/calculation_session.h"

namespace tensora {
namespace {

// The unit as the actions' names spell it: "actionUnitKgfPerCm2", "actionConvertToPsi".
QString NamePart(StressUnit unit) {
    switch (unit) {
    case StressUnit::MPa: return QStringLiteral("MPa");
    case StressUnit::kPa: return QStringLiteral("KPa");
    case StressUnit::Pa: return QStringLiteral("Pa");
    case StressUnit::KgfPerCm2: return QStringLiteral("KgfPerCm2");
    case StressUnit::Psi: return QStringLiteral("Psi");
    case StressUnit::Ksi: return QStringLiteral("Ksi");
    }
    // Reached only by a value outside the enumerators above; the action's name would then be its
    // bare prefix.
    return {};
}

// The units as the menus name them, as StressUnits::Symbol writes them after a value.
QString Symbol(StressUnit unit) {
    switch (unit) {
    case StressUnit::MPa: return UnitsFeature::tr("МПа");
    case StressUnit::kPa: return UnitsFeature::tr("кПа");
    case StressUnit::Pa: return UnitsFeature::tr("Па");
    case StressUnit::KgfPerCm2: return UnitsFeature::tr("кгс/см²");
    // These two bypass tr() and read the same in every language; the others come from the
    // translation in force at the call.
    case StressUnit::Psi: return QStringLiteral("psi");
    case StressUnit::Ksi: return QStringLiteral("ksi");
    }
    return {};
}

QAction* AddAction(QMenu& menu, const QString& name) {
    QAction* action = menu.addAction(QString());
    action->setObjectName(name);
    return action;
}

}  // namespace

UnitsFeature::UnitsFeature(FeatureHost& host)
    : QObject(&host.Window()),
      m_host(host),
      m_menu(new QMenu(&host.Window())),
      m_unitsMenu(m_menu->addMenu(QString())),
      m_convertMenu(m_menu->addMenu(QString())),
      m_unitGroup(new QActionGroup(this)) {
    m_menu->setObjectName(QStringLiteral("menuEdit"));
    m_unitsMenu->setObjectName(QStringLiteral("menuStressUnits"));
    m_convertMenu->setObjectName(QStringLiteral("menuConvertTo"));
    for (std::size_t i = 0; i < StressUnits::All.size(); ++i) {
        const StressUnit unit = StressUnits::All[i];
        QAction* choose = AddAction(*m_unitsMenu, QStringLiteral("actionUnit") + NamePart(unit));
        choose->setCheckable(true);
        m_unitGroup->addAction(choose);
        // setChecked does not emit triggered, so the ticking in ShowUnit never comes back here as
        // a choice.
        connect(choose, &QAction::triggered, this, [this, unit] { m_host.ChooseUnit(unit); });
        m_unitActions[i] = choose;
        QAction* convert = AddAction(*m_convertMenu, QStringLiteral("actionConvertTo") + NamePart(unit));
        connect(convert, &QAction::triggered, this, [this, unit] { ConvertTo(unit); });
        m_convertActions[i] = convert;
    }
    const CalculationSession& session = host.Session();
    connect(&session, &CalculationSession::UnitChanged, this, &UnitsFeature::ShowUnit);
    // The signal tells only later changes, so the starting unit is shown by hand, after the loop
    // has filled the arrays that ShowUnit dereferences.
    ShowUnit(session.Content().unit);
    host.AddMenuAfterFile(*m_menu);
    FollowLanguage(*this, host.Window(), [this] { RetranslateUi(); });
    RetranslateUi();
}

// An overflow is the one box of the action, and the calculation stays as it was.
void UnitsFeature::ConvertTo(StressUnit unit) {
    RunGuarded(&m_host.Window(), [&] {
        const CalculationSession& session = m_host.Session();
        // Convert finishes before EditStresses is entered, so when it throws, the host is given
        // nothing to apply.
        m_host.EditStresses(UnitConversion::Convert(session.Content(), session.Typed(), unit));
    });
}

// Converting to the unit the stresses are in would change nothing.
void UnitsFeature::ShowUnit(StressUnit unit) {
    for (std::size_t i = 0; i < StressUnits::All.size(); ++i) {
        m_unitActions[i]->setChecked(StressUnits::All[i] == unit);
        m_convertActions[i]->setEnabled(StressUnits::All[i] != unit);
    }
}

// The actions are made with empty texts, so the constructor needs this call as much as a language
// change does.
void UnitsFeature::RetranslateUi() {
    m_menu->setTitle(tr("Правка"));
    m_unitsMenu->setTitle(tr("Единицы напряжений"));
    m_convertMenu->setTitle(tr("Пересчитать в"));
    for (std::size_t i = 0; i < StressUnits::All.size(); ++i) {
        const QString symbol = Symbol(StressUnits::All[i]);
        m_unitActions[i]->setText(symbol);
        m_convertActions[i]->setText(symbol);
    }
}

}  // namespace tensora
