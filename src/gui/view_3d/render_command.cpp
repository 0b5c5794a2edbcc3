#include "gui/view_3d/render_command.h"

#include <QBuffer>
#include <QFileInfo>
#include <QLocale>
#include <iostream>

#include "app/calculator.h"
#include "app/commands/model_messages.h"
#include "gui/view_3d/kite_image.h"
#include "platform/batch/batch_platform.h"
#include "vrml_export/model_failure.h"

namespace hxr4c {

int render_3d_picture(const WindowCommandLine& line, const std::string& program_folder) {
    BatchPlatform platform(std::cerr);
    const char mark = QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
    Calculator calculator(platform, DecimalMark(mark), program_folder);
    calculator.start();
    if (line.file) {
        const QFileInfo file(QString::fromStdString(*line.file));
        calculator.import_file(
            ChosenFile{file.absoluteFilePath().toStdString(), file.fileName().toStdString()});
        if (platform.take_file_failure()) {
            return 1;
        }
    }
    KiteMesh mesh;
    try {
        mesh = kite_mesh(calculator.kite(), calculator.results());
    } catch (const ModelFailure& failure) {
        platform.message(model_failure_message(platform, failure));
        return 1;
    }
    const auto image = render_kite_front(mesh, {line.render_width, line.render_height});
    if (!image) {
        std::cerr << "hxr4c-calculator: no OpenGL on this display, so no picture was drawn\n";
        return 1;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image->save(&buffer, "PNG");
    if (const FileError error =
            platform.save_file(*line.render_3d, std::string(png.constData(), png.size()))) {
        platform.message(model_write_message(platform, *error));
        return 1;
    }
    return 0;
}

}  // namespace hxr4c
