#pragma once

class QLabel;
class QLineEdit;
class QString;

namespace tensora::FieldMarks {

// A field whose text does not read shows on a pink background. Windows that follow every keystroke of the main
// window mark their fields at each one: what stays the same is not set again, so that it is not painted again.
void Mark(QLineEdit& field, bool bad);
// The label's text, set only when it differs, so that it is not laid out and painted again.
void SetText(QLabel& label, const QString& text);

}  // namespace tensora::FieldMarks
