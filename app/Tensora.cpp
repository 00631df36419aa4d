#include <QApplication>

#include "app/qt_translation.h"
#include "core/number_text.h"
#include "ui/qtcore/application_title.h"
#include "ui/qtcore/system_locale.h"
#include "ui/un_more.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    tensora::InstallQtTranslation();
    tensora::NumberText::SetDecimalSeparator(tensora::SystemDecimalSeparator());
    QApplication::setApplicationName(tensora::ApplicationTitle());
    // Lets desktops match the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(TENSORA_APP_ID));
    tensora::TForm1 mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
