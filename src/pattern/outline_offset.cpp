#include "pattern/outline_offset.h"

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <stdexcept>

namespace hxr4c {

namespace {

// Clipper works on integers: outlines go to it in micrometres.
constexpr double kUnitsPerMm = 1000;

ClipperLib::IntPoint to_clipper(Point2 p) {
    return {static_cast<ClipperLib::cInt>(std::llround(p.x * kUnitsPerMm)),
            static_cast<ClipperLib::cInt>(std::llround(p.y * kUnitsPerMm))};
}

ClipperLib::Path to_clipper(const Outline& outline) {
    ClipperLib::Path path;
    path.reserve(outline.size());
    for (const Point2 p : outline) {
        path.push_back(to_clipper(p));
    }
    return path;
}

Outline from_clipper(const ClipperLib::Path& path) {
    Outline outline;
    outline.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path) {
        outline.push_back(
            {static_cast<double>(p.X) / kUnitsPerMm, static_cast<double>(p.Y) / kUnitsPerMm});
    }
    return outline;
}

double area_mm2(const ClipperLib::Paths& paths) {
    double area = 0;
    for (const ClipperLib::Path& path : paths) {
        area += ClipperLib::Area(path);
    }
    return area / (kUnitsPerMm * kUnitsPerMm);
}

}  // namespace

Outline cut_outline(const Outline& sew, const std::vector<EdgeKind>& kinds,
                    const CanopyAllowances& allowances) {
    if (kinds.size() != sew.size()) {
        throw std::invalid_argument("one edge kind is needed for each edge of the outline");
    }
    ClipperLib::Clipper joined;
    joined.AddPath(to_clipper(sew), ClipperLib::ptSubject, true);
    for (size_t i = 0; i < sew.size(); ++i) {
        const ClipperLib::Path edge = {to_clipper(sew[i]), to_clipper(sew[(i + 1) % sew.size()])};
        ClipperLib::ClipperOffset band;
        band.AddPath(edge, ClipperLib::jtMiter, ClipperLib::etOpenSquare);
        ClipperLib::Paths widened;
        band.Execute(widened, allowances.of(kinds[i]) * kUnitsPerMm);
        joined.AddPaths(widened, ClipperLib::ptClip, true);
    }
    ClipperLib::Paths result;
    joined.Execute(ClipperLib::ctUnion, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    ClipperLib::CleanPolygons(result);
    if (result.size() != 1) {
        throw std::runtime_error("the allowances do not make one outline");
    }
    if (!ClipperLib::Orientation(result.front())) {
        ClipperLib::ReversePath(result.front());
    }
    return from_clipper(result.front());
}

bool crosses_itself(const Outline& outline) {
    const ClipperLib::Path path = to_clipper(outline);
    ClipperLib::Paths simple;
    ClipperLib::SimplifyPolygon(path, simple, ClipperLib::pftEvenOdd);
    const double area = std::abs(ClipperLib::Area(path)) / (kUnitsPerMm * kUnitsPerMm);
    // A simple outline stays one polygon of the same area; a crossing splits it or changes it.
    return simple.size() != 1 || area <= 0 || std::abs(std::abs(area_mm2(simple)) - area) > 1e-3;
}

bool outlines_overlap(const Outline& a, const Outline& b) {
    ClipperLib::Clipper clipper;
    clipper.AddPath(to_clipper(a), ClipperLib::ptSubject, true);
    clipper.AddPath(to_clipper(b), ClipperLib::ptClip, true);
    ClipperLib::Paths common;
    clipper.Execute(ClipperLib::ctIntersection, common, ClipperLib::pftNonZero,
                    ClipperLib::pftNonZero);
    return std::abs(area_mm2(common)) > 1e-6;
}

std::vector<Outline> clipped_to(const Outline& outline, const Box& box) {
    ClipperLib::Clipper clipper;
    clipper.AddPath(to_clipper(outline), ClipperLib::ptSubject, true);
    clipper.AddPath(to_clipper(Outline{{box.left, box.bottom},
                                       {box.right, box.bottom},
                                       {box.right, box.top},
                                       {box.left, box.top}}),
                    ClipperLib::ptClip, true);
    ClipperLib::Paths parts;
    clipper.Execute(ClipperLib::ctIntersection, parts, ClipperLib::pftNonZero,
                    ClipperLib::pftNonZero);
    ClipperLib::CleanPolygons(parts);
    std::vector<Outline> out;
    for (ClipperLib::Path& part : parts) {
        if (!ClipperLib::Orientation(part)) {
            ClipperLib::ReversePath(part);
        }
        out.push_back(from_clipper(part));
    }
    return out;
}

double area_of(const Outline& outline) {
    return std::abs(ClipperLib::Area(to_clipper(outline))) / (kUnitsPerMm * kUnitsPerMm);
}

bool lies_inside(const Outline& outline, Point2 point, double margin_mm) {
    const ClipperLib::Path path = to_clipper(outline);
    if (ClipperLib::PointInPolygon(to_clipper(point), path) != 1) {
        return false;
    }
    if (margin_mm <= 0) {
        return true;
    }
    // Shrunk by the margin, the outline must still hold the point.
    ClipperLib::ClipperOffset shrink;
    shrink.AddPath(path, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths inner;
    shrink.Execute(inner, -margin_mm * kUnitsPerMm);
    for (const ClipperLib::Path& p : inner) {
        if (ClipperLib::PointInPolygon(to_clipper(point), p) == 1) {
            return true;
        }
    }
    return false;
}

}  // namespace hxr4c
