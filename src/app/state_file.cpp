#include "app/state_file.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>

namespace hxr4c {

namespace {

using nlohmann::json;

constexpr const char* kFormat = "hxr4c state";

// The kite's single numbers and arrays, each under its own name: one table for the writer and the
// reader.
struct ModelNumber {
    const char* name;
    double WingModel::*member;
};

constexpr std::array<ModelNumber, 20> kModelNumbers{{
    {"A_ref", &WingModel::A_ref},         {"B_ref", &WingModel::B_ref},
    {"C_ref", &WingModel::C_ref},         {"D_ref", &WingModel::D_ref},
    {"E_ref", &WingModel::E_ref},         {"F_ref", &WingModel::F_ref},
    {"G_ref", &WingModel::G_ref},         {"H_ref", &WingModel::H_ref},
    {"I_ref", &WingModel::I_ref},         {"K_ref", &WingModel::K_ref},
    {"L_ref", &WingModel::L_ref},         {"M_ref", &WingModel::M_ref},
    {"N_ref", &WingModel::N_ref},         {"T_ref", &WingModel::T_ref},
    {"A_pri_ref", &WingModel::A_pri_ref}, {"B_pri_ref", &WingModel::B_pri_ref},
    {"C_pri_ref", &WingModel::C_pri_ref}, {"A_A_ref", &WingModel::A_A_ref},
    {"B_B_ref", &WingModel::B_B_ref},     {"C_C_ref", &WingModel::C_C_ref},
}};

template <auto Member>
std::span<double> model_array(WingModel& model) {
    return model.*Member;
}

struct ModelArray {
    const char* name;
    std::span<double> (*of)(WingModel&);
};

constexpr std::array<ModelArray, 6> kModelArrays{{
    {"A_length_ref", model_array<&WingModel::A_length_ref>},
    {"B_length_ref", model_array<&WingModel::B_length_ref>},
    {"C_length_ref", model_array<&WingModel::C_length_ref>},
    {"A_length_std", model_array<&WingModel::A_length_std>},
    {"B_length_std", model_array<&WingModel::B_length_std>},
    {"C_length_std", model_array<&WingModel::C_length_std>},
}};

// ---- writing ------------------------------------------------------------------------------------

// A number that is not finite has no JSON form: it is written as null and read back the same.
json number_json(double x) { return std::isfinite(x) ? json(x) : json(nullptr); }

template <typename T>
json numbers_json(std::span<const T> values) {
    json list = json::array();
    for (const T value : values) {
        if constexpr (std::is_floating_point_v<T>) {
            list.push_back(number_json(static_cast<double>(value)));
        } else {
            list.push_back(value);
        }
    }
    return list;
}

json color_json(const std::optional<Rgb>& color) {
    if (!color) {
        return nullptr;
    }
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", color->r, color->g, color->b);
    return text.data();
}

void form_json(json& state, const Form& form) {
    state["caption"] = form.caption;
    auto& fields = state["fields"] = json::object();
    for (const FieldId id : Form::all_fields()) {
        const TextField& f = form.field(id);
        fields[control_name(id)] = {{"text", f.text},
                                    {"enabled", f.enabled},
                                    {"visible", f.visible},
                                    {"color", color_json(f.color)}};
    }
    auto& checks = state["checks"] = json::object();
    for (const CheckId id : Form::all_checks()) {
        const CheckBox& c = form.check(id);
        checks[control_name(id)] = {
            {"value", c.value}, {"enabled", c.enabled}, {"visible", c.visible}};
    }
    state["options"] = {{"bridling_Option[0]", form.bridling_Option[0]},
                        {"bridling_Option[1]", form.bridling_Option[1]}};
    auto& labels = state["labels"] = json::object();
    for (const LabelId id : Form::all_labels()) {
        const Label& l = form.label(id);
        labels[control_name(id)] = {
            {"caption", l.caption}, {"visible", l.visible}, {"color", color_json(l.color)}};
    }
    state["pictures"] = {{"extra_dart", {{"visible", form.extra_dart.visible}}}};
}

json model_json(WingModel model) {
    json out = {{"A_bridles", model.A_bridles},
                {"B_bridles", model.B_bridles},
                {"C_bridles", model.C_bridles}};
    for (const ModelNumber& number : kModelNumbers) {
        out[number.name] = number_json(model.*number.member);
    }
    for (const ModelArray& array : kModelArrays) {
        out[array.name] = numbers_json<double>(array.of(model));
    }
    return out;
}

json row_json(const ConstRowView& row) {
    return {{"profile_x", numbers_json<float>(row.profile_x)},
            {"profile_y", numbers_json<float>(row.profile_y)},
            {"brake_flag", numbers_json<std::int16_t>(row.brake_flag)},
            {"junction_x", numbers_json<float>(row.junction_x)},
            {"junction_y", numbers_json<float>(row.junction_y)},
            {"junction_paired", numbers_json<std::int16_t>(row.junction_paired)},
            {"junctions", row.junctions},
            {"upper_length", numbers_json<double>(row.upper_length)}};
}

json results_json(const ProfileResults& results) {
    json out = {{"brake_anchor_x", number_json(results.brake_anchor_x)},
                {"brake_anchor_y", number_json(results.brake_anchor_y)}};
    for (const Row row : kRows) {
        out[std::string(1, row_letter(row))] = row_json(results.row(row));
    }
    return out;
}

// Each operation as one short array: ["scale", left, top, right, bottom], ["width", pixels],
// ["line", x1, y1, x2, y2, "#rrggbb"].
json picture_json(const DisplayList& picture) {
    json ops = json::array();
    for (const DrawOp& op : picture.ops()) {
        if (const auto* scale = std::get_if<ScaleOp>(&op)) {
            ops.push_back({"scale", number_json(scale->left), number_json(scale->top),
                           number_json(scale->right), number_json(scale->bottom)});
        } else if (const auto* width = std::get_if<LineWidthOp>(&op)) {
            ops.push_back({"width", width->pixels});
        } else if (const auto* line = std::get_if<LineOp>(&op)) {
            ops.push_back({"line", number_json(line->x1), number_json(line->y1),
                           number_json(line->x2), number_json(line->y2), color_json(line->color)});
        }
    }
    return ops;
}

// FNV-1a over the document without its checksum, in its compact form: a file changed by hand
// after it was written no longer matches.
std::string checksum(const json& document) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : document.dump(-1, ' ', false, json::error_handler_t::replace)) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    std::array<char, 17> text{};
    std::snprintf(text.data(), text.size(), "%016llx", static_cast<unsigned long long>(hash));
    return text.data();
}

