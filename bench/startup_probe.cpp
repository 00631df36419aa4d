// Starts the program as app/Tensora.cpp does and ends it once the paint area has shown its first
// complete drawing: the report pane holds its 26 lines and the diagram is drawn at the area's size.
// Started by bench/startup_timer, from bench/run.sh.
#include <QApplication>
#include <QTextEdit>

#include "app/command_line.h"
#include "app/interface_translation.h"
#include "app/settings_store.h"
#include "bench/first_frame.h"
#include "core/number_text.h"
#include "ui/qtcore/application_title.h"
#include "ui/qtcore/core_translation.h"
#include "ui/qtcore/system_locale.h"
#include "ui/un_more.h"
#include "ui/widgets/paint_area.h"

int main(int argc, char* argv[]) {
    if (tensora::CommandLineOptions::WantsNoWindow(argc, argv)) return 4;
    QApplication application(argc, argv);
    tensora::InstallCoreTranslation();
    tensora::ShowInterfaceIn(tensora::SettingsStore::RememberedLanguage());
    tensora::NumberText::SetDecimalSeparator(tensora::SystemDecimalSeparator());
    QApplication::setApplicationName(QStringLiteral("Tensora"));
    tensora::CommandLineOptions::Parse(QApplication::arguments());
    QApplication::setApplicationName(tensora::ApplicationTitle());
    tensora::TForm1 mainWindow;
    tensora::SettingsStore::RestoreWindow(mainWindow);
    auto* paintArea = mainWindow.findChild<tensora::PaintArea*>(QStringLiteral("PB"));
    auto* report = mainWindow.findChild<QTextEdit*>(QStringLiteral("RES"));
    if (paintArea == nullptr || report == nullptr) return 3;
    new tensora::FirstFrameWatcher(*paintArea, mainWindow, [paintArea, report] {
        return report->document()->blockCount() == 26 && !paintArea->Picture().isNull() &&
               paintArea->Picture().size() == paintArea->size();
    });
    tensora::LimitProbeTime(10'000);
    mainWindow.show();
    return QApplication::exec();
}
