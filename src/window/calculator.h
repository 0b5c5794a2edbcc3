#pragma once
// The calculator behind the main window, without any toolkit: it owns the kite and the last
// solver results, and maps each event of each control to the operation it runs. The Qt window and
// the batch tool forward their events here and show the form state it leaves.

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "profile/display_list.h"
#include "profile/profile_results.h"
#include "wing_model/key_filter.h"
#include "wing_model/kite.h"

namespace hxr4c {

class Calculator final : private KiteEvents {
public:
    // `mark` is the decimal mark of the machine's number formatting; `program_folder` holds the
    // help page.
    Calculator(Platform& platform, DecimalMark mark, std::string program_folder);
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    // Start-up, then the first redraw that the window's first paint runs.
    void start();

    const Kite& kite() const { return kite_; }
    Kite& kite() { return kite_; }
    const ProfileResults& results() const { return results_; }
    // The picture as the last redraw left it.
    const DisplayList& picture() const { return picture_; }

    // Control events as the toolkit delivers them ---------------------------------------------

    // The user's edit of a field's text (a typed key, backspace, delete): the field's change
    // handling runs when the text changed. A disabled or hidden field cannot be edited: returns
    // false.
    bool edit(FieldId id, const std::string& text);

    // An edit whose text did not pass the key filter (a paste, a drop, the field's context menu),
    // giving the field `text`. Anything but a number the user could have typed is handled as an
    // emptied field, which the field's commit refills.
    bool paste(FieldId id, const std::string& text);

    // A key typed into a field at `caret`: what the field does with it. A key refused by the key
    // filter has beeped once; a field that takes no input refuses every key without a beep.
    KeyOutcome key_press(FieldId id, int key, Caret caret);

    // The focus leaves a field: its validate event, then its lost-focus event.
    void leave(FieldId id);

    // A click on a check box: toggles it and runs its click handling. A disabled or hidden box
    // cannot be clicked: returns false.
    bool click(CheckId id);

    // A click on an entry of bridling_Option: selects it and runs the mode switch.
    bool click_option(int entry);

    // OK of the bridle count dialog with the texts of its two lists; false when a text is not
    // one of its list's items (nothing is applied then).
    bool bridle_counts_ok(std::string_view c_bridles, std::string_view b_bridles);

    // Menu commands that are the kite's own.
    void Copy_Click();
    void menu_help();

    // File menu `export` and `import` of the dimension file. A cancelled dialog changes nothing
    // and says nothing; a file that cannot be written or read is named in a message.
    void export_Click();
    void import_Click();

    // Reads the dimension file `file` as if it had been chosen in the import dialog: the same
    // messages, and its name in the caption. The window imports a file named on its command line
    // this way.
    void import_file(const ChosenFile& file);

    // File menu `VRML_export`: the 3D model of the kite as the last redraw left it, written to the
    // chosen file and opened in the desktop's viewer for VRML worlds.
    void VRML_export_Click();

    // Writes the world to `path` without a dialog or a viewer. A kite without a 3D model or a file
    // that cannot be written gets a message, and nothing is written: returns false.
    bool save_vrml_world(const std::string& path);

    // The recompute and redraw: a click on the drawing surface, every repaint of the whole window
    // by the window system (shown, restored, exposed again, resized), and every rule that
    // redraws. A call while a run is active is left out: the active run reads the same values
    // later and its results stand.
    void plot_Click() override;

    // Whether a field takes the user's input and which fields filter their keys.
    static bool is_editable(FieldId id);

    // Everything a command can change, taken at one moment and put back later: a fuzzer or a
    // benchmark gets the started kite back this way without paying the start-up again.
    struct Saved {
        Kite kite;
        ProfileResults results;
        DisplayList picture;
    };
    Saved save() const { return {kite_, results_, picture_}; }
    void restore(const Saved& saved);

private:
    void field_changed(FieldId id) override;
    void check_clicked(CheckId id) override;

    void validate(FieldId id);
    void lost_focus(FieldId id);
    void commit_on_leaving(FieldId id);

    Platform& platform_;
    Kite kite_;
    ProfileResults results_;
    DisplayList picture_;
    std::string program_folder_;
    bool plotting_ = false;
};

}  // namespace hxr4c
