// The windows beside the calculator (Explore, the measured lines, the 3D view) taken down with the
// main window, as the program ends: each is gone before the calculator and the platform it reads,
// whether it was still open, active, or closed by the user before, and nothing of it runs later.

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

#include "gui/explore/explore_window.h"
#include "gui/main_window/main_window.h"
#include "gui/main_window/number_field.h"
#include "gui/measured_lines/measured_lines_window.h"
#include "gui/view_3d/kite_view_window.h"
#include "window_fixture.h"

using hxr4c::ExploreWindow;
using hxr4c::KiteViewWindow;
using hxr4c::MainWindow;
using hxr4c::MeasuredLinesWindow;
using hxr4c::NumberField;

namespace {

// Tells when the main window lets its platform go: the last of its members, after the calculator.
class GoneWatchPlatform final : public hxr4c::QtPlatform {
public:
    explicit GoneWatchPlatform(std::function<void()> on_gone) : on_gone_(std::move(on_gone)) {}
    GoneWatchPlatform(const GoneWatchPlatform&) = delete;
    GoneWatchPlatform& operator=(const GoneWatchPlatform&) = delete;
    ~GoneWatchPlatform() override { on_gone_(); }

private:
    std::function<void()> on_gone_;
};

struct ChildWindows {
    QPointer<ExploreWindow> explore;
    QPointer<MeasuredLinesWindow> measured_lines;
    QPointer<KiteViewWindow> view_3d;

    QStringList alive() const {
        QStringList names;
        if (explore != nullptr) {
            names << "Explore";
        }
        if (measured_lines != nullptr) {
            names << "measured lines";
        }
        if (view_3d != nullptr) {
            names << "3D view";
        }
        return names;
    }
};

// Opens a menu with Alt and its mnemonic and chooses the entry of `entry`'s mnemonic.
void choose(QWidget* window, const char* menu_name, Qt::Key menu, Qt::Key entry) {
    auto* popup = window->findChild<QMenu*>(menu_name);
    QVERIFY(popup != nullptr);
    QTest::keyClick(window, menu, Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([&] { return popup->isVisible(); }));
    QTest::keyClick(popup, entry);
    QTRY_VERIFY(!popup->isVisible());
}

template <typename T>
T* wait_shown(QWidget* window) {
    T* child = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        child = window->findChild<T*>();
        return child != nullptr && child->isVisible();
    });
    return shown ? child : nullptr;
}

int number_fields() {
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
        count += qobject_cast<NumberField*>(widget) != nullptr ? 1 : 0;
    }
    return count;
}

}  // namespace

class ChildWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void gone_before_the_calculator_data() {
        QTest::addColumn<QString>("active");
        QTest::addColumn<bool>("closed_first");
        QTest::newRow("main window active, a field being typed into") << "main" << false;
        QTest::newRow("Explore active") << "explore" << false;
        QTest::newRow("measured lines active") << "measured_lines" << false;
        QTest::newRow("3D view active") << "view_3d" << false;
        QTest::newRow("all closed by the user first") << "main" << true;
    }

    void gone_before_the_calculator() {
        QFETCH(QString, active);
        QFETCH(bool, closed_first);

        ChildWindows children;
        QStringList alive_when_platform_went;
        int fields_when_platform_went = -1;
        auto platform = std::make_unique<GoneWatchPlatform>([&] {
            alive_when_platform_went = children.alive();
            fields_when_platform_went = number_fields();
        });
        auto window =
            std::make_unique<MainWindow>(hxr4c::test::program_folder(), std::move(platform));
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        choose(window.get(), "Options", Qt::Key_O, Qt::Key_E);
        children.explore = wait_shown<ExploreWindow>(window.get());
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        choose(window.get(), "File", Qt::Key_F, Qt::Key_S);
        children.measured_lines = wait_shown<MeasuredLinesWindow>(window.get());
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        choose(window.get(), "View", Qt::Key_V, Qt::Key_3);
        children.view_3d = wait_shown<KiteViewWindow>(window.get());
        QCOMPARE(children.alive(), (QStringList{"Explore", "measured lines", "3D view"}));

        if (closed_first) {
            for (QWidget* child : std::initializer_list<QWidget*>{
                     children.explore, children.measured_lines, children.view_3d}) {
                QVERIFY(child->close());
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const std::map<QString, QWidget*> windows{{"main", window.get()},
                                                  {"explore", children.explore},
                                                  {"measured_lines", children.measured_lines},
                                                  {"view_3d", children.view_3d}};
        QWidget* const to_activate = windows.at(active);
        QApplication::setActiveWindow(to_activate);
        QVERIFY(QTest::qWaitForWindowActive(to_activate));
        if (to_activate == window.get()) {
            // A field holding the caret with an edit not yet left: leaving it runs the calculator.
            auto* field = window->findChild<NumberField*>("A");
            QVERIFY(field != nullptr);
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(field, "1");
        }

        window.reset();
        QCOMPARE(alive_when_platform_went, QStringList());
        QCOMPARE(fields_when_platform_went, 0);
        // The window system's last word to them (activation, exposure) reaches nothing.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(children.alive(), QStringList());
        QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    }
};

QTEST_MAIN(ChildWindowsTest)
#include "child_windows_test.moc"
