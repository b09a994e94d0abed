#include "ui/dialogs/DialogDate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <algorithm>
#include <memory>
#include <optional>

#include "calendar/date_text.h"
#include "calendar/hdate.h"
#include "paint/civil_text.h"
#include "paint/language.h"
#include "place/day_date.h"
#include "place/onah_clock.h"
#include "place/place.h"
#include "ui/commands/message_box.h"
#include "ui/dialogs/dialog_controls.h"
#include "ui/dialogs/dialog_font.h"
#include "ui/window/change_account.h"

namespace {

using zirvan::ui::MakeLabel;

constexpr int kMessageChooseOnah = 1;
constexpr int kMessageBeforeFirstYear = 16;

// The month list of the dialog: item i is month i + 1. Item 5 "אדר" is month 6 (Adar I, and
// in a common year the same day as Adar), item 6 "אדר ב" month 7. "שבט " ends with a blank.
const char* const kMonthItems[13] = {
    "תשרי", "חשון", "כסלו", "טבת",  "שבט ", "אדר",  "אדר ב",
    "ניסן", "אייר", "סיון", "תמוז", "אב",   "אלול",
};

// The system's short date format, with the year written in full: a two-digit year would
// confine the picker to one century.
// The civil date in the interface's language, its month by name: "11 December 2024",
// "11 בדצמבר 2024".
QLocale PickerLocale() {
    return QLocale(zirvan::ui::HebrewInForce() ? QLocale::Hebrew : QLocale::English);
}

QString PickerFormat() {
    // The picker lays its sections out in the reading direction: in a right-to-left interface it
    // writes them in the reverse order of the format, so the day still comes first.
    return zirvan::ui::HebrewInForce() ? QStringLiteral("yyyy MMMM d")
                                       : QStringLiteral("d MMMM yyyy");
}

QComboBox* MakeList(QWidget* parent, const char* name, const QRect& place) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(place);
    return list;
}

}  // namespace

int64_t TInsertNet::DayNumberOfDate(const QDate& date) {
    return zirvan::ui::DayNumberOfDate(date);
}

int64_t TInsertNet::TodayAtHerPlace() {
    const std::optional<zirvan::place::Place> at = zirvan::place::StoredPlace();
    return zirvan::place::DayNumberAt(QDateTime::currentSecsSinceEpoch(), at ? &*at : nullptr);
}

QString TInsertNet::FutureDateQuestion(int64_t dayNumber, int64_t today) {
    // Each date is an embedding of its own: the Hebrew date reads in the direction of its names
    // (right to left in Hebrew), the civil date left to right in a Hebrew sentence.
    const zirvan::NameLanguage language = zirvan::ui::InterfaceLanguage();
    const auto hebrew = [language](int64_t day) {
        return QChar(language == zirvan::NameLanguage::Hebrew ? 0x202B : 0x202A) +
               zirvan::ui::Q(zirvan::TableDateText(day, language)) + QChar(0x202C);
    };
    const auto civil = [](int64_t day) {
        return QChar(0x202A) + zirvan::ui::CivilDateText(day) + QChar(0x202C);
    };
    return tr("The seeing is dated %1 (%2), after today, %3 (%4).\n\nIs this date right?")
        .arg(hebrew(dayNumber), civil(dayNumber), hebrew(today), civil(today));
}

