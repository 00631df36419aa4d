#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <string_view>

namespace tensora {
namespace CommandLineOptions {

bool WantsNoWindow(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") return false;
        for (const std::string_view option : {"--export", "-h", "--help", "--help-all", "-v", "--version"}) {
            if (argument == option || (argument.starts_with(option) && argument.substr(option.size()).starts_with('=')))
                return true;
        }
    }
    return false;
}

void PrepareNoWindow() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

CommandLine Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine",
                                    "Плоское напряжённое состояние на круге Мора: главные и экстремальные касательные "
                                    "напряжения, напряжения на наклонных площадках."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        QCoreApplication::translate("CommandLine",
                                    "Не открывая окна, рассчитать FILE (или расчёт по умолчанию) и записать OUT: .txt "
                                    "— отчёт, .png или .svg — рисунок, .pdf — протокол."),
        QStringLiteral("OUT"));
    parser.addOption(exportOption);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("CommandLine", "Файл расчёта (*.tensora)."),
                                 QStringLiteral("[FILE]"));
    parser.process(arguments);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        std::fprintf(
            stderr, "%s\n",
            qUtf8Printable(
                QCoreApplication::translate("CommandLine", "Лишние аргументы: %1").arg(positional.mid(1).join(u' '))));
        std::exit(1);
    }
    return {positional.value(0), parser.value(exportOption)};
}

}  // namespace CommandLineOptions
}  // namespace tensora
