#include "gui/platform/qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include "gui/modules/window_modules.h"
#include "gui/pattern/pattern_module.h"
#include "gui/picture_files/picture_files_module.h"
#include "gui/platform/help_window.h"
#include "gui/platform/program_files.h"
#include "gui/platform/recent_files.h"
#include "gui/platform/window_capture.h"
#include "platform/files/file_read.h"
#include "platform/files/file_save.h"
#include "platform/files/folder_check.h"
#include "platform/languages/languages.h"
#include "platform/render/buying_list_pdf.h"
#include "platform/render/cutting_list_pdf.h"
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

// Where the folder last chosen for a kind of file is kept, beside the line ends.
QString kept_folder_key(const std::string& kind) {
    return QStringLiteral("folders/") + QString::fromStdString(kind);
}

// The extension a filter entry's single pattern gives a name typed without one: "*.HXR4C.txt"
// gives "HXR4C.txt"; "All Files" and a list of patterns give none.
QString typed_name_suffix(const QString& filter) {
    const qsizetype open = filter.lastIndexOf('(');
    if (open < 0 || !filter.endsWith(')')) {
        return {};
    }
    const QString pattern = filter.mid(open + 1).chopped(1);
    if (!pattern.startsWith(QStringLiteral("*.")) || pattern.contains(' ')) {
        return {};
    }
    const QString suffix = pattern.mid(2);
    return suffix.contains('*') ? QString() : suffix;
}

}  // namespace

QtPlatform::QtPlatform(QWidget* window) : window_(window) {}

QtPlatform::~QtPlatform() = default;

QWidget* QtPlatform::dialog_parent() const {
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? active : window_.data();
}

std::optional<ChosenFile> QtPlatform::choose_file(const FileDialogRequest& request) {
    // The titles and filters of the file kinds table, in the window's language.
    QFileDialog dialog(dialog_parent(),
                       QString::fromStdString(translate("hxr4c::FileKind", request.title.c_str())));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = qt_filters(translate("hxr4c::FileKind", request.filter.c_str()));
    dialog.setNameFilters(filters);
    if (request.filter_index >= 1 && request.filter_index <= filters.size()) {
        dialog.selectNameFilter(filters[request.filter_index - 1]);
    }
    if (!request.folder.empty()) {
        dialog.setDirectory(QString::fromStdString(request.folder));
    }
    if (!request.proposed_name.empty()) {
        dialog.selectFile(QString::fromStdString(request.proposed_name));
    }
    // A name typed without an extension gets the one of the filter left chosen, so that the
    // file is listed by the same filter when it is opened again; "All Files" adds none.
    if (request.save) {
        dialog.setDefaultSuffix(typed_name_suffix(dialog.selectedNameFilter()));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& filter) {
                             dialog.setDefaultSuffix(typed_name_suffix(filter));
                         });
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString path = dialog.selectedFiles().constFirst();
    if (!request.kind.empty()) {
        QSettings(QStringLiteral("hxr4c"), QStringLiteral("workshop"))
            .setValue(kept_folder_key(request.kind), QFileInfo(path).absolutePath());
    }
    return ChosenFile{path.toStdString(), QFileInfo(path).fileName().toStdString(),
                      static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

FileError QtPlatform::save_file(const std::string& path, const std::string& bytes) {
    // A FIFO no program reads would hold the window until one came.
    return save_whole_file(path, bytes, FifoWithoutReader::refuse);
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
                    dialog_parent());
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
    // data folder instead, by the rule that also finds the window modules. The page in the
    // window's language ("Vaxo_HXR4C_calculator.de.html") comes before the English one.
    const QFileInfo beside(QString::fromStdString(path));
    const QString language = choose_language(QLocale::system().uiLanguages());
    QStringList names;
    if (language != QLatin1String("en")) {
        names
            << QStringLiteral("%1.%2.%3").arg(beside.completeBaseName(), language, beside.suffix());
    }
    names << beside.fileName();
    QString page;
    for (const QString& name : names) {
        page = find_program_file(beside.absolutePath(), name, data_from_program());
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
    return first_existing_folder(
        {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString(),
         QDir::homePath().toStdString()});
}

std::string QtPlatform::last_folder(const std::string& kind) {
    const QString folder = QSettings(QStringLiteral("hxr4c"), QStringLiteral("workshop"))
                               .value(kept_folder_key(kind))
                               .toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder.toStdString() : std::string();
}

bool QtPlatform::in_build_tree(const std::string& folder) { return hxr4c::in_build_tree(folder); }

QFunctionPointer QtPlatform::module_function(WindowModuleId id, const char* symbol) {
    if (modules_ == nullptr) {
        return nullptr;
    }
    QString error;
    const QFunctionPointer function = modules_->resolve(id, symbol, error);
    if (function == nullptr) {
        message(error.toStdString());
    }
    return function;
}

std::optional<std::string> QtPlatform::draw_profile_picture(const ProfilePicture& picture,
                                                            PictureFormat format) {
    const auto draw = reinterpret_cast<ProfilePictureEntry>(
        module_function(WindowModuleId::picture_files, HXR4C_PROFILE_PICTURE_ENTRY));
    std::string bytes;
    if (draw == nullptr || !draw(picture, format, bytes)) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> QtPlatform::print_cutting_list(const CuttingList& list,
                                                          const ProfilePicture& picture) {
    return cutting_list_pdf(list, picture, [this](const char* context, const char* english) {
        return translate(context, english);
    });
}

std::optional<std::string> QtPlatform::print_buying_list(const BuyingList& list,
                                                         const Pattern& layout, char mark) {
    return buying_list_pdf(list, layout, mark, [this](const char* context, const char* english) {
        return translate(context, english);
    });
}

std::optional<std::string> QtPlatform::print_pattern(const Pattern& pattern,
                                                     std::optional<Paper> paper) {
    const auto print = reinterpret_cast<PatternPdfEntry>(
        module_function(WindowModuleId::pattern, HXR4C_PATTERN_PDF_ENTRY));
    const Translate translated = [this](const char* context, const char* english) {
        return translate(context, english);
    };
    std::string bytes;
    if (print == nullptr || !print(pattern, paper, translated, bytes)) {
        return std::nullopt;
    }
    return bytes;
}

WorkshopSettings QtPlatform::workshop_settings() { return read_workshop_settings(); }

Materials QtPlatform::materials() { return read_materials(); }

void QtPlatform::dimension_file_used(const std::string& path) {
    add_recent_file(QString::fromStdString(path));
}

}  // namespace hxr4c
