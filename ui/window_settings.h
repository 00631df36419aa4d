#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>

#include "core/number_text.h"
#include "core/strength_report.h"
#include "ui/font_choice.h"
#include "ui/qtcore/interface_language.h"

namespace tensora {

// What the main window lets the program remember from one run to the next. The window reads and writes no
// settings itself: the program takes these from it at exit and gives them back after the next start.
struct WindowSettings {
    DisplaySettings display = DefaultDisplaySettings;
    FontChoice diagramFont;
    FontChoice reportFont;
    LimitTexts material;
    // The protocol's student and group, which a new calculation starts with.
    std::string student, group;
    InterfaceLanguage language = InterfaceLanguage::System;
    bool threeCircles = false;
    bool elementView = false;
    QStringList recentFiles;
    QString lastFolder;
    // QWidget::saveGeometry()'s form; empty keeps the window where it opens.
    QByteArray geometry;
};

}  // namespace tensora
