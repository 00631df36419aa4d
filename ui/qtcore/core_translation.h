#pragma once

namespace tensora {

// Routes the core's texts (core/texts.h) through the application's translators, like the windows' own texts: a
// translator installed or removed changes them from the next text the core writes. Call once the application
// exists; the source texts come back when it ends.
void InstallCoreTranslation();

}  // namespace tensora
