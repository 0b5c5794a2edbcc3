#include "web/print_pages.h"

#include <array>
#include <cstdio>

#include "pattern/printed_pages.h"

namespace hxr4c {

namespace {

std::string mm(double x) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.3f", x);
    return text.data();
}

std::string colour_text(Rgb colour) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return text.data();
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

// The pages as SVG documents in millimetres, one a page.
class SvgPages final : public PageSurface {
public:
    SvgPages(double width, double height) : width_(width), height_(height) {}

    void pen(Rgb colour, double width_mm, Stroke stroke) override {
        pen_ = "fill=\"none\" stroke=\"" + colour_text(colour) + "\" stroke-width=\"" +
               mm(width_mm) + "\"";
        if (stroke == Stroke::dash) {
            pen_ += " stroke-dasharray=\"" + mm(4 * width_mm) + " " + mm(2 * width_mm) + "\"";
        } else if (stroke == Stroke::dot) {
            pen_ += " stroke-dasharray=\"" + mm(width_mm) + " " + mm(2 * width_mm) + "\"";
        }
    }
    void line(double x1, double y1, double x2, double y2) override {
        body_ += "<line x1=\"" + mm(x1) + "\" y1=\"" + mm(y1) + "\" x2=\"" + mm(x2) + "\" y2=\"" +
                 mm(y2) + "\" " + pen_ + "/>\n";
    }
    void rect(double x, double y, double w, double h) override {
        body_ += "<rect x=\"" + mm(x) + "\" y=\"" + mm(y) + "\" width=\"" + mm(w) + "\" height=\"" +
                 mm(h) + "\" " + pen_ + "/>\n";
    }
    void fill(double x, double y, double w, double h, Rgb colour) override {
        body_ += "<rect x=\"" + mm(x) + "\" y=\"" + mm(y) + "\" width=\"" + mm(w) + "\" height=\"" +
                 mm(h) + "\" fill=\"" + colour_text(colour) + "\"/>\n";
    }
    void polyline(const std::vector<PagePoint>& points, bool closed) override {
        std::string list;
        for (const PagePoint p : points) {
            list += (list.empty() ? "" : " ") + mm(p.x) + "," + mm(p.y);
        }
        body_ += std::string(closed ? "<polygon" : "<polyline") + " points=\"" + list + "\" " +
                 pen_ + "/>\n";
    }
    void text(double x, double y, double height_mm, const std::string& words, bool bold) override {
        body_ += "<text x=\"" + mm(x) + "\" y=\"" + mm(y) + "\" font-size=\"" + mm(height_mm) +
                 "\"" + (bold ? " font-weight=\"bold\"" : "") + ">" + escaped(words) + "</text>\n";
    }
    void text_upward(double x, double y, double height_mm, const std::string& words) override {
        body_ += "<text transform=\"translate(" + mm(x) + " " + mm(y) +
                 ") rotate(-90)\" font-size=\"" + mm(height_mm) + "\">" + escaped(words) +
                 "</text>\n";
    }
    void clip(double x, double y, double w, double h) override {
        body_ += "<clipPath id=\"window\"><rect x=\"" + mm(x) + "\" y=\"" + mm(y) + "\" width=\"" +
                 mm(w) + "\" height=\"" + mm(h) +
                 "\"/></clipPath>\n<g clip-path=\"url(#window)\">\n";
    }
    void end_clip() override { body_ += "</g>\n"; }
    void next_page() override {
        pages_.push_back(svg());
        body_.clear();
    }

    std::vector<std::string> pages() {
        next_page();
        return std::move(pages_);
    }

private:
    std::string svg() const {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + mm(width_) +
               "mm\" height=\"" + mm(height_) + "mm\" viewBox=\"0 0 " + mm(width_) + " " +
               mm(height_) + "\" font-family=\"DejaVu Sans, sans-serif\" fill=\"#000000\">\n" +
               body_ + "</svg>\n";
    }

    double width_;
    double height_;
    std::string pen_;
    std::string body_;
    std::vector<std::string> pages_;
};

}  // namespace

PrintedPages pattern_pages(const Pattern& pattern, Paper paper, const Translate& translate) {
    const Tiling tiling = tile(pattern, paper);
    SvgPages pages(tiling.paper.width_mm, tiling.paper.height_mm);
    print_pattern(pages, pattern, tiling, paper, translate);
    return {tiling.paper.width_mm, tiling.paper.height_mm, pages.pages()};
}

}  // namespace hxr4c
