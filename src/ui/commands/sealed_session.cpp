/*
 * Locks a sealed record after a time without use and brings it back after a new sign-in. UseWatch
 * restarts a single-shot timer on key and mouse use; its timeout runs LockRecord, which hides the
 * window, clears the seeings, forgets the keys and asks for the secret. LoadSealedRecord then
 * fills the list from the record again. Record, list and file name are held by reference, so they
 * must outlive the session.
 */
#include "ui/commands/sealed_session.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "ui/commands/file_commands.h"
#include "ui/commands/seal_commands.h"
#include "ui/commands/sign_in.h"
#include "ui/common/message_box.h"
#include "ui/dialogs/NamePass.h"

namespace zirvan::ui {

namespace {

// Tells of every key press and mouse use in the application, for the idle lock.
class UseWatch : public QObject {
  public:
    UseWatch(std::function<void()> used, QObject* parent)
        : QObject(parent), used_(std::move(used)) {}

  protected:
    // Only watches: the base class returns false, so the event still reaches its target. It runs
    // for every event of the application, so used_ has to be quick.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::TouchBegin:
                used_();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> used_;
};

}  // namespace

SealedSession::SealedSession(Record& record, ListDays& seeings, std::string& seeingsFile,
                             Window window)
    : QObject(window.Widget),
      record_(record),
      seeings_(seeings),
      seeingsFile_(seeingsFile),
      window_(std::move(window)) {
    idleLock_ = new QTimer(this);
    idleLock_->setSingleShot(true);
    connect(idleLock_, &QTimer::timeout, this, [this] { LockRecord(); });
    idleLockMilliseconds_ = IdleLockMinutes() * 60 * 1000;
    // The session is the watch's parent, so the two go together, and Qt drops a destroyed filter
    // by itself.
    qApp->installEventFilter(new UseWatch([this] { RestartIdleLock(); }, this));
}

void SealedSession::LoadSealedRecord() {
    if (!record_.Sealed()) {
        return;
    }
    // SealRecordClick comes here with the list still filled, so it is emptied before the record is
    // loaded into it.
    seeings_.Clear();
    int added = 0;
    record_.Load(seeings_, CurrentLayout, added);
    if (record_.PlainCopyLeft()) {
        // A sealing cut short, or an older program's save: no copy stays in the clear.
        if (const FileResult sealed = record_.Reseal(); !sealed) {
            // Said in the window's own words.
            ShowMessage(window_.Widget,
                        QCoreApplication::translate("TForm1",
                                                    "A file of the record is still in the clear "
                                                    "and could not be sealed:\n%1")
                            .arg(FailureText(sealed)));
        }
    }
    if (window_.Opened) {
        window_.Opened();
    }
}

void SealedSession::AfterSignIn() {
    if (OfferSealingOnce(window_.Widget, record_)) {
        seeingsFile_ = record_.Path();
    }
    RestartIdleLock();
}

void SealedSession::SetIdleLockMilliseconds(int milliseconds) {
    idleLockMilliseconds_ = milliseconds;
    RestartIdleLock();
}

void SealedSession::RestartIdleLock() {
    // Starting a running timer begins its time anew, which is how each use puts the lock off. A
    // plain record or a time of 0 stops it.
    if (record_.Sealed() && idleLockMilliseconds_ > 0) {
        idleLock_->start(idleLockMilliseconds_);
    } else {
        idleLock_->stop();
    }
}

void SealedSession::LockRecord() {
    if (!record_.Sealed()) {
        return;
    }
    if (QApplication::activeModalWidget() != nullptr) {
        RestartIdleLock();  // a dialog is open: put off until it is closed and time passes again
        return;
    }
    window_.Widget->hide();
    // The list is emptied before Reckon(), so what is computed while locked rests on no seeings.
    seeings_.Clear();
    window_.Forgot();
    record_.Forget();
    window_.Reckon();
    bool opened = false;
    {
        RecordSignIn steps(record_);
        TFNamePas signIn(steps, false, nullptr);
        // Rounded to the nearest minute, and at least 1: 600,000 ms gives 630,000 / 60,000 = 10,
        // while 1,000 ms gives 0 and is said as 1.
        signIn.SayLockedAfter(std::max(1, (idleLockMilliseconds_ + 30 * 1000) / (60 * 1000)));
        opened = signIn.exec() == QDialog::Accepted && record_.Sealed();
    }
    // The window stays hidden here; Ended() is called in place of showing it again.
    if (!opened) {
        record_.Forget();
        window_.Ended();
        return;
    }
    LoadSealedRecord();
    window_.Reckon();
    window_.Widget->show();
    RestartIdleLock();
}

void SealedSession::SealRecordClick() {
    if (SealTheRecord(window_.Widget, record_)) {
        LoadSealedRecord();
        window_.Reckon();
        RestartIdleLock();
    }
}

void SealedSession::ChangePassphraseClick() {
    ChangeThePassphrase(window_.Widget, record_);
}

void SealedSession::LockAfterClick() {
    if (ChooseIdleLockMinutes(window_.Widget)) {
        SetIdleLockMilliseconds(IdleLockMinutes() * 60 * 1000);
    }
}

}  // namespace zirvan::ui
