// Her record of the program's folder, for tests that put seeings or a header on the disk as
// the window does: each call goes through a Record of "Net.ndd" there, made for it.
#pragma once

#include <string>

#include "engine/netuni_day.h"
#include "storage/data_file.h"
#include "storage/program_folder.h"
#include "storage/record/record.h"

namespace zirvan::test {

// Her record of the program's folder as it stands before she signs in: plain, no keys held.
inline Record HerPlainRecord() {
    return Record(ProgramFile(kDataFileName));
}

// Saves list as the window saves it: through her plain record (the seeings written under the
// header of Net.ndd in the program's folder) to path or, when path is empty, to Net.ndd.
inline FileResult SaveSeeings(const ListDays& list, const std::string& path = std::string(),
                              std::string* keptAside = nullptr) {
    const std::string netNdd = ProgramFile(kDataFileName);
    return Record(netNdd).SaveTo(path.empty() ? netNdd : path, list, keptAside);
}

// The header of Net.ndd in the program's folder (FreshHeader when it has none), and the header
// put in its place.
inline DataHeader StoredHeader() {
    return Record(ProgramFile(kDataFileName)).HeaderNow();
}
[[nodiscard]] inline bool StoreHeader(const DataHeader& header) {
    return Record(ProgramFile(kDataFileName)).WriteHeader(header);
}

}  // namespace zirvan::test