TInsertNet::TInsertNet(int32_t dayNumber, int32_t onah, int32_t length, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("InsertNet"));
    setWindowTitle(tr("InsertNet"));
    setFont(zirvan::ui::DialogFontPoints(8));
    setFixedSize(378, 277);

    // The left half: the Hebrew date, the onah and the length, one under another, each with
    // its label to its right.
    GroupBox1 = new QGroupBox(tr("GroupBox1"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 8, 181, 210);
    constexpr int kFieldX = 10, kFieldW = 105, kLabelX = 122, kLabelW = 52, kRowH = 21;
    auto row = [](int i) { return 26 + 36 * i; };

    YearC = MakeList(GroupBox1, "YearC", QRect(kFieldX, row(0), kFieldW, kRowH));
    YearC->setLayoutDirection(Qt::RightToLeft);
    for (int i = 0; i < kYearCount; ++i) {
        YearC->addItem(zirvan::ui::Q(zirvan::YearText(zirvan::HDate(kFirstYear + i, 1, 1))));
    }
    Label1 = MakeLabel(GroupBox1, "Label1", tr("שנה"), QRect(kLabelX, row(0), kLabelW, kRowH));

    monthC = MakeList(GroupBox1, "monthC", QRect(kFieldX, row(1), kFieldW, kRowH));
    for (const char* item : kMonthItems) {
        monthC->addItem(zirvan::ui::Q(item));
    }
    Label2 = MakeLabel(GroupBox1, "Label2", tr("חודש"), QRect(kLabelX, row(1), kLabelW, kRowH));

    DayC = MakeList(GroupBox1, "DayC", QRect(kFieldX, row(2), kFieldW, kRowH));
    for (int i = 0; i < 30; ++i) {
        DayC->addItem(zirvan::ui::Q(zirvan::kHebrewDayNumerals[i]));
    }
    Label3 = MakeLabel(GroupBox1, "Label3", tr("יום"), QRect(kLabelX, row(2), kLabelW, kRowH));

    NightDay = MakeList(GroupBox1, "NightDay", QRect(kFieldX, row(3), kFieldW, kRowH));
    for (const zirvan::BilingualName& name : zirvan::kOnahNames) {
        NightDay->addItem(zirvan::ui::Q(name.Hebrew));
    }
    NightDay->setCurrentIndex(-1);
    Label4 = MakeLabel(GroupBox1, "Label4", tr("עונה"), QRect(kLabelX, row(3), kLabelW, kRowH));

    MerSee = new QLineEdit(QString::number(kDefaultLength), GroupBox1);
    MerSee->setObjectName(QStringLiteral("MerSee"));
    MerSee->setGeometry(kFieldX, row(4), kFieldW, kRowH);
    Label5 =
        MakeLabel(GroupBox1, "Label5", tr("אורך ראיה"), QRect(kLabelX, row(4), kLabelW, kRowH));

    // The right half: the civil date picker, then the kind list under its label.
    DateTimePicker1 = new QDateEdit(this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setLocale(PickerLocale());
    DateTimePicker1->setDisplayFormat(PickerFormat());
    DateTimePicker1->setGeometry(206, 34, 160, 24);
    Label6 = MakeLabel(this, "Label6", tr("סוגים מיוחדים"), QRect(206, 92, 160, 16));
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    KindSee = MakeList(this, "KindSee", QRect(206, 112, 160, kRowH));
    for (const zirvan::BilingualName& name : zirvan::kSeeingKindNames) {
        KindSee->addItem(zirvan::ui::Q(name.Hebrew));
    }
    KindSee->setCurrentIndex(0);

    // A screen reader names each field by its label; the civil date has a name of its own.
    Label1->setBuddy(YearC);
    Label2->setBuddy(monthC);
    Label3->setBuddy(DayC);
    Label4->setBuddy(NightDay);
    Label5->setBuddy(MerSee);
    Label6->setBuddy(KindSee);
    DateTimePicker1->setAccessibleName(tr("Civil date"));

    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(20, 236, 75, 25);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(106, 236, 75, 25);
    CancelBtn->setAutoDefault(false);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    zirvan::ui::MirrorPlacesRightToLeft(this);

    // The Hebrew fields start without a choice: the picker fills them.
    YearC->setCurrentIndex(-1);
    monthC->setCurrentIndex(-1);
    DayC->setCurrentIndex(-1);

    // Opening: the picker's date, set without firing its change, then the change handling
    // once. A date beyond the picker's range shows its nearest end.
    QDate shown = QDate::currentDate();
    if (dayNumber > 100) {
        shown = zirvan::ui::DateOfDayNumber(dayNumber);
        shown = std::clamp(shown, DateTimePicker1->minimumDate(), DateTimePicker1->maximumDate());
    }
    DateTimePicker1->setDate(shown);
    DateTimePicker1Change();
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, &TInsertNet::DateTimePicker1Change);

    if (onah >= 0) {
        NightDay->setCurrentIndex(onah < NightDay->count() ? onah : -1);
    }
    if (length > 0) {
        MerSee->setText(QString::number(length));
    }
}

void TInsertNet::ShowChangeAgainst(const zirvan::Reckoning* reckoning, int replaceIndex) {
    reckoning_ = reckoning;
    replaceIndex_ = replaceIndex;
    if (ChangePanel == nullptr) {
        // The account goes under the fields, the buttons under it.
        constexpr int kPanelHeight = 150;
        setFixedSize(width(), height() + kPanelHeight + 8);
        ChangePanel = new QPlainTextEdit(this);
        ChangePanel->setObjectName(QStringLiteral("ChangePanel"));
        ChangePanel->setReadOnly(true);
        ChangePanel->setGeometry(8, 228, width() - 16, kPanelHeight);
        ChangePanel->setAccessibleName(tr("What this seeing would change"));
        OKBtn->move(OKBtn->x(), OKBtn->y() + kPanelHeight + 8);
        CancelBtn->move(CancelBtn->x(), CancelBtn->y() + kPanelHeight + 8);
        for (QComboBox* list : {YearC, monthC, DayC, NightDay, KindSee}) {
            connect(list, &QComboBox::currentIndexChanged, this, &TInsertNet::UpdateChangePanel);
        }
        connect(MerSee, &QLineEdit::textChanged, this, &TInsertNet::UpdateChangePanel);
    }
    UpdateChangePanel();
}

