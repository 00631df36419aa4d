#include "ui/platform/saved_geometry.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <algorithm>

namespace tensora::SavedGeometry {

// QWidget::saveGeometry begins with its magic number and version, then the frame's rectangle; QWidget's
// restoreGeometry would pull a frame that lies off every screen back onto one, so the frame is read here.
bool Shows(const QByteArray& geometry, QSize smallest) {
    constexpr quint32 kMagicNumber = 0x1D9D0CB;
    QDataStream stream(geometry);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 majorVersion = 0;
    quint16 minorVersion = 0;
    QRect frame;
    stream >> magic >> majorVersion >> minorVersion >> frame;
    if (stream.status() != QDataStream::Ok || magic != kMagicNumber) return false;
    if (frame.width() < smallest.width() || frame.height() < smallest.height()) return false;
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&frame](const QScreen* screen) { return screen->availableGeometry().intersects(frame); });
}

}  // namespace tensora::SavedGeometry
