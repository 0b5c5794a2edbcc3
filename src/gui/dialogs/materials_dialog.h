#pragma once
// Options > Materials and wind: the canopy fabric, the roll it is cut from, the builder's line
// catalogue and the figures of the weight, wind and load sums. OK keeps nothing itself: it is
// refused, with the reason, while the materials cannot be used.

#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTableWidget>
#include <array>
#include <functional>

#include "workshop/materials.h"

namespace hxr4c {

class MaterialsDialog : public QDialog {
    Q_OBJECT
public:
    // `refuse` shows why materials cannot be used (a filled-in materials phrase, in English).
    MaterialsDialog(const Materials& materials, std::function<void(const std::string&)> refuse,
                    QWidget* parent = nullptr);

    // The materials as the dialog shows them.
    Materials materials() const;

    void accept() override;

private:
    QWidget* make_catalogue(const Materials& materials, QWidget* parent);
    void add_catalogue_row(const CatalogueLine& line);

    std::function<void(const std::string&)> refuse_;
    QLineEdit* fabric_;
    // In the order of the figures' rows: fabric mass, roll width, spare, joining seam, safety
    // factor, design wind, air density, C_L, C_R, rings and swivel.
    std::array<QDoubleSpinBox*, 10> figures_{};
    QTableWidget* catalogue_ = nullptr;
};

}  // namespace hxr4c
