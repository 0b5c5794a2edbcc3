# Precompiled headers. The headers of Qt Widgets, Qt Test and GoogleTest are most of what a window
# file or a test compiles; each set below is compiled once, by the first target that takes it, and
# the other targets of the set reuse it. Only headers from outside the project go in: a change to
# one of ours then recompiles only the files that include it.

# The tests on GoogleTest, and the standard headers they all use.
set(HXR4C_PCH_gtest
  <gtest/gtest.h> <algorithm> <array> <cmath> <filesystem> <fstream> <functional> <map> <memory>
  <optional> <sstream> <string> <string_view> <utility> <vector>)

# The window's own files: the widgets, layouts and painting most of them use.
set(HXR4C_PCH_qt_widgets
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QCoreApplication> <QDialog>
  <QDialogButtonBox> <QDir> <QDoubleSpinBox> <QFileInfo> <QFormLayout> <QFrame> <QGridLayout>
  <QHBoxLayout> <QHeaderView> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QLocale> <QMainWindow>
  <QMenu> <QMenuBar> <QMessageBox> <QMouseEvent> <QPainter> <QPointer> <QPushButton>
  <QRadioButton> <QScreen> <QScrollArea> <QScrollBar> <QSettings> <QSpinBox> <QString> <QStyle>
  <QTableWidget> <QTimer> <QVBoxLayout> <QWidget> <functional> <memory> <optional> <string>
  <vector>)

# The window's tests: the window's set and Qt Test.
set(HXR4C_PCH_qt_test ${HXR4C_PCH_qt_widgets}
  <QAccessible> <QClipboard> <QFile> <QFileDialog> <QProcess> <QRegularExpression> <QSignalSpy>
  <QStandardPaths> <QTemporaryDir> <QTest>)

# hxr4c_precompile_headers(TARGET SET): TARGET compiles with the precompiled headers of SET
# (gtest, qt_widgets or qt_test). The targets of one set share their compile options, which is
# what reusing a precompiled header asks. Both compilers also refuse a header precompiled with a
# macro the target does not define, so the first target of each set is the one with the fewest
# (Qt's own for the modules it links, none of ours): every other target of the set defines them.
function(hxr4c_precompile_headers target set)
  if(NOT HXR4C_PCH)
    return()
  endif()
  get_property(first GLOBAL PROPERTY HXR4C_PCH_FIRST_${set})
  if(first)
    target_precompile_headers(${target} REUSE_FROM ${first})
  else()
    target_precompile_headers(${target} PRIVATE ${HXR4C_PCH_${set}})
    set_property(GLOBAL PROPERTY HXR4C_PCH_FIRST_${set} ${target})
  endif()
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Without its build time in the header, ccache can tell a precompiled header by its content.
    target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
  endif()
endfunction()
