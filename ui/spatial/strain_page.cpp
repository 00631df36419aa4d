/*
 * Holds the texts of E, μ and six strains with the choice of what is given, and passes them on
 * without interpreting them. Changes leave by two routes: Changed says that the input must be read
 * again, whoever altered it, while StrainsEdited, MaterialEdited and GivenChosen tell of the
 * user's own actions. The setters block the widgets' signals so that texts from outside are not
 * taken for many separate changes; SetStrains then emits Changed once, and SetMaterial leaves the
 * refresh to its caller. Results and marks come back through ShowLines and MarkFields.
 */
#include "ui/spatial/strain_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/platform/qt_colours.h"
#include "ui/widgets/field_marks.h"
#include "ui/widgets/lines_view.h"

namespace tensora {
namespace {

// In the order of Members and of the first six values of StrainField, as one index serves all
// three.
constexpr std::array<const char*, 6> StrainFieldNames{"edEpsX",    "edEpsY",    "edEpsZ",
                                                      "edGammaXY", "edGammaYZ", "edGammaZX"};
constexpr int FieldsPerRow = 3;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The pointers lead into `t` and are good only while it lives.
std::array<std::string*, 6> Members(StrainTexts& t) {
    return {&t.epsX, &t.epsY, &t.epsZ, &t.gammaXY, &t.gammaYZ, &t.gammaZX};
}

bool Marked(const std::vector<StrainField>& bad, StrainField field) {
    return std::ranges::find(bad, field) != bad.end();
}

}  // namespace

// The labels stay empty here; RetranslateUi fills them, because the unit of E is known only to the
// caller.
StrainPage::StrainPage(QWidget* parent)
    : QWidget(parent),
      m_given(new QCheckBox(this)),
      m_youngModulusLabel(new QLabel(this)),
      m_youngModulus(new QLineEdit(this)),
      m_poissonRatio(new QLineEdit(this)),
      m_poissonLabel(new QLabel(this)),
      m_lines(new LinesView) {
    setObjectName(QStringLiteral("pgStrains"));
    m_given->setObjectName(QStringLiteral("cbGivenStrains"));
    m_youngModulus->setObjectName(QStringLiteral("edYoungModulus"));
    m_poissonRatio->setObjectName(QStringLiteral("edStrainPoissonRatio"));
    m_lines->setObjectName(QStringLiteral("teSpatialStrains"));
    m_youngModulusLabel->setBuddy(m_youngModulus);
    m_poissonLabel->setBuddy(m_poissonRatio);
    auto* fields = new QGridLayout;
    fields->addWidget(m_youngModulusLabel, 0, 0, Qt::AlignRight);
    fields->addWidget(m_youngModulus, 0, 1);
    fields->addWidget(m_poissonLabel, 0, 2, Qt::AlignRight);
    fields->addWidget(m_poissonRatio, 0, 3);
    // Spans the six columns that the strain rows below use; E and μ above fill only four.
    fields->addWidget(m_given, 1, 0, 1, 6);
    for (std::size_t i = 0; i < m_strains.size(); ++i) {
        m_strains[i] = new QLineEdit(this);
        m_strains[i]->setObjectName(QLatin1String(StrainFieldNames[i]));
        m_strainLabels[i] = new QLabel(this);
        m_strainLabels[i]->setBuddy(m_strains[i]);
        // Rows 0 and 1 are taken by the material and the check box. For i = 4 (edGammaYZ) the row
        // is 2 + 4 / 3 = 3 and the label's column 2 * (4 % 3) = 2.
        const int row = 2 + static_cast<int>(i) / FieldsPerRow, column = 2 * (static_cast<int>(i) % FieldsPerRow);
        fields->addWidget(m_strainLabels[i], row, column, Qt::AlignRight);
        fields->addWidget(m_strains[i], row, column + 1);
        connect(m_strains[i], &QLineEdit::textChanged, this, &StrainPage::Changed);
        connect(m_strains[i], &QLineEdit::textEdited, this, &StrainPage::StrainsEdited);
    }
    for (QLineEdit* field : {m_youngModulus, m_poissonRatio}) {
        connect(field, &QLineEdit::textChanged, this, &StrainPage::Changed);
        connect(field, &QLineEdit::textEdited, this, &StrainPage::MaterialEdited);
    }
    // The fields are enabled or disabled before Changed goes out, so a listener finds the page
    // already consistent.
    connect(m_given, &QCheckBox::toggled, this, [this] {
        ShowGiven();
        emit Changed();
    });
    // clicked comes only from the user and after toggled, whereas setChecked causes toggled alone.
    // Hence strains set from outside never count as a choice made here.
    connect(m_given, &QCheckBox::clicked, this, &StrainPage::GivenChosen);
    auto* scroll = new QScrollArea(this);
    HoldInScrollArea(*scroll, *m_lines);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(scroll, 1);
    // The box starts unchecked and no toggled signal has come, so the strain fields are disabled
    // by hand.
    ShowGiven();
}

void StrainPage::RetranslateUi(StressUnit unit) {
    m_given->setText(tr("Задать деформации (напряжения — по закону Гука)"));
    m_youngModulusLabel->setText(tr("E, %1:").arg(Text(StressUnits::Symbol(unit))));
    m_poissonLabel->setText(tr("μ:"));
    for (std::size_t i = 0; i < m_strains.size(); ++i) {
        m_strainLabels[i]->setText(tr("%1, µε:").arg(Text(StrainAnalyses::FieldName(static_cast<StrainField>(i)))));
    }
}

// The strain texts are returned even when the stresses are given and the fields are disabled, so
// they are not lost by switching.
StrainTexts StrainPage::Strains() const {
    StrainTexts texts;
    texts.given = m_given->isChecked() ? StrainGiven::Strains : StrainGiven::Stresses;
    const std::array<std::string*, 6> members = Members(texts);
    for (std::size_t i = 0; i < members.size(); ++i) *members[i] = m_strains[i]->text().toStdString();
    return texts;
}

// One change for the new texts, not one for each field.
void StrainPage::SetStrains(const StrainTexts& strains) {
    StrainTexts given = strains;
    const std::array<std::string*, 6> members = Members(given);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const QSignalBlocker quiet(m_strains[i]);
        m_strains[i]->setText(Text(*members[i]));
    }
    {
        // Blocking also silences the handler of toggled, which is why ShowGiven and Changed follow
        // by hand.
        const QSignalBlocker quiet(m_given);
        m_given->setChecked(strains.given == StrainGiven::Strains);
    }
    ShowGiven();
    emit Changed();
}

