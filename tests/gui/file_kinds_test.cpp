// File > Export and File > Render on every kind of path the user may choose, and File > Import of
// what is not a regular file: real files in a temporary folder, the dialog answered with the path.
// Nothing in the folder changes but the file meant to.

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "dimension_file/line_sink.h"
#include "dimension_file/snapshot.h"
#include "dimension_file/writer.h"
#include "vrml_export/kite_world.h"
#include "window_fixture.h"

using hxr4c::test::file_contents;
using hxr4c::test::Window;

namespace {

enum class Kind {
    link,
    link_loop,
    read_only,
    fifo,
    fifo_without_reader,
    device,
    folder,
    full_disk
};

bool running_as_root() { return ::geteuid() == 0; }

// One line per entry under `folder` but `left_out`: type and mode, inode, size, device numbers,
// a link's target and a regular file's content. Links are described, not followed.
QStringList snapshot(const QString& folder, const QString& left_out = {}) {
    QStringList lines;
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        if (path == left_out) {
            continue;
        }
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
            lines << path + " gone";
            continue;
        }
        QString line = QStringLiteral("%1 %2 %3 %4 %5:%6")
                           .arg(path)
                           .arg(info.st_mode, 0, 8)
                           .arg(info.st_ino)
                           .arg(info.st_size)
                           .arg(major(info.st_rdev))
                           .arg(minor(info.st_rdev));
        if (S_ISLNK(info.st_mode)) {
            line += " -> " + QFile::symLinkTarget(path);
        } else if (S_ISREG(info.st_mode)) {
            line += ' ' + QCryptographicHash::hash(file_contents(path), QCryptographicHash::Sha256)
                              .toHex()
                              .left(16);
        }
        lines << line;
    }
    lines.sort();
    return lines;
}

void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Reads a FIFO on a thread of its own, as another program would, while the window writes it.
// The thread is left to itself: should no writer ever come, it must not hold up the test.
class FifoReader {
public:
    explicit FifoReader(const QString& path) {
        // Opened at once without waiting, so that the FIFO has a reader before the window comes
        // to write: the window refuses a FIFO that has none. poll() then waits for the writer,
        // and the reads for its last byte.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        std::thread([state = state_, fd] {
            if (fd < 0) {
                return;
            }
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            pollfd wait{fd, POLLIN, 0};
            QByteArray bytes;
            if (::poll(&wait, 1, -1) > 0) {
                std::array<char, 4096> buffer{};
                for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) {
                    bytes.append(buffer.data(), n);
                }
            }
            ::close(fd);
            const std::lock_guard lock(state->mutex);
            state->bytes = bytes;
            state->done = true;
            state->finished.notify_all();
        }).detach();
    }

    // Everything read once the writer closed the FIFO; nothing if that did not happen in time.
    std::optional<QByteArray> bytes(std::chrono::seconds patience) const {
        std::unique_lock lock(state_->mutex);
        if (!state_->finished.wait_for(lock, patience, [this] { return state_->done; })) {
            return std::nullopt;
        }
        return state_->bytes;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable finished;
        QByteArray bytes;
        bool done = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// A small tmpfs mounted on `folder` and filled up, unmounted again when it goes; needs root and a
// mount that works.
class FullFileSystem {
public:
    explicit FullFileSystem(const QString& folder) : folder_(folder) {
        mounted_ = running_as_root() && QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k",
                                                                    "tmpfs", folder}) == 0;
    }
    ~FullFileSystem() {
        if (mounted_) {
            QProcess::execute("umount", {folder_});
        }
    }
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    bool mounted() const { return mounted_; }

    // Takes whatever room is left.
    void fill() const {
        QFile filler(folder_ + "/fill");
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, '\0');
        while (filler.write(block) == block.size()) {
        }
    }

private:
    QString folder_;
    bool mounted_ = false;
};

// What a command writes for the window's kite as it stands.
QByteArray expected_bytes(Window& w, const QString& command) {
    const auto& calc = w->calculator();
    if (command == "VRML_export") {
        return QByteArray::fromStdString(hxr4c::vrml_world(calc.kite(), calc.results()));
    }
    hxr4c::StringLineSink sink;
    hxr4c::write_dimension_file(sink, hxr4c::take_snapshot(calc.kite(), calc.results()));
    return QByteArray::fromStdString(sink.bytes());
}

