#include "ui/commands/sign_in.h"

#include <utility>

#include "storage/password.h"
#include "storage/sealed_file.h"
#include "ui/commands/seal_commands.h"
#include "ui/common/message_box.h"

namespace zirvan::ui {

RecordSignIn::RecordSignIn(Record& record) : record_(record), header_(record.HeaderNow()) {}

bool RecordSignIn::Sealed() const {
    return record_.Sealed() || FileLooksSealed(record_.Path());
}

std::string RecordSignIn::StoredName() const {
    return StoredUserName(header_);
}

SignInSteps::Answer RecordSignIn::SignIn(QWidget* parent, const std::string& name,
                                         std::string_view secret) {
    if (Sealed()) {
        // The passphrase opens the seal or nothing; the name is the one inside it. Tried on a
        // record of its own: the record she is signed in to keeps its keys until the name
        // matches too. A data file it does not open may be damaged: then its backup is tried
        // with it.
        Record trying(record_.Path());
        SealedSignIn signIn = trying.SignIn(SealKey::Passphrase, secret);
        if (signIn.Record == SealFault::None) {
            if (StoredUserName(trying.Header()) != name) {
                return Answer::Refused;
            }
            record_ = std::move(trying);
            header_ = record_.Header();
            return Answer::In;
        }
        if (!signIn.RecordDamaged() && signIn.Record != SealFault::Library) {
            return Answer::Refused;
        }
        if (signIn.Backup == SealFault::None && StoredUserName(signIn.Opened.Header) != name) {
            return Answer::Refused;
        }
        if (!OfferSealedBackup(parent, trying, SealKey::Passphrase, signIn)) {
            return Answer::Said;
        }
        record_ = std::move(trying);
        header_ = record_.Header();
        return Answer::In;
    }
    // A password still kept as text in an older file is replaced by its check value on the
    // way; whether that reached the disk or not, the user has signed in.
    std::string password(secret);
    DataHeader upgraded = header_;
    const SignInResult signedIn = zirvan::SignIn(upgraded, name, password);
    WipeText(password);
    if (signedIn == SignInResult::Upgraded && record_.WriteHeader(upgraded)) {
        header_ = upgraded;
    }
    return signedIn != SignInResult::Rejected ? Answer::In : Answer::Refused;
}

bool RecordSignIn::Recover(QWidget* parent) {
    if (!RecoverWithCode(parent, record_)) {
        return false;
    }
    header_ = record_.Header();
    return true;
}

SignInSteps::Stored RecordSignIn::Store(QWidget* parent, const Change& change) {
    if (record_.Sealed() || change.Seal) {
        return StoreSealed(parent, change);
    }
    if (change.FirstSetUp) {
        StoreSealingOffered();  // she chose a plain record
    }
    std::string password(change.Secret);
    const bool stored =
        SetNameAndPassword(header_, change.Name, password) && record_.WriteHeader(header_);
    WipeText(password);
    if (!stored) {
        header_ = record_.HeaderNow();
        return Stored::NameAndPasswordNotSaved;
    }
    return Stored::Yes;
}

SignInSteps::Stored RecordSignIn::StoreSealed(QWidget* parent, const Change& change) {
    DataHeader header = record_.Sealed() ? record_.Header() : header_;
    if (!SetUserName(header, change.Name)) {
        return Stored::Said;
    }
    if (!record_.Sealed()) {
        // The first set-up, sealed: the passphrase is required, and seals the record.
        if (change.Secret.empty()) {
            return Stored::NeedsPassphrase;
        }
        header.PasswordArea.fill(0);
        if (!SealWithPassphrase(parent, record_, change.Secret, header)) {
            header_ = record_.HeaderNow();
            return Stored::Said;
        }
        header_ = record_.Header();
        return Stored::Yes;
    }
    // A sealed record's name, and a new passphrase when one is typed.
    if (!record_.WriteHeader(header)) {
        return Stored::NameNotSaved;
    }
    header_ = record_.Header();
    if (!change.Secret.empty()) {
        // Said before it is done: a new key and code, and what the old ones still open.
        if (!Ask(parent, RenewalWarningText()) || !RenewTheSeal(parent, record_, change.Secret)) {
            return Stored::Said;
        }
    }
    return Stored::Yes;
}

}  // namespace zirvan::ui
