#include "web/web_session.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

#include "app/bridle_counts.h"
#include "app/commands/canopy_pattern_files.h"
#include "app/commands/model_3d.h"
#include "app/commands/model_messages.h"
#include "app/commands/workshop_files.h"
#include "app/phrase_text.h"
#include "app/state_file.h"
#include "app/typing.h"
#include "app/user_text.h"
#include "kite_mesh/kite_mesh.h"
#include "pattern/pattern_failure.h"
#include "profile/stop_phrases.h"
#include "vrml_export/model_failure.h"
#include "wing_model/key_filter.h"
#include "wing_model/phrase.h"

namespace hxr4c {

namespace {

using json = nlohmann::json;

json color_json(const std::optional<Rgb>& color) {
    if (!color) {
        return nullptr;
    }
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", color->r, color->g, color->b);
    return text.data();
}

// The bridle length field's line, "A3", for the reason a red one gives.
std::optional<std::string> bridle_line(FieldId id) {
    for (const Row row : kRows) {
        if (id.name == length_field(row)) {
            return std::string(1, row_letter(row)) + std::to_string(id.index + 1);
        }
    }
    return std::nullopt;
}

FieldId field_named(const std::string& name) {
    const auto id = parse_field_id(name);
    if (!id) {
        throw std::invalid_argument("no text field is named " + name);
    }
    return *id;
}

ChosenFile chosen(const std::string& name) { return {name, name, 0}; }

}  // namespace

WebSession::WebSession(char mark) : calculator_(platform_, DecimalMark(mark), ".") {
    calculator_.start();
}

bool WebSession::set_translations(const std::string& json_text) {
    const json doc = json::parse(json_text, nullptr, false);
    if (!doc.is_object()) {
        return false;
    }
    std::map<std::pair<std::string, std::string>, std::string> texts;
    for (const auto& [context, messages] : doc.items()) {
        if (!messages.is_object()) {
            return false;
        }
        for (const auto& [english, text] : messages.items()) {
            if (!text.is_string()) {
                return false;
            }
            texts[{context, english}] = text.get<std::string>();
        }
    }
    platform_.set_translations(std::move(texts));
    return true;
}

std::string WebSession::form() {
    const Form& form = calculator_.kite().form;
    Platform& platform = platform_;
    // Only what changed since the last call goes to the page: a keystroke changes a few fields.
    const bool whole = !shown_;
    std::vector<std::string> texts;
    texts.reserve(Form::all_fields().size());
    json doc;
    doc["caption"] = form.caption;
    json& fields = doc["fields"] = json::object();
    for (const FieldId id : Form::all_fields()) {
        const TextField& field = form.field(id);
        const std::string& text = texts.emplace_back(calculator_.shown_text(id));
        if (!whole && shown_->form.field(id) == field &&
            shown_->texts.at(texts.size() - 1) == text) {
            continue;
        }
        json entry = {{"text", text},
                      {"enabled", field.enabled},
                      {"visible", field.visible},
                      {"color", color_json(field.color)},
                      {"editable", Calculator::is_editable(id)}};
        if (field.color == kRed) {
            if (const auto line = bridle_line(id)) {
                entry["why"] =
                    reason_text(platform, fill_phrase(stop_phrase::kCanopyPoint, {*line}));
            }
        }
        fields[control_name(id)] = std::move(entry);
    }
    json& checks = doc["checks"] = json::object();
    for (const CheckId id : Form::all_checks()) {
        const CheckBox& box = form.check(id);
        if (whole || !(shown_->form.check(id) == box)) {
            checks[control_name(id)] = {
                {"value", box.value}, {"enabled", box.enabled}, {"visible", box.visible}};
        }
    }
    json& labels = doc["labels"] = json::object();
    for (const LabelId id : Form::all_labels()) {
        const Label& label = form.label(id);
        if (whole || !(shown_->form.label(id) == label)) {
            labels[control_name(id)] = {{"caption", label.caption},
                                        {"visible", label.visible},
                                        {"color", color_json(label.color)}};
        }
    }
    doc["options"] = {form.bridling_Option[0], form.bridling_Option[1]};
    doc["extra_dart"] = form.extra_dart.visible;
    doc["can_undo"] = calculator_.can_undo();
    doc["can_redo"] = calculator_.can_redo();
    doc["stopped"] =
        calculator_.run_complete() ? "" : reason_text(platform, calculator_.stop_reason());
    shown_ = Shown{form, std::move(texts)};
    return doc.dump();
}

std::vector<double> drawing_numbers(const DisplayList& drawing) {
    std::vector<double> numbers;
    const auto& ops = drawing.ops();
    numbers.reserve(ops.size() * 7);
    for (const DrawOp& op : ops) {
        if (const auto* scale = std::get_if<ScaleOp>(&op)) {
            numbers.insert(numbers.end(),
                           {0, scale->left, scale->top, scale->right, scale->bottom, 0, 0});
        } else if (const auto* width = std::get_if<LineWidthOp>(&op)) {
            numbers.insert(numbers.end(), {1, static_cast<double>(width->pixels), 0, 0, 0, 0, 0});
        } else {
            const auto& line = std::get<LineOp>(op);
            const auto rgb = static_cast<double>((std::uint32_t{line.color.r} << 16) |
                                                 (std::uint32_t{line.color.g} << 8) | line.color.b);
            numbers.insert(numbers.end(), {2, line.x1, line.y1, line.x2, line.y2, rgb, 0});
        }
    }
    return numbers;
}

std::vector<double> WebSession::picture() const {
    DisplayList shown;
    calculator_.draw(shown);
    return drawing_numbers(shown);
}

std::string profile_picture_json(const ProfilePicture& picture) {
    // As wide as the window's picture files; as high as the profile's proportions give.
    constexpr int kWidth_px = 1600;
    const double aspect = drawing_aspect(picture.drawing).value_or(1.0);
    json captions = json::array();
    for (const PictureCaption& caption : picture.captions) {
        captions.push_back({{"text", caption.text}, {"color", color_json(caption.color)}});
    }
    return json{{"width", kWidth_px},
                {"height", std::max(1L, std::lround(kWidth_px / aspect))},
                {"drawing", drawing_numbers(picture.drawing)},
                {"captions", std::move(captions)},
                {"aoa", picture.aoa},
                {"thickness", picture.thickness}}
        .dump();
}

WebMesh WebSession::mesh() {
    WebMesh mesh;
    try {
        const KiteMesh kite = kite_mesh(calculator_.kite(), calculator_.results());
        for (const MeshSurface& surface : kite.surfaces) {
            const auto colour = finish_colours(surface.finish).diffuse;
            for (const auto& triangle : surface.triangles) {
                for (const std::uint32_t corner : triangle) {
                    const MeshPoint& point = surface.points.at(corner);
                    mesh.triangles.insert(mesh.triangles.end(), {point.x, point.y, point.z,
                                                                 colour[0], colour[1], colour[2]});
                }
            }
        }
        for (const MeshLines& lines : kite.lines) {
            for (const MeshPoint& point : lines.points) {
                mesh.lines.insert(mesh.lines.end(), {point.x, point.y, point.z});
            }
        }
    } catch (const ModelFailure& failure) {
        mesh = {};
        mesh.failure = model_failure_message(platform_, failure);
    }
    return mesh;
}

PrintedPages WebSession::printed_pattern(const std::string& paper) {
    const Paper chosen = paper == "Letter"  ? Paper::Letter
                         : paper == "A3"    ? Paper::A3
                         : paper == "sheet" ? Paper::sheet
                                            : Paper::A4;
    try {
        return pattern_pages(canopy_pattern(calculator_, platform_), chosen,
                             translation_of(platform_));
    } catch (const PatternFailure& failure) {
        platform_.message(pattern_failure_message(platform_, failure.what()));
        return {};
    }
}

int WebSession::key(const std::string& name, int key, int position, int anchor) {
    const Caret caret{static_cast<size_t>(position), static_cast<size_t>(anchor)};
    const auto after = type_key(calculator_, field_named(name), key, caret);
    return after ? static_cast<int>(after->position) : -1;
}

int WebSession::filter_key(const std::string& text, int key, int position, int anchor) const {
    const Caret caret{static_cast<size_t>(position), static_cast<size_t>(anchor)};
    switch (hxr4c::filter_key(text, caret, key, mark())) {
        case KeyOutcome::refuse: return kRefused;
        case KeyOutcome::step_over: return kStepOver;
        case KeyOutcome::apply: break;
    }
    return key;
}

bool WebSession::edit(const std::string& name, const std::string& text) {
    return calculator_.edit(field_named(name), text);
}

bool WebSession::paste(const std::string& name, const std::string& text) {
    return calculator_.paste(field_named(name), text);
}

void WebSession::leave(const std::string& name) { calculator_.leave(field_named(name)); }

bool WebSession::click(const std::string& name) {
    if (name == "plot") {
        calculator_.plot_Click();
        return true;
    }
    if (name == "bridling_Option[0]" || name == "bridling_Option[1]") {
        return calculator_.click_option(name[16] - '0');
    }
    const auto id = parse_check_id(name);
    return id && calculator_.click(*id);
}

std::string WebSession::bridle_counts() const {
    const BridleCountTexts open = bridle_counts_on_open(calculator_.kite().model);
    return open.C_bridles + "," + open.B_bridles;
}

bool WebSession::bridles_ok(const std::string& c_count, const std::string& b_count,
                            bool keep_profile) {
    return calculator_.bridle_counts_ok(c_count, b_count, keep_profile);
}

bool WebSession::size_for_surface(const std::string& square_metres) {
    return calculator_.size_for_surface(square_metres);
}

bool WebSession::undo() { return calculator_.undo(); }

bool WebSession::redo() { return calculator_.redo(); }

void WebSession::save(WebFile kind, const std::string& name) {
    switch (kind) {
        case WebFile::dimensions: calculator_.export_file(chosen(name)); break;
        case WebFile::vrml: save_vrml_world(calculator_, platform_, name); break;
        case WebFile::glb: save_3d_model(calculator_, platform_, name, MeshFormat::glb); break;
        case WebFile::obj: save_3d_model(calculator_, platform_, name, MeshFormat::obj); break;
        case WebFile::cutting_list_csv:
            save_cutting_list(calculator_, platform_, name, platform_.workshop_settings());
            break;
        case WebFile::pattern_svg:
            save_canopy_pattern(calculator_, platform_, name, PatternFormat::svg);
            break;
        case WebFile::pattern_dxf:
            save_canopy_pattern(calculator_, platform_, name, PatternFormat::dxf);
            break;
        case WebFile::profile_svg:
            save_profile_picture(calculator_, platform_, name, PictureFormat::svg);
            break;
        case WebFile::profile_png:
            save_profile_picture(calculator_, platform_, name, PictureFormat::png);
            break;
        case WebFile::state: platform_.save_file(name, state()); break;
    }
}

void WebSession::import_file(const std::string& name, const std::string& bytes) {
    platform_.put_file(name, bytes);
    calculator_.import_file(chosen(name));
}

std::string WebSession::state() const {
    return state_text(calculator_.state(), calculator_.kite().mark);
}

std::string WebSession::kept_state() const {
    return state_text(calculator_.recorded_state(), calculator_.kite().mark);
}

bool WebSession::restore(const std::string& name, const std::string& bytes) {
    platform_.put_file(name, bytes);
    return calculator_.restore_file(name);
}

std::string WebSession::summary(const std::string& bytes) const {
    const auto read = read_state_text(bytes, calculator_.kite().mark);
    if (const auto* reason = std::get_if<std::string>(&read)) {
        return json{{"refused", *reason}}.dump();
    }
    const CalculatorState& state = std::get<CalculatorState>(read);
    return json{{"A", state.form->field({FieldName::A}).text},
                {"standard", state.form->standard_bridling()},
                {"A_bridles", state.model->A_bridles},
                {"B_bridles", state.model->B_bridles},
                {"C_bridles", state.model->C_bridles}}
        .dump();
}

std::string WebSession::line_ends() {
    return workshop_settings_text(platform_.workshop_settings());
}

std::string WebSession::set_line_ends(const std::string& text) {
    auto parsed = parse_workshop_settings(text);
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        return *problem;
    }
    platform_.set_workshop_settings(std::get<WorkshopSettings>(std::move(parsed)));
    return {};
}

}  // namespace hxr4c
