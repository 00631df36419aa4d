/*
 * Reads the command line twice with the same option builders, because the answer is needed at two
 * moments. WantsNoWindow looks at the raw argv before an application object exists and only
 * decides which kind main creates; if no window is wanted, PrepareNoWindow must run before that
 * object is constructed. Parse then runs on the application's own argument list and fills the
 * CommandLine that main acts on. An option added to one pass must be known to the other, which is
 * why both go through AddOptions.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace tensora {
namespace CommandLineOptions {
namespace {

// Built anew on each call because the description is translated at that moment. In WantsNoWindow
// no translator is installed yet, which does no harm as the text is not shown there; Parse runs
// after main has installed the translations, so --help prints the translated text.
QCommandLineOption ExportOption() {
    return {QStringLiteral("export"),
            QCoreApplication::translate("CommandLine",
                                        "Не открывая окна, рассчитать FILE (или расчёт по умолчанию) и записать OUT: "
                                        ".txt — отчёт, .png или .svg — рисунок, .pdf — протокол."),
            QStringLiteral("OUT")};
}

// The problem sets' options, in the order --help lists them.
struct ProblemSetOptions {
    QCommandLineOption problemSet{
        QStringLiteral("problem-set"),
        QCoreApplication::translate("CommandLine", "Не открывая окна, составить N вариантов заданий."),
        QStringLiteral("N")};
    QCommandLineOption seed{
        QStringLiteral("seed"),
        QCoreApplication::translate("CommandLine", "Зерно вариантов: те же N и S дают те же варианты."),
        QStringLiteral("S")};
    QCommandLineOption kind{
        QStringLiteral("kind"),
        QCoreApplication::translate("CommandLine", "Вид заданий: plane (по умолчанию), spatial, rosette."),
        QStringLiteral("KIND")};
    QCommandLineOption sheets{QStringLiteral("sheets"),
                              QCoreApplication::translate("CommandLine", "Листы заданий (PDF)."),
                              QStringLiteral("PDF")};
    // One option with two uses: Parse takes the whole list of values for --problem-set but a
    // single value for --check-answers.
    QCommandLineOption key{
        QStringLiteral("key"),
        QCoreApplication::translate("CommandLine",
                                    "Ключ с ответами: .csv или .pdf, можно дважды; для --check-answers — ключ CSV, по "
                                    "которому проверять."),
        QStringLiteral("KEY")};
    QCommandLineOption answersTemplate{QStringLiteral("answers-template"),
                                       QCoreApplication::translate("CommandLine", "Бланк ответов класса (CSV)."),
                                       QStringLiteral("CSV")};
    QCommandLineOption checkAnswers{
        QStringLiteral("check-answers"),
        QCoreApplication::translate("CommandLine", "Не открывая окна, проверить ответы класса по ключу --key."),
        QStringLiteral("CSV")};
    QCommandLineOption out{QStringLiteral("out"),
                           QCoreApplication::translate("CommandLine", "Результат проверки (CSV)."),
                           QStringLiteral("CSV")};

    void AddTo(QCommandLineParser& parser) const {
        // The list holds pointers to the members, so the options are not copied just to be walked
        // through.
        for (const QCommandLineOption* option :
             {&problemSet, &seed, &kind, &sheets, &key, &answersTemplate, &checkAnswers, &out}) {
            parser.addOption(*option);
        }
    }
};

// The program's own options and its one file.
void AddOptions(QCommandLineParser& parser, const QCommandLineOption& exportOption,
                const ProblemSetOptions& problemSets) {
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine",
                                    "Плоское напряжённое состояние на круге Мора: главные и экстремальные касательные "
                                    "напряжения, напряжения на наклонных площадках."));
    // Registers help-all as well as help; WantsNoWindow asks for both by name.
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(exportOption);
    problemSets.AddTo(parser);
    // The brackets only shape the usage line. The parser accepts any number of positional
    // arguments, so both callers count them themselves.
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("CommandLine", "Файл расчёта (*.tensora)."),
                                 QStringLiteral("[FILE]"));
}

// The options Qt's application takes for itself (with one or two dashes) before the program sees its arguments:
// those of the window system, the style and the platform.
void AddQtOptions(QCommandLineParser& parser) {
    // These are declared as taking a value so that the parser consumes the word after them. With
    // "-style fusion a.tensora" one positional argument remains; were style a plain flag, "fusion"
    // would count as a file and a.tensora as a second one, and the window would not start.
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
          "session", "display", "geometry", "title", "icon", "name", "style", "stylesheet", "qmljsdebugger"}) {
        parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
    }
    // Plain flags, which must not consume the next argument: in "-sync a.tensora" the file has to
    // stay positional.
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"}) {
        parser.addOption(QCommandLineOption(QLatin1String(name)));
    }
}

}  // namespace

bool WantsNoWindow(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // Uses parse() below rather than process(), since parse() only reports: it returns false for
    // an unknown option or a missing value, where process() would print a message and end the
    // process before the application exists.
    QCommandLineParser parser;
    // Qt's own options come with a single dash, as words.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption exportOption = ExportOption();
    const ProblemSetOptions problemSets;
    AddOptions(parser, exportOption, problemSets);
    AddQtOptions(parser);
    // An option nobody knows, or a second file, is answered with its message as --help is answered with its text.
    return !parser.parse(arguments) || parser.isSet(exportOption) || parser.isSet(problemSets.problemSet) ||
           parser.isSet(problemSets.checkAnswers) || parser.isSet(QStringLiteral("help")) ||
           parser.isSet(QStringLiteral("help-all")) || parser.isSet(QStringLiteral("version")) ||
           parser.positionalArguments().size() > 1;
}

void PrepareNoWindow() {
    // Qt picks its platform plugin while the application object is constructed, so setting this
    // later would have no effect. A value already in the environment is replaced.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Drops every message sent through Qt's logging for the rest of the process, qDebug and
    // qWarning included. The failure lines still appear because they are written with fprintf.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

CommandLine Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption exportOption = ExportOption();
    const ProblemSetOptions problemSets;
    AddOptions(parser, exportOption, problemSets);
    // Does not return for --help, --version or a parse error: it prints the text and exits, so the
    // code below sees only arguments that parsed.
    parser.process(arguments);
    CommandLine commandLine;
    // Marks the result as answered and returns a copy of it. Fields filled before the refusal stay
    // set, which is harmless because main tests exitCode before it looks at them.
    const auto refuse = [&commandLine](const QString& message) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        commandLine.exitCode = 1;
        return commandLine;
    };
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        // Names the surplus only: for "a.tensora b.tensora c.tensora" the message lists "b.tensora
        // c.tensora".
        return refuse(
            QCoreApplication::translate("CommandLine", "Лишние аргументы: %1").arg(positional.mid(1).join(u' ')));
    }
    // Empty when no file was given, as is exportTo without --export; main tests both with isEmpty.
    commandLine.file = positional.value(0);
    commandLine.exportTo = parser.value(exportOption);
    if (parser.isSet(problemSets.problemSet)) {
        if (!parser.isSet(problemSets.seed))
            return refuse(QCoreApplication::translate("CommandLine", "Для --problem-set нужно --seed."));
        // The values go on as typed, with unset options as empty texts. Their ranges, names and
        // extensions are checked in ProblemSetCommand::Make.
        commandLine.problemSet =
            ProblemSetRequest{parser.value(problemSets.problemSet), parser.value(problemSets.seed),
                              parser.value(problemSets.kind),       parser.value(problemSets.sheets),
                              parser.values(problemSets.key),       parser.value(problemSets.answersTemplate)};
    }
    // Not exclusive with --problem-set or --export: all the fields may be filled, and main runs
    // the first it finds in the order export, problem set, check.
    if (parser.isSet(problemSets.checkAnswers)) {
        if (!parser.isSet(problemSets.key) || !parser.isSet(problemSets.out))
            return refuse(QCoreApplication::translate("CommandLine", "Для --check-answers нужны --key и --out."));
        commandLine.checkAnswers = parser.value(problemSets.checkAnswers);
        // value() gives the last occurrence when --key is repeated, so one key is used here,
        // unlike the list taken above.
        commandLine.checkKey = parser.value(problemSets.key);
        commandLine.checkOut = parser.value(problemSets.out);
    }
    return commandLine;
}

}  // namespace CommandLineOptions
}  // namespace tensora
