/*
 * Changes a field's background or a label's text only after comparing it with the present one.
 */
#include "ui/widgets/field_marks.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "core/colours.h"
#include "ui/platform/qt_colours.h"

namespace tensora::FieldMarks {
namespace {

constexpr Colour kBadFieldBackground{255, 200, 200};

}  // namespace

void Mark(QLineEdit& field, bool bad) {
    // Starting from the application's palette, not the field's own, is what removes an earlier
    // mark.
    QPalette palette = QApplication::palette(&field);
    if (bad) palette.setColor(QPalette::Base, ToQColor(kBadFieldBackground));
    if (field.palette() != palette) field.setPalette(palette);
}

void SetText(QLabel& label, const QString& text) {
    if (label.text() != text) label.setText(text);
}

}  // namespace tensora::FieldMarks
