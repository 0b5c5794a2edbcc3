#include "support/random_user.h"

#include "app/bridle_counts.h"
#include "app/typing.h"
#include "support/fixtures.h"
#include "wing_model/number_text.h"

namespace hxr4c::test {

std::size_t SeededChoices::pick(std::size_t n) { return engine_() % n; }

RandomUser::RandomUser(Calculator& calc, Choices& choices, Wildness wildness)
    : calc_(calc), choices_(choices), wildness_(wildness), fields_(editable_fields()) {}

FieldId RandomUser::field() { return fields_[pick(fields_.size())]; }

std::string RandomUser::step() {
    if (wildness_ == Wildness::gentle) {
        return trim();
    }
    const bool wild = wildness_ == Wildness::wild;
    // A tame user types more than it pastes; a wild one pastes more, and leaves fields at random.
    switch (pick(8)) {
        case 0: return type();
        case 1: return wild ? paste() : type();
        case 2: return paste();
        case 3: {
            if (!wild) {
                return type();
            }
            const FieldId id = field();
            calc_.leave(id);
            return "leave " + control_name(id);
        }
        case 4: {
            const CheckId id = Form::all_checks()[pick(Form::all_checks().size())];
            calc_.click(id);
            return "click " + control_name(id);
        }
        case 5: {
            const int entry = static_cast<int>(pick(2));
            calc_.click_option(entry);
            return "option " + std::to_string(entry);
        }
        case 6: return counts();
        default: calc_.plot_Click(); return "plot";
    }
}

std::string RandomUser::type() {
    std::string keys;
    if (wildness_ == Wildness::wild && pick(4) == 0) {
        // One key of any code at any caret, the field not left: only the filter's answer and its
        // beep reach the calculator.
        const FieldId id = field();
        const std::size_t length = calc_.kite().form.field(id).text.size();
        const Caret caret{pick(length + 2), pick(length + 2)};
        int key = static_cast<int>(pick(300)) - 4;
        calc_.key_press(id, key, caret);
        return "key in " + control_name(id);
    }
    if (wildness_ == Wildness::wild) {
        static constexpr char kKeys[] = "0123456789.,-a\b\r ";
        for (std::size_t n = pick(7); n > 0; --n) {
            keys += kKeys[pick(sizeof kKeys - 1)];
        }
    } else {
        keys = std::to_string(10 + pick(300));
        if (pick(2) == 0) {
            keys += mark() + std::to_string(pick(10));
        }
    }
    const FieldId id = field();
    type_keys(calc_, id, keys);
    return "type " + control_name(id);
}

// Text given to a field past the key filter (a paste or a drop), or as the filter would have let
// it through (an edit), then the field left.
std::string RandomUser::paste() {
    const FieldId id = field();
    if (wildness_ != Wildness::wild) {
        if (calc_.paste(id, std::to_string(pick(400)))) {
            calc_.leave(id);
        }
        return "paste " + control_name(id);
    }
    const std::string text = wild_text();
    const bool as_edit = pick(2) == 0;
    if (as_edit ? calc_.edit(id, text) : calc_.paste(id, text)) {
        calc_.leave(id);
    }
    return (as_edit ? "edit " : "paste ") + control_name(id);
}

std::string RandomUser::wild_text() {
    std::string text;
    switch (pick(5)) {
        case 0:  // any bytes
            for (std::size_t n = pick(12); n > 0; --n) {
                text += static_cast<char>(pick(256));
            }
            return text;
        case 1: return std::string(1 + pick(400), '9');
        case 2: return std::to_string(pick(400)) + mark() + std::to_string(pick(100));
        case 3:  // a number as a builder pastes it, perhaps negative, perhaps with decimals
            text = (pick(16) == 0 ? "-" : "") + std::to_string(pick(100001));
            if (pick(2) == 0) {
                text += mark() + std::to_string(pick(1000));
            }
            return text;
        default: return std::to_string(static_cast<int>(pick(300)) - 20);
    }
}

// OK of the Bridles dialog. A wild user also gives counts outside its lists, which it refuses.
std::string RandomUser::counts() {
    std::string c;
    std::string b;
    if (wildness_ == Wildness::wild) {
        c = std::to_string(4 + pick(6));  // 4..9
        b = std::to_string(3 + pick(5));  // 3..7
    } else {
        c = std::string(kCBridlesItems[pick(kCBridlesItems.size())]);
        b = std::string(kBBridlesItems[pick(kBBridlesItems.size())]);
    }
    calc_.bridle_counts_ok(c, b);
    return "bridles C=" + c + " B=" + b;
}

// One edit a builder might make, followed by a redraw: resizing the kite (A), a spacing, a bridle
// length, a brake box or the mode.
std::string RandomUser::trim() {
    Kite& kite = calc_.kite();
    const auto scaled = [&](FieldId id, double spread) -> std::string {
        const auto now = kite.try_number(id);
        if (!now) {
            return {};
        }
        // A factor in [1 - spread, 1 + spread].
        const double factor = 1 - spread + 2 * spread * static_cast<double>(pick(1001)) / 1000;
        const std::string text = format_length(*now * factor, mark());
        if (!calc_.edit(id, text)) {
            return {};
        }
        calc_.leave(id);
        return control_name(id) + "=" + text;
    };
    std::string done;
    const Row row = kRows[pick(3)];
    const int bridle = static_cast<int>(pick(static_cast<std::size_t>(kite.model.bridles(row))));
    switch (pick(6)) {
        case 0: done = scaled({FieldName::A}, 0.15); break;
        case 1: done = scaled({FieldName::B_B}, 0.2); break;
        case 2: done = scaled({FieldName::C_C}, 0.2); break;
        case 3: done = scaled({length_field(row), bridle}, 0.03); break;
        case 4: {
            const CheckId box{brake_check(row), bridle};
            if (calc_.click(box)) {
                done = "click " + control_name(box);
            }
            break;
        }
        default: {
            const bool to_cascade = kite.form.standard_bridling();
            calc_.click_option(to_cascade ? 1 : 0);
            done = to_cascade ? "cascade" : "standard";
        }
    }
    if (!done.empty()) {
        calc_.plot_Click();
    }
    return done;
}

}  // namespace hxr4c::test
