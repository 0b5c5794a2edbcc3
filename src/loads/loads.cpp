#include "loads/loads.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "pattern/canopy_pattern.h"
#include "vrml_export/kite_world.h"
#include "wing_model/number_text.h"
#include "wing_model/phrase.h"

namespace hxr4c {

namespace {

double outline_area_mm2(const Outline& outline) {
    double twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point2& a = outline[i];
        const Point2& b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

struct Vec {
    double x = 0, y = 0, z = 0;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y, k * a.z}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec vec(const MeshPoint& p) { return {p.x, p.y, p.z}; }

double triangle_area(Vec a, Vec b, Vec c) {
    const Vec n = cross(b - a, c - a);
    return std::sqrt(dot(n, n)) / 2;
}

size_t nearest(Vec p, std::span<const Vec> points) {
    size_t best = 0;
    double best_d2 = std::numeric_limits<double>::max();
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec d = p - points[i];
        const double d2 = dot(d, d);
        if (d2 < best_d2) {
            best_d2 = d2;
            best = i;
        }
    }
    return best;
}

// One triangle cut into n² equal small triangles, each handed with its corners to `take`.
template <typename Take>
void cut_triangle(Vec a, Vec b, Vec c, double piece_size, Take&& take) {
    const double longest =
        std::sqrt(std::max({dot(b - a, b - a), dot(c - b, c - b), dot(a - c, a - c)}));
    const int n = std::max(1, static_cast<int>(std::ceil(longest / piece_size)));
    const Vec ab = b - a;
    const Vec ac = c - a;
    const auto at = [&](double u, double v) { return a + (u / n) * ab + (v / n) * ac; };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; i + j < n; ++j) {
            take(at(i, j), at(i + 1, j), at(i, j + 1));
            if (i + j + 1 < n) {
                take(at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
            }
        }
    }
}

// Every small piece of the canopy with the attachment point nearest its centre.
template <typename Take>
void each_piece(std::span<const MeshSurface> canopy, std::span<const Vec> points,
                double pieces_across, Take&& take) {
    double total = 0;
    for (const MeshSurface& surface : canopy) {
        for (const auto& t : surface.triangles) {
            total += triangle_area(vec(surface.points[t[0]]), vec(surface.points[t[1]]),
                                   vec(surface.points[t[2]]));
        }
    }
    if (points.empty() || !(total > 0)) {
        return;
    }
    const double piece_size = std::sqrt(total) / pieces_across;
    for (const MeshSurface& surface : canopy) {
        for (const auto& t : surface.triangles) {
            cut_triangle(vec(surface.points[t[0]]), vec(surface.points[t[1]]),
                         vec(surface.points[t[2]]), piece_size, [&](Vec p, Vec q, Vec r) {
                             take(nearest((1.0 / 3) * (p + q + r), points), p, q, r);
                         });
        }
    }
}

std::vector<Vec> positions(std::span<const AttachmentPoint> points) {
    std::vector<Vec> at;
    at.reserve(points.size());
    for (const AttachmentPoint& p : points) {
        at.push_back(vec(p.at));
    }
    return at;
}

// A line's share of the pull, for one of it.
double share_of(const std::map<std::string, double>& shares, const std::string& name) {
    const auto it = shares.find(name);
    return it != shares.end() ? it->second : 0;
}

std::vector<std::pair<double, double>> pull_table(const Materials& m, double S) {
    std::vector<double> winds;
    for (int v = 2; v <= 14; ++v) {
        winds.push_back(v);
    }
    if (std::find(winds.begin(), winds.end(), m.design_wind_m_s) == winds.end()) {
        winds.insert(std::upper_bound(winds.begin(), winds.end(), m.design_wind_m_s),
                     m.design_wind_m_s);
    }
    std::vector<std::pair<double, double>> pulls;
    pulls.reserve(winds.size());
    for (const double v : winds) {
        pulls.emplace_back(v, pull_N(m, S, v));
    }
    return pulls;
}

// Each line's share: a bridle's or secondary's from its attachment points, a primary's the sum of
// its secondaries', the handle's the sum of the brake lines tied to it.
double line_share(const CutLine& line, const std::map<std::string, double>& shares,
                  const Attachments& attachments, const CuttingList& list) {
    switch (line.kind) {
        case LineKind::bridle:
        case LineKind::secondary: return share_of(shares, line.name);
        case LineKind::primary: {
            double sum = 0;
            for (const auto& [primary, carried] : attachments.primaries) {
                if (primary == line.name) {
                    for (const std::string& secondary : carried) {
                        sum += share_of(shares, secondary);
                    }
                }
            }
            return sum;
        }
        case LineKind::handle: break;
    }
    double sum = 0;
    for (const CutLine& each : list.lines) {
        if (each.brake && (each.kind == LineKind::bridle || each.kind == LineKind::secondary)) {
            sum += share_of(shares, each.name);
        }
    }
    return sum;
}

}  // namespace

