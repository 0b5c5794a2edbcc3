#include "app/explore/kite_copy.h"

#include "profile/measures.h"
#include "wing_model/number_text.h"
#include "wing_model/run_failure.h"

namespace hxr4c {

namespace {

// The platform of a copy solved out of sight: a sweep's or a ladder's runs must not show a
// message, beep or touch a file, so every request is answered with nothing and refused.
class QuietPlatform final : public Platform {
public:
    std::optional<ChosenFile> choose_file(const FileDialogRequest&) override { return {}; }
    FileError save_file(const std::string&, const std::string&) override { return kRefused; }
    FileError read_file(const std::string&, std::string&) override { return kRefused; }
    bool folder_is_writable(const std::string&) override { return false; }
    void message(const std::string&) override {}
    void beep() override {}
    bool open_document(const std::string&) override { return false; }
    bool show_help(const std::string&) override { return false; }
    bool copy_window_picture() override { return false; }
    std::string documents_folder() override { return {}; }

private:
    static constexpr const char* kRefused = "a copy of the kite writes and reads no file";
};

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

KiteCopy::~KiteCopy() = default;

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
