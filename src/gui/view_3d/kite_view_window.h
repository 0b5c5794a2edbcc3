#pragma once
// View > 3D view: a window of its own beside the calculator with the kite in 3D, a button back
// to the front view, and in place of the picture a message when there is nothing to draw: no
// OpenGL on this display, or no 3D model for this kite.

#include <QWidget>
#include <optional>

#include "kite_mesh/kite_mesh.h"

class QCheckBox;
class QLabel;
class QStackedWidget;

namespace hxr4c {

class KiteView;

class KiteViewWindow : public QWidget {
    Q_OBJECT
public:
    explicit KiteViewWindow(QWidget* parent = nullptr);

    // The kite as the last redraw left it.
    void show_kite(const Kite& kite, const ProfileResults& results);

    KiteView* view() const { return view_; }
    // The message shown instead of the picture, or empty while the picture shows.
    QString message() const;

private:
    void show_message(const QString& text);
    // The kite last shown, in the finishes of the world or coloured by the line carrying each
    // part of its canopy.
    void show_current();

    QStackedWidget* stack_ = nullptr;
    KiteView* view_ = nullptr;
    QLabel* message_ = nullptr;
    bool opengl_ = true;
    QCheckBox* by_line_ = nullptr;
    std::optional<Kite> kite_;
    ProfileResults results_;
};

// Whether this display can give the 3D view an OpenGL context.
bool opengl_available();

}  // namespace hxr4c
