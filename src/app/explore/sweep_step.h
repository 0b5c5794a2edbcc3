#pragma once
// What an exploration reads from one solved copy of the kite.

#include <optional>
#include <string>
#include <vector>

namespace hxr4c {

struct SweepStep {
    double value = 0;  // the input's value, or the change of a trim ladder's lines (cm)
    std::string AoA;   // as the window shows them after the value's redraw
    std::string Thickness;
    std::optional<double> aoa_degrees;
    std::optional<double> thickness_percent;
    // Row C's own profile (its chord's angle and its depth), which the C lines move.
    std::optional<double> C_angle_degrees;
    std::optional<double> C_depth_percent;
    std::vector<std::string> red;  // the bridles shown red, by row and number (B3)
    bool stopped = false;          // a failure ended the redraw: AoA and Thickness are stale
    std::string stop_reason;       // then which length could not be reached
};

}  // namespace hxr4c
