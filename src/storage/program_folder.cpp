#include "storage/program_folder.h"

#include <unistd.h>

#include <array>

namespace zirvan {

namespace {

std::string& Folder() {
    static std::string folder;
    return folder;
}

std::string ExecutableFolder() {
    std::array<char, 4096> buffer{};
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) {
        return "./";
    }
    std::string path(buffer.data(), static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

}  // namespace

const std::string& ProgramFolder() {
    if (Folder().empty()) {
        Folder() = ExecutableFolder();
    }
    return Folder();
}

void SetProgramFolder(const std::string& folder) {
    Folder() = folder;
    if (Folder().empty() || Folder().back() != '/') {
        Folder() += '/';
    }
}

std::string ProgramFile(const std::string& name) {
    return ProgramFolder() + name;
}

}  // namespace zirvan
