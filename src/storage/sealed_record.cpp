/*
 * Routes the data file's reading and writing either through one Record that holds the session's
 * keys or, with no seal held, through the plain functions. SaveDataFile, ReadDataHeader and
 * WriteDataHeader choose by whether a seal is held, while LoadDataFile chooses by whether the file
 * itself looks sealed. The functions that open a record work on one of their own and move it into
 * the session only on success. The shared Record also remembers a path, so the functions that load
 * or save through it call MoveTo first.
 */
#include "storage/sealed_record.h"

#include <cerrno>
#include <string>
#include <utility>

#include "storage/program_folder.h"
#include "storage/record/backup.h"
#include "storage/utf16.h"

namespace zirvan {

namespace {

// Built at the first call and kept for the rest of the run, so every caller gets the same object
// and a seal held through one function is seen by the others.
Record& TheSession() {
    static Record session{std::string()};
    return session;
}

}  // namespace

bool SealHeld() {
    return TheSession().Sealed();
}

const RecordSeal& HeldSeal() {
    return TheSession().Seal();
}

const DataHeader& HeldHeader() {
    return TheSession().Header();
}

void HoldSeal(RecordSeal&& seal, const DataHeader& header) {
    TheSession().Hold(std::move(seal), header);
}

void ForgetSeal() {
    TheSession().Forget();
}

bool RenewHeldSeal(std::string_view passphrase, const KdfLimits& limits,
                   std::string& recoveryCode) {
    return TheSession().RenewSeal(passphrase, limits, recoveryCode);
}

// Any outcome of the read other than Read becomes WrongKey, so a caller cannot tell a file that
// could not be read from one sealed under another key.
SealFault OpenWithHeldSeal(const std::string& path, SecretBytes& image) {
    std::string bytes;
    if (ReadWholeFile(path, bytes, MostSealedRecordSize()) != ReadResult::Read) {
        return SealFault::WrongKey;
    }
    return TheSession().Seal().OpenWithDataKey(bytes, image);
}

SealFault OpenSealedRecord(const std::string& path, SealKey kind, std::string_view secret) {
    // Opened apart from the session: a mistyped passphrase leaves the seal already held, and its
    // path, as they were.
    Record record(path);
    const SealFault fault = record.Open(kind, secret);
    if (fault == SealFault::None) {
        TheSession() = std::move(record);
    }
    return fault;
}

SealedSignIn SignInToSealedRecord(const std::string& path, SealKey kind, std::string_view secret) {
    Record record(path);
    SealedSignIn signIn = record.SignIn(kind, secret);
    if (signIn.Record == SealFault::None) {
        TheSession() = std::move(record);
    }
    return signIn;
}

FileResult RestoreSealedBackup(const std::string& path, OpenedBackup&& backup,
                               std::string& keptAs) {
    Record record(path);
    FileResult restored = record.RestoreSealedBackup(std::move(backup), keptAs);
    if (restored) {
        TheSession() = std::move(record);
    }
    return restored;
}

int LoadSealedDataFile(ListDays& list, const std::string& path) {
    Record& session = TheSession();
    // The session may still point at the target of an earlier save, such as a copy made elsewhere,
    // so the path is set anew before loading.
    session.MoveTo(path);
    int added = 0;
    switch (session.Load(list, CurrentLayout, added)) {
        case RecordFault::None:
            return added;
        case RecordFault::Damaged:
            errno = EBADMSG;
            return -1;
        case RecordFault::Locked:
            errno = EACCES;
            return -1;
        // Other faults set no errno here, so the caller sees whatever the failed load left in it.
        default:
            return -1;
    }
}

FileResult SaveSealedDataFile(const ListDays& list, const std::string& target,
                              std::string& keptAs) {
    Record& session = TheSession();
    session.MoveTo(target);
    return session.Save(list, &keptAs);
}

bool WriteSealedDataHeader(const std::string& path, const DataHeader& header) {
    Record& session = TheSession();
    // Tested before MoveTo, so that a refused call does not move the session to another path.
    if (!session.Sealed()) {
        return false;
    }
    session.MoveTo(path);
    return session.WriteHeader(header);
}

FileResult ResealProgramFiles(const std::string& dataPath) {
    Record& session = TheSession();
    session.MoveTo(dataPath);
    return session.Reseal();
}

bool PlainCopyLeft(const std::string& dataPath) {
    return Record(dataPath).PlainCopyLeft();
}

int LoadDataFile(ListDays& list, const std::string& path, int layout) {
    if (FileLooksSealed(path)) {
        // Read whole and opened with the keys she signed in with; without them nothing of it
        // is read, in either layout.
        list.FileName = path;
        return LoadSealedDataFile(list, path);
    }
    return LoadPlainDataFile(list, path, layout);
}

FileResult SaveDataFile(const ListDays& list, const std::string& path, std::string* keptAside) {
    // A path such as "ab", two UTF-16 units long, falls back to the list's own file name; "a.b" is
    // taken as given.
    const std::string chosen = Utf16Length(path) >= 3 ? path : list.FileName;
    if (chosen.empty()) {
        return FileResult::SystemFailure(kDataFileName, ENOENT);
    }
    // Through a link to the file it names; its backup lies beside that file, so that a record
    // kept in an encrypted or synchronised folder never leaves it.
    const std::string target = ResolveLinks(chosen);
    if (FileResult check = CheckReplaceable(target); !check) {
        return check;  // refused before the backup is touched
    }
    std::string keptAs;
    if (SealHeld()) {
        FileResult saved = SaveSealedDataFile(list, target, keptAs);
        // Passed on whether or not the save succeeded, since a previous file may have been set
        // aside before a later step failed.
        if (keptAside != nullptr) {
            *keptAside = keptAs;
        }
        return saved;
    }
    if (FileLooksSealed(target)) {
        // Without the keys (the record locked, or another one's file) a sealed file is never
        // replaced by seeings in the clear.
        return FileResult::SystemFailure(target, EACCES);
    }
    DataHeader header = FreshHeader();
    // The result can be ignored: on -1 the header is untouched, and the fresh one made above is
    // what gets written.
    ReadDataHeader(header);

    // The backup first (the previous content, whole, when it is a data file); without it
    // nothing is replaced.
    const FileResult backedUp = BackUpBeforeSave(target, PlainDataCodec(), keptAs);
    if (keptAside != nullptr) {
        *keptAside = keptAs;
    }
    if (!backedUp) {
        return backedUp;
    }
    return ReplaceFile(target, DataImage(list, header));
}

// With a seal held the answer comes from memory and no file is read. The caller's header is
// assigned only on the paths that return 1, which SaveDataFile relies on for its default.
int ReadDataHeader(DataHeader& header) {
    if (SealHeld()) {
        header = HeldHeader();
        return 1;
    }
    Record record(ProgramFile(kDataFileName));
    if (!record.ReadHeader()) {
        return -1;
    }
    header = record.Header();
    return 1;
}

bool WriteDataHeader(const DataHeader& header) {
    const std::string path = ProgramFile(kDataFileName);
    if (SealHeld()) {
        return WriteSealedDataHeader(path, header);
    }
    return Record(path).WriteHeader(header);
}

}  // namespace zirvan
