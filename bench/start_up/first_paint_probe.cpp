// Loaded into a Qt program with LD_PRELOAD: ends the program as soon as its main window has been
// painted for the first time, so that a whole-process run measures the start-up a user waits
// for and nothing after it. With HXR4C_PROBE_WIDGETS set it first lists on stderr how many
// widgets of each class the window holds, to compare two programs' windows.
//
// With HXR4C_PROBE_MAPS set to a path, it writes there the files the program has mapped at its
// first paint (the program, its libraries, plugins and fonts): what a cold start reads from disk.
// With HXR4C_PROBE_SIZE set to a path, it writes there the main window's size as WIDTHxHEIGHT.
// With HXR4C_PROBE_OPEN set to a menu action's object name, it triggers that action after the
// first paint and ends at the first paint of the window it opens instead, writing the seconds from
// the trigger to that paint into the file HXR4C_PROBE_REPORT names.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTimer>
#include <QWidget>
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
    // Then what each field, caption and button shows, and which are bold: the bare window shows
    // the same texts.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        QString text;
        const char* kind = nullptr;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            text = label->text();
            kind = "label";
        } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
            text = field->text();
            kind = "field";
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            text = button->text();
            kind = "button";
        } else {
            continue;
        }
        std::fprintf(stderr, "%s%s \"%s\"\n", kind, widget->font().bold() ? " bold" : "",
                     qPrintable(text));
    }
    // And the menus, each entry with its keys.
    for (const QAction* title : window.menuBar()->actions()) {
        std::fprintf(stderr, "menu \"%s\"\n", qPrintable(title->text()));
        if (title->menu() == nullptr) {
            continue;
        }
        for (const QAction* entry : title->menu()->actions()) {
            QStringList keys;
            for (const QKeySequence& key : entry->shortcuts()) {
                keys << key.toString(QKeySequence::PortableText);
            }
            std::fprintf(stderr, "entry%s \"%s\" %s\n", entry->menu() != nullptr ? " menu" : "",
                         qPrintable(entry->text()), qPrintable(keys.join(u' ')));
        }
    }
}

// The files mapped into this process, one path a line.
void write_mapped_files(const char* path) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return;
    }
    QSet<QByteArray> files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf(" /");
        if (slash >= 0) {
            files.insert(line.mid(slash + 1).trimmed());
        }
    }
    QFile out(QString::fromLocal8Bit(path));
    if (out.open(QIODevice::WriteOnly)) {
        for (const QByteArray& file : files) {
            out.write(file + '\n');
        }
    }
}

void end_program() {
    std::fflush(nullptr);
    std::_Exit(0);
}

class FirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) {
            return false;
        }
        auto* window = qobject_cast<QMainWindow*>(watched);
        if (window != nullptr && main_window_ == nullptr) {
            main_window_ = window;
            // The window's children paint in the same pass: the program goes on once it is done.
            QTimer::singleShot(0, this, [this] { main_window_painted(); });
        } else if (opened_.isValid() && !reported_ && watched != main_window_ &&
                   watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            reported_ = true;
            const double seconds = static_cast<double>(opened_.nsecsElapsed()) * 1e-9;
            QTimer::singleShot(0, this, [seconds] {
                if (const char* path = std::getenv("HXR4C_PROBE_REPORT")) {
                    if (FILE* report = std::fopen(path, "w")) {
                        std::fprintf(report, "%.9f\n", seconds);
                        std::fclose(report);
                    }
                }
                end_program();
            });
        }
        return false;
    }

private:
    void main_window_painted() {
        if (std::getenv("HXR4C_PROBE_WIDGETS") != nullptr) {
            list_widgets(*main_window_);
        }
        if (const char* path = std::getenv("HXR4C_PROBE_MAPS")) {
            write_mapped_files(path);
        }
        if (const char* path = std::getenv("HXR4C_PROBE_SIZE")) {
            QFile out(QString::fromLocal8Bit(path));
            if (out.open(QIODevice::WriteOnly)) {
                out.write(QByteArray::number(main_window_->width()) + 'x' +
                          QByteArray::number(main_window_->height()) + '\n');
            }
        }
        const char* open = std::getenv("HXR4C_PROBE_OPEN");
        QAction* action = open != nullptr ? main_window_->findChild<QAction*>(open) : nullptr;
        if (action == nullptr) {
            end_program();
            return;
        }
        opened_.start();
        action->trigger();
    }

    QMainWindow* main_window_ = nullptr;
    QElapsedTimer opened_;
    bool reported_ = false;
};

void watch_first_paint() {
    QCoreApplication::instance()->installEventFilter(new FirstPaint(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watch_first_paint)
