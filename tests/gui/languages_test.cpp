// The window in the builder's own language, chosen as the program chooses it from the desktop's
// settings (ctest runs this once for each language with LANGUAGE set): every window and dialog is
// opened in English and again in that language, and no text a person reads is left in English,
// every caption has the room its words take, and the main window still fits a laptop screen.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QValueAxis>
#include <map>

#include "gui/dialogs/kept_kites_dialog.h"
#include "gui/measured_lines/measured_lines_window.h"
#include "platform/languages/languages.h"
#include "platform/render/workshop_store.h"
#include "window_fixture.h"

using hxr4c::test::Window;

namespace {

// Path of a widget in its window, by object names, or class and place among its siblings where
// it has none: the same in both languages, since the windows are built alike.
QString path_of(const QObject* object) {
    QStringList parts;
    for (const QObject* o = object; o != nullptr; o = o->parent()) {
        QString part = o->objectName();
        if (part.isEmpty()) {
            int place = 0;
            if (o->parent() != nullptr) {
                for (const QObject* sibling : o->parent()->children()) {
                    if (sibling == o) {
                        break;
                    }
                    place += sibling->metaObject() == o->metaObject() ? 1 : 0;
                }
            }
            part = QStringLiteral("%1#%2").arg(o->metaObject()->className()).arg(place);
        }
        parts.prepend(part);
    }
    return parts.join('/');
}

using Texts = std::map<QString, QString>;

void add(Texts& texts, const QString& key, const QString& text) {
    if (!text.trimmed().isEmpty()) {
        texts[key] = text;
    }
}

void chart_texts(Texts& texts, const QString& path, QChart* chart) {
    add(texts, path + ":chart", chart->title());
    for (QAbstractAxis* axis : chart->axes()) {
        add(texts, path + ":axis" + QString::number(chart->axes().indexOf(axis)),
            axis->titleText());
    }
    for (QAbstractSeries* series : chart->series()) {
        add(texts, path + ":series" + QString::number(chart->series().indexOf(series)),
            series->name());
    }
}

// Every text of the window a person reads, or hears from a screen reader, by where it stands.
Texts texts_of(QWidget* window) {
    Texts texts;
    add(texts, path_of(window) + ":title", window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        const QString path = path_of(w);
        add(texts, path + ":tip", w->toolTip());
        add(texts, path + ":name", w->accessibleName());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            add(texts, path, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            add(texts, path, button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            add(texts, path, group->title());
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < list->count(); ++i) {
                add(texts, path + ":item" + QString::number(i), list->itemText(i));
            }
        } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
            for (int i = 0; i < table->columnCount(); ++i) {
                if (const QTableWidgetItem* item = table->horizontalHeaderItem(i)) {
                    add(texts, path + ":column" + QString::number(i), item->text());
                }
            }
        } else if (auto* view = qobject_cast<QChartView*>(w)) {
            chart_texts(texts, path, view->chart());
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* menu : bar->actions()) {
                const QString menu_path = path + ":" + menu->menu()->objectName();
                add(texts, menu_path, menu->text());
                const QList<QAction*> items = menu->menu()->actions();
                for (qsizetype i = 0; i < items.size(); ++i) {
                    add(texts, menu_path + ":" + QString::number(i), items[i]->text());
                }
            }
        }
    }
    return texts;
}

// The main window and everything its menus open beside it, each window's texts by its path.
Texts every_window_texts() {
    Window w;
    for (const char* command :
         {"bridles_options", "about", "size_for_surface", "line_ends", "materials", "explore",
          "check_measured_lines", "view_3d", "canopy_pattern", "compare_with"}) {
        w.action(command)->trigger();
    }
    // The kept kites list is opened by the command only where sessions are kept.
    hxr4c::KeptKitesDialog kept({{QStringLiteral("/kites/a.json"), QStringLiteral("A 150.00 cm")}},
                                w.window.get());
    kept.show();
    QCoreApplication::processEvents();
    Texts texts;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible()) {
            texts.merge(texts_of(top));
        }
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != w.window.get()) {
            top->close();
        }
    }
    return texts;
}

