// The one way the program reads and writes its files whole.
//
// A file is replaced all or nothing. The new content goes to a file beside the old one: an
// unnamed file (O_TMPFILE) where the file system allows it, so that a save cut short leaves
// nothing behind, else a file named after the old one with six random characters added
// ("Net.ndd.a1B2c3"). It is flushed to the disk, given a name and renamed over the old name,
// and the folder is flushed so the rename survives a power cut. Until the rename the old file
// is untouched; after a failure the new file is removed and the old file is as it was.
//
// A symbolic link is followed to the file it names: the new content replaces that file, in
// that file's folder, and the link stays a link. The replaced file's mode and owner carry over
// to the new one; a file made anew is readable and writable by its owner only (0600). A file
// without write permission is never replaced: the save is refused and says why.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zirvan {

// Why a file operation failed.
enum class FileProblem {
    None,      // it did not fail
    System,    // a call of the system failed; Error holds its errno
    ReadOnly,  // the file may not be written (its permissions, or a read-only mount)
    NotAFile,  // a folder, a pipe or a device stands where the file should be
    OwnFile,   // a copy was aimed at one of the program's own files
    SameFile,  // two copies of one command were aimed at the same file
};

// The outcome of a file operation: success, or the file concerned and why it failed.
struct [[nodiscard]] FileResult {
    FileProblem Problem = FileProblem::None;
    int Error = 0;     // the errno of a System problem (also set for ReadOnly and NotAFile)
    std::string Path;  // the file that could not be read or written

    bool Ok() const { return Problem == FileProblem::None; }
    explicit operator bool() const { return Ok(); }
    // "PATH: reason", in English, for the report tool and logs; "" on success.
    std::string Text() const;

    static FileResult Success() { return {}; }
    static FileResult Failure(FileProblem problem, const std::string& path, int error = 0) {
        return {problem, error, path};
    }
    static FileResult SystemFailure(const std::string& path, int error) {
        return {FileProblem::System, error, path};
    }
};

// Opens a regular file for reading. O_NONBLOCK keeps a named pipe from stalling the open; a
// pipe, a device or a folder is refused. Returns the descriptor, or -1 with errno telling why.
int OpenRegularForReading(const std::string& path, struct stat& info);

enum class ReadResult { Read, Missing, Failed };
// No bound on the size of a file read whole.
inline constexpr std::size_t kAnySize = SIZE_MAX;
// The whole content of a regular file into content: Missing when there is no such file,
// Failed when it cannot be opened or read (or is no regular file: errno EINVAL). A file of more
// than most bytes is Failed with errno EFBIG, found from its size before anything is read (and
// should it grow while it is read, once the bound is passed).
ReadResult ReadWholeFile(const std::string& path, std::string& content,
                         std::size_t most = kAnySize);
// The size of the regular file at path, or -1 with errno (EINVAL: no regular file). Opened
// without blocking, as OpenRegularForReading opens it.
int64_t RegularFileSize(const std::string& path);

// The file a save of path writes: path itself, or the end of the chain of symbolic links that
// starts at it (a relative link is read from the link's own folder). The end need not exist.
// A chain of more than 40 links, or one that cannot be read, gives path unchanged.
std::string ResolveLinks(const std::string& path);

// Whether the file at path (links followed) could be replaced: Success when it is missing or a
// regular file that may be written; ReadOnly when its permissions or its file system forbid
// writing; NotAFile for a folder, a pipe or a device.
FileResult CheckReplaceable(const std::string& path);

// Replaces the file at path with content, all or nothing (see above). Success once the new
// content is on the disk under path; a failure names the file and leaves it as it was.
[[nodiscard]] FileResult ReplaceFile(const std::string& path, std::string_view content);
// The same, for callers that only need to know whether it worked.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view content);

// Copies the file at source over the file at destination through ReplaceFile. A failure names
// source when it cannot be read, destination when it cannot be written.
[[nodiscard]] FileResult CopyFileWhole(const std::string& source, const std::string& destination);

// Whether two paths name one file (device and inode, links followed); false when either is
// missing.
bool SameFile(const std::string& a, const std::string& b);

// Removes what saves of path that were cut short left beside it: regular files whose names are
// the file's name, a dot and six letters or digits ("Net.ndd.a1B2c3"), and that are either the
// user's with mode 0600 or of the mode and owner of the file they were to replace; in the
// folder of path and, when path is a link, in its target's folder under the target's name.
// Nothing else is touched (not a link, a folder, a name of another shape, a file of another
// mode). Returns how many were removed.
int RemoveInterruptedSaves(const std::string& path);

// The steps of a replacement, in order, for tests that stop a save or make one fail.
enum class SaveStep {
    OpenUnnamed,  // the unnamed file is about to be opened
    OpenNamed,    // a named file is about to be made (no unnamed file could be had)
    Write,        // the content is about to be written
    Flush,        // the new file is about to be flushed
    Name,         // the unnamed file is about to be given a name
    Rename,       // the new file is about to be renamed over the old one
    FlushFolder,  // the folder is about to be flushed
};
// For tests: called before each step of every replacement with the step and the path being
// replaced. It answers 0 to go on, or an errno value with which the step then fails, as it
// would had the system refused it. An empty function (the default) changes nothing.
using SaveStepHook = std::function<int(SaveStep step, const std::string& path)>;
void SetSaveStepHook(SaveStepHook hook);

}  // namespace zirvan
