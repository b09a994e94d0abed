// "def.net", the file of the definitions, in the program's folder or at any path.
#pragma once

#include <string>

#include "definitions/definitions.h"

namespace zirvan {

// Reads "def.net" into record: 0 when it cannot be opened, 1 otherwise. A file of any size but
// 72 bytes leaves the record unchanged; a short read sets the defaults.
int LoadDefinitions(DefinitionsRecord& record);
// Replaces "def.net" with the 72 bytes of the record, all or nothing, as every file of the
// program is written (storage/safe_file.h): 1 on success, -1 on failure with the file as it was.
int SaveDefinitions(const DefinitionsRecord& record);
// SetDefaultDefinitions, then LoadDefinitions unless noLoad.
void MakeDefinitions(DefinitionsRecord& record, bool noLoad);

// The same on a file of any path (the report tool reads a chosen file).
int LoadDefinitionsFrom(DefinitionsRecord& record, const std::string& path);
int SaveDefinitionsTo(const DefinitionsRecord& record, const std::string& path);

}  // namespace zirvan