QString TInsertNet::ChangeAccount() const {
    return ChangePanel != nullptr ? ChangePanel->toPlainText() : QString();
}

void TInsertNet::UpdateChangePanel() {
    if (ChangePanel == nullptr || reckoning_ == nullptr) {
        return;
    }
    if (NightDay->currentIndex() < 0 || YearC->currentIndex() < 0 || monthC->currentIndex() < 0 ||
        DayC->currentIndex() < 0) {
        ChangePanel->setPlainText(
            tr("Choose the date and the onah to see what this seeing "
               "would change."));
        return;
    }
    const std::unique_ptr<zirvan::NetuniDay> seeing(SeeingFromDialog());
    zirvan::SeeingChange change;
    const zirvan::ListDays& seeings = reckoning_->SeeingList;
    if (replaceIndex_ >= 0 && replaceIndex_ < seeings.Count()) {
        const zirvan::NetuniDay& old = seeings[replaceIndex_];
        change.Remove = zirvan::SeeingInputOf(old);
    }
    change.Add = zirvan::SeeingInputOf(*seeing);
    const zirvan::ReasonLanguage language = zirvan::ui::InterfaceLanguage();
    const zirvan::ui::ChangeReckoned reckoned = zirvan::ui::ReckonChange(*reckoning_, change);
    ChangePanel->setPlainText(zirvan::ui::ChangeAccountText(*reckoning_, reckoned, language));
}

void TInsertNet::OfferTimeOfSeeing(const zirvan::place::Place& place, int marginMinutes) {
    place_ = place;
    marginMinutes_ = marginMinutes;
    if (TimeSeenC != nullptr) {
        return;
    }
    TimeSeenC = new QCheckBox(tr("Time seen:"), this);
    TimeSeenC->setObjectName(QStringLiteral("TimeSeenC"));
    TimeSeenC->setGeometry(206, 146, 90, 22);
    TimeSeen = new QTimeEdit(this);
    TimeSeen->setObjectName(QStringLiteral("TimeSeen"));
    TimeSeen->setDisplayFormat(QStringLiteral("HH:mm"));
    TimeSeen->setGeometry(298, 146, 68, 22);
    TimeSeen->setEnabled(false);
    TimeSeen->setAccessibleName(tr("Time seen, at your place"));
    OnahFromTime = new QLabel(this);
    OnahFromTime->setObjectName(QStringLiteral("OnahFromTime"));
    OnahFromTime->setGeometry(206, 170, 160, 48);
    OnahFromTime->setWordWrap(true);
    connect(TimeSeenC, &QCheckBox::toggled, this, [this](bool on) {
        TimeSeen->setEnabled(on);
        if (on) {
            ProposeOnahFromTime();
        } else {
            OnahFromTime->clear();
        }
    });
    connect(TimeSeen, &QTimeEdit::timeChanged, this, &TInsertNet::ProposeOnahFromTime);
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, &TInsertNet::ProposeOnahFromTime);
}

void TInsertNet::ProposeOnahFromTime() {
    if (!place_ || TimeSeenC == nullptr || !TimeSeenC->isChecked()) {
        return;
    }
    const int64_t civil = DayNumberOfDate(DateTimePicker1->date());
    const QTime time = TimeSeen->time();
    const zirvan::place::OnahProposal p =
        zirvan::place::ProposeOnah(civil, time.hour(), time.minute(), *place_, marginMinutes_);
    const auto clock = [this](int64_t seconds) {
        return zirvan::place::LocalTime(seconds, *place_).toString(QStringLiteral("HH:mm"));
    };
    switch (p.Answer) {
        case zirvan::place::OnahProposal::Decided: {
            zirvan::HDate hebrew;
            hebrew.SetFromDayNumber(p.DayNumber, false);
            const int64_t yearItem = int64_t{hebrew.Year} - kFirstYear;
            if (yearItem >= 0 && yearItem < kYearCount) {
                YearC->setCurrentIndex(static_cast<int>(yearItem));
                monthC->setCurrentIndex(hebrew.Month - 1);
                DayC->setCurrentIndex(hebrew.Day - 1);
            }
            NightDay->setCurrentIndex(p.Onah);
            const QString date =
                QChar(0x2068) +
                zirvan::ui::Q(zirvan::TableDateText(p.DayNumber, zirvan::ui::InterfaceLanguage())) +
                QChar(0x2069);
            if (p.Onah == 1) {
                OnahFromTime->setText(tr("Between sunrise (%1) and sunset (%2): the day of %3.")
                                          .arg(clock(p.Sunrise), clock(p.Sunset), date));
            } else if (p.Seen < p.Sunrise) {
                OnahFromTime->setText(
                    tr("Before sunrise (%1): the night of %2.").arg(clock(p.Sunrise), date));
            } else {
                OnahFromTime->setText(
                    tr("After sunset (%1): the night of %2.").arg(clock(p.Sunset), date));
            }
            break;
        }
        case zirvan::place::OnahProposal::NearSunset:
            NightDay->setCurrentIndex(-1);
            OnahFromTime->setText(
                tr("close to sunset (%1): ask your rabbi which onah").arg(clock(p.Sunset)));
            break;
        case zirvan::place::OnahProposal::NearSunrise:
            NightDay->setCurrentIndex(-1);
            OnahFromTime->setText(
                tr("close to sunrise (%1): ask your rabbi which onah").arg(clock(p.Sunrise)));
            break;
        case zirvan::place::OnahProposal::NoSunTimes:
            OnahFromTime->setText(
                tr("The sun does not both rise and set at your place that "
                   "day: choose the onah yourself."));
            break;
    }
}

