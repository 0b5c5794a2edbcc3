#include "vrml_export/space.h"

#include <limits>

#include "wing_model/checked_math.h"
#include "wing_model/run_failure.h"

namespace hxr4c {

double distance(const Point3& p) { return checked_sqrt(p.x * p.x + p.y * p.y + p.z * p.z); }

Point3& SectionTable::at(int row, int station) {
    if (row < 0 || row >= kRows) {
        throw RunFailure("a section row past the table");
    }
    if (station < 0 || station >= kStations) {
        throw RunFailure("a station past the table");
    }
    const int index = row * kStations + station;
    return points_[static_cast<size_t>(index)];
}

const Point3& SectionTable::at(int row, int station) const {
    return const_cast<SectionTable*>(this)->at(row, station);
}

FaceSet surface(const SectionTable& table, int first_row, int rows, int stations,
                int first_station) {
    if (static_cast<long>(rows) * stations - 1 > std::numeric_limits<std::int16_t>::max()) {
        throw RunFailure("more points than a 16-bit index numbers");
    }
    FaceSet set;
    const int count = rows * stations;
    set.points.reserve(static_cast<size_t>(count));
    for (int r = 0; r < rows; ++r) {
        for (int j = 0; j < stations; ++j) {
            const Point3& p = table.at(first_row + r, first_station + j);
            set.points.push_back({p.x / 100, p.y / 100, p.z / 100});
        }
    }
    for (int r = 0; r + 1 < rows; ++r) {
        for (int j = 0; j + 1 < stations; ++j) {
            const auto index = [&](int row, int station) {
                return static_cast<std::int16_t>(row * stations + station);
            };
            set.quads.push_back(
                {index(r, j), index(r, j + 1), index(r + 1, j + 1), index(r + 1, j)});
        }
    }
    return set;
}

LinePoint line_point_cm(double x_cm, double y_cm, double z_cm) {
    return {to_single(x_cm / 100), to_single(y_cm / 100), to_single(z_cm / 100)};
}

}  // namespace hxr4c
