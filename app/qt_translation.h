#pragma once

namespace tensora {

// Gives the texts Qt writes itself (the fields' context menus, the spin fields' steps, the buttons of Qt's own
// dialogs) in Russian, like the rest of the interface, from Qt's translation qtbase_ru.qm. Call once the
// application exists; false when the translation is not installed, and those texts stay in English.
bool InstallQtTranslation();

}  // namespace tensora
