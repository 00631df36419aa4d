#pragma once

#include "ui/window_settings.h"

class QSettings;

namespace tensora {

class TForm1;

// The program's remembered settings in a QSettings store: by default the freedesktop config folder's
// Tensora/Tensora.conf ($XDG_CONFIG_HOME, else ~/.config).
namespace SettingsStore {

// Overwrites in `settings` what the store holds and the window can take; a missing or unusable value leaves
// the one given. The material's texts are brought to the current decimal separator.
void Restore(const QSettings& store, WindowSettings& settings);

void Keep(const WindowSettings& settings, QSettings& store);

// The main window's settings from and to the program's own store, Tensora/Tensora.conf in the freedesktop config
// folder ($XDG_CONFIG_HOME, else ~/.config).
void RestoreWindow(TForm1& window);
// The interface language alone, which start-up needs before anything shows and which an export follows too.
InterfaceLanguage RememberedLanguage();
void KeepWindow(const TForm1& window);

}  // namespace SettingsStore

}  // namespace tensora
