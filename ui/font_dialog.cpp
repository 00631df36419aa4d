/*
 * Lets the user pick a font's face, style, size, effects and colour, and shows a live sample. The
 * controls are filled from the given choice before their signals are connected, and one direct
 * call of WritingSystemChanged then sets the first state of the sample. After that a change in a
 * control leads to ControlsChanged, which rebuilds the choice through Choice(), draws the sample
 * with it and enables OK only for an allowed size. Choice() starts from a copy of the given font,
 * so properties without a control here stay as they were.
 */
#include "ui/font_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>

#include "core/errors.h"
#include "core/number_text.h"
#include "ui/dialog_window_flags.h"
#include "ui/output/default_look.h"
#include "ui/platform/qt_colours.h"

namespace tensora {
namespace {

// The name is the untranslated source text: the table marks it for the translation tools, and
// FillColours looks up its translation when it fills the list.
struct NamedColour {
    const char* name;
    Colour colour;
};

// The sixteen colours of the standard VGA palette, in its order.
constexpr std::array<NamedColour, 16> kStandardColours{{
    {QT_TRANSLATE_NOOP("tensora::FontDialog", "Чёрный"), Colour{0, 0, 0}},
    {QT_TRANSLATE_NOOP("tensora::FontDialog", "Бордовый"), Colour{128, 0, 0}},
    {QT_TRANSLATE_NOOP("tensora::FontDialog", "Зелёный"), Colour{0, 128, 0}},
    {QT_TRANSLATE_NOOP("tensora::FontDialog", "Оливковый"), Colour{128, 128, 0}},
    {QT_TRANSLATE_NOOP("tensora::FontDialog", "Тёмно-синий"), Colour{0, 0, 128}},
    {QT_TRANSLATE_NOOP("tensora::FontDialog", "Фиолетовый"), Colour{128, 0, 128}},
    {QT_TRANSLATE_NOOP("tensora::FontDialog", "Сине-зелёный"), Colour{0, 128, 128}},
    {QT_TRANSLATE_NOOP("tensora::FontDialog", "Серый"), Colour{128, 128, 128}},
    {QT_TRANSLATE_NOOP("tensora::FontDialog", "Серебристый"), Colour{192, 192, 192}},
    {QT_TRANSLATE_NOOP("tensora::FontDialog", "Красный"), Colour{255, 0, 0}},
    {QT_TRANSLATE_NOOP("tensora::FontDialog", "Ярко-зелёный"), Colour{0, 255, 0}},
    {QT_TRANSLATE_NOOP("tensora::FontDialog", "Жёлтый"), Colour{255, 255, 0}},
    {QT_TRANSLATE_NOOP("tensora::FontDialog", "Синий"), Colour{0, 0, 255}},
    {QT_TRANSLATE_NOOP("tensora::FontDialog", "Фуксия"), Colour{255, 0, 255}},
    {QT_TRANSLATE_NOOP("tensora::FontDialog", "Голубой"), Colour{0, 255, 255}},
    {QT_TRANSLATE_NOOP("tensora::FontDialog", "Белый"), Colour{255, 255, 255}},
}};

// Stored as the data of the unit list's items and read back from there, so the order of that list
// may change freely.
enum class SizeUnit { Points, Pixels };

// The values are row numbers of the style list: ShowCurrentChoice selects by them and Choice()
// compares with them, so FillStyles must add its entries in this very order.
enum StyleIndex { Regular = 0, Italic = 1, Bold = 2, BoldItalic = 3 };

// The sizes offered in the list; any other whole size may be typed.
constexpr std::array<int, 16> kListedSizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

QString SizeText(int size) { return QString::fromStdString(NumberText::WriteInteger(size)); }

// A typed size: a whole number from the smallest to the largest size.
std::optional<int> ParseSize(const QString& text) {
    try {
        const std::int32_t size = NumberText::ParseInteger(text.toStdString());
        // A number out of range, such as 0 or 1639, falls through to the same empty result as text
        // that is no integer at all.
        if (size >= SmallestFontSize && size <= LargestFontSize) return size;
    } catch (const ConversionError&) {}
    return std::nullopt;
}

// No-break spaces (written as themselves, so that the translation tools read the same text) hold the range together, so
// that the message wraps before it rather than inside it.
QString SizeRangeMessage() {
    return QCoreApplication::translate("tensora::FontDialog", "Размер должен быть целым числом от %1 до %2")
        .arg(SizeText(SmallestFontSize), SizeText(LargestFontSize));
}

// The systems named here are translated with the dialog's own texts; the others take the name Qt
// gives them.
QString WritingSystemTitle(QFontDatabase::WritingSystem system) {
    switch (system) {
    case QFontDatabase::Any: return QCoreApplication::translate("tensora::FontDialog", "Любой");
    case QFontDatabase::Latin: return QCoreApplication::translate("tensora::FontDialog", "Латиница");
    case QFontDatabase::Cyrillic: return QCoreApplication::translate("tensora::FontDialog", "Кириллица");
    case QFontDatabase::Greek: return QCoreApplication::translate("tensora::FontDialog", "Греческий");
    case QFontDatabase::Symbol: return QCoreApplication::translate("tensora::FontDialog", "Символы");
    default: return QFontDatabase::writingSystemName(system);
    }
}

QString SampleText(QFontDatabase::WritingSystem system) {
    switch (system) {
    case QFontDatabase::Any:
    case QFontDatabase::Latin: return QStringLiteral("AaBbYyZz");
    case QFontDatabase::Cyrillic: return QStringLiteral("АаБбВвГг");
    default: return QFontDatabase::writingSystemSample(system);
    }
}

// The black border keeps a white swatch visible on a light list. A one-pixel pen draws one pixel
// beyond the given width and height, hence side - 1: with a side of 16 the border runs from pixel
// 0 to pixel 15.
QIcon Swatch(const QColor& colour, int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, side - 1, side - 1);
    return QIcon(pixmap);
}

}  // namespace

