#include <QApplication>
#include <memory>

#include "app/batch_export.h"
#include "app/command_line.h"
#include "app/interface_translation.h"
#include "app/settings_store.h"
#include "core/number_text.h"
#include "ui/qtcore/application_title.h"
#include "ui/qtcore/core_translation.h"
#include "ui/qtcore/system_locale.h"
#include "ui/un_more.h"

int main(int argc, char* argv[]) {
    // Without a window the program needs no widget at all, only Qt Gui's fonts and painting.
    const bool windowless = tensora::CommandLineOptions::WantsNoWindow(argc, argv);
    if (windowless) tensora::CommandLineOptions::PrepareNoWindow();
    const std::unique_ptr<QGuiApplication> application =
        windowless ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QApplication>(argc, argv);
    tensora::InstallCoreTranslation();
    tensora::ShowInterfaceIn(tensora::SettingsStore::RememberedLanguage());
    tensora::NumberText::SetDecimalSeparator(tensora::SystemDecimalSeparator());
    // --help and --version name the program plainly; windows and boxes carry its title.
    QApplication::setApplicationName(QStringLiteral("Tensora"));
    QApplication::setApplicationVersion(QStringLiteral(TENSORA_VERSION));
    const tensora::CommandLine commandLine = tensora::CommandLineOptions::Parse(QApplication::arguments());
    if (commandLine.exitCode) return *commandLine.exitCode;
    QApplication::setApplicationName(tensora::ApplicationTitle());
    // The same file gives the same output on every machine: an export reads one remembered setting, the interface
    // language (above), and nothing else.
    if (!commandLine.exportTo.isEmpty()) return tensora::RunBatchExport(commandLine.exportTo, commandLine.file);
    if (commandLine.problemSet) return tensora::ProblemSetCommand::Make(*commandLine.problemSet);
    if (!commandLine.checkAnswers.isEmpty()) {
        return tensora::ProblemSetCommand::Check(commandLine.checkAnswers, commandLine.checkKey, commandLine.checkOut);
    }

    // Lets desktops match the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(TENSORA_APP_ID));
    tensora::TForm1 mainWindow;
    tensora::SettingsStore::RestoreWindow(mainWindow);
    // A language chosen in the settings shows at once.
    QObject::connect(&mainWindow, &tensora::TForm1::LanguageChosen,
                     [](tensora::InterfaceLanguage language) { tensora::ShowInterfaceIn(language); });
    // The file opens into the calculation before the window shows; a box it gives waits for the window.
    if (!commandLine.file.isEmpty()) mainWindow.Document().Open(commandLine.file);
    mainWindow.show();
    const int exitCode = QGuiApplication::exec();
    tensora::SettingsStore::KeepWindow(mainWindow);
    return exitCode;
}
