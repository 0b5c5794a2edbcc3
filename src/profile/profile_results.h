#pragma once
// What the last run of the solver left: the three row profiles, their brake flags, the brake
// anchor, the cascade junctions and the upper lengths. The plot, the dimension file and the 3D
// export read them as the last run left them.

#include <array>
#include <cstdint>
#include <span>
#include <type_traits>

#include "profile/geometry.h"
#include "wing_model/checked_index.h"
#include "wing_model/controls.h"

namespace hxr4c {

// One row's results seen through spans, so that the rows' different capacities share one code.
template <bool Const>
struct BasicRowView {
    template <typename T>
    using Span = std::span<std::conditional_t<Const, const T, T>>;
    Span<float> profile_x;
    Span<float> profile_y;
    Span<std::int16_t> brake_flag;
    Span<float> junction_x;
    Span<float> junction_y;
    Span<std::int16_t> junction_paired;
    std::conditional_t<Const, const std::int16_t&, std::int16_t&> junctions;
    Span<double> upper_length;
};
using RowView = BasicRowView<false>;
using ConstRowView = BasicRowView<true>;

// Capacities: profile points, brake flags, junctions and upper lengths.
template <size_t Points, size_t Flags, size_t Junctions, size_t Uppers>
struct RowResults {
    std::array<float, Points> profile_x{};
    std::array<float, Points> profile_y{};
    std::array<std::int16_t, Flags> brake_flag{};
    std::array<float, Junctions> junction_x{};
    std::array<float, Junctions> junction_y{};
    std::array<std::int16_t, Junctions> junction_paired{};
    std::int16_t junctions = 0;
    std::array<double, Uppers> upper_length{};

    friend bool operator==(const RowResults&, const RowResults&) = default;

    RowView view() {
        return {profile_x,  profile_y,       brake_flag, junction_x,
                junction_y, junction_paired, junctions,  upper_length};
    }
    ConstRowView view() const {
        return {profile_x,  profile_y,       brake_flag, junction_x,
                junction_y, junction_paired, junctions,  upper_length};
    }
};

struct ProfileResults {
    RowResults<15, 16, 15, 15> A;  // A_profile_x, A_brake_flag, A_junction_x, A_upper_length, ...
    RowResults<8, 9, 8, 7> B;
    RowResults<15, 10, 15, 9> C;
    double brake_anchor_x = 0;
    double brake_anchor_y = 0;

    RowView row(Row r);
    ConstRowView row(Row r) const;
    PlanePoint brake_anchor() const { return {brake_anchor_x, brake_anchor_y}; }

    friend bool operator==(const ProfileResults&, const ProfileResults&) = default;
};

// Point k of a row's profile.
template <bool Const>
PlanePoint profile_point(const BasicRowView<Const>& row, int k) {
    return {at(row.profile_x, k), at(row.profile_y, k)};
}

// Where the line ending at a point with brake flag `flag` starts: the brake anchor for a brake
// line (flag 1), the bridle point at the origin otherwise (flag 0).
inline PlanePoint line_anchor(PlanePoint brake_anchor, int flag) {
    return {flag * brake_anchor.x, flag * brake_anchor.y};
}
inline PlanePoint line_anchor(const ProfileResults& results, int flag) {
    return line_anchor(results.brake_anchor(), flag);
}

}  // namespace hxr4c
