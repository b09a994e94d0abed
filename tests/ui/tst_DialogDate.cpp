// The seeing entry dialog: its lists, opening for a day, onah and length, the civil date and the
// Hebrew fields following each other, the night named by its evening, the onah in civil terms,
// the close check, and the seeing made from the fields.
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>
#include <climits>
#include <memory>

#include <hdate.h>

#include "calendar/date_text.h"
#include "calendar/hdate.h"
#include "calendar/message_table.h"
#include "definitions/definitions.h"
#include "engine/reckoning.h"
#include "engine/recompute.h"
#include "modal.h"
#include "paint/language.h"
#include "place/day_date.h"
#include "place/place.h"
#include "storage/program_folder.h"
#include "ui/dialogs/DialogDate.h"

using zirvan::test::AcceptMessageBox;
using zirvan::test::Child;
using zirvan::test::WhenModalOpens;

namespace {

QComboBox* List(QWidget& dialog, const char* name) {
    return Child<QComboBox>(dialog, name);
}

QStringList Items(QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items << list->itemText(i);
    }
    return items;
}

int32_t Heb(int year, int month, int day) {
    return static_cast<int32_t>(zirvan::DayNumberOf(year, month, day));
}

QDate CivilOf(int64_t dayNumber) {
    return QDate(1899, 12, 30).addDays(dayNumber);
}

QString Message(int index) {
    return QString::fromStdString(zirvan::MessageText(index));
}

// Runs action; the texts of the message boxes it opens are returned, each answered with OK.
template <typename Action>
QStringList MessagesOf(Action action) {
    QStringList shown;
    auto running = std::make_shared<bool>(true);
    auto* into = &shown;
    WhenModalOpens(
        [running, into](QWidget* modal) {
            if (*running) {
                into->append(AcceptMessageBox(modal));
            }
        },
        nullptr, 2000);
    action();
    *running = false;
    return shown;
}

// The Hebrew fields as item indexes: year, month, day.
QList<int> DateItems(QWidget& dialog) {
    return {List(dialog, "YearC")->currentIndex(), List(dialog, "monthC")->currentIndex(),
            List(dialog, "DayC")->currentIndex()};
}

// The Hebrew fields as a date: year, month number, day.
QList<int> HebrewFields(QWidget& dialog) {
    return {TInsertNet::kFirstYear + List(dialog, "YearC")->currentIndex(),
            List(dialog, "monthC")->currentData().toInt(),
            List(dialog, "DayC")->currentIndex() + 1};
}

// A civil date as the dialog names it in a set: "Friday 1 January", "יום שישי 1 בינואר".
QString CivilWords(const QDate& date, bool hebrew, bool weekday) {
    const QLocale locale(hebrew ? QLocale::Hebrew : QLocale::English);
    return locale.toString(date, QString::fromUtf8(weekday ? "dddd " : "") +
                                     QString::fromUtf8(hebrew ? "d בMMMM" : "d MMMM"));
}

QDate PickerDate(QWidget& dialog) {
    return Child<QDateEdit>(dialog, "DateTimePicker1")->date();
}

// The language set of a row for the rest of its test.
struct LanguageSet {
    explicit LanguageSet(bool hebrew) {
        if (hebrew) {
            QTEST_ASSERT(zirvan::ui::InstallLanguage(QLatin1String(zirvan::ui::kHebrewValue)));
        }
    }
    ~LanguageSet() { zirvan::ui::RemoveLanguage(); }
    LanguageSet(const LanguageSet&) = delete;
    LanguageSet& operator=(const LanguageSet&) = delete;
};

// The instant of a civil date and time in a zone.
int64_t InstantAt(const QDate& date, int hour, int minute, const QByteArray& zone) {
    return QDateTime(date, QTime(hour, minute), QTimeZone(zone)).toSecsSinceEpoch();
}

void ClickOk(QWidget& dialog) {
    QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
}

// Runs action, answering the future-date question it asks with answer; the text of each
// question asked is returned. Any other message box fails the test.
template <typename Action>
QStringList QuestionsOf(QMessageBox::StandardButton answer, Action action) {
    QStringList asked;
    auto running = std::make_shared<bool>(true);
    auto* into = &asked;
    WhenModalOpens(
        [running, into, answer](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!*running || box == nullptr) {
                return;
            }
            into->append(box->objectName() + QLatin1Char(':') + box->text());
            QTEST_ASSERT(box->button(answer) != nullptr);
            box->button(answer)->click();
        },
        nullptr, 2000);
    action();
    *running = false;
    return asked;
}

// The dialog's date fields set to dayNumber through the picker, an onah chosen.
void ShowDate(TInsertNet& dialog, int64_t dayNumber) {
    Child<QDateEdit>(dialog, "DateTimePicker1")->setDate(CivilOf(dayNumber));
    List(dialog, "NightDay")->setCurrentIndex(1);
}

}  // namespace

class TestDialogDate : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void listsHoldTheirItemsInOrder();
    void openingForDayOnahAndLength_data();
    void openingForDayOnahAndLength();
    void pickerFillsTheHebrewFields_data();
    void pickerFillsTheHebrewFields();
    void dateBeforeTheFirstYearShowsMessage16();
    void okNeedsAnOnahAndAWholeDate();
    void seeingTakesTheHebrewFields_data();
    void seeingTakesTheHebrewFields();
    void lengthIsReadAsADecimalOr5_data();
    void lengthIsReadAsADecimalOr5();
    void kindOutsideTheListIsKept();
    void aDateAfterTodayIsAskedAbout_data();
    void aDateAfterTodayIsAskedAbout();
    void todayIsTheDateAtHerPlace_data();
    void todayIsTheDateAtHerPlace();
    void civilDateAndNightGiveTheHebrewDay_data();
    void civilDateAndNightGiveTheHebrewDay();
    void hebrewFieldsMoveTheCivilDate_data();
    void hebrewFieldsMoveTheCivilDate();
    void theNightIsAskedNotAssumed();
    void editReadsBackTheEvening_data();
    void editReadsBackTheEvening();
    void monthsAndDaysTheYearHas_data();
    void monthsAndDaysTheYearHas();
    void todayIsTheHebrewDayAtHerPlace();
    void onahLineHasHerPlacesSunTimes_data();
    void onahLineHasHerPlacesSunTimes();
    void onePickIsOneReckoning();
    void thePanelSaysWhatTheLengthKeeps();
    void noControlCoversAnother_data();
    void noControlCoversAnother();

    void initTestCase();
    void cleanup();

  private:
    std::unique_ptr<QTemporaryDir> folder_;
    QTemporaryDir settings_;  // the user's settings (her place) while the tests run
};

