#pragma once
// The main window's controls held without any toolkit: what each shows and whether it can be
// reached. The kite's working values are the texts of the fields; the Qt window and the batch tool
// are views of this state.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wing_model/controls.h"

namespace hxr4c {

// The two entries of the option pair `bridling_Option`.
inline constexpr int kStandardBridling = 0;
inline constexpr int kCascadeBridling = 1;

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};

struct TextField {
    std::string text;
    bool enabled = true;
    bool visible = true;
    std::optional<Rgb> color;  // unset: the toolkit's default text colour
    friend bool operator==(const TextField&, const TextField&) = default;
};

struct CheckBox {
    int value = 0;  // 0 cleared, 1 checked
    bool enabled = true;
    bool visible = true;
    friend bool operator==(const CheckBox&, const CheckBox&) = default;
};

struct Label {
    std::string caption;
    bool visible = true;
    std::optional<Rgb> color;
    friend bool operator==(const Label&, const Label&) = default;
};

struct Picture {
    bool visible = true;
    friend bool operator==(const Picture&, const Picture&) = default;
};

class Form {
public:
    Form();

    TextField& field(FieldId id);
    const TextField& field(FieldId id) const;
    CheckBox& check(CheckId id);
    const CheckBox& check(CheckId id) const;
    Label& label(LabelId id);
    const Label& label(LabelId id) const;

    // `bridling_Option`: entry kStandardBridling and entry kCascadeBridling.
    std::array<bool, 2> bridling_Option{true, false};
    Picture extra_dart;
    std::string caption;

    bool standard_bridling() const { return bridling_Option[kStandardBridling]; }

    // Every control in a fixed order, for views that copy the whole state.
    static const std::vector<FieldId>& all_fields();
    static const std::vector<CheckId>& all_checks();
    static const std::vector<LabelId>& all_labels();

    // The same state of every control.
    friend bool operator==(const Form&, const Form&) = default;

private:
    std::vector<TextField> fields_;
    std::vector<CheckBox> checks_;
    std::vector<Label> labels_;
};

}  // namespace hxr4c
