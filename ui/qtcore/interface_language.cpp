/*
 * Turns the user's language choice into the language shown, and into its settings key and back.
 */
#include "ui/qtcore/interface_language.h"

namespace tensora::InterfaceLanguages {

ShownLanguage Shown(InterfaceLanguage choice, const QStringList& systemUiLanguages) {
    switch (choice) {
    case InterfaceLanguage::Russian: return ShownLanguage::Russian;
    case InterfaceLanguage::English: return ShownLanguage::English;
    case InterfaceLanguage::System: break;
    }
    // An empty list gives an empty string here, which matches no English form and so ends in
    // Russian.
    const QString first = systemUiLanguages.value(0);
    // The separator is part of the prefix so that only the whole language code counts: "en-US" and
    // "EN_gb" match, "enm" does not.
    const bool english = first.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ||
                         first.startsWith(QLatin1String("en-"), Qt::CaseInsensitive) ||
                         first.startsWith(QLatin1String("en_"), Qt::CaseInsensitive);
    return english ? ShownLanguage::English : ShownLanguage::Russian;
}

QString Key(InterfaceLanguage choice) {
    switch (choice) {
    case InterfaceLanguage::Russian: return QStringLiteral("ru");
    case InterfaceLanguage::English: return QStringLiteral("en");
    case InterfaceLanguage::System: break;
    }
    return QStringLiteral("system");
}

std::optional<InterfaceLanguage> FromKey(const QString& key) {
    // Searching through Key keeps both directions on one spelling; a new choice must join this
    // list too. The match is case-sensitive, so "EN" gives nothing.
    for (const InterfaceLanguage choice :
         {InterfaceLanguage::System, InterfaceLanguage::Russian, InterfaceLanguage::English}) {
        if (Key(choice) == key) return choice;
    }
    return std::nullopt;
}

}  // namespace tensora::InterfaceLanguages