FontDialog::FontDialog(const FontChoice& current, QWidget* parent)
    : QDialog(parent, kDialogWithCloseBoxOnly),
      m_current(current),
      m_faceBox(new QFontComboBox(this)),
      m_styleBox(new QComboBox(this)),
      m_sizeBox(new QComboBox(this)),
      m_sizeUnitBox(new QComboBox(this)),
      m_strikeOutBox(new QCheckBox(tr("Зачёркнутый"), this)),
      m_underlineBox(new QCheckBox(tr("Подчёркнутый"), this)),
      m_colourBox(new QComboBox(this)),
      m_writingSystemBox(new QComboBox(this)),
      m_sampleLabel(new QLabel(this)),
      m_sizeMessage(new QLabel(SizeRangeMessage(), this)),
      m_samplePlace(new QStackedLayout),
      m_okButton(new QPushButton(tr("ОК"), this)),
      m_cancelButton(new QPushButton(tr("Отмена"), this)) {
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(tr("Шрифт"));
    // Must come before BuildLayout and ShowCurrentChoice: the sample's minimum size and the colour
    // swatches are measured from the dialog's font.
    setFont(DialogFont());
    NameControls();
    SetUpSizeControls();
    BuildLayout();
    ShowCurrentChoice();
    // Connected only after the lists are filled, so that ControlsChanged does not run while some
    // of them are still empty.
    ConnectControls();
    WritingSystemChanged();
}

// Object names let findChild and style sheets reach the controls, so renaming one breaks whatever
// looks it up by name.
void FontDialog::NameControls() {
    m_faceBox->setObjectName(QStringLiteral("faceBox"));
    m_styleBox->setObjectName(QStringLiteral("styleBox"));
    m_sizeBox->setObjectName(QStringLiteral("sizeBox"));
    m_sizeUnitBox->setObjectName(QStringLiteral("sizeUnitBox"));
    m_strikeOutBox->setObjectName(QStringLiteral("strikeOutBox"));
    m_underlineBox->setObjectName(QStringLiteral("underlineBox"));
    m_colourBox->setObjectName(QStringLiteral("colourBox"));
    m_writingSystemBox->setObjectName(QStringLiteral("writingSystemBox"));
    m_sampleLabel->setObjectName(QStringLiteral("sampleLabel"));
    m_sizeMessage->setObjectName(QStringLiteral("sizeMessage"));
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
}