// ---- reading ------------------------------------------------------------------------------------

// Why a document is refused; caught at the reader's top.
struct Refused {
    std::string reason;
};

[[noreturn]] void refuse(std::string reason) { throw Refused{std::move(reason)}; }

const json& member(const json& object, const std::string& key, const std::string& where) {
    if (!object.is_object()) {
        refuse(where + " is not an object");
    }
    const auto found = object.find(key);
    if (found == object.end()) {
        refuse(where + " has no \"" + key + "\"");
    }
    return *found;
}

std::string read_text(const json& value, const std::string& where) {
    if (!value.is_string()) {
        refuse(where + " is not a text");
    }
    return value.get<std::string>();
}

bool read_bool(const json& value, const std::string& where) {
    if (!value.is_boolean()) {
        refuse(where + " is not true or false");
    }
    return value.get<bool>();
}

double read_number(const json& value, const std::string& where) {
    if (value.is_null()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (!value.is_number()) {
        refuse(where + " is not a number");
    }
    return value.get<double>();
}

int read_int(const json& value, const std::string& where, int low, int high) {
    if (!value.is_number_integer() || value.get<std::int64_t>() < low ||
        value.get<std::int64_t>() > high) {
        refuse(where + " is not a whole number from " + std::to_string(low) + " to " +
               std::to_string(high));
    }
    return static_cast<int>(value.get<std::int64_t>());
}

const json& read_list(const json& value, const std::string& where, std::size_t size) {
    if (!value.is_array() || value.size() != size) {
        refuse(where + " is not a list of " + std::to_string(size));
    }
    return value;
}

template <typename T>
void read_numbers(const json& object, const char* key, const std::string& where,
                  std::span<T> into) {
    const std::string here = where + "." + key;
    const json& list = read_list(member(object, key, where), here, into.size());
    for (std::size_t i = 0; i < into.size(); ++i) {
        const std::string at = here + "[" + std::to_string(i) + "]";
        if constexpr (std::is_floating_point_v<T>) {
            into[i] = static_cast<T>(read_number(list[i], at));
        } else {
            into[i] = static_cast<T>(read_int(list[i], at, std::numeric_limits<T>::min(),
                                              std::numeric_limits<T>::max()));
        }
    }
}

std::optional<Rgb> read_color(const json& value, const std::string& where) {
    if (value.is_null()) {
        return std::nullopt;
    }
    const std::string text = value.is_string() ? value.get<std::string>() : std::string();
    unsigned r = 0;
    unsigned g = 0;
    unsigned b = 0;
    int used = 0;
    if (text.size() != 7 || std::sscanf(text.c_str(), "#%2x%2x%2x%n", &r, &g, &b, &used) != 3 ||
        used != 7) {
        refuse(where + " is not a colour #rrggbb or null");
    }
    return Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
               static_cast<std::uint8_t>(b)};
}

