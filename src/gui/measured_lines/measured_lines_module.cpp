// The measured lines window as a module, loaded when the window first opens.

#include <QtGlobal>

#include "app/calculator.h"
#include "gui/measured_lines/measured_lines_window.h"
#include "gui/modules/window_module.h"
#include "gui/platform/qt_platform.h"

namespace hxr4c {
namespace {

class MeasuredLinesModule final : public WindowModule {
public:
    QWidget* make_window(const WindowContext& context) const override {
        auto* window =
            new MeasuredLinesWindow(context.calculator, context.platform, context.parent);
        // The kept lengths are part of the session the main window keeps.
        if (context.kept_state_changed) {
            QObject::connect(window, &MeasuredLinesWindow::lengths_kept, window,
                             context.kept_state_changed);
        }
        return window;
    }
    void follow_kite(QWidget* window, const Calculator& /*calculator*/) const override {
        if (auto* lines = qobject_cast<MeasuredLinesWindow*>(window)) {
            lines->follow_kite();
        }
    }
};

}  // namespace
}  // namespace hxr4c

extern "C" Q_DECL_EXPORT const hxr4c::WindowModule* hxr4c_window_module() {
    static const hxr4c::MeasuredLinesModule module;
    return &module;
}
