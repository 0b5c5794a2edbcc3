#pragma once
// What the dimension file records of a kite, taken at the moment of the export: field texts as
// the window shows them, the bridle counts, the standard and upper lengths and the brake boxes.

#include <array>
#include <string>
#include <vector>

#include "profile/profile_results.h"
#include "wing_model/kite.h"
#include "wing_model/planform.h"

namespace hxr4c {

// One bridle row; each vector has one entry per bridle in use.
struct RowSnapshot {
    std::vector<double> length_std;
    std::vector<double> upper_length;
    std::vector<int> brake;  // 0 clear, 1 ticked
    std::string primary;     // text of A_pri, B_pri or C_pri

    friend bool operator==(const RowSnapshot&, const RowSnapshot&) = default;
};

struct DimensionSnapshot {
    DecimalMark mark;                      // the machine's, as the window shows lengths
    std::array<std::string, 13> planform;  // texts of the kPlanform fields, in their order
    std::string surface;
    std::string A_A;
    std::string B_B;
    std::string C_C;
    std::array<RowSnapshot, 3> rows;  // A, B, C

    const std::string& planform_text(FieldName field) const;

    // Two kites that would write the same dimension file.
    friend bool operator==(const DimensionSnapshot&, const DimensionSnapshot&) = default;
};

// The kite as the export writes it. A count beyond what the row's arrays hold is a RunFailure.
DimensionSnapshot take_snapshot(const Kite& kite, const ProfileResults& results);

}  // namespace hxr4c
