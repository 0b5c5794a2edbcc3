#include "pattern/dxf_file.h"

#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <memory>

#include "pattern/pattern_drawing.h"
#include "pattern/text_placement.h"
#include "wing_model/number_chars.h"

namespace hxr4c {

namespace {

// dxflib's writer writes a file; this one keeps the same group codes and values in memory, so
// that the file is saved by the platform like every other file the program writes. The file name
// it is given is empty, so the writer it derives from never opens anything.
class DxfText : public DL_WriterA {
public:
    DxfText() : DL_WriterA("", DL_Codes::AC1015) {}

    void dxfReal(int gc, double value) const override {
        std::array<char, 64> digits{};
        char* const end = write_fixed(digits.data(), digits.data() + digits.size(), value, 6);
        std::string text(digits.data(), end == nullptr ? digits.data() + digits.size() : end);
        // Trailing zeros say nothing; one decimal stays so that a real reads as one.
        while (text.size() > 2 && text.back() == '0' && text[text.size() - 2] != '.') {
            text.pop_back();
        }
        code(gc);
        text_ += text + "\n";
    }
    void dxfInt(int gc, int value) const override {
        code(gc);
        text_ += std::to_string(value) + "\n";
    }
    void dxfHex(int gc, int value) const override {
        std::array<char, 16> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                       static_cast<unsigned int>(value), 16)
                             .ptr;
        std::string text(digits.data(), end);
        for (char& c : text) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        code(gc);
        text_ += text + "\n";
    }
    void dxfString(int gc, const char* value) const override {
        code(gc);
        text_ += std::string(value) + "\n";
    }
    void dxfString(int gc, const std::string& value) const override {
        code(gc);
        text_ += value + "\n";
    }

