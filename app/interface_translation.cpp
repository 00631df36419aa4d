/*
 * Swaps the one translator that ShowInterfaceIn has installed for that of the chosen language. The
 * new one is loaded before the earlier one is removed and deleted; if loading fails, nothing is
 * installed in its place, and the language is returned all the same.
 */
#include "app/interface_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace tensora {
namespace {

// The translator the last call installed, owned by the application.
QPointer<QTranslator> g_installed;

QTranslator* Loaded(const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder)) return translator;
    delete translator;
    return nullptr;
}

}  // namespace

ShownLanguage ShowInterfaceIn(InterfaceLanguage choice) {
    const ShownLanguage shown = InterfaceLanguages::Shown(choice, QLocale::system().uiLanguages());
    QTranslator* translator =
        shown == ShownLanguage::English
            ? Loaded(QStringLiteral("tensora_en"), QStringLiteral(":/i18n"))
            : Loaded(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The QPointer turns null if the application has already deleted its child, so it is not
    // deleted twice.
    if (g_installed) {
        QCoreApplication::removeTranslator(g_installed);
        delete g_installed;
    }
    g_installed = translator;
    if (translator != nullptr) QCoreApplication::installTranslator(translator);
    return shown;
}

}  // namespace tensora
