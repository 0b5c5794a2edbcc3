// The 3D view as a module: Qt OpenGL is mapped only when the view first opens, or when
// --render-3d draws its picture without a window.

#include <QtGlobal>

#include "app/calculator.h"
#include "gui/modules/window_module.h"
#include "gui/view_3d/kite_view_window.h"
#include "gui/view_3d/render_command.h"
#include "gui/view_3d/view_3d_module.h"

namespace hxr4c {
namespace {

class View3dModule final : public WindowModule {
public:
    QWidget* make_window(const WindowContext& context) const override {
        return new KiteViewWindow(context.parent);
    }
    void follow_kite(QWidget* window, const Calculator& calculator) const override {
        if (auto* view = qobject_cast<KiteViewWindow*>(window)) {
            view->show_kite(calculator.kite(), calculator.results());
        }
    }
};

}  // namespace
}  // namespace hxr4c

extern "C" Q_DECL_EXPORT const hxr4c::WindowModule* hxr4c_window_module() {
    static const hxr4c::View3dModule module;
    return &module;
}

extern "C" Q_DECL_EXPORT int hxr4c_render_3d_picture(const hxr4c::WindowCommandLine& line,
                                                     const std::string& program_folder) {
    return hxr4c::render_3d_picture(line, program_folder);
}
