// The seeing entry dialog: the Hebrew date (year, month, day), the onah, the length of the
// seeing and its kind, with a civil date picker. The Hebrew fields and the civil date always
// name the same Hebrew day: a change of either moves the other. A night onah chosen from a
// civil date is asked about (the evening of that date, or before dawn on it), and a line under
// the fields says the onah in civil terms. SeeingFromDialog turns the fields into a new seeing.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/netuni_day.h"
#include "engine/reckoning.h"
#include "place/place.h"
#include "ui/window/change_account.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;
class QCheckBox;

class TInsertNet : public QDialog {
    Q_OBJECT
  public:
    // The year list holds the years kFirstYear .. kFirstYear + kYearCount - 1 (5767 .. 5810).
    static constexpr int kFirstYear = 5767;
    static constexpr int kYearCount = 44;
    // The length field's start, and the length stored when the field holds no number.
    static constexpr int kDefaultLength = 5;

    // Opens for a day number, an onah and a length: the Hebrew fields show the Hebrew day of
    // dayNumber when it is above 100 (a night onah shown as the evening of the civil date
    // before), else the picker shows today and fills them (a date before 5767 shows message 16
    // here); onah item onah is chosen when onah >= 0; the length field shows length when it is
    // above 0. The kind list starts at "רגיל".
    TInsertNet(int32_t dayNumber, int32_t onah, int32_t length, QWidget* parent = nullptr);

    // Chooses kind item kindItem. A kind the list does not hold (a damaged record) leaves the
    // list without a choice and is kept as it was unless the user picks one.
    void SetKind(int kindItem);

    // A new seeing made from the fields (the caller owns it): the Hebrew date (the lists offer
    // only the months of the year and the days of the month), the onah item, the length field
    // read as a decimal integer or 5, and the kind.
    zirvan::NetuniDay* SeeingFromDialog() const;

    // Closing with OK is refused, with a message, while no onah is chosen (message 1), the
    // night chosen from a civil date is not said, or the Hebrew date is incomplete. A Hebrew
    // day after today's at her place (HebrewToday) is asked about first (FutureDateQuestion):
    // "No" keeps the dialog open, so that nothing is saved, "Yes" closes it. Every other close
    // is allowed.
    bool FormCloseQuery(int result);

    // Shows, below the fields, what the seeing would change, reckoned on a copy of the seeings
    // of reckoning (which is only read, and must outlive the dialog) at every change of the
    // fields: the onot to keep added and lifted, the vestot fixed, uprooted or cancelled.
    // replaceIndex is the seeing being edited (its index in the seeings), or -1 for a new one.
    void ShowChangeAgainst(const zirvan::Reckoning* reckoning, int replaceIndex);
    // The account the panel shows ("" before ShowChangeAgainst).
    QString ChangeAccount() const;

    // With a place, the time of the seeing (her place's legal time) proposes the onah from the
    // sunrise and sunset of the picker's civil date there: the Hebrew date and onah are set to
    // the onah it falls in (after sunset, the night of the next date), and a line says why.
    // Within marginMinutes of either it chooses no onah and says to ask her rabbi; where the sun
    // does not both rise and set it leaves the choice to her. The time is not stored.
    void OfferTimeOfSeeing(const zirvan::place::Place& place, int marginMinutes);

    // The day number a civil date stands for: days from 30 December 1899.
    static int64_t DayNumberOfDate(const QDate& date);

    // Today's date as a day number at her place (place/place.h), for the tests of the dialog.
    static int64_t TodayAtHerPlace();
    // The Hebrew day at the instant now (seconds from 1970-01-01T00:00Z), as the day number of
    // its daylight: at a place, after the sunset of its civil date the next date's; without a
    // place (or where the sun does not set that day) the civil date in this computer's zone.
    static int64_t HebrewToday(int64_t now, const zirvan::place::Place* place);
    // The instant now for the question about a date after today; the system clock unless set.
    void SetClock(std::function<int64_t()> now);
    // How many times the "before OK" panel was reckoned: once for each change of the seeing.
    int ChangeReckonings() const { return changeReckonings_; }
    // The reckoning the panel last made, moved out, when it is the reckoning of change (the
    // seeing the fields hold at OK): the notices after OK and the window read it instead of
    // reckoning the change again. Empty when the panel made none, or made it of another change.
    std::optional<zirvan::ui::ChangeReckoned> TakeChangeReckoned(
        const zirvan::SeeingChange& change);
    // The question asked before a seeing dated after today is kept, naming its date and today.
    static QString FutureDateQuestion(int64_t dayNumber, int64_t today);

  public slots:
    // The picker's date changed: the Hebrew fields show its Hebrew day (of the next date for
    // the evening of a night onah). A day before 5767 shows message 16 and chooses the year
    // 5767, the month and day keeping their choice; a day after 5810 leaves the year without a
    // choice.
    void DateTimePicker1Change();

    void done(int result) override;

  private:
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* YearC = nullptr;
    QComboBox* monthC = nullptr;
    QComboBox* DayC = nullptr;
    QComboBox* NightDay = nullptr;
    QLineEdit* MerSee = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    QComboBox* KindSee = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    int32_t unlistedKind_ = 0;  // a kind SetKind could not show, stored when none is chosen

    // The night question's answers, as NightOf's items.
    enum NightAnswer { kEvening = 0, kBeforeDawn = 1 };
    QLabel* NightOfLabel = nullptr;
    QComboBox* NightOf = nullptr;
    QLabel* OnahLine = nullptr;
    QLabel* LengthHint = nullptr;
    bool syncing_ = false;       // the fields are being set to agree: their signals wait
    bool hebrewOrigin_ = false;  // the Hebrew fields, not the picker, were set last
    int changeReckonings_ = 0;
    // The panel's last reckoning and the change it is of.
    std::optional<zirvan::ui::ChangeReckoned> panelReckoned_;
    zirvan::SeeingChange panelChange_;
    std::function<int64_t()> now_;

    void FillMonths(int year, int month);
    void FillDays(int year, int month, int day);
    void ShowHebrewDay(int64_t dayNumber, bool opening);
    int64_t HebrewDayOfFields() const;
    int EveningShift() const;
    void HebrewFieldChanged(QComboBox* field);
    void OnahChanged();
    void NightAnswerChanged();
    void SetPickerQuietly(int64_t dayNumber);
    void NameTheNights();
    void Changed();
    void UpdateOnahLine();
    void OrderTabs();
    void ClearOnahQuietly();

    void UpdateChangePanel();
    void ProposeOnahFromTime();
    const zirvan::Reckoning* reckoning_ = nullptr;
    int replaceIndex_ = -1;
    QPlainTextEdit* ChangePanel = nullptr;
    std::optional<zirvan::place::Place> place_;
    int marginMinutes_ = 15;
    QCheckBox* TimeSeenC = nullptr;
    QTimeEdit* TimeSeen = nullptr;
    QLabel* OnahFromTime = nullptr;
};
