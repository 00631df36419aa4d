#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace tensora {
namespace CommandLineOptions {
namespace {

QCommandLineOption ExportOption() {
    return {QStringLiteral("export"),
            QCoreApplication::translate("CommandLine",
                                        "Не открывая окна, рассчитать FILE (или расчёт по умолчанию) и записать OUT: "
                                        ".txt — отчёт, .png или .svg — рисунок, .pdf — протокол."),
            QStringLiteral("OUT")};
}

// The program's own options and its one file.
void AddOptions(QCommandLineParser& parser, const QCommandLineOption& exportOption) {
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine",
                                    "Плоское напряжённое состояние на круге Мора: главные и экстремальные касательные "
                                    "напряжения, напряжения на наклонных площадках."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(exportOption);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("CommandLine", "Файл расчёта (*.tensora)."),
                                 QStringLiteral("[FILE]"));
}

// The options Qt's application takes for itself (with one or two dashes) before the program sees its arguments:
// those of the window system, the style and the platform.
void AddQtOptions(QCommandLineParser& parser) {
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
          "session", "display", "geometry", "title", "icon", "name", "style", "stylesheet", "qmljsdebugger"}) {
        parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"}) {
        parser.addOption(QCommandLineOption(QLatin1String(name)));
    }
}

}  // namespace

bool WantsNoWindow(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    // Qt's own options come with a single dash, as words.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption exportOption = ExportOption();
    AddOptions(parser, exportOption);
    AddQtOptions(parser);
    // An option nobody knows, or a second file, is answered with its message as --help is answered with its text.
    return !parser.parse(arguments) || parser.isSet(exportOption) || parser.isSet(QStringLiteral("help")) ||
           parser.isSet(QStringLiteral("help-all")) || parser.isSet(QStringLiteral("version")) ||
           parser.positionalArguments().size() > 1;
}

void PrepareNoWindow() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

CommandLine Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption exportOption = ExportOption();
    AddOptions(parser, exportOption);
    parser.process(arguments);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        std::fprintf(
            stderr, "%s\n",
            qUtf8Printable(
                QCoreApplication::translate("CommandLine", "Лишние аргументы: %1").arg(positional.mid(1).join(u' '))));
        return {QString(), QString(), 1};
    }
    return {positional.value(0), parser.value(exportOption), std::nullopt};
}

}  // namespace CommandLineOptions
}  // namespace tensora