// Names, units and numbers, which every language writes alike.
const QSet<QString> kNames{"A",       "B",    "C",    "cm",   "daN", "CSV",   "VRML", "HXR",
                           "Kestrin", "Para", "Wing", "Tesk", "OK",  "https", "www",  "example",
                           "org",     "hxr",  "m",    "D",    "3D",  "handle"};

// Words a language shares with English.
const std::map<QString, QSet<QString>> kSameWords{
    {"de", {"Version"}},
    {"fr", {"Version", "surface", "cascade", "Options", "Explorer", "Design", "module"}},
    {"es", {}},
};

// The words of a text that are neither names nor numbers nor, in `language`, its own words.
QStringList english_words(const QString& text, const QString& language) {
    QStringList words;
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    QString plain = text;
    plain.remove('&');
    for (auto it = word.globalMatch(plain); it.hasNext();) {
        const QString w = it.next().captured();
        if (w.size() > 1 && !kNames.contains(w) && !kSameWords.at(language).contains(w)) {
            words << w;
        }
    }
    return words;
}

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void the_language_comes_from_the_desktop_settings_data();
    void the_language_comes_from_the_desktop_settings();
    void qts_own_dialogs_speak_the_language();
    void no_text_is_left_in_english();
    void every_caption_has_room_for_its_words_data();
    void every_caption_has_room_for_its_words();
    void the_window_fits_a_laptop_screen_in_both_bridlings();
    void the_help_page_speaks_the_language();
    void a_stopped_redraw_says_why_in_the_language();
    void a_missing_module_says_so_in_the_language();
    void the_printed_cutting_list_cuts_no_word();
    void the_printed_buying_list_speaks_the_language();

private:
    QString language_;
    Texts english_;
};

void LanguagesTest::initTestCase() {
    // English first, as the texts stand in the code; then the language the desktop asks for.
    english_ = every_window_texts();
    QVERIFY(english_.size() > 100);
    language_ = hxr4c::choose_language(QLocale::system().uiLanguages());
    QCOMPARE(language_, qEnvironmentVariable("HXR4C_TEST_LANGUAGE"));
    QVERIFY(hxr4c::install_translations(*qApp, language_));
}

void LanguagesTest::the_language_comes_from_the_desktop_settings_data() {
    QTest::addColumn<QStringList>("ui_languages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German of Austria") << QStringList{"de-AT", "de"} << "de";
    QTest::newRow("French of Canada first") << QStringList{"fr-CA", "en-US"} << "fr";
    QTest::newRow("Spanish, upper case") << QStringList{"ES"} << "es";
    QTest::newRow("a locale name") << QStringList{"es_AR.UTF-8"} << "es";
    QTest::newRow("Italian, then German") << QStringList{"it-IT", "de-DE"} << "de";
    QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "en";
    QTest::newRow("none of ours") << QStringList{"pt-BR", "nl"} << "en";
    QTest::newRow("nothing set") << QStringList{} << "en";
}

void LanguagesTest::the_language_comes_from_the_desktop_settings() {
    QFETCH(QStringList, ui_languages);
    QFETCH(QString, chosen);
    QCOMPARE(hxr4c::choose_language(ui_languages), chosen);
}

void LanguagesTest::qts_own_dialogs_speak_the_language() {
    // The buttons of Qt's message boxes and file dialogs come from Qt's own translations.
    const QString open = QCoreApplication::translate("QPlatformTheme", "Open");
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    QVERIFY2(open != "Open" && cancel != "Cancel", qPrintable(open + " " + cancel));
}

