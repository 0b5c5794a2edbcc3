#pragma once
// A window built as a module of the program: a shared library of its own, loaded when the window
// is first opened, so that what only that window needs (Qt Charts, Qt OpenGL) is never mapped at
// start. Each module exports one C function that hands out its factory.

#include <functional>

class QWidget;

namespace hxr4c {

class Calculator;
class QtPlatform;

// What a window made by a module is given: the kite, the machine and the main window.
struct WindowContext {
    Calculator& calculator;
    QtPlatform& platform;
    QWidget* parent;
    // Called when the window changes something the kept session holds (the measured lines).
    std::function<void()> kept_state_changed;
};

class WindowModule {
public:
    WindowModule() = default;
    WindowModule(const WindowModule&) = delete;
    WindowModule& operator=(const WindowModule&) = delete;
    WindowModule(WindowModule&&) = delete;
    WindowModule& operator=(WindowModule&&) = delete;
    virtual ~WindowModule() = default;

    // A new window, a child of `context.parent` (Qt parent ownership), not yet shown.
    virtual QWidget* make_window(const WindowContext& context) const = 0;
    // Brings a window this module made up to the kite as it stands now, after each change of the
    // kite and when the window is brought up again. Most windows read the kite once, as they are
    // made, and ignore it.
    virtual void follow_kite(QWidget* window, const Calculator& calculator) const;
};

inline void WindowModule::follow_kite(QWidget* /*window*/, const Calculator& /*calculator*/) const {
}

}  // namespace hxr4c

// The one function a window module exports, by this name.
#define HXR4C_WINDOW_MODULE_ENTRY "hxr4c_window_module"
extern "C" {
using WindowModuleEntry = const hxr4c::WindowModule* (*)();
}
