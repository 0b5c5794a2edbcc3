#pragma once
// The kite's numbers that are not field texts: the reference design at the reference master size,
// the bridle counts and the lengths last used in standard bridling.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "wing_model/controls.h"

namespace hxr4c {

struct WingModel {
    // Bridles in use per row; fields at or above the count are hidden.
    std::int16_t A_bridles = 0;
    std::int16_t B_bridles = 0;
    std::int16_t C_bridles = 0;

    // Reference planform at the reference master size A_ref (cm).
    double A_ref = 0, B_ref = 0, C_ref = 0, D_ref = 0, E_ref = 0, F_ref = 0, G_ref = 0, H_ref = 0,
           I_ref = 0, K_ref = 0, L_ref = 0, M_ref = 0, N_ref = 0, T_ref = 0;
    double A_pri_ref = 0, B_pri_ref = 0, C_pri_ref = 0;
    double A_A_ref = 0, B_B_ref = 0, C_C_ref = 0;

    // Bridle lengths at the reference size; slot i belongs to bridle i of the row.
    std::array<double, 15> A_length_ref{};
    std::array<double, 8> B_length_ref{};
    std::array<double, 9> C_length_ref{};

    // Full bridle lengths as last used in standard bridling.
    std::array<double, 13> A_length_std{};
    std::array<double, 7> B_length_std{};
    std::array<double, 9> C_length_std{};

    std::string help_file;

    std::int16_t& bridles(Row row);
    std::int16_t bridles(Row row) const;
    std::span<double> length_ref(Row row);
    std::span<const double> length_ref(Row row) const;
    std::span<double> length_std(Row row);
    std::span<const double> length_std(Row row) const;
    double& pri_ref(Row row);

    friend bool operator==(const WingModel&, const WingModel&) = default;
};

}  // namespace hxr4c
