// One input of the readers' fuzzer: arbitrary bytes through every reader of the two files the
// program reads, without any reckoning, so that thousands of inputs run each second. Shared by
// the fuzzer and by the test that replays the kept inputs.
//
// The bytes go, in turn:
//   1. as Net.ndd in the program's folder, loaded in the current and in the old layout, each
//      load no larger than the count found from the size, and its export made (in memory:
//      the writing of files is the save's); checked as a data file of each layout, the file
//      as its bytes, and no bytes but the empty file passing both; what loads in the current
//      layout (else in the old) is saved beside it through the program's own save, which
//      passes the check, and loaded back (the same seeings, the header of Net.ndd carried);
//      the seeings the bytes hold for the backup's sake are counted; the sign-in comparison
//      reads the name and password areas (text forms only: a check value is made slow on
//      purpose, some 0.2 s); bytes that begin as a sealed file does load nothing without its
//      keys, in either layout, and are checked as sealed (their own fuzzer opens them);
//   2. as def.net, of whatever size, and its first 72 bytes as def.net, loaded and saved back
//      (the same 72 bytes return).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "definitions/definitions.h"
#include "engine/netuni_day.h"
#include "storage/data_file.h"
#include "storage/definitions_file.h"
#include "storage/export.h"
#include "storage/password.h"
#include "storage/program_folder.h"
#include "storage/record/record.h"
#include "storage/safe_file.h"
#include "storage/sealed_file.h"

namespace zirvan::fuzz {

// Writes size bytes of data as the file at path; false when it cannot.
inline bool WriteScratch(const std::string& path, const void* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && written;
}

// Saves list as copy, loads it back: the same seeings in the same order, RecordsOffset 144 and
// bytes 4..143 those of Net.ndd (data) when it has a header. "" or the fault.
inline std::string SaveAndLoadBack(const ListDays& list, const uint8_t* data, size_t size,
                                   const std::string& copy) {
    if (!Record(ProgramFile(kDataFileName)).SaveTo(copy, list)) {
        return "a save into the scratch folder failed";
    }
    ListDays back(20);
    if (LoadPlainDataFile(back, copy, CurrentLayout) != list.Count()) {
        return "a saved file loads back with another count";
    }
    for (int i = 0; i < back.Count(); ++i) {
        const NetuniDay &a = list[i], &b = back[i];
        if (a.DayNumber != b.DayNumber || a.Onah != b.Onah || a.SeeingLength != b.SeeingLength ||
            a.SeeingKind != b.SeeingKind) {
            return "a saved file loads back with other seeings";
        }
    }
    std::string saved;
    if (ReadWholeFile(copy, saved) != ReadResult::Read || saved.size() < kHeaderSize ||
        DecodeHeader(reinterpret_cast<const unsigned char*>(saved.data())).RecordsOffset !=
            kHeaderSize) {
        return "a saved file lacks its header";
    }
    if (!CheckDataBytes(saved, CurrentLayout).IsDataFile()) {
        return "a saved file does not pass the check of a data file";
    }
    if (size >= kHeaderSize && std::memcmp(saved.data() + 4, data + 4, kHeaderSize - 4) != 0) {
        return "a saved file does not carry the header of Net.ndd";
    }
    return "";
}

// Runs one input with the program's folder as scratch space; answers "" or what went wrong
// (a crash, a hang or a sanitizer report shows by itself).
inline std::string RunReadInput(const uint8_t* data, size_t size) {
    const std::string net = ProgramFile("Net.ndd"), defs = ProgramFile("def.net"),
                      copy = ProgramFile("copy.ndd");
    if (!WriteScratch(net, data, size)) {
        return "the scratch folder cannot be written";
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool sealed = LooksSealed(bytes);
    ListDays current(20), old(20);
    for (ListDays* list : {&current, &old}) {
        const int layout = list == &current ? CurrentLayout : OldLayout;
        const int loaded = LoadPlainDataFile(*list, net, layout);
        if (sealed) {
            if (loaded != -1 || list->Count() != 0 ||
                CheckDataBytes(bytes, layout).Fault != DataFileFault::Sealed) {
                return "a sealed file was read without its keys";
            }
            continue;
        }
        if (loaded < 0 || loaded > StoredRecordCount(net, layout)) {
            return "more seeings loaded than the file's size allows";
        }
        if (ExportText(*list).compare(0, 2, "\xFF\xFE") != 0) {
            return "an export without its byte order mark";
        }
    }
    bool passesBoth = size > 0;
    for (const int layout : {CurrentLayout, OldLayout}) {
        const DataFileCheck check = CheckDataBytes(bytes, layout);
        DataFileCheck onDisk;
        if (!CheckDataFile(net, layout, onDisk) || onDisk.Fault != check.Fault ||
            onDisk.At != check.At) {
            return "the check of the file and the check of its bytes differ";
        }
        passesBoth = passesBoth && check.IsDataFile();
    }
    if (passesBoth) {
        return "bytes pass the check of both layouts";
    }
    if (!sealed) {
        // The copy from the last input is removed, so that the save makes no backup of it.
        std::remove(copy.c_str());
        const std::string fault =
            SaveAndLoadBack(current.Count() > 0 ? current : old, data, size, copy);
        if (!fault.empty()) {
            return fault;
        }
        const int64_t held = SeeingsHeld(bytes);
        if (held < 0 || static_cast<uint64_t>(held) * kRecordSize > size) {
            return "more seeings held than the bytes can hold";
        }
        const DataHeader header = Record(ProgramFile(kDataFileName)).HeaderNow();
        if (FormOf(header.PasswordArea) != PasswordForm::CheckValue) {
            (void)SignInMatches(header, StoredUserName(header), "");
            (void)SignInMatches(header, "name", "password");
        }
    }

    DefinitionsRecord record{};
    SetDefaultDefinitions(record);
    WriteScratch(defs, data, size);
    LoadDefinitionsFrom(record, defs);
    if (size >= static_cast<size_t>(kDefinitionsFileSize)) {
        WriteScratch(defs, data, static_cast<size_t>(kDefinitionsFileSize));
        SetDefaultDefinitions(record);
        LoadDefinitionsFrom(record, defs);
        if (SaveDefinitionsTo(record, defs) != 1) {
            return "a save of def.net into the scratch folder failed";
        }
        std::string saved;
        if (ReadWholeFile(defs, saved) != ReadResult::Read ||
            saved != std::string(reinterpret_cast<const char*>(data),
                                 static_cast<size_t>(kDefinitionsFileSize))) {
            return "def.net does not come back as it was loaded";
        }
    }
    return "";
}

}  // namespace zirvan::fuzz
