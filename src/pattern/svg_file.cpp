#include "pattern/svg_file.h"

#include <array>
#include <functional>

#include "pattern/pattern_drawing.h"
#include "wing_model/number_chars.h"

namespace hxr4c {

namespace {

// A coordinate with a tenth of a micrometre, whatever the locale.
std::string number(double value) {
    std::array<char, 64> digits{};
    char* const end = write_fixed(digits.data(), digits.data() + digits.size(), value, 4);
    std::string text(digits.data(), end == nullptr ? digits.data() + digits.size() : end);
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

class SvgWriter {
public:
    explicit SvgWriter(double height_mm) : height_(height_mm) {}

    // SVG's y runs down the page; the pattern's up.
    std::string x(Point2 p) const { return number(p.x); }
    std::string y(Point2 p) const { return number(height_ - p.y); }

    std::string points(const std::vector<Point2>& ps) const {
        std::string out;
        for (const Point2 p : ps) {
            out += (out.empty() ? "" : " ") + x(p) + "," + y(p);
        }
        return out;
    }

private:
    double height_;
};

void group(std::string& out, const char* name, const char* style,
           const std::function<void(std::string&)>& body) {
    out += std::string("  <g id=\"") + name + "\" inkscape:groupmode=\"layer\" inkscape:label=\"" +
           name + "\" " + style + ">\n";
    body(out);
    out += "  </g>\n";
}

// A fabric layout's roll: its edges, grey, on a layer of their own.
void roll_group(std::string& out, const Pattern& pattern, const SvgWriter& w) {
    if (pattern.roll.edges.empty()) {
        return;
    }
    group(out, "ROLL", "fill=\"none\" stroke=\"#808080\" stroke-width=\"0.7\"",
          [&](std::string& o) {
              for (const Segment& s : pattern.roll.edges) {
                  o += "    <line x1=\"" + w.x(s.from) + "\" y1=\"" + w.y(s.from) + "\" x2=\"" +
                       w.x(s.to) + "\" y2=\"" + w.y(s.to) + "\"/>\n";
              }
          });
}

}  // namespace

std::string pattern_svg(const Pattern& pattern) {
    const SvgWriter w(pattern.height_mm);
    const std::string width = number(pattern.width_mm);
    const std::string height = number(pattern.height_mm);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out +=
        "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" version=\"1.1\" width=\"" +
        width + "mm\" height=\"" + height + "mm\" viewBox=\"0 0 " + width + " " + height + "\">\n";
    const char* what = pattern.roll.edges.empty() ? ", canopy pattern, " : ", fabric layout, ";
    out += "  <title>" + escaped(pattern.kite_name + what + pattern.master_size) + "</title>\n";
    std::vector<PieceDrawing> drawings;
    for (const Piece& piece : pattern.pieces) {
        drawings.push_back(piece_drawing(piece));
    }
    const auto outlines = [&](const char* layer, bool cut) {
        group(out, layer,
              // The sewn line dashed, as the PDF and the preview draw it.
              cut ? "fill=\"none\" stroke=\"#d00000\" stroke-width=\"0.5\""
                  : "fill=\"none\" stroke=\"#0030c0\" stroke-width=\"0.35\" "
                    "stroke-dasharray=\"3 2\"",
              [&](std::string& o) {
                  for (const Piece& piece : pattern.pieces) {
                      o += "    <polygon points=\"" + w.points(cut ? piece.cut : piece.sew) +
                           "\"/>\n";
                  }
              });
    };
    roll_group(out, pattern, w);
    outlines("CUT", true);
    outlines("SEW", false);
    group(out, "MARK", "fill=\"none\" stroke=\"#008000\" stroke-width=\"0.35\"",
          [&](std::string& o) {
              for (const PieceDrawing& d : drawings) {
                  for (const Segment& s : d.marks) {
                      o += "    <line x1=\"" + w.x(s.from) + "\" y1=\"" + w.y(s.from) + "\" x2=\"" +
                           w.x(s.to) + "\" y2=\"" + w.y(s.to) + "\"/>\n";
                  }
                  for (const auto& polyline : d.mark_polylines) {
                      o += "    <polyline points=\"" + w.points(polyline) + "\"/>\n";
                  }
              }
          });
    group(out, "TEXT", "fill=\"#000000\" font-family=\"DejaVu Sans, sans-serif\"",
          [&](std::string& o) {
              std::vector<PatternText> texts = pattern.roll.texts;
              for (const PieceDrawing& d : drawings) {
                  texts.insert(texts.end(), d.texts.begin(), d.texts.end());
              }
              for (const PatternText& t : texts) {
                  o += "    <text x=\"" + w.x(t.at) + "\" y=\"" + w.y(t.at) + "\" font-size=\"" +
                       number(t.height_mm) + "\">" + escaped(t.text) + "</text>\n";
              }
          });
    out += "</svg>\n";
    return out;
}

}  // namespace hxr4c
