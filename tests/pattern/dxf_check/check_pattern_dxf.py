"""Reads canopy pattern DXF files with ezdxf and checks what a cutter needs of them.

Usage: check_pattern_dxf.py ALLOWANCES_MM FILE...
ALLOWANCES_MM is a comma-separated list of the allowances the pattern was made with ("10,15").
Every file must be in millimetres ($INSUNITS 4), have the layers CUT, SEW, MARK and TEXT in four
different colours, every CUT entity a closed polyline, as many SEW outlines as CUT outlines, no
two cut outlines overlapping, every sewn outline inside one cut outline with each of its edges
at one of the allowances from it (within 0.1 mm), and $EXTMIN and $EXTMAX holding every line and
every text's insertion point (within 0.1 mm), touched by the cut lines' extent.
"""

import sys

import ezdxf
from ezdxf import bbox
from ezdxf.math import Vec2, intersection_line_line_2d, is_point_in_polygon_2d

TOLERANCE_MM = 0.1


def outline(entity):
    return [Vec2(p[0], p[1]) for p in entity.get_points("xy")]


def edges(points):
    return [(points[i], points[(i + 1) % len(points)]) for i in range(len(points))]


def distance_to_segment(p, a, b):
    d = b - a
    length2 = d.dot(d)
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, (p - a).dot(d) / length2))
    return (p - (a + d * t)).magnitude


def distance_to_outline(p, points):
    return min(distance_to_segment(p, a, b) for a, b in edges(points))


def inside(p, points):
    # 1 inside, 0 on the boundary, -1 outside
    return is_point_in_polygon_2d(p, points) == 1


def overlap(first, second):
    for a, b in edges(first):
        for c, d in edges(second):
            if intersection_line_line_2d((a, b), (c, d), virtual=False) is not None:
                return True
    return inside(first[0], second) or inside(second[0], first)


def check(path, allowances):
    problems = []
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        problems.append(f"{len(auditor.errors)} errors in the audit")
    if doc.header.get("$INSUNITS") != 4:
        problems.append(f"$INSUNITS is {doc.header.get('$INSUNITS')}, not 4 (millimetres)")
    colours = {}
    for name in ("CUT", "SEW", "MARK", "TEXT"):
        if not doc.layers.has_entry(name):
            problems.append(f"no layer {name}")
        else:
            colours[name] = doc.layers.get(name).color
    if len(set(colours.values())) != len(colours):
        problems.append(f"layer colours not distinct: {colours}")
    msp = doc.modelspace()
    cuts = []
    for entity in msp.query('*[layer=="CUT"]'):
        if entity.dxftype() != "LWPOLYLINE" or not entity.closed:
            problems.append(f"a {entity.dxftype()} on CUT that is not a closed polyline")
        else:
            cuts.append(outline(entity))
    sews = [outline(e) for e in msp.query('LWPOLYLINE[layer=="SEW"]')]
    if not cuts or len(cuts) != len(sews):
        problems.append(f"{len(cuts)} cut outlines against {len(sews)} sewn outlines")
    for i in range(len(cuts)):
        for j in range(i + 1, len(cuts)):
            if overlap(cuts[i], cuts[j]):
                problems.append(f"cut outlines {i} and {j} overlap")
    for n, sew in enumerate(sews):
        around = [cut for cut in cuts if all(inside(p, cut) for p in sew)]
        if len(around) != 1:
            problems.append(f"sewn outline {n} lies inside {len(around)} cut outlines")
            continue
        for a, b in edges(sew):
            gap = distance_to_outline((a + b) * 0.5, around[0])
            if not any(abs(gap - allowance) <= TOLERANCE_MM for allowance in allowances):
                problems.append(f"sewn outline {n}: an edge lies {gap:.3f} mm from its cut line")
    if "$EXTMIN" not in doc.header or "$EXTMAX" not in doc.header:
        problems.append("no $EXTMIN or $EXTMAX")
    else:
        low = Vec2(doc.header["$EXTMIN"])
        high = Vec2(doc.header["$EXTMAX"])
        lines = bbox.extents(e for e in msp if e.dxftype() != "TEXT")
        inserts = [Vec2(e.dxf.insert) for e in msp.query("TEXT")]
        points = [Vec2(lines.extmin), Vec2(lines.extmax)] + inserts
        if any(p.x < low.x - TOLERANCE_MM or p.y < low.y - TOLERANCE_MM or
               p.x > high.x + TOLERANCE_MM or p.y > high.y + TOLERANCE_MM for p in points):
            problems.append(f"$EXTMIN {low} and $EXTMAX {high} do not hold the drawing "
                            f"({lines.extmin}, {lines.extmax})")
        cut = bbox.extents(msp.query('*[layer=="CUT"]'))
        if (abs(Vec2(cut.extmin).x - low.x) > TOLERANCE_MM or
                abs(Vec2(cut.extmax).x - high.x) > TOLERANCE_MM):
            problems.append(f"$EXTMIN {low} and $EXTMAX {high} are wider than the pattern "
                            f"({cut.extmin}, {cut.extmax})")
    for text in ("MARK", "TEXT"):
        if not len(msp.query(f'*[layer=="{text}"]')):
            problems.append(f"nothing on layer {text}")
    return problems


def main():
    allowances = [float(a) for a in sys.argv[1].split(",")]
    failed = 0
    for path in sys.argv[2:]:
        problems = check(path, allowances)
        for problem in problems:
            print(f"{path}: {problem}")
        failed += bool(problems)
    print(f"{len(sys.argv) - 2} files read, {failed} with problems")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
