#include "gui/platform/qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

#include "gui/platform/help_window.h"
#include "gui/platform/recent_files.h"
#include "gui/platform/window_capture.h"
#include "platform/files/file_read.h"
#include "platform/files/file_save.h"
#include "platform/files/folder_check.h"
#include "platform/languages/languages.h"
#include "platform/render/cutting_list_pdf.h"
#include "platform/render/picture_files.h"
#include "platform/render/workshop_store.h"

namespace hxr4c {

namespace {

// A pattern as this platform reads it: "*.*" would hide every name without a dot, so all files
// are "*" here.
QString local_pattern(const QString& pattern) {
    return pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern;
}

// "All Files (*.*)|*.*|HXR4C Text Files (*.HXR4C.txt)|*.HXR4C.txt" as Qt's filter list,
// "All Files (*)" and "HXR4C Text Files (*.HXR4C.txt)".
QStringList qt_filters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString label = parts[i];
        QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = local_pattern(pattern.trimmed());
        }
        // Qt reads the patterns from the parentheses of the label.
        const qsizetype open = label.lastIndexOf('(');
        if (open >= 0) {
            label = label.left(open).trimmed();
        }
        filters << QStringLiteral("%1 (%2)").arg(label, patterns.join(' '));
    }
    return filters;
}

}  // namespace

QtPlatform::QtPlatform(QWidget* window) : window_(window) {}

QtPlatform::~QtPlatform() = default;

std::optional<ChosenFile> QtPlatform::choose_file(const FileDialogRequest& request) {
    // The titles and filters of the file kinds table, in the window's language.
    QFileDialog dialog(window_,
                       QString::fromStdString(translate("hxr4c::FileKind", request.title.c_str())));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = qt_filters(translate("hxr4c::FileKind", request.filter.c_str()));
    dialog.setNameFilters(filters);
    if (request.filter_index >= 1 && request.filter_index <= filters.size()) {
        dialog.selectNameFilter(filters[request.filter_index - 1]);
    }
    if (!request.proposed_name.empty()) {
        dialog.selectFile(QString::fromStdString(request.proposed_name));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString path = dialog.selectedFiles().constFirst();
    return ChosenFile{path.toStdString(), QFileInfo(path).fileName().toStdString(),
                      static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

FileError QtPlatform::save_file(const std::string& path, const std::string& bytes) {
    return save_whole_file(path, bytes);
}

FileError QtPlatform::read_file(const std::string& path, std::string& bytes) {
    // Anything but a regular file is refused at once: reading a FIFO would freeze the window.
    return read_whole_file(path, bytes, SpecialFiles::refuse);
}

bool QtPlatform::folder_is_writable(const std::string& folder) {
    return hxr4c::folder_is_writable(folder);
}

std::string QtPlatform::translate(const char* context, const char* english) {
    return QCoreApplication::translate(context, english).toStdString();
}

void QtPlatform::message(const std::string& text) {
    // The window's caption is the program's name; a display name would be added to the caption.
    const QString title =
        window_ != nullptr ? window_->windowTitle() : QApplication::applicationName();
    QMessageBox box(QMessageBox::NoIcon, title, QString::fromStdString(text), QMessageBox::Ok,
                    window_);
    box.exec();
}

void QtPlatform::beep() { QApplication::beep(); }

bool QtPlatform::open_document(const std::string& path_or_address) {
    const QString target = QString::fromStdString(path_or_address);
    const QUrl url = target.contains("://") ? QUrl(target) : QUrl::fromLocalFile(target);
    return QDesktopServices::openUrl(url);
}

bool QtPlatform::show_help(const std::string& path) {
    // The page lies beside the program in the build folder; an installed program finds it in its
    // data folder instead, as no page may lie beside /usr/bin/hxr4c-calculator. The page in the
    // window's language ("Vaxo_HXR4C_calculator.de.html") comes before the English one.
    const QFileInfo beside(QString::fromStdString(path));
    const QString language = choose_language(QLocale::system().uiLanguages());
    QStringList names;
    if (language != QLatin1String("en")) {
        names
            << QStringLiteral("%1.%2.%3").arg(beside.completeBaseName(), language, beside.suffix());
    }
    names << beside.fileName();
    const auto readable = [](const QString& page) {
        QFile file(page);
        return QFileInfo(page).isFile() && file.open(QIODevice::ReadOnly);
    };
    QString page;
    for (const QString& name : names) {
        const QString here = beside.dir().filePath(name);
        const QString installed = QDir::cleanPath(
            QDir(beside.absolutePath()).filePath(QStringLiteral(HXR4C_DATA_FROM_PROGRAM "/")) +
            name);
        page = readable(here) ? here : readable(installed) ? installed : QString();
        if (!page.isEmpty()) {
            break;
        }
    }
    if (page.isEmpty()) {
        return false;
    }
    if (help_ == nullptr) {
        help_ = std::make_unique<HelpWindow>(
            [this](const QUrl& address) { open_address(address.toString().toStdString()); });
    }
    help_->show_page(QUrl::fromLocalFile(page));
    return true;
}

void QtPlatform::open_address(const std::string& address) {
    if (!open_document(address)) {
        message(QCoreApplication::translate("hxr4c::QtPlatform",
                                            "No web browser could be started for %1.")
                    .arg(QString::fromStdString(address))
                    .toStdString());
    }
}

bool QtPlatform::copy_window_picture() {
    if (window_ == nullptr) {
        return false;
    }
    const QImage picture = window_picture(*window_);
    if (picture.isNull()) {
        return false;
    }
    QApplication::clipboard()->setImage(picture);
    return true;
}

std::string QtPlatform::documents_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

std::optional<std::string> QtPlatform::draw_profile_picture(const ProfilePicture& picture,
                                                            PictureFormat format) {
    return profile_picture_file(picture, format);
}

std::optional<std::string> QtPlatform::print_cutting_list(const CuttingList& list,
                                                          const ProfilePicture& picture) {
    return cutting_list_pdf(list, picture);
}

WorkshopSettings QtPlatform::workshop_settings() { return read_workshop_settings(); }

void QtPlatform::dimension_file_used(const std::string& path) {
    add_recent_file(QString::fromStdString(path));
}

}  // namespace hxr4c
