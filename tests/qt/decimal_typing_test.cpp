// Decimals typed into the real fields on the machine's decimal mark. The test runs once on a
// machine writing "." and once on one writing ",".

#include <QLocale>
#include <QRadioButton>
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

}  // namespace

class DecimalTypingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void typed_decimals_give_the_number_typed_data();
    void typed_decimals_give_the_number_typed();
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
    QTest::addColumn<bool>("cascade");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("beeps");
    // After "170" a length field shows "170.00" with the caret before the mark: the typed mark
    // steps over it.
    QTest::newRow("bridle") << "B_length[2]" << false << "170.5"
                            << "170.50" << 5 << 0;
    QTest::newRow("bridle, a second mark") << "A_length[1]" << false << "99..5"
                                           << "99.50" << 4 << 1;
    QTest::newRow("bridle, the other mark") << "A_length[3]" << false << "170,5"
                                            << "1705.00" << 4 << 1;
    QTest::newRow("handle") << "handle[0]" << false << "3.25"
                            << "3.25" << 4 << 0;
    QTest::newRow("primary") << "B_pri" << true << "90.5"
                             << "90.50" << 4 << 0;
    // Entering a field selects its whole text, which holds a mark: a mark typed over it is
    // refused.
    QTest::newRow("mark over the whole text") << "C_length[5]" << false << ".5"
                                              << "5.00" << 1 << 1;
}

void DecimalTypingTest::typed_decimals_give_the_number_typed() {
    QFETCH(QString, field);
    QFETCH(bool, cascade);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(int, caret);
    QFETCH(int, beeps);
    Window w;
    if (cascade) {
        QTest::mouseClick(w->findChild<QRadioButton*>("bridling_Option[1]"), Qt::LeftButton);
    }
    const QByteArray name = field.toLatin1();
    w.type(name.constData(), marked(keys));
    QCOMPARE(w.text(name.constData()), marked(shown));
    QCOMPARE(w.field(name.constData())->cursorPosition(), caret);
    QCOMPARE(w.platform->beeps, beeps);
    QCOMPARE(model_text(w, name.constData()), marked(shown));
}

QTEST_MAIN(DecimalTypingTest)
#include "decimal_typing_test.moc"
