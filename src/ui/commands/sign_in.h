// The sign-in dialog's steps (ui/dialogs/NamePass.h) on her record: the sign-in by name and
// password or by passphrase, the recovery code's way in, and the storing of a new name, password
// or passphrase, each through the Record the window owns.
#pragma once

#include <string>
#include <string_view>

#include "storage/data_file.h"
#include "storage/record/record.h"
#include "ui/dialogs/NamePass.h"

namespace zirvan::ui {

class RecordSignIn : public SignInSteps {
  public:
    // record outlives the steps; its header is read now.
    explicit RecordSignIn(Record& record);

    bool Sealed() const override;
    std::string StoredName() const override;
    // A sealed record: the passphrase tried on a record of its own, taken into record (its keys
    // held) only when the name inside matches too; a data file it does not open but that looks
    // damaged is said, its backup offered when the passphrase opens it. A plain record: the
    // name and password checked against the header, a password kept as text by an older file
    // replaced by its check value on the way.
    Answer SignIn(QWidget* parent, const std::string& name, std::string_view secret) override;
    bool Recover(QWidget* parent) override;
    // A plain record: the name and password put in the header (the first set-up that leaves it
    // plain is the offer to seal it, made once). A record sealed now, or sealed already: its
    // name inside the seal, and a new passphrase (a new key and code, once she is told what it
    // does) when one is typed.
    Stored Store(QWidget* parent, const Change& change) override;

  private:
    Stored StoreSealed(QWidget* parent, const Change& change);

    Record& record_;
    // The header the plain sign-in checks and change mode writes.
    DataHeader header_;
};

}  // namespace zirvan::ui
