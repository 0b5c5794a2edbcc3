#include "cli/state_json.h"

#include <cstdio>

namespace hxr4c {

namespace {

nlohmann::json color_json(const std::optional<Rgb>& color) {
    if (!color) {
        return nullptr;
    }
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color->r, color->g, color->b);
    return text;
}

}  // namespace

nlohmann::json form_state_json(const Form& form) {
    nlohmann::json state;
    state["caption"] = form.caption;
    auto& fields = state["fields"] = nlohmann::json::object();
    for (const FieldId id : Form::all_fields()) {
        const TextField& f = form.field(id);
        fields[control_name(id)] = {{"text", f.text},
                                    {"enabled", f.enabled},
                                    {"visible", f.visible},
                                    {"color", color_json(f.color)}};
    }
    auto& checks = state["checks"] = nlohmann::json::object();
    for (const CheckId id : Form::all_checks()) {
        const CheckBox& c = form.check(id);
        checks[control_name(id)] = {
            {"value", c.value}, {"enabled", c.enabled}, {"visible", c.visible}};
    }
    state["options"] = {{"bridling_Option[0]", form.bridling_Option[0]},
                        {"bridling_Option[1]", form.bridling_Option[1]}};
    auto& labels = state["labels"] = nlohmann::json::object();
    for (const LabelId id : Form::all_labels()) {
        const Label& l = form.label(id);
        labels[control_name(id)] = {
            {"caption", l.caption}, {"visible", l.visible}, {"color", color_json(l.color)}};
    }
    state["pictures"] = {{"extra_dart", {{"visible", form.extra_dart.visible}}}};
    return state;
}

}  // namespace hxr4c
