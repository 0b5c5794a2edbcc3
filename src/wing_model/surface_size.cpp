#include "wing_model/surface_size.h"

#include <cmath>

#include "wing_model/number_text.h"

namespace hxr4c {

namespace {

// A value as the window keeps it: written with two decimals and read back.
double shown(double x, char mark) { return parse_number(format_length(x, mark), mark).value_or(0); }

// Beyond this the sizes are no kite, and their texts no length a field holds.
constexpr double kLargestSize_cm = 1e7;

}  // namespace

double shown_surface(double a, const WingModel& model, char mark) {
    const double D = shown(a / model.A_ref * model.D_ref, mark);
    return shown(a * D / 10000, mark);
}

std::optional<double> master_size_for_surface(double surface_m2, const WingModel& model,
                                              char mark) {
    if (!std::isfinite(surface_m2) || surface_m2 <= 0 || model.A_ref <= 0 || model.D_ref <= 0) {
        return std::nullopt;
    }
    // The surface grows with the square of the size: A × (A / A_ref × D_ref) / 10000.
    const double exact = std::sqrt(surface_m2 * 10000 * model.A_ref / model.D_ref);
    if (!std::isfinite(exact) || exact > kLargestSize_cm) {
        return std::nullopt;
    }
    const double wanted = shown(surface_m2, mark);
    const double start = shown(exact, mark);
    // The shown D and surface round to hundredths, so a few hundredths of A either way decide.
    std::optional<double> best;
    double best_miss = 0;
    double best_distance = 0;
    for (int step = -200; step <= 200; ++step) {
        const double a = shown(start + step * 0.01, mark);
        if (a < 0.01) {
            continue;
        }
        const double miss = std::abs(shown_surface(a, model, mark) - wanted);
        const double distance = std::abs(a - exact);
        if (!best || miss < best_miss - 1e-9 ||
            (miss < best_miss + 1e-9 && distance < best_distance)) {
            best = a;
            best_miss = miss;
            best_distance = distance;
        }
    }
    return best;
}

}  // namespace hxr4c
