// Loaded into a Qt program with LD_PRELOAD: ends the program as soon as its main window has been
// painted for the first time, so that a whole-process run measures the start-up a user waits
// for and nothing after it. With HXR4C_PROBE_WIDGETS set it first lists on stderr how many
// widgets of each class the window holds, to compare two programs' windows.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

void list_widgets(const QMainWindow& window) {
    QMap<QString, int> classes;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        ++classes[widget->metaObject()->className()];
    }
    for (auto it = classes.cbegin(); it != classes.cend(); ++it) {
        std::fprintf(stderr, "%s %d\n", qPrintable(it.key()), it.value());
    }
}

class FirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QMainWindow*>(watched);
        if (event->type() == QEvent::Paint && window != nullptr && !seen_) {
            seen_ = true;
            // The window's children paint in the same pass: the program ends once it is done.
            QTimer::singleShot(0, [window] {
                if (std::getenv("HXR4C_PROBE_WIDGETS") != nullptr) {
                    list_widgets(*window);
                }
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void watch_first_paint() {
    QCoreApplication::instance()->installEventFilter(new FirstPaint(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watch_first_paint)
