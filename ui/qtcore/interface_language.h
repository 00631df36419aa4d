#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tensora {

// The language the user chose for the interface in the settings.
enum class InterfaceLanguage { System, Russian, English };
// The language the interface shows.
enum class ShownLanguage { Russian, English };

namespace InterfaceLanguages {

// "As in the system" shows English when the system's first interface language (QLocale::system().uiLanguages(),
// where LANGUAGE overrides LANG) is English, and Russian otherwise, also under the C locale.
ShownLanguage Shown(InterfaceLanguage choice, const QStringList& systemUiLanguages);

// The choice as the settings keep it ("system", "ru", "en"), and back; nothing for a text that names none.
QString Key(InterfaceLanguage choice);
std::optional<InterfaceLanguage> FromKey(const QString& key);

}  // namespace InterfaceLanguages

}  // namespace tensora
