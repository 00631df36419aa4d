#pragma once

#include <QWidget>

#include "ui/picture/vector_picture.h"

namespace tensora {

// Shows a vector picture stretched to fill the whole widget, without keeping its proportions.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(VectorPicture picture, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VectorPicture m_picture;
};

// The picture stored in the program's resources under name; an empty picture when it is missing or damaged.
VectorPicture ResourcePicture(const QString& name);

}  // namespace tensora