// Takes the material by value and replaces two members, so the limits that this page does not show
// pass through as they came.
LimitTexts StrainPage::Material(LimitTexts material) const {
    material.youngModulus = m_youngModulus->text().toStdString();
    material.poissonRatio = m_poissonRatio->text().toStdString();
    return material;
}

void StrainPage::SetMaterial(const LimitTexts& material, StressUnit unit) {
    for (const auto& [field, text] : {std::pair{m_youngModulus, CalculationFile::YoungModulusText(material, unit)},
                                      {m_poissonRatio, material.poissonRatio}}) {
        // setText moves the cursor to the end and drops the undo history. Leaving an equal text
        // alone lets the user go on typing in the middle of a number when the same material is
        // handed back.
        if (field->text().toStdString() == text) continue;
        const QSignalBlocker quiet(field);
        field->setText(Text(text));
    }
}

// One list covers the whole page, as E and μ are StrainField values too; a field not in it loses
// its mark.
void StrainPage::MarkFields(const std::vector<StrainField>& bad) {
    for (std::size_t i = 0; i < m_strains.size(); ++i) {
        FieldMarks::Mark(*m_strains[i], Marked(bad, static_cast<StrainField>(i)));
    }
    FieldMarks::Mark(*m_youngModulus, Marked(bad, StrainField::YoungModulus));
    FieldMarks::Mark(*m_poissonRatio, Marked(bad, StrainField::PoissonRatio));
}

void StrainPage::ShowLines(const QStringList& lines) { m_lines->SetLines(lines); }

// The strains are typed only when they are given.
void StrainPage::ShowGiven() {
    // Disabled fields keep their texts and can still be filled by SetStrains; E and μ stay
    // editable in both cases.
    for (QLineEdit* field : m_strains) field->setEnabled(m_given->isChecked());
}

}  // namespace tensora
