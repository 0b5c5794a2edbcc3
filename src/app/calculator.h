#pragma once
// The calculator behind the main window, without any toolkit: it owns the kite and the last
// solver results, and maps each event of each control to the operation it runs. The Qt window and
// the batch tool forward their events here and show the form state it leaves.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/calculator_state.h"
#include "app/edit_history.h"
#include "app/profile_targets.h"
#include "dimension_file/snapshot.h"
#include "platform/platform.h"
#include "profile/display_list.h"
#include "profile/draw_profiles.h"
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
    // The picture as the window shows it: the last redraw's, over the profiles the last fit aimed
    // at while they are shown.
    void draw(PlotSurface& surface) const {
        replay_with_targets(picture_, kite_.form, fit_shown_, surface);
    }

    // Control events as the toolkit delivers them ---------------------------------------------

    // The user's edit of a field's text (a typed key, backspace, delete): the field's change
    // handling runs when the text changed. A disabled or hidden field cannot be edited: returns
    // false.
    bool edit(FieldId id, const std::string& text);

    // A field's text as the window shows it. The field being typed into shows exactly what was
    // typed, while the kite already works with what its change handling made of it (170 as
    // 170.00, an emptied bridle refilled from its reference): the text is never rewritten under
    // the caret, and the field shows the kite's text once it is left.
    const std::string& shown_text(FieldId id) const;

    // An edit whose text did not pass the key filter (a paste, a drop, the field's context menu),
    // giving the field `text`. Anything but a number the user could have typed is handled as an
    // emptied field, which the field's commit refills.
    bool paste(FieldId id, const std::string& text);

    // A key typed into a field at `caret`, in its shown text: what the field does with it. A key
    // refused by the key filter has beeped once; a field that takes no input refuses every key
    // without a beep. A typed decimal mark of either kind comes back as the machine's in `key`.
    KeyOutcome key_press(FieldId id, int& key, Caret caret);

    // The focus leaves a field: its validate event, then its lost-focus event.
    void leave(FieldId id);

    // A click on a check box: toggles it and runs its click handling. A disabled or hidden box
    // cannot be clicked: returns false.
    bool click(CheckId id);

    // A click on an entry of bridling_Option: selects it and runs the mode switch.
    bool click_option(int entry);

    // OK of the bridle count dialog with the texts of its two lists, ending with a redraw; false
    // when a text is not one of its list's items (nothing is applied then). With `keep_profile`
    // the rows whose count or spacing OK changed are fitted to their profiles in the same step.
    bool bridle_counts_ok(std::string_view c_bridles, std::string_view b_bridles,
                          bool keep_profile = false);

    // Edit > Fit lengths to the profile: new lengths for the bridles of `rows` (B, C) that give
    // each the profile of its last redraw without a red bridle, at the kite's size now. With no
    // rows, every row whose count or spacing changed since that redraw, or that has a red bridle.
    // One step Undo takes back. Returns what it changed for the status line ("C1–C8 fitted,
    // largest change 2.31 cm"); empty when it changed nothing, a message having said why.
    std::string fit_lengths(const std::vector<Row>& rows = {});
    // What the last fit changed, as fit_lengths returns it; empty when the last command that could
    // fit (fit_lengths, bridle_counts_ok with `keep_profile`) fitted nothing.
    const std::string& last_fit_status() const { return last_fit_status_; }

    // The profiles the last fit aimed at, drawn under the new ones until the next change of the
    // kite's lengths or profiles (showing or hiding a row keeps them).
    const std::vector<TargetLine>& fit_targets_shown() const { return fit_shown_; }
    // The largest distance of a fitted row's points from its target in the last fit, cm.
    double last_fit_gap() const { return last_fit_gap_; }
    const ProfileTargets& profile_targets() const { return targets_; }

    // The commands that change the kite. Every other menu command is a free function over the
    // calculator and the platform in app/commands.

    // File menu `export` and `import` of the dimension file. A cancelled dialog changes nothing
    // and says nothing; a file that cannot be written or read is named in a message.
    void export_Click();
    void import_Click();

    // Writes and reads the dimension file `file` as if it had been chosen in the dialog: the same
    // messages, and its name in the caption. The window imports a file named on its command line
    // this way, and the batch tool every file it is given.
    void export_file(const ChosenFile& file);
    // True when the file was read to its end; one the import stopped in has said why.
    bool import_file(const ChosenFile& file);

    // Whether the kite would write another dimension file than the one its caption names, the
    // one it was last read from or written to: the window marks its title then. False while the
    // caption names no file; true for a file this calculator did not read or write itself (a
    // kept kite brought back).
    bool changed_since_file() const;

    // Options > Size for a surface: sets A to the master size whose canopy has `surface_m2`
    // square metres (a text in the machine's notation) and commits it as a typed A is committed:
    // the text written, then the field left. A text that gives no size, or an A the user cannot
    // type into (cascade bridling), gets a message and changes nothing: returns false.
    bool size_for_surface(const std::string& surface_m2);

    // The recompute and redraw: a click on the drawing surface, every repaint of the whole window
    // by the window system (shown, restored, exposed again, resized), and every rule that
    // redraws. A call while a run is active is left out: the active run reads the same values
    // later and its results stand.
    void plot_Click() override;

    // Whether a field takes the user's input and which fields filter their keys.
    static bool is_editable(FieldId id);

    // Edit > Undo and Edit > Redo, back to the start-up kite. A field typed into and not yet left
    // is left first, as before every menu command, and its change is then the step undone; a
    // change made while a field is being typed in (a box toggled by a screen reader) is part of
    // the step that leaving the field records. False when there is nothing to undo or redo.
    bool undo();
    bool redo();
    bool can_undo() const;
    bool can_redo() const;

    // Everything the user's changes reach, and taking such a state over as a new start with
    // nothing to undo: how a copy of the kite is solved beside the window's own.
    CalculatorState state() const;
    void take_over(const CalculatorState& state);

    // A kept state brought back (File > Reopen last kite, hxr4c --restore): the kite shows it
    // exactly, as one step that Undo takes back. The help file stays this program's own. A field
    // the state was being typed into is typed into again, its text as it was and not yet left.
    void bring_back(const CalculatorState& state);

    // Reads the state file `path` and brings its kite back. A file that cannot be read or is
    // refused is named in a message with the reason, and the kite is left as it was: false.
    bool restore_file(const std::string& path);

    // The kite as it was when it was started, opened, imported, taken over or last exported: "the
    // kite before my changes" a comparison is made with. Undo does not move it.
    const CalculatorState& before_changes() const { return before_changes_; }

    // The state of the step the history is on: what is kept of the kite, never half a typing.
    const CalculatorState& recorded_state() const { return history_.current(); }
    // The field typed into and not yet left, with its text as typed; nothing between fields.
    const std::optional<TypedText>& typing() const { return typing_; }

    // Whether the last redraw ran to its end, rather than being stopped by a failure; a stopped
    // one leaves cascade lengths unsolved.
    bool run_complete() const { return run_complete_; }
    // When the last redraw stopped, which length could not be reached, in a builder's words;
    // empty after a complete one.
    std::string stop_reason() const;

    // The lengths the builder measured on the built kite and typed in the measured lines window,
    // by line name. They belong to the built kite, not to a step of the kite's history: undo
    // leaves them.
    const std::map<std::string, double>& measured_lengths() const { return measured_lengths_; }
    void keep_measured_lengths(std::map<std::string, double> lengths) {
        measured_lengths_ = std::move(lengths);
    }

    // The program's own folder, where its help page lies.
    const std::string& program_folder() const { return program_folder_; }

