#include "storage/sealed_record.h"

#include <cerrno>
#include <string>
#include <utility>

namespace zirvan {

namespace {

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

SealFault OpenWithHeldSeal(const std::string& path, SecretBytes& image) {
    std::string bytes;
    if (ReadWholeFile(path, bytes, MostSealedRecordSize()) != ReadResult::Read) {
        return SealFault::WrongKey;
    }
    return TheSession().Seal().OpenWithDataKey(bytes, image);
}

SealFault OpenSealedRecord(const std::string& path, SealKey kind, std::string_view secret) {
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

}  // namespace zirvan
