// Helpers shared by the tests: temporary folders and running the report tool.
#pragma once

#include <string>
#include <vector>

namespace zirvan::test {

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. Unless told otherwise it becomes the program's folder.
class TempFolder {
  public:
    explicit TempFolder(bool becomesProgramFolder = true);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// Whole file content as bytes; empty when it cannot be read.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// The fields of a line split at its tabs: n tabs give n + 1 fields, empty ones kept.
std::vector<std::string> Fields(const std::string& line);

struct CommandResult {
    int exitCode;
    std::string out;
    std::string err;
};
// Runs the report tool with the given arguments (no shell).
CommandResult RunReport(const std::vector<std::string>& args);
// What a mode that takes --defs says on standard error when it is not given.
inline constexpr const char* kDefaultsNote =
    "zirvandate-report: no --defs given: reckoned by the default definitions, as the program "
    "does without def.net\n";
// Runs any program by its path with the given arguments (no shell); extraEnvironment entries
// ("NAME=value") are added to the environment of the run.
CommandResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnvironment = {});
// The same with input on its standard input (else an empty file).
CommandResult RunProgramWithInput(const std::string& program, const std::vector<std::string>& args,
                                  const std::string& input,
                                  const std::vector<std::string>& extraEnvironment = {});
CommandResult RunReportWithInput(const std::vector<std::string>& args, const std::string& input);

}  // namespace zirvan::test
