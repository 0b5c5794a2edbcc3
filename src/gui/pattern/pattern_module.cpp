// The canopy pattern window as a module, loaded when the window first opens, and the pattern
// printed as a PDF, which only that window saves.

#include <QtGlobal>

#include "gui/modules/window_module.h"
#include "gui/pattern/pattern_module.h"
#include "gui/pattern/pattern_window.h"
#include "gui/platform/qt_platform.h"
#include "platform/render/pattern_pdf.h"

namespace hxr4c {
namespace {

class PatternModule final : public WindowModule {
public:
    QWidget* make_window(const WindowContext& context) const override {
        return new PatternWindow(context.calculator, context.platform, context.parent);
    }
    void follow_kite(QWidget* window, const Calculator& /*calculator*/) const override {
        if (auto* pattern = qobject_cast<PatternWindow*>(window)) {
            pattern->follow_kite();
        }
    }
};

}  // namespace
}  // namespace hxr4c

extern "C" Q_DECL_EXPORT const hxr4c::WindowModule* hxr4c_window_module() {
    static const hxr4c::PatternModule module;
    return &module;
}

extern "C" Q_DECL_EXPORT bool hxr4c_pattern_pdf(const hxr4c::Pattern& pattern,
                                                const std::optional<hxr4c::Paper>& paper,
                                                const hxr4c::Translate& translate,
                                                std::string& bytes) {
    bytes = hxr4c::pattern_pdf(pattern, paper.value_or(hxr4c::home_paper()), translate);
    return true;
}
