// The canopy pattern window as a module, loaded when the window first opens.

#include <QtGlobal>

#include "gui/modules/window_module.h"
#include "gui/pattern/pattern_window.h"
#include "gui/platform/qt_platform.h"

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
