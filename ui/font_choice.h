#pragma once

#include <QColor>
#include <QFont>
#include <optional>

class QWidget;

namespace tensora {

// A font as the user picks it: face, size, style and writing system in the QFont, and its colour.
struct FontChoice {
    QFont font;
    QColor colour;
};

// A window part whose font the settings dialog changes: the diagram or the report pane.
class FontTarget {
public:
    virtual ~FontTarget() = default;
    virtual FontChoice CurrentFont() const = 0;
    virtual void ApplyFont(const FontChoice& choice) = 0;
};

// The font selection dialog; returns nothing when the user cancels.
class FontChooser {
public:
    virtual ~FontChooser() = default;
    virtual std::optional<FontChoice> Choose(QWidget* parent, const FontChoice& current) = 0;
};

FontChooser& CurrentFontChooser();
// Installs another chooser (nullptr restores the real dialog); the caller keeps ownership.
void SetFontChooser(FontChooser* chooser);

}  // namespace tensora