void TInsertNet::SetKind(int kindItem) {
    if (kindItem >= 0 && kindItem < KindSee->count()) {
        KindSee->setCurrentIndex(kindItem);
    } else {
        KindSee->setCurrentIndex(-1);
        unlistedKind_ = kindItem;
    }
}

void TInsertNet::DateTimePicker1Change() {
    zirvan::HDate hebrew;
    hebrew.SetFromDayNumber(DayNumberOfDate(DateTimePicker1->date()), false);
    const int64_t yearItem = int64_t{hebrew.Year} - kFirstYear;
    // A year after the list's last leaves the list with no choice.
    YearC->setCurrentIndex(yearItem >= 0 && yearItem < kYearCount ? static_cast<int>(yearItem)
                                                                  : -1);
    if (yearItem < 0) {
        zirvan::ui::ShowTableMessage(this, kMessageBeforeFirstYear);
        YearC->setCurrentIndex(0);
        return;
    }
    monthC->setCurrentIndex(hebrew.Month - 1);
    DayC->setCurrentIndex(hebrew.Day - 1);
}

bool TInsertNet::FormCloseQuery(int result) {
    if (result != QDialog::Accepted) {
        return true;
    }
    if (NightDay->currentIndex() < 0) {
        zirvan::ui::ShowTableMessage(this, kMessageChooseOnah);
        return false;
    }
    // The picker can show a date after the year list's end; no seeing is stored at a year the
    // list does not offer.
    if (YearC->currentIndex() < 0) {
        zirvan::ui::ShowMessage(this, tr("לא ניתן לבחור תאריך גדול מתתי."));
        return false;
    }
    // Opened at a date before 5767, the month and day have no choice yet.
    if (monthC->currentIndex() < 0 || DayC->currentIndex() < 0) {
        zirvan::ui::ShowMessage(this, tr("עליך לבחור את התאריך"));
        return false;
    }
    // A seeing is what was seen: a date still to come is most likely a slip of the date
    // fields, and is kept only when she says it is right.
    const std::unique_ptr<zirvan::NetuniDay> seeing(SeeingFromDialog());
    const int64_t today = TodayAtHerPlace();
    if (seeing->DayNumber > today) {
        QMessageBox question(QMessageBox::Question, zirvan::ui::ApplicationTitle(),
                             FutureDateQuestion(seeing->DayNumber, today),
                             QMessageBox::Yes | QMessageBox::No, this);
        question.setObjectName(QStringLiteral("FutureDateQuestion"));
        // The answers in the language set in force, as the rest of the dialog.
        question.button(QMessageBox::Yes)->setText(tr("Yes"));
        question.button(QMessageBox::No)->setText(tr("No"));
        question.setDefaultButton(QMessageBox::No);
        question.setEscapeButton(QMessageBox::No);
        return question.exec() == QMessageBox::Yes;
    }
    return true;
}

void TInsertNet::done(int result) {
    if (FormCloseQuery(result)) {
        QDialog::done(result);
    }
}

zirvan::NetuniDay* TInsertNet::SeeingFromDialog() const {
    zirvan::HDate hebrew;
    hebrew.SetHebrewDate(kFirstYear + YearC->currentIndex(), monthC->currentIndex() + 1,
                         DayC->currentIndex() + 1);
    auto* seeing = new zirvan::NetuniDay;
    zirvan::MakeSeeing(*seeing, zirvan::ClampToInt32(hebrew.DayNumber), NightDay->currentIndex(),
                       kDefaultLength);
    bool isNumber = false;
    const int length = MerSee->text().trimmed().toInt(&isNumber, 10);
    seeing->SeeingLength = isNumber ? length : kDefaultLength;
    seeing->SeeingKind = KindSee->currentIndex() >= 0 ? KindSee->currentIndex() : unlistedKind_;
    return seeing;
}
