#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "core/calculation_file.h"
#include "core/strain_analysis.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace tensora {

class LinesView;

// The spatial window's page of strains: E and μ of the calculation's material, whether the strains are given
// (in µε, the stresses then following by Hooke's law) or follow from the stresses, the six strains, and the
// strains' results as text to select and copy.
class StrainPage : public QWidget {
    Q_OBJECT
public:
    explicit StrainPage(QWidget* parent = nullptr);

    // The strains as the page shows them, and set from outside (a file opened).
    StrainTexts Strains() const;
    void SetStrains(const StrainTexts& strains);
    // The material with E and μ as the page shows them; set from the calculation's (quietly: the window refreshes
    // for the whole material), E written in `unit` when the calculation has not taken it up.
    LimitTexts Material(LimitTexts material) const;
    void SetMaterial(const LimitTexts& material, StressUnit unit);

    void RetranslateUi(StressUnit unit);
    void MarkFields(const std::vector<StrainField>& bad);
    void ShowLines(const QStringList& lines);

signals:
    // The user changed a strain.
    void StrainsEdited();
    // The user chose whether the strains are given.
    void GivenChosen();
    // The user changed E or μ.
    void MaterialEdited();
    // Something the page reads changed, by the user or from outside.
    void Changed();

private:
    void ShowGiven();

    QCheckBox* m_given;
    QLabel* m_youngModulusLabel;
    QLineEdit* m_youngModulus;
    QLineEdit* m_poissonRatio;
    QLabel* m_poissonLabel;
    // In the order of StrainField's first six.
    std::array<QLineEdit*, 6> m_strains{};
    std::array<QLabel*, 6> m_strainLabels{};
    LinesView* m_lines;
};

}  // namespace tensora
