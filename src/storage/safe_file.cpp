#include "storage/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

namespace zirvan {

namespace {

SaveStepHook& Hook() {
    static SaveStepHook hook;
    return hook;
}

// 0 to go on with step, else the errno the step fails with (also left in errno).
int Step(SaveStep step, const std::string& path) {
    const SaveStepHook& hook = Hook();
    const int error = hook ? hook(step, path) : 0;
    if (error != 0) {
        errno = error;
    }
    return error;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return path.substr(0, slash == 0 ? 1 : slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The characters mkstemp draws its six from.
constexpr std::string_view kNameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool IsNameCharacter(char c) {
    return kNameCharacters.find(c) != std::string_view::npos;
}

// path, a dot and six random letters or digits.
std::string RandomNameBeside(const std::string& path) {
    std::array<unsigned char, 6> random{};
    if (getrandom(random.data(), random.size(), GRND_NONBLOCK) !=
        static_cast<ssize_t>(random.size())) {
        // No entropy to be had yet: the clock, the process and a count still make a clash
        // unlikely, and a clash is only a retry.
        static unsigned counter = 0;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        unsigned long mix = static_cast<unsigned long>(now.tv_nsec) ^
                            (static_cast<unsigned long>(getpid()) << 20) ^
                            (++counter * 2654435761u);
        for (unsigned char& r : random) {
            r = static_cast<unsigned char>(mix);
            mix = mix * 6364136223846793005u + 1442695040888963407u;
        }
    }
    std::string name = path + '.';
    for (const unsigned char r : random) {
        name += kNameCharacters[r % kNameCharacters.size()];
    }
    return name;
}

// Flushes the folder that holds path, so that a rename in it survives a crash. A file system
// that cannot flush a folder (EINVAL) is taken as done.
bool SyncFolderOf(const std::string& path) {
    const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    close(fd);
    errno = error;
    return ok;
}

// What stands at target (links already followed) says whether it may be replaced; old holds
// its status when exists turns true.
FileResult CheckTarget(const std::string& target, struct stat& old, bool& exists) {
    exists = false;
    if (lstat(target.c_str(), &old) != 0) {
        return errno == ENOENT ? FileResult::Success() : FileResult::SystemFailure(target, errno);
    }
    if (S_ISLNK(old.st_mode)) {
        return FileResult::SystemFailure(target, ELOOP);  // a chain too long to follow
    }
    if (!S_ISREG(old.st_mode)) {
        return FileResult::Failure(FileProblem::NotAFile, target,
                                   S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    }
    exists = true;
    // No write permission for anyone is a read-only file even to the superuser, whom the
    // access check would let through.
    if ((old.st_mode & 0222) == 0) {
        return FileResult::Failure(FileProblem::ReadOnly, target, EACCES);
    }
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        if (errno == EACCES || errno == EPERM || errno == EROFS) {
            return FileResult::Failure(FileProblem::ReadOnly, target, errno);
        }
        return FileResult::SystemFailure(target, errno);
    }
    return FileResult::Success();
}

// The new file beside target, written and flushed but not yet in place.
class NewFile {
  public:
    NewFile(std::string target, const struct stat* old) : target_(std::move(target)), old_(old) {}
    ~NewFile() { Discard(); }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Writes content into an unnamed file (unnamed) or a named one. Answers 0, or the errno of
    // the step that failed; EOPNOTSUPP for an unnamed file means the file system has none.
    int Write(std::string_view content, bool unnamed) {
        Discard();
        if (unnamed) {
            if (Step(SaveStep::OpenUnnamed, target_) == 0) {
                fd_ = open(FolderOf(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
            }
            if (fd_ < 0) {
                // Kernels and file systems without unnamed files answer in one of these ways.
                const int error = errno;
                return error == EISDIR || error == EINVAL ? EOPNOTSUPP : error;
            }
        } else {
            name_ = target_ + ".XXXXXX";
            if (Step(SaveStep::OpenNamed, target_) == 0) {
                fd_ = mkostemp(name_.data(), O_CLOEXEC);
            }
            if (fd_ < 0) {
                const int error = errno;
                name_.clear();
                return error;
            }
        }
        if (old_ != nullptr) {
            // The owner first: a change of owner may clear the set-id bits that fchmod sets.
            // A group the user is no member of cannot be given, and the file keeps the user's.
            if (fchown(fd_, old_->st_uid, old_->st_gid) != 0) {
                (void)fchown(fd_, static_cast<uid_t>(-1), old_->st_gid);
            }
        }
        if (fchmod(fd_, old_ != nullptr ? (old_->st_mode & 07777) : 0600) != 0) {
            return errno;
        }
        if (Step(SaveStep::Write, target_) != 0 || !WriteAll(fd_, content)) {
            return errno;
        }
        if (Step(SaveStep::Flush, target_) != 0 || fsync(fd_) != 0) {
            return errno;
        }
        if (unnamed) {
            // The unnamed file gets a name beside the target; linkat through /proc needs no
            // privilege, where AT_EMPTY_PATH would.
            const std::string self = "/proc/self/fd/" + std::to_string(fd_);
            if (Step(SaveStep::Name, target_) != 0) {
                return errno;
            }
            for (int attempt = 0; attempt < 100; ++attempt) {
                std::string name = RandomNameBeside(target_);
                if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) ==
                    0) {
                    name_ = std::move(name);
                    break;
                }
                if (errno != EEXIST) {
                    // No /proc, or a file system that cannot link: write a named file instead.
                    return errno == ENOENT || errno == EPERM || errno == EXDEV ? EOPNOTSUPP : errno;
                }
            }
            if (name_.empty()) {
                return EEXIST;
            }
        }
        const int fd = std::exchange(fd_, -1);
        if (close(fd) != 0) {
            return errno;
        }
        return 0;
    }

    // Renames the new file over the target; answers 0 or the errno.
    int PutInPlace() {
        if (Step(SaveStep::Rename, target_) != 0 || rename(name_.c_str(), target_.c_str()) != 0) {
            return errno;
        }
        name_.clear();
        return 0;
    }

  private:
    void Discard() {
        if (fd_ >= 0) {
            close(fd_);
            fd_ = -1;
        }
        if (!name_.empty()) {
            unlink(name_.c_str());
            name_.clear();
        }
    }

    std::string target_;
    const struct stat* old_;
    int fd_ = -1;
    std::string name_;  // the new file's name, once it has one
};

}  // namespace

std::string FileResult::Text() const {
    std::string reason;
    switch (Problem) {
        case FileProblem::None:
            return "";
        case FileProblem::System:
            reason = std::strerror(Error);
            break;
        case FileProblem::ReadOnly:
            reason = "the file is read-only";
            break;
        case FileProblem::NotAFile:
            reason = "not a regular file";
            break;
        case FileProblem::OwnFile:
            reason = "one of the program's own files";
            break;
        case FileProblem::SameFile:
            reason = "two copies would go to this one file";
            break;
    }
    return Path + ": " + reason;
}

int OpenRegularForReading(const std::string& path, struct stat& info) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return -1;
    }
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

ReadResult ReadWholeFile(const std::string& path, std::string& content, std::size_t most) {
    struct stat info {};
    const int fd = OpenRegularForReading(path, info);
    if (fd < 0) {
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    }
    content.clear();
    if (static_cast<uint64_t>(info.st_size) > most) {
        close(fd);
        errno = EFBIG;
        return ReadResult::Failed;
    }
    if (most != kAnySize) {
        content.reserve(static_cast<std::size_t>(info.st_size));
    }
    char buffer[65536];
    int error = 0;
    for (;;) {
        if (content.size() > most) {
            error = EFBIG;
            break;
        }
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = errno;
        }
        if (n <= 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    errno = error;
    return error == 0 ? ReadResult::Read : ReadResult::Failed;
}

int64_t RegularFileSize(const std::string& path) {
    struct stat info {};
    const int fd = OpenRegularForReading(path, info);
    if (fd < 0) {
        return -1;
    }
    close(fd);
    return static_cast<int64_t>(info.st_size);
}

std::string ResolveLinks(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return current;
        }
        std::array<char, PATH_MAX> buffer{};
        const ssize_t n = readlink(current.c_str(), buffer.data(), buffer.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) {
            return path;
        }
        std::string next(buffer.data(), static_cast<std::size_t>(n));
        if (next[0] != '/' && current.find('/') != std::string::npos) {
            next = FolderOf(current) + '/' + next;
        }
        current = std::move(next);
    }
    return path;
}

FileResult CheckReplaceable(const std::string& path) {
    struct stat old {};
    bool exists = false;
    return CheckTarget(ResolveLinks(path), old, exists);
}

FileResult ReplaceFile(const std::string& path, std::string_view content) {
    const std::string target = ResolveLinks(path);
    struct stat old {};
    bool exists = false;
    if (FileResult check = CheckTarget(target, old, exists); !check) {
        return check;
    }
    NewFile file(target, exists ? &old : nullptr);
    int error = file.Write(content, true);
    if (error == EOPNOTSUPP) {
        error = file.Write(content, false);
    }
    if (error == 0) {
        error = file.PutInPlace();
    }
    if (error == 0 && (Step(SaveStep::FlushFolder, target) != 0 || !SyncFolderOf(target))) {
        error = errno;
    }
    return error == 0 ? FileResult::Success() : FileResult::SystemFailure(target, error);
}

bool WriteFileAtomically(const std::string& path, std::string_view content) {
    return ReplaceFile(path, content).Ok();
}

FileResult CopyFileWhole(const std::string& source, const std::string& destination) {
    std::string content;
    switch (ReadWholeFile(source, content)) {
        case ReadResult::Read:
            return ReplaceFile(destination, content);
        case ReadResult::Missing:
            return FileResult::SystemFailure(source, ENOENT);
        case ReadResult::Failed:
            break;
    }
    return errno == EINVAL ? FileResult::Failure(FileProblem::NotAFile, source, EINVAL)
                           : FileResult::SystemFailure(source, errno);
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat first {
    }, second{};
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

int RemoveInterruptedSaves(const std::string& path) {
    std::vector<std::pair<std::string, std::string>> places = {{FolderOf(path), NameOf(path)}};
    const std::string target = ResolveLinks(path);
    if (target != path) {
        places.emplace_back(FolderOf(target), NameOf(target));
    }
    int removed = 0;
    for (const auto& [folder, name] : places) {
        DIR* dir = opendir(folder.c_str());
        if (dir == nullptr) {
            continue;
        }
        // A leftover is made 0600 for the user, or takes the mode and owner of the file it was
        // to replace.
        struct stat owner {};
        const bool hasOwner = stat((folder + '/' + name).c_str(), &owner) == 0;
        const int dirFd = dirfd(dir);
        while (const dirent* entry = readdir(dir)) {
            const std::string_view leftover = entry->d_name;
            if (leftover.size() != name.size() + 7 || leftover.substr(0, name.size()) != name ||
                leftover[name.size()] != '.') {
                continue;
            }
            bool shaped = true;
            for (const char c : leftover.substr(name.size() + 1)) {
                shaped = shaped && IsNameCharacter(c);
            }
            struct stat info {};
            if (!shaped || fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISREG(info.st_mode)) {
                continue;
            }
            const mode_t mode = info.st_mode & 07777;
            const bool fresh = mode == 0600 && info.st_uid == geteuid();
            const bool asItsFile =
                hasOwner && mode == (owner.st_mode & 07777) && info.st_uid == owner.st_uid;
            if (!fresh && !asItsFile) {
                continue;
            }
            if (unlinkat(dirFd, entry->d_name, 0) == 0) {
                ++removed;
            }
        }
        closedir(dir);
    }
    return removed;
}

void SetSaveStepHook(SaveStepHook hook) {
    Hook() = std::move(hook);
}

}  // namespace zirvan
