#include "profile/fit_lengths.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "profile/profile_results.h"
#include "wing_model/checked_index.h"
#include "wing_model/checked_math.h"
#include "wing_model/trig.h"

namespace hxr4c {

namespace {

PlanePoint minus(PlanePoint a, PlanePoint b) { return {a.x - b.x, a.y - b.y}; }
double dot(PlanePoint a, PlanePoint b) { return a.x * b.x + a.y * b.y; }
double distance(PlanePoint a, PlanePoint b) { return trig::hypot(a.x - b.x, a.y - b.y); }

// A length as the fields hold it, in hundredths.
double hundredths(double length) { return std::round(length * 100) / 100; }

// The target from `start`, its last segment lengthened by `extension`.
std::vector<PlanePoint> polyline(std::span<const PlanePoint> target, PlanePoint start,
                                 double extension) {
    std::vector<PlanePoint> line{start};
    line.insert(line.end(), target.begin() + 1, target.end());
    if (line.size() >= 2) {
        const PlanePoint a = line[line.size() - 2];
        const PlanePoint b = line.back();
        const double d = distance(a, b);
        if (d > 0) {
            line.push_back({b.x + (b.x - a.x) / d * extension, b.y + (b.y - a.y) / d * extension});
        }
    }
    return line;
}

// A place on the polyline: its segment and how far along it (0..1).
struct Place {
    size_t segment = 0;
    double along = 0;
};

// Where, going on from `from`, the polyline leaves the circle of `radius` around `centre`.
std::optional<std::pair<Place, PlanePoint>> leave_circle(const std::vector<PlanePoint>& line,
                                                         Place from, PlanePoint centre,
                                                         double radius) {
    for (size_t j = from.segment; j + 1 < line.size(); ++j) {
        const PlanePoint a = line[j];
        const PlanePoint d = minus(line[j + 1], a);
        const PlanePoint f = minus(a, centre);
        const double qa = dot(d, d);
        if (qa == 0) {
            continue;
        }
        const double qb = 2 * dot(f, d);
        const double qc = dot(f, f) - radius * radius;
        const double disc = qb * qb - 4 * qa * qc;
        if (disc < 0) {
            continue;
        }
        const double u = (-qb + std::sqrt(disc)) / (2 * qa);
        const double start = j == from.segment ? from.along : 0;
        if (u >= start && u <= 1) {
            return std::pair{Place{j, u}, PlanePoint{a.x + u * d.x, a.y + u * d.y}};
        }
    }
    return std::nullopt;
}

double gap_to(const std::vector<PlanePoint>& line, PlanePoint p) {
    double gap = distance(p, line.front());
    for (size_t j = 0; j + 1 < line.size(); ++j) {
        const PlanePoint d = minus(line[j + 1], line[j]);
        const double dd = dot(d, d);
        const double u = dd > 0 ? std::clamp(dot(minus(p, line[j]), d) / dd, 0.0, 1.0) : 0;
        gap = std::min(gap, distance(p, {line[j].x + u * d.x, line[j].y + u * d.y}));
    }
    return gap;
}

double half_last_step(const RowToFit& row) { return at(row.step, row.last) / 2; }

}  // namespace

RowFit fit_row(const RowToFit& row, std::span<const PlanePoint> target) {
    RowFit fit;
    const std::vector<PlanePoint> line = polyline(target, row.start, half_last_step(row));
    Place place;
    // The solver continues from each point as stored, in single precision.
    PlanePoint previous{to_single(row.start.x), to_single(row.start.y)};
    for (int k = row.first; k <= row.last; ++k) {
        const double step = at(row.step, k);
        const auto found = leave_circle(line, place, previous, step);
        if (!found) {
            return {{}, FitProblem::too_short, k - row.first};
        }
        place = found->first;
        const PlanePoint anchor = line_anchor(row.brake_anchor, at(row.brake_flag, k));
        const double length = hundredths(distance(anchor, found->second));
        const CircleCrossing c =
            circle_intersection(previous.x, previous.y, step, anchor.x, anchor.y, length);
        if (!c.found) {
            return {{}, FitProblem::unreached, k - row.first};
        }
        fit.lengths.push_back(length);
        previous = {to_single(c.x), to_single(c.y)};
    }
    return fit;
}

double largest_gap(std::span<const PlanePoint> profile, std::span<const PlanePoint> target) {
    if (profile.empty() || target.empty()) {
        return 0;
    }
    const double extension =
        profile.size() >= 2 ? distance(profile.back(), profile[profile.size() - 2]) / 2 : 0;
    const std::vector<PlanePoint> line = polyline(target, target.front(), extension);
    double gap = 0;
    for (const PlanePoint p : profile) {
        gap = std::max(gap, gap_to(line, p));
    }
    return gap;
}

}  // namespace hxr4c