std::string failure_start(const QString& command) {
    return command == "VRML_export" ? "The 3D model could not be written: "
                                    : "The dimension file could not be written: ";
}

bool starts_with(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

}  // namespace

Q_DECLARE_METATYPE(Kind)

class FileKindsTest : public QObject {
    Q_OBJECT
private slots:
    void saving_never_harms_what_is_not_a_plain_file_data();
    void saving_never_harms_what_is_not_a_plain_file();
    void import_refuses_what_is_not_a_regular_file_at_once_data();
    void import_refuses_what_is_not_a_regular_file_at_once();
};

void FileKindsTest::saving_never_harms_what_is_not_a_plain_file_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("reason");  // empty: the save works
    for (const QString command : {"export", "VRML_export"}) {
        const auto row = [&](const char* name, Kind kind, const char* reason) {
            QTest::addRow("%s, %s", qPrintable(command), name) << command << kind << reason;
        };
        row("a link to a file", Kind::link, "");
        row("a link to itself", Kind::link_loop, "Too many levels of symbolic links");
        row("a read-only file", Kind::read_only, "Permission denied");
        row("a FIFO with a reader", Kind::fifo, "");
        row("a FIFO no program reads", Kind::fifo_without_reader, "no program is reading from it");
        row("a null device", Kind::device, "");
        row("a folder", Kind::folder, "Is a directory");
        row("a full file system", Kind::full_disk, "No space left on device");
    }
}