void FontDialog::SetUpSizeControls() {
    m_styleBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_sizeBox->setEditable(true);
    // Without this, pressing Enter would add the typed size to the list.
    m_sizeBox->setInsertPolicy(QComboBox::NoInsert);
    // Completing in place would turn a typed 1 into 10, so a size is taken exactly as it is typed.
    m_sizeBox->setCompleter(nullptr);
    m_sizeBox->setMinimumContentsLength(4);
    // The unit travels as item data because the visible text changes with the language.
    m_sizeUnitBox->addItem(tr("пт"), static_cast<int>(SizeUnit::Points));
    m_sizeUnitBox->addItem(tr("пикс."), static_cast<int>(SizeUnit::Pixels));
}

// The controls were created as children of the dialog; adding them to this layout makes the group
// box their parent.
QGroupBox* FontDialog::BuildEffectsGroup() {
    auto* colourLabel = new QLabel(tr("Цвет"), this);
    colourLabel->setBuddy(m_colourBox);
    auto* effectsBox = new QGroupBox(tr("Видоизменение"), this);
    auto* effectsLayout = new QVBoxLayout(effectsBox);
    effectsLayout->addWidget(m_strikeOutBox);
    effectsLayout->addWidget(m_underlineBox);
    effectsLayout->addWidget(colourLabel);
    effectsLayout->addWidget(m_colourBox);
    effectsLayout->addStretch();
    return effectsBox;
}

// The sample and the size message lie in one stacked place, of which one is seen at a time;
// ControlsChanged decides which. Adding m_samplePlace to the group's layout also gives it an
// owner, as it was made without a parent.
QGroupBox* FontDialog::BuildSampleGroup() {
    auto* sampleBox = new QGroupBox(tr("Образец"), this);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addLayout(m_samplePlace);
    m_samplePlace->addWidget(m_sampleLabel);
    m_samplePlace->addWidget(m_sizeMessage);
    // A large font is cut off rather than growing the dialog, and the message wraps within the same place.
    m_sampleLabel->setAlignment(Qt::AlignCenter);
    m_sampleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    const QFontMetrics dialogMetrics(font());
    m_sampleLabel->setMinimumSize(dialogMetrics.horizontalAdvance(QLatin1Char('x')) * 30, dialogMetrics.height() * 4);
    m_sizeMessage->setAlignment(Qt::AlignCenter);
    m_sizeMessage->setWordWrap(true);
    m_sizeMessage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return sampleBox;
}