void LanguagesTest::no_text_is_left_in_english() {
    const Texts translated = every_window_texts();
    QStringList left;
    for (const auto& [path, text] : english_) {
        const auto found = translated.find(path);
        QVERIFY2(found != translated.end(), qPrintable(path + " is gone: " + text));
        if (found->second == text && !english_words(text, language_).isEmpty()) {
            left << path + ": " + text;
        }
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
}

void LanguagesTest::every_caption_has_room_for_its_words_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("standard bridling") << 0;
    QTest::newRow("cascade bridling") << 1;
}

void LanguagesTest::every_caption_has_room_for_its_words() {
    QFETCH(int, mode);
    Window w;
    QTest::mouseClick(
        w->findChild<QAbstractButton*>(QStringLiteral("bridling_Option[%1]").arg(mode)),
        Qt::LeftButton);
    for (const char* command :
         {"bridles_options", "about", "size_for_surface", "line_ends", "materials", "explore",
          "check_measured_lines", "view_3d", "canopy_pattern", "compare_with"}) {
        w.action(command)->trigger();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    QStringList cut;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) {
            continue;
        }
        for (QWidget* widget : top->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(top)) {
                continue;
            }
            const QString path = path_of(widget);
            if (auto* label = qobject_cast<QLabel*>(widget);
                label != nullptr && !label->wordWrap() && label->textFormat() != Qt::RichText &&
                !Qt::mightBeRichText(label->text())) {
                QString shown = label->text();
                if (label->buddy() != nullptr) {
                    shown.remove('&');
                }
                const int needed = label->fontMetrics().horizontalAdvance(shown);
                if (needed > label->contentsRect().width()) {
                    cut << QStringLiteral("%1 \"%2\": %3 px in %4")
                               .arg(path, shown)
                               .arg(needed)
                               .arg(label->contentsRect().width());
                }
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                       button != nullptr && !button->text().isEmpty() &&
                       button->width() < button->sizeHint().width()) {
                cut << QStringLiteral("%1 \"%2\": %3 px in %4")
                           .arg(path, button->text())
                           .arg(button->sizeHint().width())
                           .arg(button->width());
            }
        }
        // Captions and fields placed side by side by hand (on the kite pictures) must not cover
        // their neighbours.
        for (QWidget* parent : top->findChildren<QWidget*>()) {
            QList<QWidget*> shown;
            for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (child->isVisibleTo(top) && (qobject_cast<QLabel*>(child) != nullptr ||
                                                qobject_cast<QAbstractButton*>(child) != nullptr ||
                                                qobject_cast<QLineEdit*>(child) != nullptr ||
                                                child->objectName().endsWith("_box"))) {
                    shown << child;
                }
            }
            for (qsizetype i = 0; i < shown.size(); ++i) {
                for (qsizetype j = i + 1; j < shown.size(); ++j) {
                    if (shown[i]->geometry().intersects(shown[j]->geometry())) {
                        cut << path_of(shown[i]) + " overlaps " + path_of(shown[j]);
                    }
                }
            }
        }
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != w.window.get()) {
            top->close();
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

void LanguagesTest::the_window_fits_a_laptop_screen_in_both_bridlings() {
    Window w;
    // A 1366 x 768 screen less a desktop panel, and what a window manager's title bar and borders
    // typically take; the offscreen platform draws no frame of its own.
    const QSize screen_less_panel(1366, 740);
    const QSize typical_frame(16, 40);
    for (const int mode : {1, 0}) {
        QTest::mouseClick(
            w->findChild<QAbstractButton*>(QStringLiteral("bridling_Option[%1]").arg(mode)),
            Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        const QSize outer = w->size() + typical_frame;
        QVERIFY2(outer.width() <= screen_less_panel.width() &&
                     outer.height() <= screen_less_panel.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(outer.width()).arg(outer.height())));
    }
}

// The sections of a help page, by their anchors: every menu command has its own.
QStringList anchors(const QString& page) {
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    static const QRegularExpression id(QStringLiteral("id=\"([a-z0-9]+)\""));
    QStringList found;
    const QString text = QString::fromUtf8(file.readAll());
    for (auto it = id.globalMatch(text); it.hasNext();) {
        found << it.next().captured(1);
    }
    return found;
}

void LanguagesTest::the_help_page_speaks_the_language() {
    Window w;
    w.action("menu_help")->trigger();
    QTextBrowser* browser = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == "help_window" && top->isVisible()) {
            browser = top->findChild<QTextBrowser*>("help_browser");
        }
    }
    QVERIFY(browser != nullptr);
    const QFileInfo shown(browser->source().toLocalFile());
    QCOMPARE(shown.fileName(), QStringLiteral("Vaxo_HXR4C_calculator.%1.html").arg(language_));
    QVERIFY2(!browser->documentTitle().contains("calculator"),
             qPrintable(browser->documentTitle()));
    // The page in the language has every section of the English one, under the same anchors, so
    // that a link into the help finds its place in every language.
    const QStringList english = anchors(shown.dir().filePath("Vaxo_HXR4C_calculator.html"));
    QVERIFY(english.contains("measured") && english.contains("view3d"));
    QCOMPARE(anchors(shown.filePath()), english);
}

