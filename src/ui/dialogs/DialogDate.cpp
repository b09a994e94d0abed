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
#include <QSignalBlocker>
#include <QTimeEdit>
#include <algorithm>
#include <memory>
#include <optional>

#include "calendar/date_text.h"
#include "calendar/hdate.h"
#include "calendar/sun_times.h"
#include "paint/civil_text.h"
#include "paint/language.h"
#include "place/day_date.h"
#include "place/onah_clock.h"
#include "place/place.h"
#include "ui/common/dialog_font.h"
#include "ui/common/message_box.h"
#include "ui/dialogs/dialog_controls.h"
#include "ui/window/change_account.h"

namespace {

using zirvan::ui::MakeLabel;

constexpr int kMessageChooseOnah = 1;
constexpr int kMessageBeforeFirstYear = 16;

// The month names of the dialog's list, by month number (entry 14 names month 7 of a leap year):
// in a common year one Adar, month 7 "אדר"; in a leap year month 6 "אדר א" and month 7 "אדר ב".
// "שבט " ends with a blank.
const char* const kMonthItems[15] = {
    "",     "תשרי", "חשון", "כסלו", "טבת", "שבט ", "אדר א", "אדר",
    "ניסן", "אייר", "סיון", "תמוז", "אב",  "אלול", "אדר ב",
};

// A text set apart from the sentence around it, read in its own direction.
QString Isolated(const QString& text) {
    return QChar(0x2068) + text + QChar(0x2069);
}

// A civil date as a sentence names it, in the interface's language: "Friday 1 January".
QString CivilWords(int64_t dayNumber, bool weekday) {
    // In Hebrew the month takes its preposition: "1 בינואר".
    const bool hebrew = zirvan::ui::HebrewInForce();
    const QLocale locale(hebrew ? QLocale::Hebrew : QLocale::English);
    QString format = hebrew ? QString::fromUtf8("d בMMMM") : QStringLiteral("d MMMM");
    if (weekday) {
        format.prepend(QStringLiteral("dddd "));
    }
    return Isolated(locale.toString(zirvan::ui::DateOfDayNumber(dayNumber), format));
}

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
    return zirvan::place::TodayAtHerPlace();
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

int64_t TInsertNet::HebrewToday(int64_t now, const zirvan::place::Place* place) {
    const int64_t civil = zirvan::place::DayNumberAt(now, place);
    if (place == nullptr) {
        return civil;
    }
    const zirvan::SunTimes sun = zirvan::SunTimesOn(civil, zirvan::place::SunPlaceOf(*place));
    return sun.Known && now >= sun.Sunset ? civil + 1 : civil;
}

void TInsertNet::SetClock(std::function<int64_t()> now) {
    now_ = std::move(now);
}

TInsertNet::TInsertNet(int32_t dayNumber, int32_t onah, int32_t length, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("InsertNet"));
    setWindowTitle(tr("InsertNet"));
    setAccessibleName(tr("Enter a seeing"));
    setFont(zirvan::ui::DialogFontPoints(8));
    setFixedSize(378, 345);