void TestDialogDate::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
    QVERIFY(zirvan::place::StorePlace(std::nullopt));
}

void TestDialogDate::cleanup() {
    QVERIFY(zirvan::place::StorePlace(std::nullopt));
}

void TestDialogDate::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    zirvan::SetProgramFolder(folder_->path().toStdString());
    zirvan::FillMessageTable(zirvan::BuiltInMessages());
}

void TestDialogDate::listsHoldTheirItemsInOrder() {
    TInsertNet dialog(Heb(5785, 1, 1), -1, -1);
    const QStringList years =
        QStringLiteral(
            "תשסז תשסח תשסט תשע תשעא תשעב תשעג תשעד תשעה תשעו תשעז תשעח תשעט תשפ תשפא תשפב תשפג "
            "תשפד תשפה תשפו תשפז תשפח תשפט תשצ תשצא תשצב תשצג תשצד תשצה תשצו תשצז תשצח תשצט תת "
            "תתא תתב תתג תתד תתה תתו תתז תתח תתט תתי")
            .split(QLatin1Char(' '));
    QCOMPARE(years.size(), 44);
    QCOMPARE(Items(List(dialog, "YearC")), years);
    // 5785 is a common year: one Adar.
    QCOMPARE(Items(List(dialog, "monthC")),
             (QStringList{"Tishrei", "Cheshvan", "Kislev", "Tevet", "Shevat", "Adar", "Nisan",
                          "Iyar", "Sivan", "Tamuz", "Av", "Elul"}));
    {
        const LanguageSet hebrew(true);
        TInsertNet inHebrew(Heb(5785, 1, 1), -1, -1);
        QCOMPARE(Items(List(inHebrew, "monthC")),
                 (QStringList{"תשרי", "חשון", "כסלו", "טבת", "שבט ", "אדר", "ניסן", "אייר", "סיון",
                              "תמוז", "אב", "אלול"}));
    }
    const QStringList days =
        QStringLiteral(
            "א ב ג ד ה ו ז ח ט י יא יב יג יד טו טז יז יח יט כ כא כב כג כד כה כו כז כח כט ל")
            .split(QLatin1Char(' '));
    QCOMPARE(Items(List(dialog, "DayC")), days);
    QCOMPARE(Items(List(dialog, "NightDay")), (QStringList{"לילה", "יום"}));
    QCOMPARE(Items(List(dialog, "KindSee")), (QStringList{"רגיל", "ראיה לא לחישוב", "תאריך לידה"}));
    QCOMPARE(List(dialog, "KindSee")->currentIndex(), 0);
    QCOMPARE(List(dialog, "YearC")->layoutDirection(), Qt::RightToLeft);
    QVERIFY(Child<QDateEdit>(dialog, "DateTimePicker1")->calendarPopup());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("InsertNet"));
    QCOMPARE(dialog.size(), QSize(378, 345));
}

void TestDialogDate::openingForDayOnahAndLength_data() {
    QTest::addColumn<int>("dayNumber");
    QTest::addColumn<int>("onah");
    QTest::addColumn<int>("length");
    QTest::addColumn<QDate>("picker");
    QTest::addColumn<int>("onahItem");
    QTest::addColumn<QString>("lengthText");
    const QDate today = QDate::currentDate();
    const QDate last = QDate(9999, 12, 31);
    QTest::newRow("a seeing's day, day onah and length 7")
        << Heb(5785, 1, 1) << 1 << 7 << QDate(2024, 10, 3) << 1 << "7";
    QTest::newRow("no onah and no length leave the list empty and 5")
        << Heb(5785, 1, 1) << -1 << -1 << QDate(2024, 10, 3) << -1 << "5";
    QTest::newRow("night onah; a length of 0 leaves 5")
        << Heb(5785, 1, 1) << 0 << 0 << QDate(2024, 10, 2) << 0 << "5";
    QTest::newRow("day number 100 opens on today") << 100 << -1 << -1 << today << -1 << "5";
    QTest::newRow("the lowest day number opens on today")
        << INT_MIN << INT_MIN << INT_MIN << today << -1 << "5";
    QTest::newRow("the highest day number shows the picker's last day; no such onah")
        << INT_MAX << INT_MAX << INT_MAX << last << -1 << QString::number(INT_MAX);
}

void TestDialogDate::openingForDayOnahAndLength() {
    QFETCH(int, dayNumber);
    QFETCH(int, onah);
    QFETCH(int, length);
    QFETCH(QDate, picker);
    QFETCH(int, onahItem);
    QFETCH(QString, lengthText);
    TInsertNet dialog(dayNumber, onah, length);
    QCOMPARE(Child<QDateEdit>(dialog, "DateTimePicker1")->date(), picker);
    QCOMPARE(List(dialog, "NightDay")->currentIndex(), onahItem);
    QCOMPARE(Child<QLineEdit>(dialog, "MerSee")->text(), lengthText);
    QCOMPARE(List(dialog, "KindSee")->currentIndex(), 0);
    if (picker == QDate(2024, 10, 3) || picker == QDate(2024, 10, 2)) {
        QCOMPARE(DateItems(dialog), (QList<int>{18, 0, 0}));
    }
}

void TestDialogDate::pickerFillsTheHebrewFields_data() {
    QTest::addColumn<QDate>("civil");
    QTest::addColumn<QList<int>>("items");
    QTest::newRow("3 October 2024 is 1 Tishri 5785") << QDate(2024, 10, 3) << QList<int>{18, 0, 0};
    QTest::newRow("15 March 2025 is 15 Adar of common 5785, its one Adar")
        << QDate(2025, 3, 15) << QList<int>{18, 5, 14};
    QTest::newRow("23 February 2024 is 14 Adar I of leap 5784")
        << QDate(2024, 2, 23) << QList<int>{17, 5, 13};
    QTest::newRow("24 March 2024 is 14 Adar II of leap 5784")
        << QDate(2024, 3, 24) << QList<int>{17, 6, 13};
    QTest::newRow("23 September 2006 is 1 Tishri 5767, the first year")
        << QDate(2006, 9, 23) << QList<int>{0, 0, 0};
    QTest::newRow("29 Elul 5810 is in the last year")
        << CivilOf(Heb(5810, 13, 29)) << QList<int>{43, 11, 28};
    QTest::newRow("after 5810 the year has no choice, month and day are filled")
        << CivilOf(Heb(5811, 4, 2)) << QList<int>{-1, 3, 1};
}