void FontDialog::BuildLayout() {
    auto* faceLabel = new QLabel(tr("Шрифт"), this);
    auto* styleLabel = new QLabel(tr("Начертание"), this);
    auto* sizeLabel = new QLabel(tr("Размер"), this);
    auto* writingSystemLabel = new QLabel(tr("Набор символов"), this);
    faceLabel->setBuddy(m_faceBox);
    styleLabel->setBuddy(m_styleBox);
    sizeLabel->setBuddy(m_sizeBox);
    writingSystemLabel->setBuddy(m_writingSystemBox);

    auto* grid = new QGridLayout;
    grid->addWidget(faceLabel, 0, 0);
    grid->addWidget(styleLabel, 0, 1);
    // The caption spans two columns, over both the size and its unit.
    grid->addWidget(sizeLabel, 0, 2, 1, 2);
    grid->addWidget(m_faceBox, 1, 0);
    grid->addWidget(m_styleBox, 1, 1);
    grid->addWidget(m_sizeBox, 1, 2);
    grid->addWidget(m_sizeUnitBox, 1, 3);
    grid->addWidget(BuildEffectsGroup(), 2, 0);
    grid->addWidget(BuildSampleGroup(), 2, 1, 1, 3);
    grid->addWidget(writingSystemLabel, 3, 1);
    grid->addWidget(m_writingSystemBox, 3, 2, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    m_okButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // Holds the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FontDialog::ShowCurrentChoice() {
    // The writing system filters the faces, so it goes first; then the face, which it must still list.
    FillWritingSystems();
    m_faceBox->setCurrentFont(m_current.font);
    m_initialFace = m_faceBox->currentFont().family();

    FillStyles();
    const bool bold = m_current.font.bold();
    const bool italic = m_current.font.italic();
    // Bold and italic together select row 3, bold alone row 2, italic alone row 1, neither row 0.
    m_styleBox->setCurrentIndex(bold ? (italic ? BoldItalic : Bold) : (italic ? Italic : Regular));

    // A QFont is sized either in points or in pixels, and the size in the other unit reads -1, so
    // a positive pixel size tells which unit the font uses.
    const bool pixels = m_current.font.pixelSize() > 0;
    m_sizeUnitBox->setCurrentIndex(
        m_sizeUnitBox->findData(static_cast<int>(pixels ? SizeUnit::Pixels : SizeUnit::Points)));
    FillSizes(pixels ? m_current.font.pixelSize() : m_current.font.pointSize());

    m_strikeOutBox->setChecked(m_current.font.strikeOut());
    m_underlineBox->setChecked(m_current.font.underline());
    FillColours(m_current.colour);
}

void FontDialog::ConnectControls() {
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The writing system has a slot of its own, which ends by calling ControlsChanged, so it is
    // not connected to that one directly.
    connect(m_writingSystemBox, &QComboBox::currentIndexChanged, this, &FontDialog::WritingSystemChanged);
    connect(m_faceBox, &QFontComboBox::currentFontChanged, this, &FontDialog::ControlsChanged);
    connect(m_styleBox, &QComboBox::currentIndexChanged, this, &FontDialog::ControlsChanged);
    // The text is watched rather than the index, since typing a size need not change the selected
    // row.
    connect(m_sizeBox, &QComboBox::currentTextChanged, this, &FontDialog::ControlsChanged);
    connect(m_sizeUnitBox, &QComboBox::currentIndexChanged, this, &FontDialog::ControlsChanged);
    connect(m_strikeOutBox, &QCheckBox::toggled, this, &FontDialog::ControlsChanged);
    connect(m_underlineBox, &QCheckBox::toggled, this, &FontDialog::ControlsChanged);
    connect(m_colourBox, &QComboBox::currentIndexChanged, this, &FontDialog::ControlsChanged);
}

void FontDialog::FillStyles() {
    m_styleBox->addItem(tr("Обычный"));
    m_styleBox->addItem(tr("Курсив"));
    m_styleBox->addItem(tr("Полужирный"));
    m_styleBox->addItem(tr("Полужирный курсив"));
}

void FontDialog::FillSizes(int selectedSize) {
    for (const int size : kListedSizes) m_sizeBox->addItem(SizeText(size));
    if (selectedSize > 0 && std::find(kListedSizes.begin(), kListedSizes.end(), selectedSize) == kListedSizes.end()) {
        // Keeps the list in ascending order: for 13 the first larger size is 14 at index 5, so 13
        // goes between 12 and 14; for 100 there is none, and it goes to the end.
        const auto after = std::upper_bound(kListedSizes.begin(), kListedSizes.end(), selectedSize);
        m_sizeBox->insertItem(static_cast<int>(after - kListedSizes.begin()), SizeText(selectedSize));
    }
    // In an editable box this sets the text only, which is also what Choice() reads. A size that
    // is not positive leaves the text empty, and ControlsChanged then shows the message and
    // disables OK.
    m_sizeBox->setCurrentText(selectedSize > 0 ? SizeText(selectedSize) : QString());
}

void FontDialog::FillColours(const QColor& selected) {
    const int side = QFontMetrics(font()).height();
    m_colourBox->setIconSize(QSize(side, side));
    int selectedIndex = -1;
    for (const NamedColour& named : kStandardColours) {
        const QColor colour = ToQColor(named.colour);
        // The count before an item is added is the index it will get, so red, the tenth colour,
        // gives 9. The rgb() values are compared because QColor's own comparison also tells apart
        // equal colours stored in different colour models.
        if (colour.rgb() == selected.rgb()) selectedIndex = m_colourBox->count();
        m_colourBox->addItem(Swatch(colour, side), QCoreApplication::translate("tensora::FontDialog", named.name),
                             colour);
    }
    // A colour outside the palette is offered as it is, so that confirming the dialog keeps it.
    if (selectedIndex < 0) {
        selectedIndex = m_colourBox->count();
        m_colourBox->addItem(Swatch(selected, side), tr("Другой"), selected);
    }
    m_colourBox->setCurrentIndex(selectedIndex);
}

void FontDialog::FillWritingSystems() {
    // Gives the family the system really uses for the font, whose writing systems can be asked for
    // even when the requested family is missing.
    const QFontInfo resolved(m_current.font);
    // The interface's own script comes first where the font has it: a translation names "Any" to start with none
    // (Qt's own idiom for settings that follow the language).
    const bool cyrillicInterface =
        tr("Cyrillic", "the writing system the dialog starts with: Cyrillic or Any") == QLatin1String("Cyrillic");
    // The font's writing systems are looked up only when the interface is Cyrillic; otherwise the
    // dialog starts with "Any".
    const bool hasCyrillic =
        cyrillicInterface && QFontDatabase::writingSystems(resolved.family()).contains(QFontDatabase::Cyrillic);
    // Takes row 0, which the selection below falls back on.
    m_writingSystemBox->addItem(WritingSystemTitle(QFontDatabase::Any), static_cast<int>(QFontDatabase::Any));
    for (const QFontDatabase::WritingSystem system : QFontDatabase::writingSystems()) {
        m_writingSystemBox->addItem(WritingSystemTitle(system), static_cast<int>(system));
    }
    const QFontDatabase::WritingSystem preselected = hasCyrillic ? QFontDatabase::Cyrillic : QFontDatabase::Any;
    // findData gives -1 for a system that is not listed, and max turns that into row 0.
    m_writingSystemBox->setCurrentIndex(std::max(0, m_writingSystemBox->findData(static_cast<int>(preselected))));
    // The signals are not connected yet, so the face list has to be filtered here by hand, before
    // ShowCurrentChoice selects the face.
    m_faceBox->setWritingSystem(preselected);
}

void FontDialog::WritingSystemChanged() {
    const auto system = static_cast<QFontDatabase::WritingSystem>(m_writingSystemBox->currentData().toInt());
    m_faceBox->setWritingSystem(system);
    m_sampleLabel->setText(SampleText(system));
    // Called directly because the new filter may leave the face as it was, and the face box then
    // sends no signal. If the face did change, ControlsChanged has already run once; a second run
    // gives the same result, as it works everything out from the controls.
    ControlsChanged();
}

// Keeps no state between calls. While the size is not allowed, Choice() still holds the size of
// the given font, but the sample drawn with it is hidden behind the message.
void FontDialog::ControlsChanged() {
    const FontChoice choice = Choice();
    m_sampleLabel->setFont(choice.font);
    // A QFont carries no colour, so the sample takes it through its palette.
    SetPaletteColour(*m_sampleLabel, QPalette::WindowText, choice.colour);
    const bool sizeAllowed = ParseSize(m_sizeBox->currentText()).has_value();
    m_samplePlace->setCurrentWidget(sizeAllowed ? m_sampleLabel : m_sizeMessage);
    m_okButton->setEnabled(sizeAllowed);
}

// Reads the controls at the moment of the call, so it serves both the live sample and the caller
// after the dialog is accepted.
FontChoice FontDialog::Choice() const {
    FontChoice choice = m_current;
    const QString face = m_faceBox->currentFont().family();
    if (face != m_initialFace) choice.font.setFamily(face);

    const int style = m_styleBox->currentIndex();
    // A style name left in the font would take precedence over the bold and italic flags when the
    // font is matched, and the chosen style might not show.
    choice.font.setStyleName(QString());
    choice.font.setBold(style == Bold || style == BoldItalic);
    choice.font.setItalic(style == Italic || style == BoldItalic);

    // Setting a size in one unit clears the other in QFont, so a change of unit leaves no old size
    // behind. For 12 with pixels chosen, pixelSize() becomes 12 and pointSize() -1.
    if (const std::optional<int> size = ParseSize(m_sizeBox->currentText())) {
        if (static_cast<SizeUnit>(m_sizeUnitBox->currentData().toInt()) == SizeUnit::Pixels) {
            choice.font.setPixelSize(*size);
        } else {
            choice.font.setPointSize(*size);
        }
    }
    choice.font.setStrikeOut(m_strikeOutBox->isChecked());
    choice.font.setUnderline(m_underlineBox->isChecked());
    // The colour itself is the item's data, so a colour outside the palette comes back just as one
    // of the sixteen does.
    choice.colour = m_colourBox->currentData().value<QColor>();
    return choice;
}

}  // namespace tensora