    const std::string& text() const { return text_; }

private:
    // A group code right-aligned in three places, as DXF writers put it.
    void code(int gc) const {
        text_ += gc < 10 ? "  " : gc < 100 ? " " : "";
        text_ += std::to_string(gc) + "\n";
    }
    mutable std::string text_;
};

struct Layer {
    const char* name;
    int colour;  // AutoCAD colour index
};
// Cut red, sew blue, marks green, texts white (black on a light background); a fabric layout's
// roll grey.
constexpr std::array<Layer, 5> kLayers = {
    {{"CUT", 1}, {"SEW", 5}, {"MARK", 3}, {"TEXT", 7}, {"ROLL", 8}}};

DL_Attributes on(const char* layer) { return DL_Attributes(layer, 256, -1, "BYLAYER", 1.0); }

void write_polyline(DL_Dxf& dxf, DxfText& out, const std::vector<Point2>& points, bool closed,
                    const char* layer) {
    dxf.writePolyline(out, DL_PolylineData(static_cast<int>(points.size()), 0, 0, closed ? 1 : 0),
                      on(layer));
    for (const Point2 p : points) {
        dxf.writeVertex(out, DL_VertexData(p.x, p.y, 0, 0));
    }
    dxf.writePolylineEnd(out);
}

void write_tables(DL_Dxf& dxf, DxfText& out, bool roll) {
    // The roll's layer only in a drawing that has a roll.
    const size_t layers = roll ? kLayers.size() : kLayers.size() - 1;
    out.sectionTables();
    dxf.writeVPort(out);
    out.tableLinetypes(3);
    dxf.writeLinetype(out, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(out, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(out, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    out.tableEnd();
    out.tableLayers(static_cast<int>(layers) + 1);
    dxf.writeLayer(out, DL_LayerData("0", 0), DL_Attributes("", 7, 100, "CONTINUOUS", 1.0));
    for (size_t i = 0; i < layers; ++i) {
        const Layer& layer = kLayers.at(i);
        dxf.writeLayer(out, DL_LayerData(layer.name, 0),
                       DL_Attributes("", layer.colour, 100, "CONTINUOUS", 1.0));
    }
    out.tableEnd();
    out.tableStyle(1);
    dxf.writeStyle(out, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    out.tableEnd();
    dxf.writeView(out);
    dxf.writeUcs(out);
    out.tableAppid(1);
    dxf.writeAppid(out, "ACAD");
    out.tableEnd();
    dxf.writeDimStyle(out, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(out);
    out.tableEnd();
    out.sectionEnd();
    out.sectionBlocks();
    dxf.writeBlock(out, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(out, "*Model_Space");
    dxf.writeBlock(out, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(out, "*Paper_Space");
    dxf.writeBlock(out, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(out, "*Paper_Space0");
    out.sectionEnd();
}

// DejaVu Sans's capitals stand this part of the em high.
constexpr double kCapitalsPerEm = 0.73;

// Everything drawn: the cut lines hold every other line, and the texts' boxes are added.
Box drawing_extent(const Pattern& pattern) {
    Box box{0, 0, 0, 0};
    bool first = true;
    const auto add = [&](const Box& b) {
        box = first ? b
                    : Box{std::min(box.left, b.left), std::min(box.bottom, b.bottom),
                          std::max(box.right, b.right), std::max(box.top, b.top)};
        first = false;
    };
    for (const Piece& piece : pattern.pieces) {
        for (const Point2 p : piece.cut) {
            add({p.x, p.y, p.x, p.y});
        }
        for (const PatternText& t : piece.texts) {
            add(text_box(t));
        }
    }
    for (const Segment& s : pattern.roll.edges) {
        add({std::min(s.from.x, s.to.x), std::min(s.from.y, s.to.y), std::max(s.from.x, s.to.x),
             std::max(s.from.y, s.to.y)});
    }
    for (const PatternText& t : pattern.roll.texts) {
        add(text_box(t));
    }
    return box;
}

void write_text(DL_Dxf& dxf, DxfText& out, const PatternText& t) {
    // A DXF text's height is its capitals'; the other files give the em.
    dxf.writeText(out,
                  DL_TextData(t.at.x, t.at.y, 0, t.at.x, t.at.y, 0, t.height_mm * kCapitalsPerEm,
                              1.0, 0, 0, 0, t.text, "Standard", 0.0),
                  on("TEXT"));
}

void write_piece(DL_Dxf& dxf, DxfText& out, const Piece& piece) {
    write_polyline(dxf, out, piece.cut, true, "CUT");
    write_polyline(dxf, out, piece.sew, true, "SEW");
    const PieceDrawing drawing = piece_drawing(piece);
    for (const Segment& s : drawing.marks) {
        dxf.writeLine(out, DL_LineData(s.from.x, s.from.y, 0, s.to.x, s.to.y, 0), on("MARK"));
    }
    for (const auto& polyline : drawing.mark_polylines) {
        write_polyline(dxf, out, polyline, false, "MARK");
    }
    for (const PatternText& t : drawing.texts) {
        write_text(dxf, out, t);
    }
}

}  // namespace

std::string pattern_dxf(const Pattern& pattern) {
    DL_Dxf dxf;
    DxfText out;
    dxf.writeHeader(out);
    // Drawing units: millimetres.
    out.dxfString(9, "$INSUNITS");
    out.dxfInt(70, 4);
    out.dxfString(9, "$MEASUREMENT");
    out.dxfInt(70, 1);
    // The drawing's extents, so that a reader shows the whole pattern at once.
    const Box extent = drawing_extent(pattern);
    out.dxfString(9, "$EXTMIN");
    out.dxfReal(10, extent.left);
    out.dxfReal(20, extent.bottom);
    out.dxfReal(30, 0.0);
    out.dxfString(9, "$EXTMAX");
    out.dxfReal(10, extent.right);
    out.dxfReal(20, extent.top);
    out.dxfReal(30, 0.0);
    out.sectionEnd();
    write_tables(dxf, out, !pattern.roll.edges.empty());
    out.sectionEntities();
    for (const Segment& s : pattern.roll.edges) {
        dxf.writeLine(out, DL_LineData(s.from.x, s.from.y, 0, s.to.x, s.to.y, 0), on("ROLL"));
    }
    for (const PatternText& t : pattern.roll.texts) {
        write_text(dxf, out, t);
    }
    for (const Piece& piece : pattern.pieces) {
        write_piece(dxf, out, piece);
    }
    out.sectionEnd();
    dxf.writeObjects(out);
    dxf.writeObjectsEnd(out);
    out.dxfEOF();
    return out.text();
}

}  // namespace hxr4c
