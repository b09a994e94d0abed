#include "test_support.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "storage/program_folder.h"

namespace zirvan::test {

TempFolder::TempFolder(bool becomesProgramFolder) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zirvan-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    path_ = pattern;
    if (becomesProgramFolder) {
        SetProgramFolder(path_);
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

namespace {
std::string ReadAll(int fd) {
    std::string s;
    char buffer[65536];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) {
        s.append(buffer, static_cast<size_t>(n));
    }
    return s;
}
}  // namespace

CommandResult RunReport(const std::vector<std::string>& args) {
    return RunProgram(ZIRVAN_REPORT_TOOL, args);
}

CommandResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnvironment) {
    return RunProgramWithInput(program, args, std::string(), extraEnvironment);
}

CommandResult RunReportWithInput(const std::vector<std::string>& args, const std::string& input) {
    return RunProgramWithInput(ZIRVAN_REPORT_TOOL, args, input);
}

CommandResult RunProgramWithInput(const std::string& program, const std::vector<std::string>& args,
                                  const std::string& input,
                                  const std::vector<std::string>& extraEnvironment) {
    TempFolder scratch(false);
    const std::string outPath = scratch.File("out"), errPath = scratch.File("err");
    const std::string inPath = scratch.File("in");
    WriteFile(inPath, input);
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(inPath.c_str(), O_RDONLY);
        dup2(in, 0);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv;
        std::string tool = program;
        argv.push_back(tool.data());
        std::vector<std::string> copies = args;
        for (auto& a : copies) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> settings = extraEnvironment;
        for (auto& setting : settings) {
            putenv(setting.data());
        }
        execv(tool.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const int outFd = open(outPath.c_str(), O_RDONLY);
    const int errFd = open(errPath.c_str(), O_RDONLY);
    CommandResult result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(outFd),
                         ReadAll(errFd)};
    close(outFd);
    close(errFd);
    return result;
}

}  // namespace zirvan::test
