// The file rule as save_whole_file applies it to each kind of path: what is written where, what
// a refusal says, and what a refused or failed save leaves behind.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "platform/files/file_save.h"

namespace hxr4c {
namespace {

namespace fs = std::filesystem;

// A NUL and a CR LF: the bytes must arrive as they are, not as text.
const std::string kNew("the new\0kite\r\n", 14);
const std::string kOld = "an older kite\n";

void write(const fs::path& path, const std::string& bytes, fs::perms mode) {
    std::ofstream(path, std::ios::binary) << bytes;
    fs::permissions(path, mode);
}

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr fs::perms kMode640 =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
constexpr fs::perms kMode444 =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kMode555 =
    kMode444 | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

void nothing(const fs::path&) {}
void old_0640(const fs::path& f) { write(f / "kite.txt", kOld, kMode640); }
void link_to_old(const fs::path& f) {
    old_0640(f);
    fs::create_symlink("kite.txt", f / "link.txt");
    fs::create_symlink("link.txt", f / "chain.txt");
}
void dangling(const fs::path& f) { fs::create_symlink("made.txt", f / "dangling.txt"); }
void loop(const fs::path& f) { fs::create_symlink("loop.txt", f / "loop.txt"); }
void folder(const fs::path& f) { fs::create_directory(f / "kite.txt"); }
void fifo(const fs::path& f) { ASSERT_EQ(mkfifo((f / "pipe").c_str(), 0644), 0); }
void read_only(const fs::path& f) {
    write(f / "kite.txt", kOld, kMode444);
    fs::create_symlink("kite.txt", f / "link.txt");
}
// A folder that takes no new file, holding a file anyone may write.
void locked(const fs::path& f) {
    fs::create_directory(f / "locked");
    write(f / "locked/kite.txt", kOld,
          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
              fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    fs::permissions(f / "locked", kMode555);
}

// The user nobody, for the rows about what a user may not write: root may write any file.
constexpr uid_t kNobody = 65534;

struct SaveCase {
    const char* name;
    // Makes what the row needs in its own empty folder.
    void (*prepare)(const fs::path& folder) = nothing;
    // The path saved to: relative to the row's folder, or absolute.
    const char* path = "kite.txt";
    // The reason after "PATH: " when refused; "" for a reason the system words (then only that
    // a reason follows the path is checked); nullptr when the save succeeds.
    const char* refused = nullptr;
    // A file checked afterwards (relative to the folder): its contents and perhaps its mode.
    const char* file = nullptr;
    const std::string* expected = nullptr;
    std::optional<fs::perms> mode = std::nullopt;
    // What the path saved to still is afterwards, the path itself and not where it leads.
    std::optional<fs::file_type> path_stays = std::nullopt;
    // Saved as an ordinary user: rows about what the user may not write.
    bool as_user = false;
    // Written in place: the file keeps its inode.
    bool in_place = false;
    // A FIFO read from its other end while the save runs; it must receive the new bytes.
    bool read_back = false;
    // Saved as the window saves: a FIFO that no program reads is refused rather than waited on.
    FifoWithoutReader no_reader = FifoWithoutReader::wait;
};

using fs::file_type;

const SaveCase kCases[] = {
    {.name = "a new file", .file = "kite.txt", .expected = &kNew},
    {.name = "an existing file, replaced, its mode kept",
     .prepare = old_0640,
     .file = "kite.txt",
     .expected = &kNew,
     .mode = kMode640},
    {.name = "a link: the target replaced, the link kept",
     .prepare = link_to_old,
     .path = "link.txt",
     .file = "kite.txt",
     .expected = &kNew,
     .mode = kMode640,
     .path_stays = file_type::symlink},
    {.name = "a chain of links",
     .prepare = link_to_old,
     .path = "chain.txt",
     .file = "kite.txt",
     .expected = &kNew,
     .mode = kMode640,
     .path_stays = file_type::symlink},
    {.name = "a dangling link: its target made",
     .prepare = dangling,
     .path = "dangling.txt",
     .file = "made.txt",
     .expected = &kNew,
     .path_stays = file_type::symlink},
    {.name = "a link to itself, refused",
     .prepare = loop,
     .path = "loop.txt",
     .refused = "Too many levels of symbolic links",
     .path_stays = file_type::symlink},
    {.name = "a folder, refused",
     .prepare = folder,
     .refused = "Is a directory",
     .path_stays = file_type::directory},
    {.name = "a folder that does not exist, refused",
     .path = "missing/kite.txt",
     .refused = "",
     .path_stays = file_type::not_found},
    {.name = "a read-only file, refused and left as it was",
     .prepare = read_only,
     .refused = "Permission denied",
     .file = "kite.txt",
     .expected = &kOld,
     .mode = kMode444,
     .as_user = true},
    {.name = "a link to a read-only file, refused",
     .prepare = read_only,
     .path = "link.txt",
     .refused = "Permission denied",
     .file = "kite.txt",
     .expected = &kOld,
     .mode = kMode444,
     .path_stays = file_type::symlink,
     .as_user = true},
    {.name = "a file the user may write in a folder that takes no new file, written in place",
     .prepare = locked,
     .path = "locked/kite.txt",
     .file = "locked/kite.txt",
     .expected = &kNew,
     .as_user = true,
     .in_place = true},
    {.name = "a new file in a folder that takes none, refused",
     .prepare = locked,
     .path = "locked/new.txt",
     .refused = "",
     .path_stays = file_type::not_found,
     .as_user = true},
    {.name = "the null device, written through",
     .path = "/dev/null",
     .path_stays = file_type::character},
    {.name = "a full device, refused with its reason",
     .path = "/dev/full",
     .refused = "",
     .path_stays = file_type::character},
    {.name = "a FIFO, written through to its reader",
     .prepare = fifo,
     .path = "pipe",
     .path_stays = file_type::fifo,
     .read_back = true},
    {.name = "a FIFO saved by the window, written through to its reader",
     .prepare = fifo,
     .path = "pipe",
     .path_stays = file_type::fifo,
     .read_back = true,
     .no_reader = FifoWithoutReader::refuse},
    {.name = "a FIFO no program reads, refused by the window at once",
     .prepare = fifo,
     .path = "pipe",
     .refused = "no program is reading from it",
     .path_stays = file_type::fifo,
     .no_reader = FifoWithoutReader::refuse},
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

// The save run as the user nobody in a child process when the test runs as root; as is
// otherwise. Nothing when the user cannot be taken on.
std::optional<FileError> save_as_user(const std::string& path, const std::string& bytes,
                                      FifoWithoutReader no_reader) {
    if (geteuid() != 0) {
        return save_whole_file(path, bytes, no_reader);
    }
    std::array<int, 2> pipe_ends{};
    if (pipe(pipe_ends.data()) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) {
            _exit(2);
        }
        const FileError error = save_whole_file(path, bytes, no_reader);
        const std::string report = error ? "E" + *error : "-";
        const bool sent = ::write(pipe_ends[1], report.data(), report.size()) ==
                          static_cast<ssize_t>(report.size());
        _exit(sent ? 0 : 3);
    }
    close(pipe_ends[1]);
    std::string report;
    std::array<char, 512> buffer{};
    for (ssize_t n; (n = read(pipe_ends[0], buffer.data(), buffer.size())) > 0;) {
        report.append(buffer.data(), static_cast<std::size_t>(n));
    }
    close(pipe_ends[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || report.empty()) {
        return std::nullopt;
    }
    return report == "-" ? FileError() : FileError(report.substr(1));
}

class SaveWholeFile : public ::testing::TestWithParam<SaveCase> {
protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "hxr4c_file_save_XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        folder_ = name;
        // An ordinary user must reach the rows' files.
        fs::permissions(folder_, fs::perms::all);
    }
    void TearDown() override {
        std::error_code ignored;
        if (fs::exists(folder_ / "locked", ignored)) {
            fs::permissions(folder_ / "locked", fs::perms::all, ignored);
        }
        fs::remove_all(folder_, ignored);
    }
    fs::path folder_;
};

// What a folder holds, its subfolders' files included; links are not followed (some lead
// nowhere or to themselves).
std::set<std::string> names(const fs::path& folder, const fs::path& prefix = {}) {
    std::set<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::path name = prefix / entry.path().filename();
        found.insert(name.string());
        if (fs::symlink_status(entry.path()).type() == fs::file_type::directory) {
            found.merge(names(entry.path(), name));
        }
    }
    return found;
}

ino_t inode_of(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Everything a FIFO's reader end holds now; it was opened before the writer came, without
// waiting, and the save's bytes fit in the pipe's buffer.
std::string drain(int reader) {
    std::string got;
    std::array<char, 4096> buffer{};
    for (ssize_t n; (n = read(reader, buffer.data(), buffer.size())) > 0;) {
        got.append(buffer.data(), static_cast<std::size_t>(n));
    }
    return got;
}

TEST_P(SaveWholeFile, FollowsTheFileRule) {
    const SaveCase& c = GetParam();
    c.prepare(folder_);
    ASSERT_FALSE(HasFatalFailure());
    const std::string path = c.path[0] == '/' ? std::string(c.path) : (folder_ / c.path).string();
    const ino_t inode = inode_of(path);
    std::set<std::string> before = names(folder_);
    const int reader = c.read_back ? open(path.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    ASSERT_TRUE(!c.read_back || reader >= 0);

    FileError error;
    if (c.as_user) {
        const auto saved = save_as_user(path, kNew, c.no_reader);
        if (!saved) {
            GTEST_SKIP() << "cannot save as the user nobody here";
        }
        error = *saved;
    } else {
        error = save_whole_file(path, kNew, c.no_reader);
    }

    if (c.refused == nullptr) {
        EXPECT_EQ(error, std::nullopt);
    } else if (*c.refused != '\0') {
        EXPECT_EQ(error, path + ": " + c.refused);
    } else {
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->starts_with(path + ": ")) << *error;
        EXPECT_GT(error->size(), path.size() + 2) << "no reason given";
    }
    if (c.file != nullptr) {
        EXPECT_EQ(contents(folder_ / c.file), *c.expected);
        if (c.mode) {
            EXPECT_EQ(fs::status(folder_ / c.file).permissions(), *c.mode);
        }
    }
    if (c.path_stays) {
        EXPECT_EQ(fs::symlink_status(path).type(), *c.path_stays);
    }
    if (c.in_place) {
        EXPECT_EQ(inode_of(path), inode) << "replaced, not written in place";
    }
    if (c.read_back) {
        EXPECT_EQ(drain(reader), kNew);
        close(reader);
    }
    // Nothing but the saved file is new beside it: no temporary file of the save is left.
    std::set<std::string> after_names = names(folder_);
    if (c.file != nullptr && c.refused == nullptr) {
        before.insert(c.file);
    }
    EXPECT_EQ(after_names, before);
}

INSTANTIATE_TEST_SUITE_P(Paths, SaveWholeFile, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
});

}  // namespace
}  // namespace hxr4c
