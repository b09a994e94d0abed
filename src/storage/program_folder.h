// The folder of the program, where "Net.ndd" and "def.net" live.
#pragma once

#include <string>

namespace zirvan {

// The folder of the running executable, with a trailing separator. Found once (from
// /proc/self/exe) unless it was set before.
const std::string& ProgramFolder();
// Points the program's folder elsewhere (tests, and a program whose own folder cannot be
// written). A separator is added when missing.
void SetProgramFolder(const std::string& folder);
// ProgramFolder() + name.
std::string ProgramFile(const std::string& name);

}  // namespace zirvan
