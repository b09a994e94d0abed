// The window's session of a sealed record: its seeings loaded once she signed in (a plain copy
// left beside it sealed then), the idle lock, and the Tool menu's commands that seal the record,
// change its passphrase and choose the lock's minutes.
//
// Left without a key or the mouse for the minutes chosen (ui/commands/seal_commands.h,
// IdleLockMinutes; 0: never), a sealed record locks: the window hidden, its seeings dropped, the
// keys forgotten and the sign-in asked again; the window shown again once the record opens, the
// program ended when the sign-in is cancelled. A lock is put off while a dialog is open. A plain
// record never locks.
#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "engine/netuni_day.h"
#include "storage/record/record.h"

class QTimer;
class QWidget;

namespace zirvan::ui {

class SealedSession : public QObject {
  public:
    // What the session asks of the window it keeps.
    struct Window {
        QWidget* Widget = nullptr;     // hidden while locked; the parent of what is said
        std::function<void()> Forgot;  // the seeings were dropped: their other copies (undo) go
        std::function<void()> Reckon;  // the seeings changed: reckon and show them
        std::function<void()> Opened;  // the sealed record was read: its further files too
        std::function<void()> Ended;   // the sign-in after a lock was left: the program ends
    };

    // record, seeings and seeingsFile (the data file the seeings are saved to) are the
    // window's own, and outlive the session (a child of window.Widget). Watches every key press
    // and mouse use of the application.
    SealedSession(Record& record, ListDays& seeings, std::string& seeingsFile, Window window);

    // After the sign-in (and once sealed): the seeings of a sealed record read through its keys;
    // a plain copy left beside it (a sealing cut short, an older program's save) sealed, or
    // said when it cannot be; then the window reads what else it keeps of the record (Opened).
    // Nothing for a plain record.
    void LoadSealedRecord();
    // After the window first shows: a plain record is offered sealing, once per user; the idle
    // lock starts.
    void AfterSignIn();
    // The idle lock's length (the minutes chosen unless set here; 0: never).
    void SetIdleLockMilliseconds(int milliseconds);
    // Starts the idle lock again (after use, or a new length); stops it for a plain record.
    void RestartIdleLock();
    // Locks a sealed record now (see above).
    void LockRecord();

    // Tool menu: Seal the record…, Change passphrase…, Lock when left….
    void SealRecordClick();
    void ChangePassphraseClick();
    void LockAfterClick();

  private:
    Record& record_;
    ListDays& seeings_;
    std::string& seeingsFile_;
    Window window_;
    QTimer* idleLock_ = nullptr;
    int idleLockMilliseconds_ = 0;
};

}  // namespace zirvan::ui