Form read_form(const json& doc) {
    Form form;
    form.caption = read_text(member(doc, "caption", "the state"), "the caption");
    const json& fields = member(doc, "fields", "the state");
    for (const FieldId id : Form::all_fields()) {
        const std::string name = control_name(id);
        const json& f = member(fields, name, "the fields");
        TextField& field = form.field(id);
        field.text = read_text(member(f, "text", name), name + ".text");
        field.enabled = read_bool(member(f, "enabled", name), name + ".enabled");
        field.visible = read_bool(member(f, "visible", name), name + ".visible");
        field.color = read_color(member(f, "color", name), name + ".color");
    }
    const json& checks = member(doc, "checks", "the state");
    for (const CheckId id : Form::all_checks()) {
        const std::string name = control_name(id);
        const json& c = member(checks, name, "the check boxes");
        CheckBox& box = form.check(id);
        box.value = read_int(member(c, "value", name), name + ".value", 0, 1);
        box.enabled = read_bool(member(c, "enabled", name), name + ".enabled");
        box.visible = read_bool(member(c, "visible", name), name + ".visible");
    }
    const json& options = member(doc, "options", "the state");
    for (std::size_t entry = 0; entry < form.bridling_Option.size(); ++entry) {
        const std::string name = "bridling_Option[" + std::to_string(entry) + "]";
        form.bridling_Option.at(entry) = read_bool(member(options, name, "the options"), name);
    }
    if (form.bridling_Option[0] == form.bridling_Option[1]) {
        refuse("the options choose not exactly one bridling");
    }
    const json& labels = member(doc, "labels", "the state");
    for (const LabelId id : Form::all_labels()) {
        const std::string name = control_name(id);
        const json& l = member(labels, name, "the labels");
        Label& label = form.label(id);
        label.caption = read_text(member(l, "caption", name), name + ".caption");
        label.visible = read_bool(member(l, "visible", name), name + ".visible");
        label.color = read_color(member(l, "color", name), name + ".color");
    }
    const json& dart = member(member(doc, "pictures", "the state"), "extra_dart", "the pictures");
    form.extra_dart.visible =
        read_bool(member(dart, "visible", "extra_dart"), "extra_dart.visible");
    return form;
}