std::vector<MeshSurface> canopy_by_line(std::span<const MeshSurface> canopy,
                                        std::span<const AttachmentPoint> points) {
    std::vector<MeshSurface> surfaces;
    std::map<std::string, size_t> of_line;
    std::vector<size_t> surface_of;
    for (const AttachmentPoint& p : points) {
        const auto [it, added] = of_line.try_emplace(p.line, surfaces.size());
        if (added) {
            surfaces.push_back({p.line, Finish::grey, false, {}, {}});
        }
        surface_of.push_back(it->second);
    }
    const auto point = [](Vec v) {
        return MeshPoint{static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
    };
    // Coarser than the shares: enough for the eye to see each part's edge.
    each_piece(canopy, positions(points), 60, [&](size_t nearest_point, Vec p, Vec q, Vec r) {
        MeshSurface& surface = surfaces[surface_of[nearest_point]];
        const auto first = static_cast<std::uint32_t>(surface.points.size());
        surface.points.insert(surface.points.end(), {point(p), point(q), point(r)});
        surface.triangles.push_back({first, first + 1, first + 2});
    });
    return surfaces;
}

KiteMesh carried_canopy_mesh(const Kite& kite, const ProfileResults& results) {
    const ModelInputs inputs = read_model_inputs(kite, results);
    const KiteWorld world = build_kite_world(inputs);
    KiteMesh mesh = kite_mesh(world);
    mesh.surfaces = canopy_by_line(mesh.surfaces, attachments(world, inputs).points);
    return mesh;
}

int pieces_cut(const Piece& piece) { return std::max(1, piece.copies); }

PatternAreas pattern_areas(const Pattern& pattern) {
    PatternAreas areas;
    for (const Piece& piece : pattern.pieces) {
        areas.sewn_m2 += pieces_cut(piece) * outline_area_mm2(piece.sew) / 1e6;
        areas.cut_m2 += pieces_cut(piece) * outline_area_mm2(piece.cut) / 1e6;
    }
    return areas;
}

double pull_N(const Materials& m, double S_m2, double wind_m_s) {
    return 0.5 * m.air_density_kg_m3 * wind_m_s * wind_m_s * S_m2 * m.resultant_coefficient;
}

double least_wind_m_s(const Materials& m, double S_m2, double mass_kg) {
    return std::sqrt(2 * mass_kg * kGravity / (m.air_density_kg_m3 * S_m2 * m.lift_coefficient));
}

std::vector<double> tributary_shares(std::span<const MeshSurface> canopy,
                                     std::span<const AttachmentPoint> points) {
    std::vector<double> areas(points.size(), 0.0);
    double total = 0;
    // Small pieces of about a 150th of the canopy's size: finer changes no share by a tenth of a
    // percent.
    each_piece(canopy, positions(points), 150, [&](size_t nearest_point, Vec p, Vec q, Vec r) {
        const double area = triangle_area(p, q, r);
        areas[nearest_point] += area;
        total += area;
    });
    if (!(total > 0)) {
        return areas;
    }
    // The mesh is the same on both sides up to the rounding of its single-precision points, which
    // may tip a piece on the middle to one side: the two points of a line share alike.
    std::map<std::string, std::pair<double, int>> by_line;
    for (size_t i = 0; i < points.size(); ++i) {
        auto& [sum, count] = by_line[points[i].line];
        sum += areas[i];
        ++count;
    }
    std::vector<double> shares;
    shares.reserve(points.size());
    for (const AttachmentPoint& p : points) {
        const auto& [sum, count] = by_line[p.line];
        shares.push_back(sum / count / total);
    }
    return shares;
}

std::optional<CatalogueLine> lightest_line(const Materials& m, double load_daN) {
    std::optional<CatalogueLine> best;
    for (const CatalogueLine& line : m.catalogue) {
        if (line.break_daN < m.safety_factor * load_daN) {
            continue;
        }
        if (!best || line.g_per_10m < best->g_per_10m ||
            (line.g_per_10m == best->g_per_10m && line.break_daN > best->break_daN)) {
            best = line;
        }
    }
    return best;
}

KiteLoads kite_loads(const PatternAreas& areas, std::span<const MeshSurface> canopy,
                     const Attachments& attachments, const CuttingList& list, const Materials& m) {
    KiteLoads loads;
    loads.areas = areas;
    const double S = areas.sewn_m2;
    loads.points = attachments.points;
    loads.shares = tributary_shares(canopy, loads.points);
    std::map<std::string, double> shares;
    for (size_t i = 0; i < loads.points.size(); ++i) {
        shares[loads.points[i].line] = loads.shares[i];
    }
    loads.design_wind_m_s = m.design_wind_m_s;
    loads.design_pull_N = pull_N(m, S, m.design_wind_m_s);
    loads.pulls = pull_table(m, S);
    for (const CutLine& line : list.lines) {
        LineLoad load;
        load.name = line.name;
        load.share = line_share(line, shares, attachments, list);
        load.load_daN = load.share * loads.design_pull_N / kNewtonsPerDaN;
        load.chosen = lightest_line(m, load.load_daN);
        if (load.chosen && line.cut_cm) {
            loads.lines_kg += line.quantity * *line.cut_cm / 100 * load.chosen->kg_per_m();
        }
        loads.lines.push_back(std::move(load));
    }
    LineLoad flying{kFlyingLine, 1, loads.design_pull_N / kNewtonsPerDaN, std::nullopt};
    flying.chosen = lightest_line(m, flying.load_daN);
    loads.lines.push_back(std::move(flying));
    loads.fabric_kg = areas.cut_m2 * m.fabric_g_m2 / 1000;
    loads.rings_kg = m.rings_swivel_g / 1000;
    loads.mass_kg = loads.fabric_kg + loads.lines_kg + loads.rings_kg;
    loads.least_wind_m_s = least_wind_m_s(m, S, loads.mass_kg);
    return loads;
}

KiteLoads kite_loads(const Kite& kite, const ProfileResults& results, const CuttingList& list,
                     const CanopyAllowances& allowances, const Materials& materials) {
    const ModelInputs inputs = read_model_inputs(kite, results);
    const KiteWorld world = build_kite_world(inputs);
    const KiteMesh mesh = kite_mesh(world);
    const Pattern pattern = canopy_pattern(kite, results, allowances);
    return kite_loads(pattern_areas(pattern), mesh.surfaces, attachments(world, inputs), list,
                      materials);
}

std::string Said::english() const {
    const std::vector<std::string_view> views(parts.begin(), parts.end());
    return fill_phrase(phrase, views);
}

std::vector<Said> too_weak_lines(const KiteLoads& loads, char mark) {
    std::vector<Said> said;
    for (const LineLoad& line : loads.lines) {
        if (!line.chosen) {
            said.push_back(
                {loads_phrase::kTooWeak, {line.name, format_fixed(line.load_daN, 1, mark)}});
        }
    }
    return said;
}

Said glance(const KiteLoads& loads, char mark) {
    const LineLoad& flying = loads.lines.back();
    Said said{
        flying.chosen ? loads_phrase::kGlance : loads_phrase::kGlanceNoLine,
        {format_fixed(loads.mass_kg * 1000, 0, mark), format_fixed(loads.least_wind_m_s, 1, mark),
         format_fixed(loads.design_pull_N / kNewtonsPerDaN, 0, mark),
         format_general(loads.design_wind_m_s, mark)}};
    if (flying.chosen) {
        said.parts.push_back(format_general(flying.chosen->break_daN, mark));
    }
    return said;
}

}  // namespace hxr4c
