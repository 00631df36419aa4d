/*
 * Asks the user for a font through the installed chooser, or through a modal FontDialog when none
 * is installed.
 */
#include "ui/font_choice.h"

#include <QFontDatabase>

#include "ui/font_dialog.h"

namespace tensora {
namespace {

class DialogFontChooser final : public FontChooser {
public:
    std::optional<FontChoice> Choose(QWidget* parent, const FontChoice& current) override {
        FontDialog dialog(current, parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Choice();
    }
};

DialogFontChooser g_dialogChooser;
// Not owned: whoever installs a chooser must install nullptr again before destroying it.
FontChooser* g_installedChooser = nullptr;

}  // namespace

FontChooser& CurrentFontChooser() { return g_installedChooser != nullptr ? *g_installedChooser : g_dialogChooser; }

void SetFontChooser(FontChooser* chooser) { g_installedChooser = chooser; }

bool IsChoosableFont(const QFont& font, const QFont& own) {
    // A font sized in pixels has a pointSize() of -1, so its pixel size is checked instead.
    const int size = font.pointSize() > 0 ? font.pointSize() : font.pixelSize();
    return size >= SmallestFontSize && size <= LargestFontSize &&
           (font.family() == own.family() || QFontDatabase::hasFamily(font.family()));
}

}  // namespace tensora
