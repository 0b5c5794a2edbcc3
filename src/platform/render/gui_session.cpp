#include "platform/render/gui_session.h"

#include <QGuiApplication>
#include <cstdio>

namespace hxr4c {

namespace {

// The batch tool's standard error carries its own lines ("message: ..."), read by scripts. Outside
// a desktop session Qt says on every start that it picked a runtime folder of its own: harmless
// for painting offscreen, so that one remark is dropped and every other passes as Qt writes it.
void drop_runtime_folder_remark(QtMsgType type, const QMessageLogContext& context,
                                const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) {
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

}  // namespace

GuiSession::GuiSession() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(drop_runtime_folder_remark);
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

GuiSession::~GuiSession() = default;

}  // namespace hxr4c
