// The Explore window as a module: Qt Charts is mapped only when the window first opens.

#include <QtGlobal>

#include "gui/explore/explore_window.h"
#include "gui/modules/window_module.h"
#include "gui/platform/qt_platform.h"

namespace hxr4c {
namespace {

class ExploreModule final : public WindowModule {
public:
    QWidget* make_window(const WindowContext& context) const override {
        return new ExploreWindow(context.calculator, context.platform, context.parent);
    }
    void follow_kite(QWidget* window, const Calculator& /*calculator*/) const override {
        static_cast<ExploreWindow*>(window)->follow_kite();
    }
};

}  // namespace
}  // namespace hxr4c

extern "C" Q_DECL_EXPORT const hxr4c::WindowModule* hxr4c_window_module() {
    static const hxr4c::ExploreModule module;
    return &module;
}
