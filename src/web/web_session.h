#pragma once
// The page's calculator: one Calculator on the page's platform, driven by the page's events as
// the window drives its own, with the form, the picture and what the platform collected handed
// back as plain values. Every rule runs in the calculator; this only forwards.

#include <optional>
#include <string>
#include <vector>

#include "app/calculator.h"
#include "web/print_pages.h"
#include "web/web_platform.h"

namespace hxr4c {

// The files of File > Export…, each as the batch tool writes it.
enum class WebFile {
    dimensions,
    vrml,
    glb,
    obj,
    cutting_list_csv,
    pattern_svg,
    pattern_dxf,
    profile_svg,
    profile_png,
    state
};

// The picture as numbers, seven a drawing operation: its kind (0 scale, 1 line width, 2 line) and
// its values (scale: left, top, right, bottom; width: pixels; line: x1, y1, x2, y2, colour as
// 0xRRGGBB), unused ones 0.
std::vector<double> drawing_numbers(const DisplayList& drawing);

// The profile picture for the page to draw as a file, a JSON object: its size in pixels (the
// drawing's own proportions), the drawing as numbers, the rows' captions with their colours, and
// the angle's and thickness's captions.
std::string profile_picture_json(const ProfilePicture& picture);

// The kite in 3D as the view draws it: each triangle's three corners as x, y, z and the colour of
// its finish r, g, b; each line's two ends as x, y, z; or why there is no model.
struct WebMesh {
    std::vector<float> triangles;
    std::vector<float> lines;
    std::string failure;
};

class WebSession {
public:
    // `mark` is the decimal mark of the browser's locale.
    explicit WebSession(char mark);
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    // {"context": {"English": "translation"}}; a text that is not such an object is refused.
    bool set_translations(const std::string& json_text);

    char mark() const { return calculator_.kite().mark.symbol(); }

    // Every control as the page shows it, a JSON object: the fields as shown (what is being typed
    // stays as typed), their state and colour and why a red one is red; the check boxes, labels,
    // options, the extra dart, the caption, whether undo and redo can run, why the redraw stopped.
    // The first call holds every field, box and label; each later one those changed since.
    std::string form();

    // The drawing as the window shows it, as numbers (drawing_numbers): the last redraw's, over
    // the profiles the last fit aimed at while they are shown.
    std::vector<double> picture() const;

    // A key (a character's code, or 8 for Backspace) typed into field `name` with the caret at
    // `position` and the selection reaching to `anchor`: the caret after it, or -1 when the key
    // gave no character.
    int key(const std::string& name, int key, int position, int anchor);
    // An edit the toolkit makes itself (Delete, cut), and one that did not pass the key filter
    // (paste, drop).
    // The key filter alone, for a dialog's number field holding `text`: the key that goes in
    // (a decimal mark as the machine's), or kRefused, or kStepOver.
    static constexpr int kRefused = -1;
    static constexpr int kStepOver = -2;
    int filter_key(const std::string& text, int key, int position, int anchor) const;
    bool edit(const std::string& name, const std::string& text);
    bool paste(const std::string& name, const std::string& text);
    void leave(const std::string& name);
    // A check box, an entry of bridling_Option, or the drawing ("plot").
    bool click(const std::string& name);

    // The 3D view's mesh of the kite as the last redraw left it.
    WebMesh mesh();

    // The painter of the profile picture's files (WebPlatform::set_picture_painter).
    void set_picture_painter(WebPlatform::PicturePainter painter) {
        platform_.set_picture_painter(std::move(painter));
    }

    // The canopy pattern's pages to print on `paper` ("A4", "Letter", "A3" or "sheet"); none,
    // with a message, for a kite without a pattern.
    PrintedPages printed_pattern(const std::string& paper);

    // The Bridles dialog: the counts it opens with as "C,B", and its OK.
    std::string bridle_counts() const;
    bool bridles_ok(const std::string& c_count, const std::string& b_count, bool keep_profile);
    bool size_for_surface(const std::string& square_metres);
    // Edit > Fit lengths to the profile, and what the last fit changed (also one made by the
    // Bridles dialog's OK), for the status line.
    std::string fit_lengths() { return calculator_.fit_lengths(); }
    std::string last_fit_status() const { return calculator_.last_fit_status(); }
    bool undo();
    bool redo();

    // Writes the file `name` of `kind` as a download.
    void save(WebFile kind, const std::string& name);
    // Imports the dimension file the user gave, named `name`.
    void import_file(const std::string& name, const std::string& bytes);

    // The whole state as the state file (what `hxr4c --state` writes), the recorded one (never
    // half a typing) that the page keeps, and a kept state brought back from `bytes` (false, with
    // a message, when it is refused).
    std::string state() const;
    std::string kept_state() const;
    bool restore(const std::string& name, const std::string& bytes);

    // What a kept state holds for the list of kept kites, a JSON object: A's text, whether the
    // bridling is standard and the three bridle counts; or why it cannot be reopened.
    std::string summary(const std::string& bytes) const;

    // The line ends as their text file; setting them returns why a text is refused, or "".
    std::string line_ends();
    std::string set_line_ends(const std::string& text);

    // What the platform collected since the last call.
    std::vector<std::string> take_messages() { return platform_.take_messages(); }
    int take_beeps() { return platform_.take_beeps(); }
    std::vector<WebPlatform::Download> take_downloads() { return platform_.take_downloads(); }

private:
    WebPlatform platform_;
    Calculator calculator_;
    // What form() handed out last: the form and each field's text as shown.
    struct Shown {
        Form form;
        std::vector<std::string> texts;
    };
    std::optional<Shown> shown_;
};

}  // namespace hxr4c