// The solver's reason, worked out below the window in English, reaches the builder in the
// language: in the measured lines window's summary and on its picture.
void LanguagesTest::a_stopped_redraw_says_why_in_the_language() {
    Window w;
    w.action("check_measured_lines")->trigger();
    auto* check = w->findChild<hxr4c::MeasuredLinesWindow*>();
    QVERIFY(check != nullptr);
    auto* field = check->findChild<QLineEdit*>("measured_C1");
    check->activateWindow();
    field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, "1");
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(check->check().measured.stopped);
    QCOMPARE(QString::fromStdString(check->check().measured.stop_reason),
             QStringLiteral("C1 cannot reach its point on the canopy"));
    const QString reason =
        QCoreApplication::translate("hxr4c::Reason", "%1 cannot reach its point on the canopy")
            .arg("C1");
    QVERIFY2(!reason.contains("cannot"), qPrintable(reason));
    const QString summary = check->findChild<QLabel*>("summary")->text();
    QVERIFY2(summary.contains(reason) && !summary.contains("cannot"), qPrintable(summary));
    const QString aoa = QString::fromStdString(check->check().measured_picture.aoa);
    QVERIFY2(aoa.contains(reason) && !aoa.contains("unknown"), qPrintable(aoa));
    check->close();
}

void LanguagesTest::a_missing_module_says_so_in_the_language() {
    const QTemporaryDir empty;
    QVERIFY(empty.isValid());
    Window w(empty.path().toStdString());
    // The words of the message as the code writes it ("The Explore window cannot be opened: its
    // module hxr4c_explore.so is missing from FOLDER and FOLDER."), none of which is left.
    const QStringList english = english_words(
        "The Explore window 3D view cannot be opened its module is missing from and", language_);
    for (const char* action : {"explore", "view_3d"}) {
        w.platform->messages.clear();
        w.action(action)->trigger();
        QCOMPARE(w.platform->messages.size(), std::size_t{1});
        const QString message = QString::fromStdString(w.platform->messages.front());
        // The module's file and the folders it is looked for in are as the disk has them.
        const auto disk_name = [](const QString& word) {
            return word.contains('/') || word.startsWith("hxr4c_");
        };
        QStringList words = message.split(' ');
        QCOMPARE(words.removeIf(disk_name), qsizetype{3});
        for (const QString& word : english_words(words.join(' '), language_)) {
            QVERIFY2(!english.contains(word), qPrintable(message));
        }
    }
}