private:
    void field_changed(FieldId id) override;
    void check_clicked(CheckId id) override;

    void validate(FieldId id);
    void lost_focus(FieldId id);
    void commit_on_leaving(FieldId id);

    LiveState live() const;
    void restore(const CalculatorState& state);
    // The one place a user's change becomes a step of the history: every entry point of a change
    // (leaving a field, a click, the counts dialog's OK, an import) ends here. While a field is
    // typed into and not yet left, nothing is recorded until it is left.
    void record_step();
    // Puts the live state in place of the current step (a redraw, a caption), under the same rule.
    void amend_step();
    // Whether a field has been typed into and not yet left. One the user can no longer be in
    // (hidden or disabled since) is left first.
    bool still_typing();
    void leave_pending_field();
    void leave_other_field(FieldId id);
    // The fit of `rows` against their targets; see fit_lengths.
    std::string fit_rows(const std::vector<Row>& rows);

    Platform& platform_;
    Kite kite_;
    ProfileResults results_;
    DisplayList picture_;
    std::string program_folder_;
    // What the dimension file last read or written held, under the caption that names it.
    struct FileKite {
        std::string caption;
        DimensionSnapshot kite;
    };
    std::optional<FileKite> file_kite_;
    // Keeps the kite as it stands as the file's.
    void keep_file_kite();
    // The field typed into and not yet left, with its text as typed.
    std::optional<TypedText> typing_;
    bool plotting_ = false;
    bool run_complete_ = true;
    std::map<std::string, double> measured_lengths_;
    EditHistory history_;
    CalculatorState before_changes_;
    ProfileTargets targets_;
    std::vector<TargetLine> fit_shown_;
    double last_fit_gap_ = 0;
    std::string last_fit_status_;
};

}  // namespace hxr4c