    // The left half: the Hebrew date, the onah and the length, one under another, each with
    // its label to its right.
    GroupBox1 = new QGroupBox(tr("GroupBox1"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setAccessibleName(tr("The seeing"));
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
    Label2 = MakeLabel(GroupBox1, "Label2", tr("חודש"), QRect(kLabelX, row(1), kLabelW, kRowH));

    DayC = MakeList(GroupBox1, "DayC", QRect(kFieldX, row(2), kFieldW, kRowH));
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

    // Under both halves: which night she means, the onah in civil terms, what the length is.
    NightOfLabel = MakeLabel(this, "NightOfLabel", tr("Which night:"), QRect(8, 224, 92, 22));
    NightOf = MakeList(this, "NightOf", QRect(102, 224, 268, 22));
    NightOf->addItem(QString());
    NightOf->addItem(QString());
    NightOf->setCurrentIndex(-1);
    NightOfLabel->setBuddy(NightOf);
    OnahLine = new QLabel(this);
    OnahLine->setObjectName(QStringLiteral("OnahLine"));
    OnahLine->setGeometry(8, 250, 362, 34);
    OnahLine->setWordWrap(true);
    LengthHint = new QLabel(tr("Length: days the flow lasted; 5 if you do not know."), this);
    LengthHint->setObjectName(QStringLiteral("LengthHint"));
    LengthHint->setGeometry(8, 286, 362, 16);

    // A screen reader names each field by what it is, in the interface's language.
    Label1->setBuddy(YearC);
    Label2->setBuddy(monthC);
    Label3->setBuddy(DayC);
    Label4->setBuddy(NightDay);
    Label5->setBuddy(MerSee);
    Label6->setBuddy(KindSee);
    // A list is read by its label (on Linux a list's own name is its value): each label names
    // its field in the interface's language, whatever caption it shows.
    const std::pair<QLabel*, QString> named[] = {
        {Label1, tr("Hebrew year")},       {Label2, tr("Hebrew month")},
        {Label3, tr("Hebrew day")},        {Label4, tr("Onah")},
        {NightOfLabel, tr("Which night")}, {Label5, tr("Length of the flow")},
        {Label6, tr("Kind of seeing")},
    };
    for (const auto& [label, name] : named) {
        label->setAccessibleName(name);
        label->buddy()->setAccessibleName(name);
    }
    MerSee->setAccessibleDescription(tr("days the flow lasted; 5 if you do not know"));
    MerSee->setToolTip(tr("days the flow lasted; 5 if you do not know"));
    DateTimePicker1->setAccessibleName(tr("Civil date"));
    OnahLine->setAccessibleName(tr("The onah"));

    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(20, 308, 75, 25);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(106, 308, 75, 25);
    CancelBtn->setAutoDefault(false);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    zirvan::ui::MirrorPlacesRightToLeft(this);

    // The Hebrew fields start without a choice: the opening day or the picker fills them.
    YearC->setCurrentIndex(-1);
    if (onah >= 0) {
        NightDay->setCurrentIndex(onah < NightDay->count() ? onah : -1);
    }
    if (dayNumber > 100) {
        // A seeing's day, or a day of the grid: the Hebrew day is known, and its night is named
        // by its evening.
        hebrewOrigin_ = true;
        const QDate first = DateTimePicker1->minimumDate().addDays(1);
        const QDate last = DateTimePicker1->maximumDate();
        const int64_t day =
            std::clamp<int64_t>(dayNumber, DayNumberOfDate(first), DayNumberOfDate(last));
        if (NightDay->currentIndex() == 0) {
            NightOf->setCurrentIndex(kEvening);
        }
        SetPickerQuietly(day - EveningShift());
        ShowHebrewDay(day, true);
    } else {
        SetPickerQuietly(DayNumberOfDate(QDate::currentDate()));
        ShowHebrewDay(DayNumberOfDate(DateTimePicker1->date()), true);
    }
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, &TInsertNet::DateTimePicker1Change);
    for (QComboBox* field : {YearC, monthC, DayC}) {
        connect(field, &QComboBox::currentIndexChanged, this,
                [this, field] { HebrewFieldChanged(field); });
    }
    connect(NightDay, &QComboBox::currentIndexChanged, this, &TInsertNet::OnahChanged);
    connect(NightOf, &QComboBox::currentIndexChanged, this, &TInsertNet::NightAnswerChanged);
    NameTheNights();
    NightOf->setEnabled(NightDay->currentIndex() == 0);
    UpdateOnahLine();
    OrderTabs();

    if (length > 0) {
        MerSee->setText(QString::number(length));
    }
}

void TInsertNet::OrderTabs() {
    // The reading order: the Hebrew date and the civil date, the onah and its night, the time
    // seen, the length, the kind, the panel, then OK and Cancel.
    std::vector<QWidget*> order = {YearC, monthC, DayC, DateTimePicker1, NightDay, NightOf};
    if (TimeSeenC != nullptr) {
        order.push_back(TimeSeenC);
        order.push_back(TimeSeen);
    }
    order.push_back(MerSee);
    order.push_back(KindSee);
    if (ChangePanel != nullptr) {
        order.push_back(ChangePanel);
    }
    order.push_back(OKBtn);
    order.push_back(CancelBtn);
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void TInsertNet::FillMonths(int year, int month) {
    const QSignalBlocker quiet(monthC);
    const bool leap = zirvan::IsLeapYear(year);
    const bool english = !zirvan::ui::HebrewInForce();
    monthC->clear();
    for (int m = 1; m <= 13; ++m) {
        if (m == 6 && !leap) {
            continue;  // Adar I is in leap years only
        }
        const QString name =
            english ? zirvan::ui::Q(zirvan::MonthName(zirvan::kEnglishMonthNames, m, year))
                    : zirvan::ui::Q(kMonthItems[m == 7 && leap ? 14 : m]);
        monthC->addItem(name, m);
    }
    // Adar I chosen in a year that has one Adar is that Adar.
    if (month == 6 && !leap) {
        month = 7;
    }
    monthC->setCurrentIndex(month > 0 ? monthC->findData(month) : -1);
}

void TInsertNet::FillDays(int year, int month, int day) {
    const QSignalBlocker quiet(DayC);
    const int length = month > 0 ? zirvan::MonthLength(month, year) : 30;
    const int count = length == 29 ? 29 : 30;
    while (DayC->count() > count) {
        DayC->removeItem(DayC->count() - 1);
    }
    while (DayC->count() < count) {
        DayC->addItem(zirvan::ui::Q(zirvan::kHebrewDayNumerals[DayC->count()]));
    }
    DayC->setCurrentIndex(day > 0 ? std::min(day, count) - 1 : -1);
}

void TInsertNet::ShowHebrewDay(int64_t dayNumber, bool opening) {
    const QSignalBlocker quietYear(YearC);
    zirvan::HDate hebrew;
    hebrew.SetFromDayNumber(dayNumber, false);
    const int64_t yearItem = int64_t{hebrew.Year} - kFirstYear;
    if (yearItem < 0) {
        // The month and day keep their choice (none at the opening).
        zirvan::ui::ShowTableMessage(this, kMessageBeforeFirstYear);
        const int month = opening ? -1 : monthC->currentData().toInt();
        const int day = opening ? -1 : DayC->currentIndex() + 1;
        YearC->setCurrentIndex(0);
        FillMonths(kFirstYear, month);
        FillDays(kFirstYear, monthC->currentData().toInt(), day);
        return;
    }
    // A year after the list's last leaves the list with no choice.
    YearC->setCurrentIndex(yearItem < kYearCount ? static_cast<int>(yearItem) : -1);
    FillMonths(hebrew.Year, hebrew.Month);
    FillDays(hebrew.Year, hebrew.Month, hebrew.Day);
}

int64_t TInsertNet::HebrewDayOfFields() const {
    zirvan::HDate hebrew;
    hebrew.SetHebrewDate(kFirstYear + YearC->currentIndex(), monthC->currentData().toInt(),
                         DayC->currentIndex() + 1);
    return hebrew.DayNumber;
}

int TInsertNet::EveningShift() const {
    return NightDay->currentIndex() == 0 && NightOf->currentIndex() == kEvening ? 1 : 0;
}

void TInsertNet::SetPickerQuietly(int64_t dayNumber) {
    const QSignalBlocker quiet(DateTimePicker1);
    DateTimePicker1->setDate(zirvan::ui::DateOfDayNumber(dayNumber));
}

void TInsertNet::NameTheNights() {
    const int64_t civil = DayNumberOfDate(DateTimePicker1->date());
    NightOf->setItemText(kEvening,
                         tr("the evening of %1 (after sunset)").arg(CivilWords(civil, false)));
    NightOf->setItemText(kBeforeDawn,
                         tr("before dawn on %1 (after midnight)").arg(CivilWords(civil, false)));
}

void TInsertNet::DateTimePicker1Change() {
    if (syncing_) {
        return;
    }
    hebrewOrigin_ = false;
    NameTheNights();
    if (TimeSeenC != nullptr && TimeSeenC->isChecked()) {
        ProposeOnahFromTime();  // the clock decides the onah and the night, then the fields
        return;
    }
    ShowHebrewDay(DayNumberOfDate(DateTimePicker1->date()) + EveningShift(), false);
    Changed();
}

void TInsertNet::HebrewFieldChanged(QComboBox* field) {
    if (syncing_ || YearC->currentIndex() < 0 || monthC->currentIndex() < 0 ||
        DayC->currentIndex() < 0) {
        if (!syncing_) {
            Changed();
        }
        return;
    }
    const int year = kFirstYear + YearC->currentIndex();
    if (field == YearC) {
        FillMonths(year, monthC->currentData().toInt());
    }
    if (field != DayC) {
        FillDays(year, monthC->currentData().toInt(), DayC->currentIndex() + 1);
    }
    hebrewOrigin_ = true;
    if (NightDay->currentIndex() == 0 && NightOf->currentIndex() < 0) {
        const QSignalBlocker quiet(NightOf);
        NightOf->setCurrentIndex(kEvening);
    }
    SetPickerQuietly(HebrewDayOfFields() - EveningShift());
    NameTheNights();
    Changed();
}

void TInsertNet::OnahChanged() {
    if (syncing_) {
        return;
    }
    const bool night = NightDay->currentIndex() == 0;
    NightOf->setEnabled(night);
    {
        const QSignalBlocker quiet(NightOf);
        // From a civil date the night is hers to say; from a Hebrew day its evening names it.
        NightOf->setCurrentIndex(night && hebrewOrigin_ ? kEvening : -1);
    }
    const int64_t civil = DayNumberOfDate(DateTimePicker1->date());
    if (hebrewOrigin_ && YearC->currentIndex() >= 0 && monthC->currentIndex() >= 0 &&
        DayC->currentIndex() >= 0) {
        SetPickerQuietly(HebrewDayOfFields() - EveningShift());
        NameTheNights();
    } else {
        ShowHebrewDay(civil + EveningShift(), false);
    }
    Changed();
}

void TInsertNet::NightAnswerChanged() {
    if (syncing_) {
        return;
    }
    // The answer is about the civil date shown: it stays, and the Hebrew day follows.
    hebrewOrigin_ = false;
    ShowHebrewDay(DayNumberOfDate(DateTimePicker1->date()) + EveningShift(), false);
    Changed();
}

void TInsertNet::Changed() {
    UpdateOnahLine();
    UpdateChangePanel();
}

void TInsertNet::UpdateOnahLine() {
    const zirvan::NameLanguage language = zirvan::ui::InterfaceLanguage();
    const int onah = NightDay->currentIndex();
    const int64_t civil = DayNumberOfDate(DateTimePicker1->date());
    if (onah == 0 && NightOf->currentIndex() < 0) {
        OnahLine->setText(
            tr("Which night of %1: its evening, or before dawn?").arg(CivilWords(civil, true)));
        return;
    }
    if (YearC->currentIndex() < 0 || monthC->currentIndex() < 0 || DayC->currentIndex() < 0) {
        OnahLine->clear();
        return;
    }
    const int64_t day = HebrewDayOfFields();
    const QString hebrew = Isolated(zirvan::ui::Q(zirvan::DateName(day, language)));
    if (onah < 0) {
        OnahLine->setText(tr("%1: its night begins on the evening of %2.")
                              .arg(hebrew, CivilWords(day - 1, true)));
        return;
    }
    zirvan::OnahSpan span;
    if (place_) {
        span = zirvan::OnahTimes(day, onah, zirvan::place::SunPlaceOf(*place_));
    }
    const auto clock = [this](int64_t seconds) {
        return zirvan::place::LocalTime(seconds, *place_).toString(QStringLiteral("HH:mm"));
    };
    if (onah == 0) {
        if (span.Known()) {
            OnahLine->setText(tr("night of %1: from sunset on %2 (%3) to sunrise on %4 (%5)")
                                  .arg(hebrew, CivilWords(day - 1, true), clock(span.Start),
                                       CivilWords(day, true), clock(span.End)));
        } else {
            OnahLine->setText(tr("night of %1: from the evening of %2 to the morning of %3")
                                  .arg(hebrew, CivilWords(day - 1, true), CivilWords(day, true)));
        }
        return;
    }
    if (span.Known()) {
        OnahLine->setText(
            tr("day of %1: from sunrise on %2 (%3) to sunset (%4)")
                .arg(hebrew, CivilWords(day, true), clock(span.Start), clock(span.End)));
    } else {
        OnahLine->setText(tr("day of %1: the daytime of %2").arg(hebrew, CivilWords(day, true)));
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
        ChangePanel->setGeometry(8, OKBtn->y(), width() - 16, kPanelHeight);
        ChangePanel->setAccessibleName(tr("What this seeing would change"));
        OKBtn->move(OKBtn->x(), OKBtn->y() + kPanelHeight + 8);
        CancelBtn->move(CancelBtn->x(), CancelBtn->y() + kPanelHeight + 8);
        // The date and the onah reckon it once for each change, through Changed.
        connect(KindSee, &QComboBox::currentIndexChanged, this, &TInsertNet::UpdateChangePanel);
        connect(MerSee, &QLineEdit::textChanged, this, &TInsertNet::UpdateChangePanel);
        OrderTabs();
    }
    UpdateChangePanel();
}

QString TInsertNet::ChangeAccount() const {
    return ChangePanel != nullptr ? ChangePanel->toPlainText() : QString();
}

std::optional<zirvan::ui::ChangeReckoned> TInsertNet::TakeChangeReckoned(
    const zirvan::SeeingChange& change) {
    const auto same = [](const std::optional<zirvan::SeeingInput>& a,
                         const std::optional<zirvan::SeeingInput>& b) {
        return a.has_value() == b.has_value() &&
               (!a || (a->DayNumber == b->DayNumber && a->Onah == b->Onah &&
                       a->SeeingLength == b->SeeingLength && a->SeeingKind == b->SeeingKind));
    };
    std::optional<zirvan::ui::ChangeReckoned> taken;
    if (panelReckoned_ && same(panelChange_.Remove, change.Remove) &&
        same(panelChange_.Add, change.Add)) {
        taken = std::move(panelReckoned_);
    }
    panelReckoned_.reset();
    return taken;
}

void TInsertNet::UpdateChangePanel() {
    panelReckoned_.reset();
    if (ChangePanel == nullptr || reckoning_ == nullptr) {
        return;
    }
    if (NightDay->currentIndex() < 0 || YearC->currentIndex() < 0 || monthC->currentIndex() < 0 ||
        DayC->currentIndex() < 0 ||
        (NightDay->currentIndex() == 0 && NightOf->currentIndex() < 0)) {
        ChangePanel->setPlainText(
            tr("Choose the date and the onah to see what this seeing "
               "would change."));
        return;
    }
    ++changeReckonings_;
    const std::unique_ptr<zirvan::NetuniDay> seeing(SeeingFromDialog());
    zirvan::SeeingChange change;
    const zirvan::ListDays& seeings = reckoning_->SeeingList;
    if (replaceIndex_ >= 0 && replaceIndex_ < seeings.Count()) {
        const zirvan::NetuniDay& old = seeings[replaceIndex_];
        change.Remove = zirvan::SeeingInputOf(old);
    }
    change.Add = zirvan::SeeingInputOf(*seeing);
    const zirvan::ReasonLanguage language = zirvan::ui::InterfaceLanguage();
    zirvan::ui::ChangeReckoned reckoned = zirvan::ui::ReckonChange(*reckoning_, change);
    QString account = zirvan::ui::ChangeAccountText(*reckoning_, reckoned, language);
    const QStringList byLength = zirvan::ui::LengthLines(*reckoning_, change, reckoned, language);
    if (!byLength.isEmpty()) {
        account += QLatin1Char('\n') + tr("What the length changes:") + QLatin1Char('\n') +
                   QStringLiteral("  • ") + byLength.join(QStringLiteral("\n  • "));
    }
    ChangePanel->setPlainText(account);
    panelReckoned_ = std::move(reckoned);
    panelChange_ = change;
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
    // Placed after the rest of the dialog was mirrored: these are mirrored here.
    if (layoutDirection() == Qt::RightToLeft) {
        for (QWidget* control : {static_cast<QWidget*>(TimeSeenC), static_cast<QWidget*>(TimeSeen),
                                 static_cast<QWidget*>(OnahFromTime)}) {
            QRect at = control->geometry();
            at.moveLeft(width() - at.left() - at.width());
            control->setGeometry(at);
        }
    }
    connect(TimeSeenC, &QCheckBox::toggled, this, [this](bool on) {
        TimeSeen->setEnabled(on);
        if (on) {
            ProposeOnahFromTime();
        } else {
            OnahFromTime->clear();
        }
    });
    connect(TimeSeen, &QTimeEdit::timeChanged, this, &TInsertNet::ProposeOnahFromTime);
    OrderTabs();
    UpdateOnahLine();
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
            {
                // The clock says the onah and, for a night, which one: after sunset the
                // evening of the date, before sunrise the night before its daylight.
                const QSignalBlocker quietOnah(NightDay);
                const QSignalBlocker quietNight(NightOf);
                NightDay->setCurrentIndex(p.Onah);
                NightOf->setEnabled(p.Onah == 0);
                NightOf->setCurrentIndex(p.Onah == 1          ? -1
                                         : p.Seen < p.Sunrise ? kBeforeDawn
                                                              : kEvening);
                hebrewOrigin_ = false;
                ShowHebrewDay(p.DayNumber, false);
            }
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
            ClearOnahQuietly();
            OnahFromTime->setText(
                tr("close to sunset (%1): ask your rabbi which onah").arg(clock(p.Sunset)));
            break;
        case zirvan::place::OnahProposal::NearSunrise:
            ClearOnahQuietly();
            OnahFromTime->setText(
                tr("close to sunrise (%1): ask your rabbi which onah").arg(clock(p.Sunrise)));
            break;
        case zirvan::place::OnahProposal::NoSunTimes:
            OnahFromTime->setText(
                tr("The sun does not both rise and set at your place that "
                   "day: choose the onah yourself."));
            break;
    }
    Changed();
}

void TInsertNet::ClearOnahQuietly() {
    const QSignalBlocker quietOnah(NightDay);
    const QSignalBlocker quietNight(NightOf);
    NightDay->setCurrentIndex(-1);
    NightOf->setCurrentIndex(-1);
    NightOf->setEnabled(false);
    ShowHebrewDay(DayNumberOfDate(DateTimePicker1->date()), false);
}

void TInsertNet::SetKind(int kindItem) {
    if (kindItem >= 0 && kindItem < KindSee->count()) {
        KindSee->setCurrentIndex(kindItem);
    } else {
        KindSee->setCurrentIndex(-1);
        unlistedKind_ = kindItem;
    }
}

bool TInsertNet::FormCloseQuery(int result) {
    if (result != QDialog::Accepted) {
        return true;
    }
    if (NightDay->currentIndex() < 0) {
        zirvan::ui::ShowTableMessage(this, kMessageChooseOnah);
        return false;
    }
    if (NightDay->currentIndex() == 0 && NightOf->currentIndex() < 0) {
        zirvan::ui::ShowMessage(
            this, tr("Say which night: the evening of the date (after sunset), or before dawn "
                     "on it (after midnight)."));
        NightOf->setFocus();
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
    const std::optional<zirvan::place::Place> at = zirvan::place::StoredPlace();
    const int64_t now = now_ ? now_() : QDateTime::currentSecsSinceEpoch();
    const int64_t today = HebrewToday(now, at ? &*at : nullptr);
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
    hebrew.SetHebrewDate(kFirstYear + YearC->currentIndex(), monthC->currentData().toInt(),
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