// The cutting list printed in the language: a word longer than its column's share of the page
// ("Anstellwinkel") widens the column rather than running under its neighbour, and no English
// is left in its lines or its heading.
void LanguagesTest::the_printed_cutting_list_cuts_no_word() {
    QTemporaryDir dir;
    Window w;
    QTest::mouseClick(w->findChild<QAbstractButton*>("bridling_Option[1]"), Qt::LeftButton);
    const QString path = dir.filePath("list.pdf");
    w.platform->answer_file_dialogs_with = path.toStdString();
    w.action("cutting_list")->trigger();
    QVERIFY(w.platform->messages.empty());
    QProcess reader;
    reader.start("pdftotext", {"-bbox", path, "-"});
    QVERIFY(reader.waitForFinished(30000) && reader.exitCode() == 0);
    const QString boxes = QString::fromUtf8(reader.readAllStandardOutput());
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<)re");
    struct Word {
        QRectF box;
        QString text;
    };
    QList<QList<Word>> pages;
    for (const QString& page : boxes.split("<page ").mid(1)) {
        QList<Word> words;
        for (auto found = word.globalMatch(page); found.hasNext();) {
            const auto m = found.next();
            words.append({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                 QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                          m.captured(5)});
        }
        pages.append(words);
    }
    QVERIFY(pages.size() > 1);
    qsizetype words_read = 0;
    for (const QList<Word>& words : pages) {
        for (qsizetype i = 0; i < words.size(); ++i) {
            ++words_read;
            // The handle's line and the program are named in the language too.
            QVERIFY2(words[i].text != "handle" && words[i].text != "calculator",
                     qPrintable(words[i].text));
            for (qsizetype j = i + 1; j < words.size(); ++j) {
                // A hair of overlap is the glyphs' own sides.
                const QRectF both = words[i].box.intersected(words[j].box);
                QVERIFY2(both.width() < 0.5 || both.height() < 0.5,
                         qPrintable(words[i].text + " runs into " + words[j].text));
            }
        }
    }
    QVERIFY(words_read > 300);
}

// The buying list printed in the language: none of the words the CSV (always in English) says is
// left, but the materials' own names, which the builder gave.
void LanguagesTest::the_printed_buying_list_speaks_the_language() {
    QTemporaryDir dir;
    Window w;
    const auto saved = [&](const QString& name) {
        const QString path = dir.filePath(name);
        w.platform->answer_file_dialogs_with = path.toStdString();
        w.action("buying_list")->trigger();
        return path;
    };
    QFile csv(saved("buying.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QString english = QString::fromUtf8(csv.readAll());
    QProcess reader;
    reader.start("pdftotext", {"-layout", saved("buying.pdf"), "-"});
    QVERIFY(reader.waitForFinished(30000) && reader.exitCode() == 0);
    QVERIFY(w.platform->messages.empty());
    QString printed = QString::fromUtf8(reader.readAllStandardOutput());
    const hxr4c::Materials materials = hxr4c::read_materials();
    QStringList names{QString::fromStdString(materials.fabric)};
    for (const hxr4c::CatalogueLine& line : materials.catalogue) {
        names << QString::fromStdString(line.name);
    }
    for (const QString& name : names) {
        english.remove(name);
        printed.remove(name);
    }
    // Every letter, accented ones too, and the ligatures a PDF reader hands back undone.
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    const auto words = [](QString text) {
        text.replace(QChar(0xFB01), "fi").replace(QChar(0xFB02), "fl").replace(QChar(0xFB00), "ff");
        QSet<QString> found;
        for (auto it = word.globalMatch(text); it.hasNext();) {
            found << it.next().captured();
        }
        return found;
    };
    const QSet<QString> said = words(english);
    QVERIFY(said.contains("wind") && said.contains("swivel"));
    const QSet<QString> shown = words(printed);
    QVERIFY(shown.size() > 30);
    for (const QString& left : said& shown) {
        QVERIFY2(kNames.contains(left) || kSameWords.at(language_).contains(left),
                 qPrintable(left + " is left in English"));
    }
}

}  // namespace

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
