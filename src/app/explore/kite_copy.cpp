#include "app/explore/kite_copy.h"

#include "profile/measures.h"
#include "wing_model/number_text.h"
#include "wing_model/run_failure.h"

namespace hxr4c {

// The platform of a copy solved out of sight: a sweep's or a ladder's runs must not show a
// message, beep or touch a file, so every request is answered with nothing and refused. Only a
// dimension file handed to the copy is read, and what its import says is kept.
class KiteCopy::QuietPlatform final : public Platform {
public:
    std::optional<ChosenFile> choose_file(const FileDialogRequest&) override { return {}; }
    FileError save_file(const std::string&, const std::string&) override { return kRefused; }
    FileError read_file(const std::string& path, std::string& bytes) override {
        if (!served_ || served_->first != path) {
            return kRefused;
        }
        bytes = served_->second;
        return std::nullopt;
    }
    bool folder_is_writable(const std::string&) override { return false; }
    void message(const std::string& text) override {
        if (said_ != nullptr) {
            said_->push_back(text);
        }
    }
    void beep() override {}
    bool open_document(const std::string&) override { return false; }
    bool show_help(const std::string&) override { return false; }
    bool copy_window_picture() override { return false; }
    std::string documents_folder() override { return {}; }

    // While `bytes` are read as the file `path`, the messages go to `said`.
    void serve(std::string path, std::string bytes, std::vector<std::string>* said) {
        served_.emplace(std::move(path), std::move(bytes));
        said_ = said;
    }
    void stop_serving() {
        served_.reset();
        said_ = nullptr;
    }

private:
    static constexpr const char* kRefused = "a copy of the kite writes and reads no file";
    std::optional<std::pair<std::string, std::string>> served_;
    std::vector<std::string>* said_ = nullptr;
};

namespace {

// The number of a measure's text ("12.3°", "15.2%") read with the kite's decimal mark.
std::optional<double> measure_number(std::string_view text, char mark) {
    const size_t end = text.find_first_not_of("-0123456789.,");
    return parse_number(text.substr(0, end), mark);
}

std::vector<std::string> red_bridles(const Kite& kite) {
    std::vector<std::string> red;
    for (const Row row : kRows) {
        for (int i = 0; i < kite.model.bridles(row); ++i) {
            const FieldId id{length_field(row), i};
            const TextField& field = kite.form.field(id);
            if (field.visible && field.color == kRed) {
                red.push_back(input_name(id));
            }
        }
    }
    return red;
}

}  // namespace

KiteCopy::KiteCopy(const Calculator& original)
    : quiet_(std::make_unique<QuietPlatform>()),
      calculator_(std::make_unique<Calculator>(*quiet_, original.kite().mark, std::string())),
      base_(original.state()) {
    reset();
}

KiteCopy::KiteCopy(DecimalMark mark, const CalculatorState& state)
    : quiet_(std::make_unique<QuietPlatform>()),
      calculator_(std::make_unique<Calculator>(*quiet_, mark, std::string())),
      base_(state) {
    reset();
}

KiteCopy::~KiteCopy() = default;

bool KiteCopy::import_text(const std::string& title, std::string bytes,
                           std::vector<std::string>& messages) {
    quiet_->serve(title, std::move(bytes), &messages);
    const bool complete = calculator_->import_file(ChosenFile{title, title});
    quiet_->stop_serving();
    return complete;
}

void KiteCopy::reset() { calculator_->take_over(base_); }

bool KiteCopy::take(FieldId id, double cm) {
    if (!calculator_->paste(id, calculator_->kite().format(cm))) {
        return false;
    }
    calculator_->leave(id);
    return true;
}

SweepStep KiteCopy::measure(double value) const {
    const Kite& kite = calculator_->kite();
    SweepStep step;
    step.value = value;
    step.AoA = kite.text(FieldName::AoA);
    step.Thickness = kite.text(FieldName::Thickness);
    step.stopped = !calculator_->run_complete();
    if (step.stopped) {
        step.stop_reason = calculator_->stop_reason();
    } else {
        step.aoa_degrees = measure_number(step.AoA, kite.mark.symbol());
        step.thickness_percent = measure_number(step.Thickness, kite.mark.symbol());
        try {
            const int nC = kite.model.C_bridles;
            step.C_angle_degrees = row_C_angle(calculator_->results(), nC);
            step.C_depth_percent = row_C_depth(calculator_->results(), nC) * 100;
        } catch (const RunFailure&) {
            // A C profile too flat to measure keeps its cells empty.
        }
    }
    step.red = red_bridles(kite);
    return step;
}

std::string input_name(FieldId id) {
    if (id.name == FieldName::handle) {
        return "handle";
    }
    for (const Row row : kRows) {
        if (id.name == length_field(row)) {
            return row_letter(row) + std::to_string(id.index + 1);
        }
    }
    return control_name(id);
}

bool takes_input(const Kite& kite, FieldId id) {
    const TextField& field = kite.form.field(id);
    return Calculator::is_editable(id) && field.enabled && field.visible;
}

}  // namespace hxr4c