void TestDialogDate::pickerFillsTheHebrewFields() {
    QFETCH(QDate, civil);
    QFETCH(QList<int>, items);
    TInsertNet dialog(Heb(5780, 8, 1), -1, 5);
    QStringList shown =
        MessagesOf([&] { Child<QDateEdit>(dialog, "DateTimePicker1")->setDate(civil); });
    QVERIFY(shown.isEmpty());
    QCOMPARE(DateItems(dialog), items);
}

void TestDialogDate::dateBeforeTheFirstYearShowsMessage16() {
    // Changed in the picker: the year becomes 5767 and the month and day keep their choice.
    TInsertNet dialog(Heb(5785, 3, 10), 1, 5);
    QCOMPARE(DateItems(dialog), (QList<int>{18, 2, 9}));
    auto* picker = Child<QDateEdit>(dialog, "DateTimePicker1");
    const QStringList shown = MessagesOf([&] { picker->setDate(QDate(2006, 9, 22)); });
    QCOMPARE(shown, QStringList{Message(16)});
    QCOMPARE(DateItems(dialog), (QList<int>{0, 2, 9}));

    // Opened at such a date: the message comes with the opening, and the month and day have
    // no choice yet, so OK asks for the date rather than storing a made-up one.
    std::unique_ptr<TInsertNet> old;
    const QStringList atOpening =
        MessagesOf([&] { old = std::make_unique<TInsertNet>(Heb(5760, 5, 1), 0, 3); });
    QCOMPARE(atOpening, QStringList{Message(16)});
    QCOMPARE(DateItems(*old), (QList<int>{0, -1, -1}));
    old->show();
    const QStringList atOk = MessagesOf([&] { ClickOk(*old); });
    QCOMPARE(atOk.size(), 1);
    QVERIFY(old->isVisible());
    List(*old, "monthC")->setCurrentIndex(4);
    List(*old, "DayC")->setCurrentIndex(0);
    QVERIFY(MessagesOf([&] { ClickOk(*old); }).isEmpty());
    QCOMPARE(old->result(), int(QDialog::Accepted));
    std::unique_ptr<zirvan::NetuniDay> seeing(old->SeeingFromDialog());
    QCOMPARE(seeing->DayNumber, Heb(5767, 5, 1));
}

