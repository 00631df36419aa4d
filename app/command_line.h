#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "app/problem_set_command.h"

namespace tensora {

// What the program was asked on its command line:
//   Tensora [FILE]                 opens FILE at start
//   Tensora --export OUT [FILE]    writes OUT from FILE (or the default calculation) and shows no window
//   Tensora --problem-set N --seed S [--kind plane|spatial|rosette] [--key KEY.csv|KEY.pdf] [--answers-template A.csv]
//   Tensora --check-answers ANSWERS.csv --key KEY.csv --out RESULT.csv
struct CommandLine {
    QString file;
    QString exportTo;
    std::optional<ProblemSetRequest> problemSet;
    // The class's answers, the key and the result of --check-answers.
    QString checkAnswers, checkKey, checkOut;
    // Set when the arguments were answered with a message already (a second file): the process ends with it.
    std::optional<int> exitCode;
};

namespace CommandLineOptions {

// Whether the arguments ask for anything but the window: --export, --problem-set, --check-answers, --help, --version,
// an option the program does not know or a second file; looked at before the application exists, so that every option
// is answered without a window system. Qt's own options (-style, -platform, -display …) leave the window to start.
bool WantsNoWindow(int argc, const char* const* argv);

// Readies the process for work without a window, before the application exists: Qt's offscreen platform, which
// needs no display, and Qt's own notes (the platform's, a missing runtime folder's) kept off standard error,
// where the program's one line of failure goes.
void PrepareNoWindow();

// Parses the application's arguments; --help and --version print their text and end the process, as does an
// unknown option (with its message and exit code 1, QCommandLineParser's way); a second file is answered with its
// message and the exit code 1 in `exitCode`.
CommandLine Parse(const QStringList& arguments);

}  // namespace CommandLineOptions

}  // namespace tensora
