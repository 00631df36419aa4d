// The least a Qt Widgets program on the offscreen platform pays to write one small file: the yardstick for
// `Tensora --export x.txt`. Started as `QT_QPA_PLATFORM=offscreen bare_file_writer OUT`.
#include <QApplication>
#include <QSaveFile>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) return 2;
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write("SigmaX = 300;  SigmaY = 80\n");
    return file.commit() ? 0 : 1;
}