void FileKindsTest::saving_never_harms_what_is_not_a_plain_file() {
    QFETCH(QString, command);
    QFETCH(Kind, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QByteArray old_kite("an older kite\n");
    std::optional<FullFileSystem> full_disk;
    std::optional<FifoReader> reader;
    // The path chosen in the dialog, and the file that must then hold the bytes.
    QString chosen;
    QString written;
    switch (kind) {
        case Kind::link:
            written = dir.filePath("kite.txt");
            write_file(written, old_kite);
            QVERIFY(QFile::setPermissions(written,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
            chosen = dir.filePath("link.txt");
            QVERIFY(QFile::link("kite.txt", chosen));
            break;
        case Kind::link_loop:
            chosen = dir.filePath("loop.txt");
            QVERIFY(QFile::link("loop.txt", chosen));
            break;
        case Kind::read_only:
            if (running_as_root()) {
                QSKIP("running as root, who may write any file");
            }
            chosen = dir.filePath("kite.txt");
            write_file(chosen, old_kite);
            QVERIFY(QFile::setPermissions(chosen, QFile::ReadOwner | QFile::ReadGroup));
            break;
        case Kind::fifo:
        case Kind::fifo_without_reader:
            chosen = dir.filePath("pipe");
            QCOMPARE(::mkfifo(QFile::encodeName(chosen).constData(), 0644), 0);
            break;
        case Kind::device:
            // As root a node of its own with /dev/null's numbers: the machine's own is never put
            // at risk. Anyone else cannot replace /dev/null.
            chosen = running_as_root() ? dir.filePath("null") : QString("/dev/null");
            if (running_as_root()) {
                QCOMPARE(
                    ::mknod(QFile::encodeName(chosen).constData(), S_IFCHR | 0666, makedev(1, 3)),
                    0);
            }
            break;
        case Kind::folder:
            chosen = dir.filePath("kites");
            QVERIFY(QDir(folder).mkdir("kites"));
            write_file(dir.filePath("kites/kite.txt"), old_kite);
            break;
        case Kind::full_disk:
            QVERIFY(QDir(folder).mkdir("disk"));
            full_disk.emplace(dir.filePath("disk"));
            if (full_disk->mounted()) {
                chosen = dir.filePath("disk/kite.txt");
                write_file(chosen, old_kite);
                full_disk->fill();
            } else if (running_as_root()) {
                chosen = dir.filePath("full");
                QCOMPARE(
                    ::mknod(QFile::encodeName(chosen).constData(), S_IFCHR | 0666, makedev(1, 7)),
                    0);
            } else {
                chosen = "/dev/full";
            }
            break;
    }
    const QStringList before = snapshot(folder, written);
    Window w;
    const QString caption = w->windowTitle();
    const QByteArray bytes = expected_bytes(w, command);
    w.platform->answer_file_dialogs_with = chosen.toStdString();
    if (kind == Kind::fifo) {
        reader.emplace(chosen);
    }
    // Should the save wait for a reader after all, one comes after three seconds and takes what
    // is written: the test then fails on the time taken instead of hanging.
    std::atomic<bool> returned = false;
    std::thread rescue([&] {
        for (int i = 0; i < 60 && !returned; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (kind == Kind::fifo_without_reader && !returned) {
            std::ifstream in(QFile::encodeName(chosen).toStdString(), std::ios::binary);
            std::string ignored{std::istreambuf_iterator<char>(in), {}};
        }
    });
    const auto join = qScopeGuard([&] {
        returned = true;
        rescue.join();
    });
    QElapsedTimer clock;
    clock.start();

    w.action(qPrintable(command))->trigger();
    returned = true;
    if (kind == Kind::fifo_without_reader) {
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed()) + " ms"));
    }

    if (reason.isEmpty()) {
        QCOMPARE(w.platform->messages, std::vector<std::string>{});
        if (command == "VRML_export") {
            QCOMPARE(w.platform->opened, std::vector<std::string>{chosen.toStdString()});
        }
        if (kind == Kind::fifo) {
            const auto read = reader->bytes(std::chrono::seconds(10));
            QVERIFY2(read.has_value(), "nothing was written into the FIFO");
            QCOMPARE(*read, bytes);
        }
        if (!written.isEmpty()) {
            QCOMPARE(file_contents(written), bytes);
            QCOMPARE(QFile::permissions(written), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ReadUser | QFile::WriteUser |
                                                      QFile::ReadGroup);
        }
    } else {
        QCOMPARE(w.platform->messages.size(), size_t{1});
        const std::string& message = w.platform->messages[0];
        QVERIFY2(starts_with(message, failure_start(command)), message.c_str());
        QVERIFY2(message.find((chosen + ": " + reason).toStdString()) != std::string::npos,
                 message.c_str());
        QVERIFY(w.platform->opened.empty());
        QCOMPARE(w->windowTitle(), caption);
    }
    QCOMPARE(snapshot(folder, written), before);
    // The window goes on answering the user.
    w.type("A", "150");
    QCOMPARE(w.text("A"), QString("150"));
}

void FileKindsTest::import_refuses_what_is_not_a_regular_file_at_once_data() {
    QTest::addColumn<QString>("name");  // in the temporary folder, or a path of its own
    QTest::addColumn<QString>("reason");
    QTest::newRow("a FIFO no program writes") << "pipe"
                                              << "not a regular file";
    QTest::newRow("a character device") << "/dev/zero"
                                        << "not a regular file";
    QTest::newRow("a folder") << "kites"
                              << "Is a directory";
}

void FileKindsTest::import_refuses_what_is_not_a_regular_file_at_once() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = name.startsWith('/') ? name : dir.filePath(name);
    if (name == "pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else if (name == "kites") {
        QVERIFY(QDir(dir.path()).mkdir(name));
    }
    Window w;
    const QString caption = w->windowTitle();
    const QString A = w.text("A");
    w.platform->answer_file_dialogs_with = path.toStdString();

    // Should the import wait for a writer of the FIFO after all, one comes after a few seconds
    // and closes at once: the test then fails on the time taken instead of hanging.
    std::atomic<bool> returned = false;
    std::thread rescue([&] {
        for (int i = 0; i < 100 && !returned; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (name != "pipe") {
            return;
        }
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            ::close(fd);
        }
    });
    const auto join = qScopeGuard([&] {
        returned = true;
        rescue.join();
    });
    QElapsedTimer clock;
    clock.start();
    w.action("import")->trigger();
    returned = true;

    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed()) + " ms"));
    QCOMPARE(w.platform->messages.size(), size_t{1});
    QCOMPARE(QString::fromStdString(w.platform->messages[0]),
             "The dimension file could not be read: " + path + ": " + reason);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w.text("A"), A);
}

QTEST_MAIN(FileKindsTest)
#include "file_kinds_test.moc"
