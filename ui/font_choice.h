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

// The font sizes the font dialog accepts, in points or in pixels.
inline constexpr int SmallestFontSize = 1;
inline constexpr int LargestFontSize = 1638;

// Whether the font dialog could have given this font: a size it accepts and a family the system knows, or the
// family of `own` (the window part's own font), which the system may only stand in for (Arial, Courier New).
bool IsChoosableFont(const QFont& font, const QFont& own);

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