WingModel read_model(const json& doc) {
    const json& m = member(doc, "model", "the state");
    WingModel model;
    for (const Row row : kRows) {
        const std::string name = std::string(1, row_letter(row)) + "_bridles";
        model.bridles(row) = static_cast<std::int16_t>(
            read_int(member(m, name, "the model"), name, 1, entry_count(length_field(row))));
    }
    for (const ModelNumber& number : kModelNumbers) {
        model.*number.member = read_number(member(m, number.name, "the model"), number.name);
    }
    for (const ModelArray& array : kModelArrays) {
        read_numbers<double>(m, array.name, "the model", array.of(model));
    }
    return model;
}

ProfileResults read_results(const json& doc) {
    const json& r = member(doc, "results", "the state");
    ProfileResults results;
    results.brake_anchor_x = read_number(member(r, "brake_anchor_x", "the results"), "x");
    results.brake_anchor_y = read_number(member(r, "brake_anchor_y", "the results"), "y");
    for (const Row row : kRows) {
        const std::string name(1, row_letter(row));
        const json& each = member(r, name, "the results");
        const std::string where = "the results of row " + name;
        RowView view = results.row(row);
        read_numbers<float>(each, "profile_x", where, view.profile_x);
        read_numbers<float>(each, "profile_y", where, view.profile_y);
        read_numbers<std::int16_t>(each, "brake_flag", where, view.brake_flag);
        read_numbers<float>(each, "junction_x", where, view.junction_x);
        read_numbers<float>(each, "junction_y", where, view.junction_y);
        read_numbers<std::int16_t>(each, "junction_paired", where, view.junction_paired);
        view.junctions = static_cast<std::int16_t>(
            read_int(member(each, "junctions", where), where + ".junctions", 0,
                     static_cast<int>(view.junction_x.size())));
        read_numbers<double>(each, "upper_length", where, view.upper_length);
    }
    return results;
}

DisplayList read_picture(const json& doc) {
    const json& ops = member(doc, "picture", "the state");
    if (!ops.is_array()) {
        refuse("the picture is not a list");
    }
    DisplayList picture;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const std::string where = "picture[" + std::to_string(i) + "]";
        const json& op = ops[i];
        const std::string kind =
            op.is_array() && !op.empty() && op[0].is_string() ? op[0].get<std::string>() : "";
        const auto at = [&](std::size_t k) { return read_number(op[k], where); };
        if (kind == "scale" && op.size() == 5) {
            picture.set_scale(at(1), at(2), at(3), at(4));
        } else if (kind == "width" && op.size() == 2) {
            picture.set_line_width(read_int(op[1], where, 0, 1000));
        } else if (kind == "line" && op.size() == 6) {
            const auto color = read_color(op[5], where);
            if (!color) {
                refuse(where + " has no colour");
            }
            picture.line(at(1), at(2), at(3), at(4), *color);
        } else {
            refuse(where + " is not a drawing operation");
        }
    }
    return picture;
}

// The lengths measured on the built kite, if the state keeps any: each a number of cm above 0.
std::map<std::string, double> read_measured(const json& doc) {
    std::map<std::string, double> lengths;
    if (!doc.contains("measured")) {
        return lengths;
    }
    const json& measured = doc["measured"];
    if (!measured.is_object()) {
        refuse("its measured lengths are not a table of lines");
    }
    for (const auto& [line, cm] : measured.items()) {
        if (!cm.is_number() || !std::isfinite(cm.get<double>()) || cm.get<double>() <= 0) {
            refuse("its measured length of " + line + " is not a length in cm");
        }
        lengths[line] = cm.get<double>();
    }
    return lengths;
}

// The field being typed into, if the state keeps one: its name and its text as typed.
std::optional<TypedText> read_typing(const json& doc) {
    if (!doc.contains("typing")) {
        return std::nullopt;
    }
    const json& typing = doc["typing"];
    if (!typing.is_object()) {
        refuse("its field being typed into is not a field and a text");
    }
    const std::string name = read_text(member(typing, "field", "typing"), "the typed field");
    const auto id = parse_field_id(name);
    if (!id) {
        refuse("it types into \"" + name + "\", which is no field of the window");
    }
    return TypedText{*id, read_text(member(typing, "text", "typing"), "the typed text")};
}

