// File > Export 3D model… with the real file dialog: the format follows the name's extension, or
// the filter left chosen when the name has neither; an OBJ file gets its materials beside it.

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "kite_mesh/gltf_file.h"
#include "kite_mesh/obj_file.h"
#include "window_fixture.h"

using hxr4c::test::file_contents;
using hxr4c::test::when_shown;
using hxr4c::test::Window;

namespace {

const QStringList kFilters = {"glTF binary (*.glb)", "Wavefront OBJ (*.obj)", "All Files (*)"};

// Answers the dialog with `path` under the filter `filter`, after checking how it opened.
void choose(const QString& path, const QString& filter) {
    when_shown<QFileDialog>([=](QFileDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QString("Export Kestrin DoduRide 3D model"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->nameFilters(), kFilters);
        QCOMPARE(dialog->selectedNameFilter(), kFilters[0]);
        hxr4c::test::choose_name_filter(dialog, filter);
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();  // as the dialog's own Save button
    });
}

QByteArray bytes(const std::string& text) { return QByteArray::fromStdString(text); }

}  // namespace

class MeshExportTest : public QObject {
    Q_OBJECT
private slots:
    void init() { hxr4c::test::forget_chosen_folders(); }
    void writes_the_format_the_name_or_filter_picks_data();
    void writes_the_format_the_name_or_filter_picks();
};

void MeshExportTest::writes_the_format_the_name_or_filter_picks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("glb");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("glb") << "kite.glb" << kFilters[0] << true << QStringList{"kite.glb"};
    QTest::newRow("obj by name") << "kite.obj" << kFilters[0] << false
                                 << QStringList{"kite.mtl", "kite.obj"};
    // A name without an extension gets the one of the filter chosen.
    QTest::newRow("obj by filter")
        << "kite" << kFilters[1] << false << QStringList{"kite.mtl", "kite.obj"};
    QTest::newRow("glb by filter") << "kite" << kFilters[0] << true << QStringList{"kite.glb"};
    QTest::newRow("All Files, as glb") << "kite" << kFilters[2] << true << QStringList{"kite"};
}

void MeshExportTest::writes_the_format_the_name_or_filter_picks() {
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(bool, glb);
    QFETCH(QStringList, files);
    QTemporaryDir dir;
    Window w;
    const hxr4c::KiteMesh mesh =
        hxr4c::kite_mesh(w->calculator().kite(), w->calculator().results());
    const QString path = dir.filePath(name);

    choose(path, filter);
    w.action("export_3d_model")->trigger();

    QVERIFY(w.platform->messages.empty());
    QVERIFY(w.platform->opened.empty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), files);
    // The model is the file that is not the materials.
    const QString written =
        dir.filePath(files.filter(QRegularExpression("^(?!.*\\.mtl$)")).value(0));
    if (glb) {
        QCOMPARE(file_contents(written), bytes(hxr4c::glb_file(mesh)));
        return;
    }
    const hxr4c::ObjFiles obj = hxr4c::obj_files(mesh, "kite.mtl");
    QCOMPARE(file_contents(written), bytes(obj.obj));
    QCOMPARE(file_contents(dir.filePath("kite.mtl")), bytes(obj.mtl));
}

QTEST_MAIN(MeshExportTest)
#include "mesh_export_test.moc"
