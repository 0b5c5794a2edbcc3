#pragma once
// Points of the 3D model while it is built: centimetres in the side frame of the kite (x away
// from the centre panel, y up, z against the flight direction), and the stations of a wing
// section in its own plane.

#include <cstdint>
#include <vector>

#include "profile/geometry.h"
#include "vrml_export/world_shapes.h"

namespace hxr4c {

struct Point3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

// |p|, as x×x + y×y + z×z under the root.
double distance(const Point3& p);

// A table of sections, [row][station], cm, with the room every table of the model has: 51 rows
// of 51 stations. A row or a station past it is a RunFailure.
class SectionTable {
public:
    static constexpr int kRows = 51;
    static constexpr int kStations = 51;

    SectionTable() : points_(size_t{kRows} * kStations) {}
    Point3& at(int row, int station);
    const Point3& at(int row, int station) const;

private:
    std::vector<Point3> points_;
};

// Rows first_row .. first_row + rows - 1 of a table, `stations` points each, as a surface in
// metres: quadrilateral (r, j) joins points r·n + j, r·n + j + 1, (r+1)·n + j + 1 and (r+1)·n + j.
// More points than a 16-bit index can number is a RunFailure.
FaceSet surface(const SectionTable& table, int first_row, int rows, int stations,
                int first_station = 0);

// A line end in metres, in single precision: a coordinate in cm divided by 100.
LinePoint line_point_cm(double x_cm, double y_cm, double z_cm);

}  // namespace hxr4c