void TestDialogDate::okNeedsAnOnahAndAWholeDate() {
    TInsertNet dialog(0, -1, -1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(MessagesOf([&] { ClickOk(dialog); }), QStringList{Message(1)});
    QVERIFY(dialog.isVisible());

    // A civil date after 5810 leaves no year to store at.
    Child<QDateEdit>(dialog, "DateTimePicker1")->setDate(CivilOf(Heb(5811, 1, 10)));
    List(dialog, "NightDay")->setCurrentIndex(0);
    QCOMPARE(MessagesOf([&] { ClickOk(dialog); }).size(), 1);
    QVERIFY(dialog.isVisible());
    List(dialog, "YearC")->setCurrentIndex(43);
    // 10 Tishri 5810 is still to come: the dialog asks about it first.
    QCOMPARE(QuestionsOf(QMessageBox::Yes, [&] { ClickOk(dialog); }).size(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // Cancel and Escape close with no onah and no message.
    TInsertNet cancelled(0, -1, -1);
    cancelled.show();
    QVERIFY(MessagesOf([&] {
                QTest::mouseClick(Child<QPushButton>(cancelled, "CancelBtn"), Qt::LeftButton);
            }).isEmpty());
    QCOMPARE(cancelled.result(), int(QDialog::Rejected));
    TInsertNet escaped(0, -1, -1);
    escaped.show();
    QVERIFY(MessagesOf([&] { QTest::keyClick(&escaped, Qt::Key_Escape); }).isEmpty());
    QVERIFY(!escaped.isVisible());
}

void TestDialogDate::seeingTakesTheHebrewFields_data() {
    QTest::addColumn<QList<int>>("items");  // year, month, day, onah, kind
    QTest::addColumn<int>("dayNumber");
    QTest::addColumn<int>("hebMonth");
    QTest::addColumn<int>("hebDay");
    QTest::newRow("the one Adar of common 5785 is month 7")
        << QList<int>{18, 5, 13, 0, 0} << Heb(5785, 7, 14) << 7 << 14;
    QTest::newRow("Adar I of leap 5784 stays Adar I")
        << QList<int>{17, 5, 13, 1, 0} << Heb(5784, 6, 14) << 6 << 14;
    QTest::newRow("Adar II of leap 5784 is month 7")
        << QList<int>{17, 6, 0, 1, 2} << Heb(5784, 7, 1) << 7 << 1;
    QTest::newRow("30 Kislev of 5785 (a full Kislev)")
        << QList<int>{18, 2, 29, 0, 1} << Heb(5785, 3, 30) << 3 << 30;
}

void TestDialogDate::seeingTakesTheHebrewFields() {
    QFETCH(QList<int>, items);
    QFETCH(int, dayNumber);
    QFETCH(int, hebMonth);
    QFETCH(int, hebDay);
    TInsertNet dialog(Heb(5780, 1, 1), -1, -1);
    dialog.show();
    List(dialog, "YearC")->setCurrentIndex(items[0]);
    List(dialog, "monthC")->setCurrentIndex(items[1]);
    List(dialog, "DayC")->setCurrentIndex(items[2]);
    List(dialog, "NightDay")->setCurrentIndex(items[3]);
    List(dialog, "KindSee")->setCurrentIndex(items[4]);
    QVERIFY(MessagesOf([&] { ClickOk(dialog); }).isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    std::unique_ptr<zirvan::NetuniDay> seeing(dialog.SeeingFromDialog());
    QCOMPARE(seeing->DayNumber, dayNumber);
    QCOMPARE(seeing->HebMonth, hebMonth);
    QCOMPARE(seeing->HebDay, hebDay);
    QCOMPARE(seeing->NewMonth, hebDay == 1 || hebDay == 30 ? 1 : 0);
    QCOMPARE(seeing->Onah, items[3]);
    QCOMPARE(seeing->SeeingKind, items[4]);
    QCOMPARE(seeing->SeeingLength, 5);
}

void TestDialogDate::lengthIsReadAsADecimalOr5_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::newRow("a number") << "12" << 12;
    QTest::newRow("blanks around a number") << " 12 " << 12;
    QTest::newRow("zero is kept") << "0" << 0;
    QTest::newRow("a negative number is kept") << "-3" << -3;
    QTest::newRow("the largest 32-bit number") << "2147483647" << INT_MAX;
    QTest::newRow("empty gives 5") << "" << 5;
    QTest::newRow("letters give 5") << "abc" << 5;
    QTest::newRow("a number with letters after it gives 5") << "7x" << 5;
    QTest::newRow("hexadecimal gives 5") << "0x10" << 5;
    QTest::newRow("beyond 32 bits gives 5") << "99999999999" << 5;
}

void TestDialogDate::lengthIsReadAsADecimalOr5() {
    QFETCH(QString, text);
    QFETCH(int, length);
    TInsertNet dialog(Heb(5785, 1, 1), 0, 9);
    Child<QLineEdit>(dialog, "MerSee")->setText(text);
    std::unique_ptr<zirvan::NetuniDay> seeing(dialog.SeeingFromDialog());
    QCOMPARE(seeing->SeeingLength, length);
}

void TestDialogDate::kindOutsideTheListIsKept() {
    // A damaged record's kind shows no item and is stored as it was, unless one is chosen.
    TInsertNet dialog(Heb(5785, 1, 1), 0, 5);
    dialog.SetKind(99);
    QCOMPARE(List(dialog, "KindSee")->currentIndex(), -1);
    std::unique_ptr<zirvan::NetuniDay> kept(dialog.SeeingFromDialog());
    QCOMPARE(kept->SeeingKind, 99);
    dialog.SetKind(2);
    QCOMPARE(List(dialog, "KindSee")->currentIndex(), 2);
    std::unique_ptr<zirvan::NetuniDay> chosen(dialog.SeeingFromDialog());
    QCOMPARE(chosen->SeeingKind, 2);
}

// OK on a date after today asks whether the date is right, naming it and today: "No" keeps the
// dialog open with its fields as they were, "Yes" (or a second OK answered so) closes it with
// OK. Today and the days before it close at once.
void TestDialogDate::aDateAfterTodayIsAskedAbout_data() {
    QTest::addColumn<int>("fromToday");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::newRow("tomorrow, No") << 1 << int(QMessageBox::No) << true << false;
    QTest::newRow("tomorrow, Yes") << 1 << int(QMessageBox::Yes) << true << true;
    QTest::newRow("a year on, No") << 365 << int(QMessageBox::No) << true << false;
    QTest::newRow("today") << 0 << int(QMessageBox::No) << false << true;
    QTest::newRow("yesterday") << -1 << int(QMessageBox::No) << false << true;
}

void TestDialogDate::aDateAfterTodayIsAskedAbout() {
    QFETCH(int, fromToday);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    const int64_t today = TInsertNet::DayNumberOfDate(QDate::currentDate());
    QCOMPARE(TInsertNet::TodayAtHerPlace(), today);  // no place: this computer's date
    const int64_t day = today + fromToday;
    TInsertNet dialog(0, -1, -1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ShowDate(dialog, day);
    const QList<int> items = DateItems(dialog);
    const QStringList questions =
        QuestionsOf(static_cast<QMessageBox::StandardButton>(answer), [&] { ClickOk(dialog); });
    if (!asked) {
        QVERIFY2(questions.isEmpty(), qPrintable(questions.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(questions.size(), 1);
        QCOMPARE(questions[0], QStringLiteral("FutureDateQuestion:") +
                                   TInsertNet::FutureDateQuestion(day, today));
        // The Hebrew date in the set's language: English here ("7 Tevet 5787").
        QVERIFY2(questions[0].contains(QString::fromStdString(
                     zirvan::TableDateText(day, zirvan::NameLanguage::English))),
                 qPrintable(questions[0]));
    }
    QCOMPARE(dialog.isVisible(), !closed);
    QCOMPARE(DateItems(dialog), items);
    if (closed) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        std::unique_ptr<zirvan::NetuniDay> seeing(dialog.SeeingFromDialog());
        QCOMPARE(int64_t{seeing->DayNumber}, day);
        return;
    }
    // Still open: a second OK asks again, and Yes now closes it.
    QCOMPARE(QuestionsOf(QMessageBox::Yes, [&] { ClickOk(dialog); }).size(), 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// With a place stored, today is the date in her place's zone now, whatever this computer's
// zone says: her today closes at once, the day after it asks. A zone 14 hours ahead of UTC and
// one 11 hours behind it: at any hour one of them has another date than UTC's.
void TestDialogDate::todayIsTheDateAtHerPlace_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("Kiritimati") << QByteArrayLiteral("Pacific/Kiritimati");
    QTest::newRow("Pago Pago") << QByteArrayLiteral("Pacific/Pago_Pago");
}

void TestDialogDate::todayIsTheDateAtHerPlace() {
    QFETCH(QByteArray, zone);
    QVERIFY(zirvan::place::IsKnownZone(zone));
    const zirvan::place::Place place{QString(), 0.0, zone.startsWith("Pacific/K") ? -157.4 : -170.7,
                                     zone};
    QVERIFY(zirvan::place::StorePlace(place));
    const int64_t herToday = zirvan::ui::DayNumberOfDate(
        QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone(zone)).date());
    QCOMPARE(TInsertNet::TodayAtHerPlace(), herToday);
    // At her noon her Hebrew day is her civil date: that day closes at once, the next asks.
    const int64_t noon = InstantAt(CivilOf(herToday), 12, 0, zone);
    QCOMPARE(TInsertNet::HebrewToday(noon, &place), herToday);
    for (const int fromToday : {0, 1}) {
        TInsertNet dialog(0, -1, -1);
        dialog.SetClock([noon] { return noon; });
        dialog.show();
        ShowDate(dialog, herToday + fromToday);
        QCOMPARE(QuestionsOf(QMessageBox::Yes, [&] { ClickOk(dialog); }).size(), fromToday);
        QVERIFY(!dialog.isVisible());
    }
}

// Ins, a civil date, the night onah and her answer: the evening of the date is the night of
// the next date's Hebrew day, before dawn the night of its own. Around the end of a month, Adar
// in a common and a leap year and the new year, in both language sets.
void TestDialogDate::civilDateAndNightGiveTheHebrewDay_data() {
    QTest::addColumn<bool>("hebrew");
    QTest::addColumn<QDate>("civil");
    QTest::addColumn<int>("answer");           // 0 the evening, 1 before dawn
    QTest::addColumn<QList<int>>("expected");  // year, month, day
    QTest::addColumn<QString>("monthShown");
    const struct {
        const char* name;
        QDate civil;
        int answer;
        QList<int> expected;
        const char* hebrewMonth;
        const char* englishMonth;
    } rows[] = {
        {"the evening of 1 January 2027 is the night of 23 Tevet",
         QDate(2027, 1, 1),
         0,
         {5787, 4, 23},
         "טבת",
         "Tevet"},
        {"before dawn on 1 January 2027 is the night of 22 Tevet",
         QDate(2027, 1, 1),
         1,
         {5787, 4, 22},
         "טבת",
         "Tevet"},
        {"the evening of 29 Tevet 5787 is the night of 1 Shevat",
         CivilOf(Heb(5787, 4, 29)),
         0,
         {5787, 5, 1},
         "שבט ",
         "Shevat"},
        {"before dawn on 1 Shevat 5787 stays in Shevat",
         CivilOf(Heb(5787, 5, 1)),
         1,
         {5787, 5, 1},
         "שבט ",
         "Shevat"},
        {"the evening of 2 March 2026 is 14 Adar of common 5786",
         QDate(2026, 3, 2),
         0,
         {5786, 7, 14},
         "אדר",
         "Adar"},
        {"the evening of 30 Shevat 5786 is 1 Adar, its one Adar",
         CivilOf(Heb(5786, 5, 30)),
         0,
         {5786, 7, 1},
         "אדר",
         "Adar"},
        {"before dawn on 21 February 2027 is 14 Adar I of leap 5787",
         QDate(2027, 2, 21),
         1,
         {5787, 6, 14},
         "אדר א",
         "Adar I"},
        {"the evening of 30 Adar I 5787 is 1 Adar II",
         CivilOf(Heb(5787, 6, 30)),
         0,
         {5787, 7, 1},
         "אדר ב",
         "Adar II"},
        {"the evening of 22 March 2027 is 14 Adar II",
         QDate(2027, 3, 22),
         0,
         {5787, 7, 14},
         "אדר ב",
         "Adar II"},
        {"the evening of 11 September 2026 is 1 Tishri 5787",
         QDate(2026, 9, 11),
         0,
         {5787, 1, 1},
         "תשרי",
         "Tishrei"},
        {"before dawn on 11 September 2026 is 29 Elul 5786",
         QDate(2026, 9, 11),
         1,
         {5786, 13, 29},
         "אלול",
         "Elul"},
    };
    for (const bool hebrew : {false, true}) {
        for (const auto& row : rows) {
            QTest::addRow("%s, %s", hebrew ? "HEB" : "ENG", row.name)
                << hebrew << row.civil << row.answer << row.expected
                << QString::fromUtf8(hebrew ? row.hebrewMonth : row.englishMonth);
        }
    }
}

void TestDialogDate::civilDateAndNightGiveTheHebrewDay() {
    QFETCH(bool, hebrew);
    QFETCH(QDate, civil);
    QFETCH(int, answer);
    QFETCH(QList<int>, expected);
    QFETCH(QString, monthShown);
    const LanguageSet set(hebrew);
    TInsertNet dialog(0, -1, -1);
    dialog.show();
    Child<QDateEdit>(dialog, "DateTimePicker1")->setDate(civil);
    List(dialog, "NightDay")->setCurrentIndex(0);
    // No night is chosen for her: the question waits, the fields still name the date's day.
    QCOMPARE(List(dialog, "NightOf")->currentIndex(), -1);
    QVERIFY(List(dialog, "NightOf")->isEnabled());
    List(dialog, "NightOf")->setCurrentIndex(answer);
    QCOMPARE(PickerDate(dialog), civil);
    QCOMPARE(HebrewFields(dialog), expected);
    QCOMPARE(List(dialog, "monthC")->currentText(), monthShown);
    const QString civilText = CivilWords(civil, hebrew, false);
    QVERIFY2(List(dialog, "NightOf")->currentText().contains(civilText),
             qPrintable(List(dialog, "NightOf")->currentText()));
    // The line names the night by both its civil dates, the evening first.
    const int64_t day = Heb(expected[0], expected[1], expected[2]);
    const QString line = Child<QLabel>(dialog, "OnahLine")->text();
    QVERIFY2(line.contains(CivilWords(CivilOf(day - 1), hebrew, true)) &&
                 line.contains(CivilWords(CivilOf(day), hebrew, true)),
             qPrintable(line));
    QVERIFY2(line.contains(QString::fromStdString(zirvan::DateName(
                 day, hebrew ? zirvan::NameLanguage::Hebrew : zirvan::NameLanguage::English))),
             qPrintable(line));
    std::unique_ptr<zirvan::NetuniDay> seeing(dialog.SeeingFromDialog());
    QCOMPARE(int64_t{seeing->DayNumber}, day);
    QCOMPARE(seeing->Onah, 0);
}

// Each Hebrew field moves the civil date at once, and the civil date moves them back.
void TestDialogDate::hebrewFieldsMoveTheCivilDate_data() {
    QTest::addColumn<int>("onah");
    QTest::addColumn<int>("shift");  // the civil date before the Hebrew day's daylight
    QTest::newRow("day onah: the daylight's date") << 1 << 0;
    QTest::newRow("night onah: the evening before") << 0 << 1;
}

void TestDialogDate::hebrewFieldsMoveTheCivilDate() {
    QFETCH(int, onah);
    QFETCH(int, shift);
    TInsertNet dialog(Heb(5786, 4, 10), onah, 5);
    QCOMPARE(PickerDate(dialog), CivilOf(Heb(5786, 4, 10) - shift));
    auto* year = List(dialog, "YearC");
    year->setCurrentIndex(year->currentIndex() + 1);
    QCOMPARE(HebrewFields(dialog), (QList<int>{5787, 4, 10}));
    QCOMPARE(PickerDate(dialog), CivilOf(Heb(5787, 4, 10) - shift));
    // Keyboard Up on the year, as she would press it.
    year->setFocus();
    QTest::keyClick(year, Qt::Key_Up);
    QCOMPARE(HebrewFields(dialog), (QList<int>{5786, 4, 10}));
    QCOMPARE(PickerDate(dialog), CivilOf(Heb(5786, 4, 10) - shift));
    auto* month = List(dialog, "monthC");
    month->setCurrentIndex(month->findData(8));  // Nisan
    QCOMPARE(PickerDate(dialog), CivilOf(Heb(5786, 8, 10) - shift));
    List(dialog, "DayC")->setCurrentIndex(14);
    QCOMPARE(PickerDate(dialog), CivilOf(Heb(5786, 8, 15) - shift));
    // And back: the picker moves the fields.
    Child<QDateEdit>(dialog, "DateTimePicker1")->setDate(CivilOf(Heb(5787, 7, 14) - shift));
    QCOMPARE(HebrewFields(dialog), (QList<int>{5787, 7, 14}));
    QCOMPARE(List(dialog, "monthC")->currentText(), QStringLiteral("Adar II"));
    std::unique_ptr<zirvan::NetuniDay> seeing(dialog.SeeingFromDialog());
    QCOMPARE(seeing->DayNumber, Heb(5787, 7, 14));
}

// The night from a civil date is hers to say: OK is refused until she says it, and the panel
// waits for it too.
void TestDialogDate::theNightIsAskedNotAssumed() {
    zirvan::Reckoning reckoning;
    TInsertNet dialog(0, -1, -1);
    dialog.ShowChangeAgainst(&reckoning, -1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Child<QDateEdit>(dialog, "DateTimePicker1")->setDate(QDate(2025, 1, 1));
    List(dialog, "NightDay")->setCurrentIndex(0);
    QVERIFY(Child<QLabel>(dialog, "OnahLine")->text().startsWith(QStringLiteral("Which night")));
    QVERIFY(dialog.ChangeAccount().startsWith(QStringLiteral("Choose")));
    const QStringList shown = MessagesOf([&] { ClickOk(dialog); });
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].contains(QStringLiteral("which night")), qPrintable(shown[0]));
    QVERIFY(dialog.isVisible());
    List(dialog, "NightOf")->setCurrentIndex(1);
    QVERIFY(MessagesOf([&] { ClickOk(dialog); }).isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The day onah has no night to ask about.
    TInsertNet day(0, -1, -1);
    List(day, "NightDay")->setCurrentIndex(1);
    QVERIFY(!List(day, "NightOf")->isEnabled());
    QCOMPARE(List(day, "NightOf")->currentIndex(), -1);
}

// Edit of a night seeing, and the double click on a grid day, name the night by its evening in
// the words she chose it by.
void TestDialogDate::editReadsBackTheEvening_data() {
    QTest::addColumn<bool>("hebrew");
    QTest::addColumn<QString>("words");
    QTest::newRow("ENG") << false << QStringLiteral("the evening of 1 January (after sunset)");
    QTest::newRow("HEB") << true << QStringLiteral("ערב 1 בינואר (אחרי השקיעה)");
}

void TestDialogDate::editReadsBackTheEvening() {
    QFETCH(bool, hebrew);
    QFETCH(QString, words);
    const LanguageSet set(hebrew);
    // Entered as the evening of 1 January 2027, the night of 23 Tevet 5787.
    TInsertNet entered(0, -1, -1);
    Child<QDateEdit>(entered, "DateTimePicker1")->setDate(QDate(2027, 1, 1));
    List(entered, "NightDay")->setCurrentIndex(0);
    List(entered, "NightOf")->setCurrentIndex(0);
    std::unique_ptr<zirvan::NetuniDay> seeing(entered.SeeingFromDialog());
    QCOMPARE(seeing->DayNumber, Heb(5787, 4, 23));

    TInsertNet edit(seeing->DayNumber, seeing->Onah, seeing->SeeingLength);
    QCOMPARE(PickerDate(edit), QDate(2027, 1, 1));
    QCOMPARE(HebrewFields(edit), (QList<int>{5787, 4, 23}));
    QCOMPARE(List(edit, "NightOf")->currentIndex(), 0);
    QCOMPARE(List(edit, "NightOf")->currentText().remove(QChar(0x2068)).remove(QChar(0x2069)),
             words);

    // A grid day opened with no onah: choosing the night keeps the grid's Hebrew day.
    TInsertNet grid(Heb(5787, 4, 23), -1, -1);
    List(grid, "NightDay")->setCurrentIndex(0);
    QCOMPARE(HebrewFields(grid), (QList<int>{5787, 4, 23}));
    QCOMPARE(PickerDate(grid), QDate(2027, 1, 1));
    QCOMPARE(List(grid, "NightOf")->currentIndex(), 0);
}

// The month list holds the months of the year shown, Adar named by its year, and the day list
// the days of the month: a month or a day the year does not have cannot be chosen.
void TestDialogDate::monthsAndDaysTheYearHas_data() {
    QTest::addColumn<bool>("hebrew");
    QTest::addColumn<QStringList>("commonAdar");
    QTest::addColumn<QStringList>("leapAdar");
    QTest::newRow("ENG") << false << QStringList{"Shevat", "Adar", "Nisan"}
                         << QStringList{"Shevat", "Adar I", "Adar II", "Nisan"};
    QTest::newRow("HEB") << true << QStringList{"שבט ", "אדר", "ניסן"}
                         << QStringList{"שבט ", "אדר א", "אדר ב", "ניסן"};
}

void TestDialogDate::monthsAndDaysTheYearHas() {
    QFETCH(bool, hebrew);
    QFETCH(QStringList, commonAdar);
    QFETCH(QStringList, leapAdar);
    const LanguageSet set(hebrew);
    TInsertNet dialog(Heb(5787, 6, 10), 1, 5);  // 10 Adar I of leap 5787
    auto* month = List(dialog, "monthC");
    QCOMPARE(month->count(), 13);
    QCOMPARE(Items(month).mid(4, 4), leapAdar);
    QCOMPARE(month->currentData().toInt(), 6);
    // To common 5786: Adar I is not there, and the one Adar takes its place.
    List(dialog, "YearC")->setCurrentIndex(5786 - TInsertNet::kFirstYear);
    QCOMPARE(month->count(), 12);
    QCOMPARE(Items(month).mid(4, 3), commonAdar);
    QCOMPARE(HebrewFields(dialog), (QList<int>{5786, 7, 10}));
    QCOMPARE(month->findData(6), -1);
    QCOMPARE(PickerDate(dialog), CivilOf(Heb(5786, 7, 10)));
    // Tevet has 29 days: no 30th to choose; a 30th chosen in Kislev of a full year becomes
    // the 29th in a month of 29.
    month->setCurrentIndex(month->findData(4));
    QCOMPARE(List(dialog, "DayC")->count(), 29);
    List(dialog, "DayC")->setCurrentIndex(29);
    QCOMPARE(List(dialog, "DayC")->currentIndex(), -1);
    List(dialog, "DayC")->setCurrentIndex(28);
    month->setCurrentIndex(month->findData(1));
    QCOMPARE(List(dialog, "DayC")->count(), 30);
    List(dialog, "DayC")->setCurrentIndex(29);
    month->setCurrentIndex(month->findData(13));  // Elul, always 29 days
    QCOMPARE(HebrewFields(dialog), (QList<int>{5786, 13, 29}));
    QCOMPARE(PickerDate(dialog), CivilOf(Heb(5786, 13, 29)));
}

// After sunset at her place today is the next Hebrew day: a night seeing entered this evening
// is not after today; the one of tomorrow evening is.
void TestDialogDate::todayIsTheHebrewDayAtHerPlace() {
    const QByteArray zone("Asia/Jerusalem");
    const zirvan::place::Place jerusalem{QString(), 31.78, 35.22, zone};
    QVERIFY(zirvan::place::StorePlace(jerusalem));
    const QDate date(2027, 1, 10);
    const int64_t civil = TInsertNet::DayNumberOfDate(date);
    const int64_t at23 = InstantAt(date, 23, 0, zone);
    QCOMPARE(TInsertNet::HebrewToday(InstantAt(date, 12, 0, zone), &jerusalem), civil);
    QCOMPARE(TInsertNet::HebrewToday(at23, &jerusalem), civil + 1);
    QCOMPARE(TInsertNet::HebrewToday(InstantAt(date, 0, 30, zone), &jerusalem), civil);
    QCOMPARE(TInsertNet::HebrewToday(at23, nullptr),
             zirvan::place::DayNumberAt(at23, nullptr));  // without a place, the civil date
    for (const int evening : {0, 1}) {
        TInsertNet dialog(0, -1, -1);
        dialog.SetClock([at23] { return at23; });
        dialog.show();
        Child<QDateEdit>(dialog, "DateTimePicker1")->setDate(date.addDays(evening));
        List(dialog, "NightDay")->setCurrentIndex(0);
        List(dialog, "NightOf")->setCurrentIndex(0);
        const QStringList asked = QuestionsOf(QMessageBox::Yes, [&] { ClickOk(dialog); });
        QCOMPARE(asked.size(), evening);
        QVERIFY(!dialog.isVisible());
    }
}

// The onah line's times are libhdate's sunset and sunrise at her place, in her zone's legal
// time, in winter and in summer time.
void TestDialogDate::onahLineHasHerPlacesSunTimes_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("evening");
    const struct {
        const char* name;
        double latitude, longitude;
        const char* zone;
    } places[] = {{"Jerusalem", 31.78, 35.22, "Asia/Jerusalem"},
                  {"New York", 40.71, -74.01, "America/New_York"}};
    for (const auto& place : places) {
        // Winter, the last evenings before and the first after summer time begins, and summer.
        for (const QDate& evening :
             {QDate(2027, 1, 1), QDate(2027, 3, 13), QDate(2027, 3, 14), QDate(2027, 3, 27),
              QDate(2027, 3, 28), QDate(2027, 7, 1), QDate(2027, 10, 30), QDate(2027, 11, 6)}) {
            QTest::addRow("%s, %s", place.name, qPrintable(evening.toString(Qt::ISODate)))
                << place.latitude << place.longitude << QByteArray(place.zone) << evening;
        }
    }
}

void TestDialogDate::onahLineHasHerPlacesSunTimes() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QByteArray, zone);
    QFETCH(QDate, evening);
    const zirvan::place::Place place{QString(), latitude, longitude, zone};
    const auto clock = [&](const QDate& date, bool sunset) {
        int sunrise = 0, sunsetMinutes = 0;
        hdate_get_utc_sun_time(date.day(), date.month(), date.year(), latitude, longitude, &sunrise,
                               &sunsetMinutes);
        return QDateTime(date, QTime(0, 0), Qt::UTC)
            .addSecs(60 * (sunset ? sunsetMinutes : sunrise))
            .toTimeZone(QTimeZone(zone))
            .toString(QStringLiteral("HH:mm"));
    };
    const QDate morning = evening.addDays(1);
    for (const bool hebrew : {false, true}) {
        const LanguageSet set(hebrew);
        TInsertNet dialog(static_cast<int32_t>(TInsertNet::DayNumberOfDate(morning)), 0, 5);
        dialog.OfferTimeOfSeeing(place, 15);
        const QString line = Child<QLabel>(dialog, "OnahLine")->text();
        const QChar open(0x2068), close(0x2069);
        const QString expected =
            hebrew ? QStringLiteral(
                         "עונת הלילה של %1%2%3: משקיעת השמש ב%4%5%3 (%6) עד הזריחה ב%4%7%3 (%8)")
                   : QStringLiteral(
                         "night of %1%2%3: from sunset on %4%5%3 (%6) to sunrise on %4%7%3 (%8)");
        QCOMPARE(line,
                 expected.arg(open)
                     .arg(QString::fromStdString(zirvan::DateName(
                         TInsertNet::DayNumberOfDate(morning),
                         hebrew ? zirvan::NameLanguage::Hebrew : zirvan::NameLanguage::English)))
                     .arg(close)
                     .arg(open)
                     .arg(CivilWords(evening, hebrew, true))
                     .arg(clock(evening, true))
                     .arg(CivilWords(morning, hebrew, true))
                     .arg(clock(morning, false)));
    }
}

// One change of the date is one reckoning of the panel, not one for each field it moves.
void TestDialogDate::onePickIsOneReckoning() {
    zirvan::Reckoning reckoning;
    auto* earlier = new zirvan::NetuniDay;
    zirvan::MakeSeeing(*earlier, Heb(5785, 1, 1), 1, 5);
    zirvan::AddSorted(reckoning.SeeingList, earlier);
    zirvan::Recompute(reckoning);
    TInsertNet dialog(Heb(5785, 2, 1), 1, 5);
    dialog.ShowChangeAgainst(&reckoning, -1);
    QCOMPARE(dialog.ChangeReckonings(), 1);
    // A date in another year, month and day: three fields move, one reckoning.
    Child<QDateEdit>(dialog, "DateTimePicker1")->setDate(CivilOf(Heb(5786, 5, 20)));
    QCOMPARE(dialog.ChangeReckonings(), 2);
    // A year that changes the month list and the day list.
    List(dialog, "YearC")->setCurrentIndex(5787 - TInsertNet::kFirstYear);
    QCOMPARE(dialog.ChangeReckonings(), 3);
    // The onah moves the civil date (its night is the evening before): one more.
    List(dialog, "NightDay")->setCurrentIndex(0);
    QCOMPARE(dialog.ChangeReckonings(), 4);
    Child<QLineEdit>(dialog, "MerSee")->setText(QStringLiteral("3"));
    QCOMPARE(dialog.ChangeReckonings(), 5);

    // The panel's last reckoning serves OK for the seeing the fields hold, once; for another
    // seeing (another length) it serves nothing, and none is left after it was taken.
    const std::unique_ptr<zirvan::NetuniDay> held(dialog.SeeingFromDialog());
    zirvan::SeeingChange change;
    change.Add = zirvan::SeeingInputOf(*held);
    zirvan::SeeingChange longer = change;
    longer.Add->SeeingLength += 1;
    QVERIFY(!dialog.TakeChangeReckoned(longer).has_value());
    Child<QLineEdit>(dialog, "MerSee")->setText(QStringLiteral("4"));
    Child<QLineEdit>(dialog, "MerSee")->setText(QStringLiteral("3"));
    QCOMPARE(dialog.ChangeReckonings(), 7);
    std::optional<zirvan::ui::ChangeReckoned> taken = dialog.TakeChangeReckoned(change);
    QVERIFY(taken.has_value() && taken->After != nullptr);
    QCOMPARE(taken->After->SeeingList.Count(), 2);
    QCOMPARE(taken->After->SeeingList[1].DayNumber, held->DayNumber);
    QCOMPARE(taken->After->SeeingList[1].SeeingLength, 3);
    QVERIFY(!dialog.TakeChangeReckoned(change).has_value());
    QCOMPARE(dialog.ChangeReckonings(), 7);
}

// A date veset of the 28th, fixed by three seeings on the 28th, then two seeings whose flows
// end before the 28th: the seeing of the 25th kept fixed only because its flow covers the 28th.
void TestDialogDate::thePanelSaysWhatTheLengthKeeps() {
    zirvan::Reckoning reckoning;
    const auto add = [&reckoning](int month, int day, int length) {
        auto* seeing = new zirvan::NetuniDay;
        zirvan::MakeSeeing(*seeing, Heb(5785, month, day), 1, length);
        zirvan::AddSorted(reckoning.SeeingList, seeing);
    };
    add(1, 28, 5);
    add(2, 28, 5);
    add(3, 28, 5);
    add(4, 20, 5);
    add(5, 20, 5);
    zirvan::Recompute(reckoning);
    const QString kept = QStringLiteral(
        "What the length changes:\n  • kept because the flow of 5 days covers its day: if it "
        "lasted fewer days, this veset would be uprooted (veset hachodesh)");
    {
        TInsertNet dialog(Heb(5785, 7, 25), 1, 5);  // 25 Adar, the assumed 5 days
        dialog.ShowChangeAgainst(&reckoning, -1);
        QVERIFY2(dialog.ChangeAccount().endsWith(kept), qPrintable(dialog.ChangeAccount()));
        QVERIFY(!dialog.ChangeAccount().contains(QStringLiteral("would be uprooted:")));
        // A flow of one day: the veset is uprooted, and the length has nothing more to say.
        Child<QLineEdit>(dialog, "MerSee")->setText(QStringLiteral("1"));
        QVERIFY(dialog.ChangeAccount().startsWith(QStringLiteral("A veset would be uprooted:")));
        QVERIFY(!dialog.ChangeAccount().contains(QStringLiteral("What the length changes")));
        // A flow of three days ends before the 28th: nothing is kept by it.
        Child<QLineEdit>(dialog, "MerSee")->setText(QStringLiteral("3"));
        QVERIFY(!dialog.ChangeAccount().contains(QStringLiteral("What the length changes")));
        // The field says what it is.
        QCOMPARE(Child<QLineEdit>(dialog, "MerSee")->accessibleDescription(),
                 QStringLiteral("days the flow lasted; 5 if you do not know"));
    }
    const LanguageSet hebrew(true);
    TInsertNet dialog(Heb(5785, 7, 25), 1, 5);
    dialog.ShowChangeAgainst(&reckoning, -1);
    QVERIFY2(dialog.ChangeAccount().contains(QStringLiteral(
                 "מה אורך הראיה משנה:\n  • נשאר קבוע כי זיבה של 5 ימים מכסה את יומו")),
             qPrintable(dialog.ChangeAccount()));
}

// With the time seen and the panel, in either direction, every control has a place of its own
// inside the dialog.
void TestDialogDate::noControlCoversAnother_data() {
    QTest::addColumn<bool>("hebrew");
    QTest::newRow("ENG") << false;
    QTest::newRow("HEB") << true;
}

void TestDialogDate::noControlCoversAnother() {
    QFETCH(bool, hebrew);
    const LanguageSet set(hebrew);
    zirvan::Reckoning reckoning;
    TInsertNet dialog(Heb(5787, 4, 23), 0, 5);
    dialog.OfferTimeOfSeeing({QString(), 31.78, 35.22, QByteArrayLiteral("Asia/Jerusalem")}, 15);
    dialog.ShowChangeAgainst(&reckoning, -1);
    QCOMPARE(dialog.layoutDirection(), hebrew ? Qt::RightToLeft : Qt::LeftToRight);
    const QList<QWidget*> controls = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QVERIFY(controls.size() >= 12);
    for (int i = 0; i < controls.size(); ++i) {
        QVERIFY2(dialog.rect().contains(controls[i]->geometry()),
                 qPrintable(controls[i]->objectName()));
        for (int j = i + 1; j < controls.size(); ++j) {
            QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                     qPrintable(controls[i]->objectName() + QStringLiteral(" covers ") +
                                controls[j]->objectName()));
        }
    }
}

QTEST_MAIN(TestDialogDate)
#include "tst_DialogDate.moc"
