// Every window and dialog the menus open, in every language, on a small screen (ctest runs this
// on an offscreen screen of 1024 × 600 and one of 1366 × 768): with the title bar and borders a
// window manager adds it fits the screen, and no button lies outside it, where a builder could
// not reach it. What does not fit scrolls inside.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTranslator>

#include "gui/dialogs/kept_kites_dialog.h"
#include "gui/main_window/fit_to_screen.h"
#include "platform/languages/languages.h"
#include "window_fixture.h"

using hxr4c::test::Window;

namespace {

// Whether `widget` lies in a scroll area's viewport inside `top`: it is reached by scrolling.
bool scrolls(const QWidget* widget, const QWidget* top) {
    for (const QWidget* w = widget->parentWidget(); w != nullptr && w != top;
         w = w->parentWidget()) {
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
            area != nullptr && area->viewport() == w) {
            return true;
        }
    }
    return false;
}

// The windows that do not fit `room` with a frame, and the buttons out of their window's reach.
QStringList misfits(QSize room) {
    QStringList found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || top->isMinimized()) {
            continue;
        }
        const QString name =
            top->objectName().isEmpty() ? top->metaObject()->className() : top->objectName();
        // A maximised window has its frame fitted to the screen by the window manager.
        const QSize outer = top->size() + (top->isMaximized() ? QSize() : hxr4c::kWindowFrame);
        if (outer.width() > room.width() || outer.height() > room.height()) {
            found << QStringLiteral("%1 \"%2\": %3 × %4 with its frame")
                         .arg(name, top->windowTitle())
                         .arg(outer.width())
                         .arg(outer.height());
        }
        for (const QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
            // A window beside the main one is its child too, and checked as a window of its own.
            if (button->window() != top || !button->isVisibleTo(top) || scrolls(button, top)) {
                continue;
            }
            const QRect place(button->mapTo(top, QPoint(0, 0)), button->size());
            if (!top->rect().contains(place)) {
                found << QStringLiteral("%1: its button \"%2\" lies outside it")
                             .arg(name,
                                  button->text().isEmpty() ? button->objectName() : button->text());
            }
        }
    }
    return found;
}

// The window's translation only, in place of any before it.
void speak(const QString& language) {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QVERIFY(hxr4c::install_translations(*qApp, language));
}

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT
private slots:
    void every_window_fits_the_screen_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("mode");
        for (const char* language : {"en", "de", "fr", "es"}) {
            for (const int mode : {0, 1}) {
                QTest::addRow("%s, %s bridling", language, mode == 0 ? "standard" : "cascade")
                    << QString(language) << mode;
            }
        }
    }

    void every_window_fits_the_screen() {
        QFETCH(QString, language);
        QFETCH(int, mode);
        speak(language);
        const QSize room = QApplication::primaryScreen()->availableGeometry().size();
        QVERIFY2(room == QSize(1024, 600) || room == QSize(1366, 768),
                 "run on the offscreen screens of screen_fit_*.json");
        Window w;
        // Shown as the program shows it: maximised, its regions scrolling, where it is too large.
        w->hide();
        w->show_on_screen();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        QTest::mouseClick(
            w->findChild<QAbstractButton*>(QStringLiteral("bridling_Option[%1]").arg(mode)),
            Qt::LeftButton);
        // The modal dialogs each in turn, since one blocks the next; the windows beside the main
        // one together.
        QStringList found;
        const auto check = [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
            found << misfits(room);
        };
        for (const char* command : {"bridles_options", "about", "size_for_surface", "line_ends"}) {
            w.action(command)->trigger();
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY2(dialog != nullptr, command);
            check();
            dialog->close();
        }
        hxr4c::KeptKitesDialog kept(
            {{QStringLiteral("/kites/a.json"), QStringLiteral("13.12.2026 14:05 · A 150.00 cm")}},
            w.window.get());
        kept.show();
        check();
        kept.close();
        for (const char* command : {"explore", "check_measured_lines", "view_3d", "canopy_pattern",
                                    "compare_with", "menu_help"}) {
            w.action(command)->trigger();
        }
        check();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != w.window.get()) {
                top->close();
            }
        }
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
