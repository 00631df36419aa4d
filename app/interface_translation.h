#pragma once

#include "ui/qtcore/interface_language.h"

namespace tensora {

// Shows the interface in the chosen language from now on: English through the program's own translation (Qt's
// own texts are English already), Russian as the program's texts are written, with Qt's own texts (context menus,
// standard buttons, the print and file dialogs) from Qt's Russian translation. Replaces what an earlier call
// installed, upon which Qt tells every window to set its texts again (QEvent::LanguageChange). Returns the
// language shown.
ShownLanguage ShowInterfaceIn(InterfaceLanguage choice);

}  // namespace tensora
