// The seeing entry dialog: its lists, opening for a day, onah and length, the civil picker
// filling the Hebrew fields, the close check, and the seeing made from the fields.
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

#include "calendar/date_text.h"
#include "calendar/hdate.h"
#include "calendar/message_table.h"
#include "definitions/definitions.h"
#include "modal.h"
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
    void seeingTakesTheHebrewFieldsUnclamped_data();
    void seeingTakesTheHebrewFieldsUnclamped();
    void lengthIsReadAsADecimalOr5_data();
    void lengthIsReadAsADecimalOr5();
    void kindOutsideTheListIsKept();
    void aDateAfterTodayIsAskedAbout_data();
    void aDateAfterTodayIsAskedAbout();
    void todayIsTheDateAtHerPlace_data();
    void todayIsTheDateAtHerPlace();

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
    QCOMPARE(Items(List(dialog, "monthC")),
             (QStringList{"תשרי", "חשון", "כסלו", "טבת", "שבט ", "אדר", "אדר ב", "ניסן", "אייר",
                          "סיון", "תמוז", "אב", "אלול"}));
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
    QCOMPARE(dialog.size(), QSize(378, 277));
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
        << Heb(5785, 1, 1) << 0 << 0 << QDate(2024, 10, 3) << 0 << "5";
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
    if (picker == QDate(2024, 10, 3)) {
        QCOMPARE(DateItems(dialog), (QList<int>{18, 0, 0}));
    }
}

void TestDialogDate::pickerFillsTheHebrewFields_data() {
    QTest::addColumn<QDate>("civil");
    QTest::addColumn<QList<int>>("items");
    QTest::newRow("3 October 2024 is 1 Tishri 5785") << QDate(2024, 10, 3) << QList<int>{18, 0, 0};
    QTest::newRow("15 March 2025 is 15 Adar of common 5785, shown as Adar B")
        << QDate(2025, 3, 15) << QList<int>{18, 6, 14};
    QTest::newRow("23 February 2024 is 14 Adar I of leap 5784")
        << QDate(2024, 2, 23) << QList<int>{17, 5, 13};
    QTest::newRow("24 March 2024 is 14 Adar II of leap 5784")
        << QDate(2024, 3, 24) << QList<int>{17, 6, 13};
    QTest::newRow("23 September 2006 is 1 Tishri 5767, the first year")
        << QDate(2006, 9, 23) << QList<int>{0, 0, 0};
    QTest::newRow("29 Elul 5810 is in the last year")
        << CivilOf(Heb(5810, 13, 29)) << QList<int>{43, 12, 28};
    QTest::newRow("after 5810 the year has no choice, month and day are filled")
        << CivilOf(Heb(5811, 4, 2)) << QList<int>{-1, 3, 1};
}

void TestDialogDate::pickerFillsTheHebrewFields() {
    QFETCH(QDate, civil);
    QFETCH(QList<int>, items);
    TInsertNet dialog(Heb(5780, 8, 1), 0, 5);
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

void TestDialogDate::seeingTakesTheHebrewFieldsUnclamped_data() {
    QTest::addColumn<QList<int>>("items");  // year, month, day, onah, kind
    QTest::addColumn<int>("dayNumber");
    QTest::addColumn<int>("hebMonth");
    QTest::addColumn<int>("hebDay");
    QTest::newRow("Adar (month 6) of common 5785 is the day of Adar B")
        << QList<int>{18, 5, 13, 0, 0} << Heb(5785, 7, 14) << 7 << 14;
    QTest::newRow("Adar I of leap 5784 stays Adar I")
        << QList<int>{17, 5, 13, 1, 0} << Heb(5784, 6, 14) << 6 << 14;
    QTest::newRow("day 30 of Tevet (29 days) is 1 Shevat")
        << QList<int>{18, 3, 29, 1, 2} << Heb(5785, 5, 1) << 5 << 1;
    QTest::newRow("30 Elul is 1 Tishri of the next year")
        << QList<int>{18, 12, 29, 0, 1} << Heb(5786, 1, 1) << 1 << 1;
}

void TestDialogDate::seeingTakesTheHebrewFieldsUnclamped() {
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
        // The Hebrew date in the set's language: English here ("7 Teves 5787").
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
    for (const int fromToday : {0, 1}) {
        TInsertNet dialog(0, -1, -1);
        dialog.show();
        ShowDate(dialog, herToday + fromToday);
        QCOMPARE(QuestionsOf(QMessageBox::Yes, [&] { ClickOk(dialog); }).size(), fromToday);
        QVERIFY(!dialog.isVisible());
    }
}

QTEST_MAIN(TestDialogDate)
#include "tst_DialogDate.moc"
