// What the real fields add to the key filter and the pastes, on the machine's decimal mark: where
// the caret stands after each typed key, the text shown as typed until the field is left, either
// mark typed as the machine's, the beep of a refused one, the selection typed over, and
// the ways a text arrives without the key filter (the context menu, Shift+Insert, a drop) with the
// focus kept. The rule for each key and each pasted text is tested in
// tests/wing_model/key_filter_test.cpp. The test runs once on a machine writing "." and once on
// one writing ",".

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QTest>

#include "window_fixture.h"

using hxr4c::test::Window;

namespace {

QChar machine_mark() { return QLocale::system().decimalPoint().front(); }

// A text with "." standing for the machine's mark and "," for the other one.
QString marked(QString text) {
    const QChar mark = machine_mark();
    const QChar other = mark == '.' ? ',' : '.';
    for (QChar& c : text) {
        if (c == '.' || c == ',') {
            c = c == '.' ? mark : other;
        }
    }
    return text;
}

QString model_text(Window& w, const char* name) {
    const hxr4c::NumberField* field = w.field(name);
    return QString::fromStdString(w->calculator().kite().form.field(field->id()).text);
}

enum class Way { context_menu, shift_insert, drop };

}  // namespace

Q_DECLARE_METATYPE(Way)

class DecimalTypingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void typed_decimals_give_the_number_typed_data();
    void typed_decimals_give_the_number_typed();
    void text_from_outside_the_key_filter_data();
    void text_from_outside_the_key_filter();
};

void DecimalTypingTest::initTestCase() {
    // The run registered for a decimal comma must get one from the system's locale.
    const QString expected = qEnvironmentVariable("HXR4C_TEST_MARK");
    if (!expected.isEmpty()) {
        QCOMPARE(QString(machine_mark()), expected);
    }
}

void DecimalTypingTest::typed_decimals_give_the_number_typed_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");  // as typed, while the focus is in the field
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("value");  // what the kite works with meanwhile
    QTest::addColumn<QString>("left");   // what the field shows once left
    QTest::newRow("bridle") << "B_length[2]"
                            << "170.5"
                            << "170.5" << 5 << 0 << "170.50"
                            << "170.50";
    // A refused key beeps and leaves the caret where it was.
    QTest::newRow("bridle, a second mark") << "A_length[1]"
                                           << "99..5"
                                           << "99.5" << 4 << 1 << "99.50"
                                           << "99.50";
    // The other mark typed goes in as the machine's, once.
    QTest::newRow("A, the other mark") << "A"
                                       << "150,5"
                                       << "150.5" << 5 << 0 << "150.5"
                                       << "150.50";
    QTest::newRow("bridle, the other mark") << "A_length[3]"
                                            << "170,5"
                                            << "170.5" << 5 << 0 << "170.50"
                                            << "170.50";
    QTest::newRow("both marks") << "C_C"
                                << "12.5,"
                                << "12.5" << 4 << 1 << "12.5"
                                << "12.5";  // within its bounds a spacing stays as typed
    QTest::newRow("handle") << "handle[0]"
                            << "3.25"
                            << "3.25" << 4 << 0 << "3.25"
                            << "3.25";
    // Entering a field selects its whole text, which holds a mark: a mark typed over it is
    // refused, and the digit after it replaces the selection.
    QTest::newRow("mark over the whole text") << "C_length[5]"
                                              << ".5"
                                              << "5" << 1 << 1 << "5.00"
                                              << "5.00";
}

void DecimalTypingTest::typed_decimals_give_the_number_typed() {
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(int, caret);
    QFETCH(int, beeps);
    QFETCH(QString, value);
    QFETCH(QString, left);
    Window w;
    const QByteArray name = field.toLatin1();
    w.type(name.constData(), marked(keys));
    QCOMPARE(w.text(name.constData()), marked(shown));
    QCOMPARE(w.field(name.constData())->cursorPosition(), caret);
    QCOMPARE(w.platform->beeps, beeps);
    QCOMPARE(model_text(w, name.constData()), marked(value));
    w.tab();
    QCOMPARE(w.text(name.constData()), marked(left));
    QCOMPARE(model_text(w, name.constData()), marked(left));
}

void DecimalTypingTest::text_from_outside_the_key_filter_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("left");
    // Each way with a field committed on leaving (A, a spacing) and one committed at once (a
    // bridle): the widget shows what was pasted, or nothing for what is no number, keeps the focus
    // and does not beep; leaving shows what the commit made of it.
    QTest::newRow("menu: no number in A") << "A" << Way::context_menu << "abc"
                                          << ""
                                          << "138.00";
    QTest::newRow("menu: no number in a bridle") << "B_length[2]" << Way::context_menu << "abc"
                                                 << ""
                                                 << "150.39";
    QTest::newRow("menu: the other mark") << "B_length[2]" << Way::context_menu << "12,5"
                                          << ""
                                          << "150.39";
    QTest::newRow("menu: number in a bridle") << "B_length[2]" << Way::context_menu << "12.5"
                                              << "12.5"
                                              << "12.50";
    QTest::newRow("Shift+Insert: no number in a spacing") << "B_B" << Way::shift_insert << "abc"
                                                          << ""
                                                          << "23.00";
    QTest::newRow("Shift+Insert: number in a bridle")
        << "A_length[0]" << Way::shift_insert << "12.5"
        << "12.5"
        << "12.50";
    QTest::newRow("drop: no number in A") << "A" << Way::drop << "abc"
                                          << ""
                                          << "138.00";
    QTest::newRow("drop: no number in a bridle") << "B_length[2]" << Way::drop << "abc"
                                                 << ""
                                                 << "150.39";
}

void DecimalTypingTest::text_from_outside_the_key_filter() {
    QFETCH(QString, field);
    QFETCH(Way, way);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, left);
    Window w;
    const QByteArray name = field.toLatin1();
    hxr4c::NumberField* target = w.field(name.constData());
    // Entered as Tab enters it, its whole text selected, even when it held the focus already.
    target->setFocus(Qt::TabFocusReason);
    target->selectAll();
    QApplication::clipboard()->setText(marked(text));
    switch (way) {
        case Way::context_menu: hxr4c::test::paste_from_context_menu(target); break;
        case Way::shift_insert: hxr4c::test::paste_by_shift_insert(target); break;
        case Way::drop: hxr4c::test::drop_text(target, marked(text)); break;
    }
    QVERIFY(target->hasFocus());
    QCOMPARE(target->text(), marked(shown));
    QCOMPARE(w.platform->beeps, 0);
    w.tab();
    QCOMPARE(target->text(), marked(left));
    QCOMPARE(model_text(w, name.constData()), marked(left));
}

QTEST_MAIN(DecimalTypingTest)
#include "decimal_typing_test.moc"