// The parser's message without its own prefix and codes.
std::string parse_reason(const json::parse_error& error, std::size_t size) {
    if (error.byte >= size) {
        return "it is cut short (it ends in the middle of its text)";
    }
    return "it is not JSON (a syntax error at byte " + std::to_string(error.byte) + ")";
}

}  // namespace

std::string state_text(const CalculatorState& state, DecimalMark mark) {
    json doc = {{"format", kFormat},
                {"version", kStateVersion},
                {"decimal_mark", std::string(1, mark.symbol())}};
    form_json(doc, *state.form);
    doc["model"] = model_json(*state.model);
    doc["results"] = results_json(*state.results);
    doc["picture"] = picture_json(*state.picture);
    doc["run_complete"] = state.run_complete;
    // Only a kite with measured lines has the member, so a state without keeps its bytes.
    if (!state.measured.empty()) {
        json measured = json::object();
        for (const auto& [line, cm] : state.measured) {
            measured[line] = cm;
        }
        doc["measured"] = measured;
    }
    if (state.typing) {
        doc["typing"] = {{"field", control_name(state.typing->id)}, {"text", state.typing->text}};
    }
    doc["checksum"] = checksum(doc);
    // A caption from a file name that is not UTF-8 is written with replacement characters rather
    // than refused: the rest of the kite is kept exactly.
    return doc.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
}

std::string with_checksum(std::string_view text) {
    json doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        return std::string(text);
    }
    doc.erase("checksum");
    doc["checksum"] = checksum(doc);
    return doc.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
}

std::variant<CalculatorState, std::string> read_state_text(std::string_view text,
                                                           DecimalMark mark) {
    if (text.size() > kMaxStateBytes) {
        return "it is too large (" + std::to_string(text.size()) +
               " bytes; a kept kite has at most " + std::to_string(kMaxStateBytes) + ")";
    }
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& error) {
        return parse_reason(error, text.size());
    } catch (const json::exception&) {
        // Well-formed JSON the parser still cannot hold: a number beyond a double (1e999).
        return std::string("it holds a number too large to read");
    }
    try {
        if (!doc.is_object() || !doc.contains("format") || doc["format"] != kFormat) {
            refuse("it is not a state of this calculator");
        }
        const json& version = member(doc, "version", "the state");
        if (!version.is_number_integer() || version.get<std::int64_t>() != kStateVersion) {
            refuse("it was written by another version of the calculator (state version " +
                   version.dump() + "; this one reads " + std::to_string(kStateVersion) + ")");
        }
        const std::string written = read_text(member(doc, "checksum", "the state"), "checksum");
        json body = doc;
        body.erase("checksum");
        if (checksum(body) != written) {
            refuse("it was changed after it was written (its checksum does not match)");
        }
        const std::string file_mark = read_text(member(doc, "decimal_mark", "the state"), "mark");
        if (file_mark != std::string(1, mark.symbol())) {
            refuse("its numbers are written with the decimal mark \"" + file_mark +
                   "\" and this machine writes \"" + std::string(1, mark.symbol()) + "\"");
        }
        CalculatorState state;
        state.form = std::make_shared<const Form>(read_form(doc));
        state.model = std::make_shared<const WingModel>(read_model(doc));
        state.results = std::make_shared<const ProfileResults>(read_results(doc));
        state.picture = std::make_shared<const DisplayList>(read_picture(doc));
        state.run_complete = read_bool(member(doc, "run_complete", "the state"), "run_complete");
        state.measured = read_measured(doc);
        state.typing = read_typing(doc);
        return state;
    } catch (const Refused& refused) {
        return refused.reason;
    } catch (const json::exception& error) {
        return std::string("it cannot be read (") + error.what() + ")";
    }
}

}  // namespace hxr4c
