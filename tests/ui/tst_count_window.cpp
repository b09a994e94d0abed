// The count in the window: her hefsek, bedikot and immersions recorded by the keyboard and undone,
// the grid's marks with their words for a screen reader and their tool tips, the day details of
// each day of a count, the view of the counts, the minimum days, and the status bar's words of
// where she stands at each stage, with a fixed clock.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimeZone>
#include <QUndoStack>
#include <memory>

#include "calendar/date_text.h"
#include "calendar/sun_times.h"
#include "engine/count.h"
#include "her_record.h"
#include "paint/core_text.h"
#include "paint/icons.h"
#include "paint/language.h"
#include "place/day_date.h"
#include "place/place.h"
#include "storage/count_file.h"
#include "storage/count_table.h"
#include "storage/safe_file.h"
#include "ui/window/day_details.h"
#include "ui/window/draw_grid.h"
#include "ui/window/grid_accessible.h"
#include "window_fixture.h"

using namespace zirvan;
using namespace zirvan::test;
using zirvan::ui::DateOfDayNumber;
using zirvan::ui::Q;

namespace {

// A seeing by day on Sunday 3 November 2024: with five days the hefsek from Thursday 7 November,
// its clean days 8 to 14 November, its night of immersion that of Friday 15 November (the
// evening of Thursday 14 November).
constexpr int64_t kSeeing = 45599;
constexpr int64_t kEarliestHefsek = kSeeing + 4;
constexpr int64_t kFirstCleanDay = kEarliestHefsek + 1;
constexpr int64_t kImmersionNight = kEarliestHefsek + 8;

void WriteTheSeeing() {
    ListDays seeings(4);
    auto* seeing = new NetuniDay;
    MakeSeeing(*seeing, static_cast<int32_t>(kSeeing), 1, 5);
    AddSorted(seeings, seeing);
    QTEST_ASSERT(test::SaveSeeings(seeings));
}

place::Place Jerusalem() {
    return place::PlaceOfCity(*place::FindCity(QStringLiteral("Jerusalem")));
}

// The instant of hour:minute on the civil date of day in Jerusalem.
int64_t InJerusalem(int64_t day, int hour, int minute = 0) {
    return QDateTime(DateOfDayNumber(day), QTime(hour, minute), QTimeZone("Asia/Jerusalem"))
        .toSecsSinceEpoch();
}

QString Clock(int64_t seconds) {
    return place::LocalTime(seconds, Jerusalem()).toString(QStringLiteral("HH:mm"));
}
QString SunsetOf(int64_t day) {
    const SunTimes times = SunTimesOn(day, place::SunPlaceOf(Jerusalem()));
    QTEST_ASSERT(times.Known);
    return Clock(times.Sunset);
}
// The nightfall that begins the night of the Hebrew day.
QString NightfallOf(int64_t day) {
    const Nightfall evening = NightfallOn(day - 1, place::SunPlaceOf(Jerusalem()));
    QTEST_ASSERT(evening.Known);
    return Clock(evening.At);
}

CountEvent Event(int64_t day, CountEventKind kind, BedikahPart part = BedikahPart::Morning,
                 bool clean = true) {
    CountEvent event;
    event.DayNumber = static_cast<int32_t>(day);
    event.Kind = kind;
    event.Part = part;
    event.Clean = clean;
    return event;
}

// The rows of the day details that tell the count, as "kind | status | times | reason".
QStringList CountRows(QTableWidget* details) {
    QStringList rows;
    for (int row = 0; row < details->rowCount(); ++row) {
        const auto text = [&](int column) {
            const QTableWidgetItem* item = details->item(row, column);
            return item != nullptr ? item->text() : QString();
        };
        const QString kind = text(ui::DetailsKind);
        if (kind == QLatin1String("The count") || kind == QLatin1String("Recorded") ||
            kind == QLatin1String("Question")) {
            rows << QStringList{kind, text(ui::DetailsStatus), text(ui::DetailsTimes),
                                text(ui::DetailsReason)}
                        .join(QStringLiteral(" | "));
        }
    }
    return rows;
}

// How many lines of the file begin with start.
int LinesOf(const QString& path, const QString& start) {
    QFile file(path);
    QTEST_ASSERT(file.open(QIODevice::ReadOnly));
    int found = 0;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"))) {
        found += line.startsWith(start) ? 1 : 0;
    }
    return found;
}

// Where a key typed into the dialog goes: its control that has the focus. The application's
// focus may still be in the window behind while the dialog is being activated (a loaded
// machine), and a key sent there would act on the window instead.
QWidget* Focused(QWidget* dialog) {
    QTEST_ASSERT(QTest::qWaitForWindowActive(dialog));
    if (QWidget* focus = QApplication::focusWidget();
        focus != nullptr && (focus == dialog || dialog->isAncestorOf(focus))) {
        return focus;
    }
    return dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
}

}  // namespace

class CountWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;
    std::unique_ptr<ProgramFolderForTest> folder_;
    std::unique_ptr<TForm1> window_;

    ui::TDrawGrid* Grid() const { return Child<ui::TDrawGrid>(window_.get(), "DrawGrid1"); }
    QTableWidget* Details() const { return Child<QTableWidget>(window_.get(), "ListNetuniDay"); }
    QAction* Action(const char* name) const { return Child<QAction>(window_.get(), name); }
    // The keys typed on the grid, as she types them.
    void Keys(int64_t day, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        window_->GoToDay(day);
        window_->activateWindow();  // back from the dialog before
        QTEST_ASSERT(QTest::qWaitForWindowActive(window_.get()));
        Grid()->setFocus();
        QTest::keyClick(Grid(), key, modifiers);
    }
    const Count& OnlyCount() const {
        QTEST_ASSERT(window_->Counts().Counts().size() == 1);
        return window_->Counts().Counts().front();
    }
    // The name a screen reader reads, and the tool tip, of the cell of day.
    QString NameOf(int64_t day) {
        window_->GoToDay(day);
        const ui::GridCell cell = Grid()->Selection();
        return window_->DrawGrid1CellName(cell.Column, cell.Row);
    }
    QString TipOf(int64_t day) {
        window_->GoToDay(day);
        const ui::GridCell cell = Grid()->Selection();
        return window_->DrawGrid1CellTip(cell.Column, cell.Row);
    }
    void Record(std::initializer_list<CountEvent> events) {
        CountRecord count = window_->HerCount;
        count.Events.insert(count.Events.end(), events.begin(), events.end());
        window_->HerCount = count;
        Action("Count_view")->trigger();  // reckons the counts of the record as it now is
    }

  private slots:
    void initTestCase() { IsolateUserSettings(settings_); }
    void init() {
        QVERIFY(place::StorePlace(std::nullopt));
        folder_ = std::make_unique<ProgramFolderForTest>();
        WriteDefinitionsFile();
        WriteUser("a");
        WriteTheSeeing();
        WhenModalOpens([](QWidget* dialog) { TypeSignIn(dialog, QStringLiteral("a"), QString()); });
        window_ = ui::StartMainWindow();
        QVERIFY(window_ != nullptr);
        window_->SetClock([] { return InJerusalem(kSeeing + 30, 12); });
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QCOMPARE(OnlyCount().EarliestHefsek, std::optional<int64_t>(kEarliestHefsek));
    }
    void cleanup() {
        window_.reset();
        ui::RemoveLanguage();
        folder_.reset();
    }

    // Each event typed on the grid's selected day: the key, and the dialog answered by the
    // keyboard alone where there is a choice. The record holds the event, the count reads it,
    // and undo and redo take it away and bring it back under the command's name.
    void eachEventIsRecordedByTheKeyboardAndUndone_data() {
        QTest::addColumn<qlonglong>("day");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("dialogKeys");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("part");
        QTest::addColumn<bool>("clean");
        QTest::addColumn<QString>("undo");
        QTest::newRow("a hefsek on its earliest day")
            << qlonglong(kEarliestHefsek) << int(Qt::Key_H) << QStringList() << 0 << 0 << true
            << "&Undo Record hefsek";
        QTest::newRow("a bedikah by Enter: the morning, clean")
            << qlonglong(kFirstCleanDay) << int(Qt::Key_K) << QStringList{"Enter"} << 1 << 0 << true
            << "&Undo Record bedikah";
        QTest::newRow("a bedikah in the afternoon, not clean")
            << qlonglong(kFirstCleanDay) << int(Qt::Key_K)
            << QStringList{"Down", "Tab", "Down", "Enter"} << 1 << 1 << false
            << "&Undo Record bedikah";
        QTest::newRow("an immersion on the night of the day")
            << qlonglong(kImmersionNight) << int(Qt::Key_M) << QStringList() << 2 << 0 << true
            << "&Undo Record immersion";
    }
    void eachEventIsRecordedByTheKeyboardAndUndone() {
        QFETCH(qlonglong, day);
        QFETCH(int, key);
        QFETCH(QStringList, dialogKeys);
        QFETCH(int, kind);
        QFETCH(int, part);
        QFETCH(bool, clean);
        QFETCH(QString, undo);
        if (!dialogKeys.isEmpty()) {
            WhenModalOpens([dialogKeys](QWidget* dialog) {
                for (const QString& name : dialogKeys) {
                    const Qt::Key pressed = name == QLatin1String("Down")  ? Qt::Key_Down
                                            : name == QLatin1String("Tab") ? Qt::Key_Tab
                                                                           : Qt::Key_Return;
                    QTest::keyClick(Focused(dialog), pressed);
                }
            });
        }
        Keys(day, static_cast<Qt::Key>(key), Qt::ControlModifier);
        const CountEvent expected =
            Event(day, static_cast<CountEventKind>(kind), static_cast<BedikahPart>(part), clean);
        QCOMPARE(window_->HerCount.Events, std::vector<CountEvent>{expected});
        const std::vector<Count> recorded = window_->Counts().Counts();
        QCOMPARE(Action("Edit_undo")->text(), undo);

        Action("Edit_undo")->trigger();
        QVERIFY(window_->HerCount.Events.empty());
        QCOMPARE(OnlyCount().Hefsek, std::optional<int64_t>());
        Action("Edit_redo")->trigger();
        QCOMPARE(window_->HerCount.Events, std::vector<CountEvent>{expected});
        QCOMPARE(window_->Counts().Counts(), recorded);
    }

    // What each event does to the count, once recorded through the window.
    void theCountsFollowWhatIsRecorded() {
        Keys(kEarliestHefsek, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(OnlyCount().Hefsek, std::optional<int64_t>(kEarliestHefsek));
        QCOMPARE(OnlyCount().ImmersionNight, std::optional<int64_t>(kImmersionNight));
        // A second hefsek on the same day adds nothing, and nothing is kept to undo.
        const int steps = window_->UndoStack()->count();
        Keys(kEarliestHefsek, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(window_->HerCount.Events.size(), size_t(1));
        QCOMPARE(window_->UndoStack()->count(), steps);
        // A bedikah not clean on clean day 3 breaks the count; a new one opens that day.
        WhenModalOpens([](QWidget* dialog) {
            Child<QRadioButton>(dialog, "NotClean")->setChecked(true);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        Keys(kFirstCleanDay + 2, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(window_->Counts().Counts().size(), size_t(2));
        QCOMPARE(window_->Counts().Counts().back().OpenedOn, kFirstCleanDay + 2);
        QCOMPARE(window_->Counts().Counts().back().OpenedBy, CountOpener::Bedikah);
    }

    // Delete: a day of one event asks before it deletes; a day of several lets her choose one
    // by the keyboard; a cancelled choice deletes nothing.
    void anEventIsDeletedByTheKeyboard() {
        Record({Event(kFirstCleanDay, CountEventKind::Bedikah, BedikahPart::Morning),
                Event(kFirstCleanDay, CountEventKind::Bedikah, BedikahPart::Afternoon),
                Event(kImmersionNight, CountEventKind::Immersion)});
        QString asked;
        WhenModalOpens([&asked](QWidget* box) {
            asked = qobject_cast<QMessageBox*>(box)->text();
            QTest::keyClick(Focused(box), Qt::Key_Return);
        });
        Keys(kImmersionNight, Qt::Key_Delete, Qt::ControlModifier);
        QVERIFY2(asked.startsWith(QLatin1String("Delete the immersion of ")), qPrintable(asked));
        QCOMPARE(window_->HerCount.Events.size(), size_t(2));

        QStringList offered;
        WhenModalOpens([&offered](QWidget* dialog) {
            auto* list = Child<QListWidget>(dialog, "Events");
            for (int i = 0; i < list->count(); ++i) {
                offered << list->item(i)->text();
            }
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
        });
        Keys(kFirstCleanDay, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(offered,
                 (QStringList{"bedikah in the morning: clean", "bedikah in the afternoon: clean"}));
        QCOMPARE(window_->HerCount.Events,
                 std::vector<CountEvent>{Event(kFirstCleanDay, CountEventKind::Bedikah)});
        QCOMPARE(Action("Edit_undo")->text(), QStringLiteral("&Undo Delete event of the count"));

        WhenModalOpens([](QWidget* box) { static_cast<QDialog*>(box)->reject(); });
        Keys(kFirstCleanDay, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(window_->HerCount.Events.size(), size_t(1));
    }

    // Each day of a count reads apart from the onot: its words for a screen reader name its
    // mark, its tool tip says what the blue mark is, and the blue ink is painted in its cell.
    void theGridMarksTheDaysOfTheCount_data() {
        QTest::addColumn<qlonglong>("day");
        QTest::addColumn<bool>("hefsek");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tip");
        QTest::newRow("the earliest hefsek, none recorded")
            << qlonglong(kEarliestHefsek) << false << "The earliest day of the hefsek"
            << "Hollow blue diamond, dashed frame in the left half: the earliest day of the "
               "hefsek, before sunset";
        QTest::newRow("the hefsek recorded")
            << qlonglong(kEarliestHefsek) << true << "The hefsek"
            << "Blue diamond and frame in the left half: the day of the hefsek, before sunset";
        QTest::newRow("clean day 3") << qlonglong(kFirstCleanDay + 2) << true << "Clean day 3 of 7"
                                     << "Blue number in a disc, blue frame: clean day 3 of the "
                                        "seven";
        QTest::newRow("the night of immersion")
            << qlonglong(kImmersionNight) << true << "The night of immersion"
            << "Blue waves and frame in the right half: the night of immersion, after nightfall";
    }
    void theGridMarksTheDaysOfTheCount() {
        QFETCH(qlonglong, day);
        QFETCH(bool, hefsek);
        QFETCH(QString, name);
        QFETCH(QString, tip);
        if (hefsek) {
            Record({Event(kEarliestHefsek, CountEventKind::Hefsek)});
        }
        const QStringList parts = NameOf(day).split(QStringLiteral("; "));
        QVERIFY2(parts.contains(name), qPrintable(parts.join(QLatin1Char('|'))));
        QVERIFY2(TipOf(day).split(QLatin1Char('\n')).contains(tip), qPrintable(TipOf(day)));
        if (hefsek) {
            QVERIFY(parts.contains(QStringLiteral("recorded: hefsek")) == (day == kEarliestHefsek));
        }

        // The blue of the count in the cell, and in no cell of a day the count does not mark.
        window_->resize(1200, 900);
        window_->GoToDay(day);
        const QImage grid = Grid()->grab().toImage();
        const auto blue = [&](int64_t cellDay) {
            window_->GoToDay(cellDay);
            const ui::GridCell cell = Grid()->Selection();
            const QRect rect = Grid()->CellRect(cell.Column, cell.Row);
            const qreal ratio = grid.devicePixelRatio();
            int found = 0;
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x) {
                    if (grid.pixelColor(int(x * ratio), int(y * ratio)) == ui::CountInk()) {
                        ++found;
                    }
                }
            }
            return found;
        };
        QVERIFY(blue(day) > 20);
        QCOMPARE(blue(kSeeing + 1), 0);
    }

    // The day details of the days of a count, at her place and without one.
    void theDayDetailsTellTheDaysPlaceInTheCount() {
        QVERIFY(place::StorePlace(Jerusalem()));
        window_->SetClock([] { return InJerusalem(kFirstCleanDay + 3, 12); });
        // Before the hefsek: the day of the count and when the hefsek may be.
        window_->GoToDay(kSeeing + 1);
        QCOMPARE(CountRows(Details()),
                 QStringList{"The count | Day 2 of the count |  | The hefsek from Thursday, " +
                             Q(TableDateText(kEarliestHefsek, NameLanguage::English)) + "."});
        window_->GoToDay(kEarliestHefsek);
        QCOMPARE(CountRows(Details()),
                 QStringList{"The count | The earliest day of the hefsek | before " +
                             SunsetOf(kEarliestHefsek) +
                             " | The hefsek taharah may be made from this day, before sunset."});

        Record({Event(kEarliestHefsek, CountEventKind::Hefsek),
                Event(kFirstCleanDay + 2, CountEventKind::Bedikah, BedikahPart::Afternoon)});
        // Clean day 3, its bedikah, and the question of clean day 1 that passed without one.
        window_->GoToDay(kFirstCleanDay + 2);
        const QString missing1 = QString::fromUtf8(
            CountQuestionText(CountQuestion::BedikahMissing1, NameLanguage::English));
        QCOMPARE(CountRows(Details()),
                 (QStringList{"The count | Clean day 3 of 7 |  | A bedikah in the morning and one "
                              "in the afternoon.",
                              "Recorded | bedikah in the afternoon: clean |  | ",
                              "Question |  |  | " + missing1}));
        QVERIFY(missing1.endsWith(QLatin1String("ask your rabbi.")));
        // The night of immersion with its nightfall; clean day 7 is still ahead: no question
        // of it yet.
        window_->GoToDay(kImmersionNight);
        QCOMPARE(CountRows(Details()),
                 (QStringList{"The count | The night of immersion | after " +
                                  NightfallOf(kImmersionNight) +
                                  " | The immersion, after nightfall (three stars) of this night.",
                              "Question |  |  | " + missing1}));

        // Without a place: no time, and the row says why.
        QVERIFY(place::StorePlace(std::nullopt));
        window_->GoToDay(kImmersionNight);
        QVERIFY(Details()->isColumnHidden(ui::DetailsTimes));
        QCOMPARE(CountRows(Details()).first(),
                 "The count | The night of immersion |  | The immersion, after nightfall (three "
                 "stars) of this night. No place is set (Tool, Place…), so no time is shown.");
    }

    // The status bar at each stage of a count, by the clock at her place: after sunset the next
    // Hebrew day. A question about a day not yet come is not counted yet.
    void theStatusBarSaysWhereSheStandsToday_data() {
        QTest::addColumn<bool>("hefsek");
        QTest::addColumn<qlonglong>("now");
        QTest::addColumn<QString>("expected");
        QTest::newRow("day 2, waiting for the hefsek")
            << false << qlonglong(InJerusalem(kSeeing + 1, 12))
            << "day 2 of the count: the hefsek from Thursday before " + SunsetOf(kEarliestHefsek);
        QTest::newRow("after sunset on Wednesday: day 5, the hefsek from Thursday")
            << false << qlonglong(InJerusalem(kEarliestHefsek - 1, 23))
            << "day 5 of the count: the hefsek from Thursday before " + SunsetOf(kEarliestHefsek);
        QTest::newRow("Thursday by day: the hefsek today")
            << false << qlonglong(InJerusalem(kEarliestHefsek, 10))
            << "day 5 of the count: the hefsek today before " + SunsetOf(kEarliestHefsek);
        QTest::newRow("the day of the hefsek")
            << true << qlonglong(InJerusalem(kEarliestHefsek, 10))
            << "the day of the hefsek, before " + SunsetOf(kEarliestHefsek);
        QTest::newRow("clean day 1: its own bedikah is no fault yet")
            << true << qlonglong(InJerusalem(kFirstCleanDay, 12)) << "clean day 1 of 7";
        QTest::newRow("clean day 4: clean day 1 passed without a bedikah")
            << true << qlonglong(InJerusalem(kFirstCleanDay + 3, 12))
            << "clean day 4 of 7 (questions for your rabbi: 1)";
        QTest::newRow("clean day 7 by day: immersion tonight")
            << true << qlonglong(InJerusalem(kFirstCleanDay + 6, 12))
            << "clean day 7 of 7; immersion tonight after " + NightfallOf(kImmersionNight) +
                   " (questions for your rabbi: 1)";
        QTest::newRow("the night of immersion itself")
            << true << qlonglong(InJerusalem(kFirstCleanDay + 6, 21))
            << "immersion tonight after " + NightfallOf(kImmersionNight) +
                   " (questions for your rabbi: 2)";
        QTest::newRow("the morning after, no immersion recorded")
            << true << qlonglong(InJerusalem(kImmersionNight, 9))
            << "the night of immersion has passed: record your immersion (questions for your "
               "rabbi: 2)";
    }
    void theStatusBarSaysWhereSheStandsToday() {
        QFETCH(bool, hefsek);
        QFETCH(qlonglong, now);
        QFETCH(QString, expected);
        QVERIFY(place::StorePlace(Jerusalem()));
        if (hefsek) {
            Record({Event(kEarliestHefsek, CountEventKind::Hefsek)});
        }
        window_->SetClock([now] { return now; });
        auto* standing = Child<QLabel>(window_.get(), "CountStanding");
        QCOMPARE(standing->text(), expected);
        QCOMPARE(standing->accessibleName(), expected);
    }

    void theStatusBarWithoutAPlaceOrAfterTheImmersion() {
        window_->SetClock([] { return InJerusalem(kSeeing + 1, 12); });
        auto* standing = Child<QLabel>(window_.get(), "CountStanding");
        QCOMPARE(standing->text(), QStringLiteral("day 2 of the count: the hefsek from Thursday"));
        Record({Event(kEarliestHefsek, CountEventKind::Hefsek),
                Event(kImmersionNight, CountEventKind::Immersion)});
        window_->SetClock([] { return InJerusalem(kImmersionNight, 9); });
        QVERIFY(standing->text().isEmpty());
        QVERIFY(standing->isHidden());
    }

    // Past the earliest day with no hefsek: a record that keeps the count is told the hefsek is
    // open today; one that keeps none (an old record) is not told of it for ever after.
    void aCountLeftOpenIsToldOnlyToARecordThatKeepsTheCount() {
        QVERIFY(place::StorePlace(Jerusalem()));
        window_->SetClock([] { return InJerusalem(kEarliestHefsek + 2, 12); });
        auto* standing = Child<QLabel>(window_.get(), "CountStanding");
        QVERIFY2(standing->text().isEmpty(), qPrintable(standing->text()));
        // A bedikah before the hefsek is read by nothing, but she keeps her count here.
        Record({Event(kSeeing + 2, CountEventKind::Bedikah)});
        QCOMPARE(standing->text(),
                 "day 7 of the count: the hefsek today before " + SunsetOf(kEarliestHefsek + 2));
    }

    // Her seeings all deleted, no count is left: the status bar says nothing, at once.
    void theStatusBarForgetsACountWhoseSeeingIsGone() {
        window_->SetClock([] { return InJerusalem(kSeeing + 1, 12); });
        auto* standing = Child<QLabel>(window_.get(), "CountStanding");
        QVERIFY(!standing->text().isEmpty());
        window_->ReplaceView();
        auto* list = Child<QTableWidget>(window_.get(), "ListSee");
        list->setCurrentCell(0, 0);
        list->selectRow(0);
        WhenModalOpens([](QWidget* box) { QTest::keyClick(Focused(box), Qt::Key_Return); });
        Action("days_EditDelete")->trigger();
        QCOMPARE(window_->Reckoning.SeeingList.Count(), 0);
        QVERIFY(window_->Counts().Counts().empty());
        QVERIFY(standing->text().isEmpty());
    }

    // The view of the counts takes the right panel's place of the list, newest first, and gives
    // it back to the list when another view is chosen.
    void theViewOfTheCountsShowsEachCountNewestFirst() {
        Record({Event(kEarliestHefsek, CountEventKind::Hefsek),
                Event(kFirstCleanDay + 2, CountEventKind::Bedikah, BedikahPart::Morning, false)});
        auto* view = Child<QTableWidget>(window_.get(), "CountsView");
        auto* list = Child<QTableWidget>(window_.get(), "ListSee");
        QVERIFY(view->isVisibleTo(window_.get()));
        QVERIFY(!list->isVisibleTo(window_.get()));
        QCOMPARE(Child<QLabel>(window_.get(), "CotertPenR")->text(), QStringLiteral("The counts"));
        QCOMPARE(view->rowCount(), 2);
        const auto date = [](int64_t day) { return Q(TableDateText(day, NameLanguage::English)); };
        QCOMPARE(view->item(0, 0)->text(), date(kFirstCleanDay + 2) + " (a bedikah not clean)");
        QCOMPARE(view->item(1, 0)->text(), date(kSeeing));
        QCOMPARE(view->item(1, 1)->text(), date(kEarliestHefsek));
        QCOMPARE(view->item(1, 2)->text(), date(kFirstCleanDay) + " – " + date(kFirstCleanDay + 6));
        QCOMPARE(view->item(1, 3)->text(),
                 "broken on " + date(kFirstCleanDay + 2) + " by a bedikah");
        // A row's click goes to the day its count opened.
        view->setCurrentCell(1, 0);
        emit view->cellClicked(1, 0);
        const ui::GridCell cell = Grid()->Selection();
        QCOMPARE(ui::CellDayNumber(window_->ShownMonth, cell.Column, cell.Row), kSeeing);

        window_->ShowNeedSaveNest1Click();
        QVERIFY(!view->isVisibleTo(window_.get()));
        QVERIFY(list->isVisibleTo(window_.get()));
    }

    // A screen reader reads the count's mark of a cell, its tool tip says what the mark is, and
    // the day details and the status bar tell the count, in the language of the set.
    void theCountReadsInEachLanguage_data() {
        QTest::addColumn<bool>("hebrew");
        QTest::addColumn<QString>("clean");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("standing");
        QTest::addColumn<QString>("kind");
        QTest::newRow("English") << false << "Clean day 3 of 7"
                                 << "Blue number in a disc, blue frame: clean day 3 of the seven"
                                 << "clean day 4 of 7 (questions for your rabbi: 1)"
                                 << "Question";
        QTest::newRow("Hebrew") << true << "יום נקי 3 מתוך 7"
                                << "מספר כחול בעיגול ומסגרת כחולה: יום נקי 3 משבעת הנקיים"
                                << "יום נקי 4 מתוך 7 (שאלות לרב: 1)"
                                << "שאלה";
    }
    void theCountReadsInEachLanguage() {
        QFETCH(bool, hebrew);
        QFETCH(QString, clean);
        QFETCH(QString, tip);
        QFETCH(QString, standing);
        QFETCH(QString, kind);
        window_.reset();
        QCOMPARE(
            ui::InstallLanguage(QString::fromLatin1(hebrew ? ui::kHebrewValue : ui::kEnglishValue)),
            hebrew);
        WhenModalOpens([](QWidget* dialog) { TypeSignIn(dialog, QStringLiteral("a"), QString()); });
        window_ = ui::StartMainWindow();
        QVERIFY(window_ != nullptr);
        window_->SetClock([] { return InJerusalem(kFirstCleanDay + 3, 12); });
        Record({Event(kEarliestHefsek, CountEventKind::Hefsek)});

        window_->GoToDay(kFirstCleanDay + 2);
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Grid());
        QVERIFY(grid != nullptr);
        const ui::GridCell cell = Grid()->Selection();
        const QString name =
            grid->child(ui::AccessibleIndexOfCell(cell.Column, cell.Row))->text(QAccessible::Name);
        QVERIFY2(name.split(QStringLiteral("; ")).contains(clean), qPrintable(name));
        const QString tips = window_->DrawGrid1CellTip(cell.Column, cell.Row);
        QVERIFY2(tips.split(QLatin1Char('\n')).contains(tip), qPrintable(tips));
        // The question of clean day 1, which passed without a bedikah, in words.
        const QString question = QString::fromUtf8(CountQuestionText(
            CountQuestion::BedikahMissing1, hebrew ? NameLanguage::Hebrew : NameLanguage::English));
        bool asked = false;
        for (int row = 0; row < Details()->rowCount(); ++row) {
            asked = asked || (Details()->item(row, ui::DetailsKind)->text() == kind &&
                              Details()->item(row, ui::DetailsReason)->text() == question);
        }
        QVERIFY(asked);
        QCOMPARE(Child<QLabel>(window_.get(), "CountStanding")->text(), standing);
    }

    // What she records is kept in her record's count file at once: undone, the file holds it no
    // more; redone, it does again; and the next start reads it back, counts and all.
    void theCountIsKeptInHerRecordFromOneStartToTheNext() {
        const std::string countFile = folder_->File("Net.ndd.count");
        const auto stored = [&countFile] {
            CountRecord count;
            QTEST_ASSERT(LoadCount(zirvan::Record(countFile.substr(0, countFile.size() - 6)),
                                   count) == CountFileFault::None);  // the record of Net.ndd
            return count.Events;
        };
        QVERIFY(!QFile::exists(QString::fromStdString(countFile)));  // an old record has none
        Keys(kEarliestHefsek, Qt::Key_H, Qt::ControlModifier);
        const std::vector<CountEvent> hefsek{Event(kEarliestHefsek, CountEventKind::Hefsek)};
        QCOMPARE(stored(), hefsek);
        Action("Edit_undo")->trigger();
        QCOMPARE(stored(), std::vector<CountEvent>{});
        Action("Edit_redo")->trigger();
        QCOMPARE(stored(), hefsek);
        const std::vector<Count> counts = window_->Counts().Counts();

        window_.reset();
        WhenModalOpens([](QWidget* dialog) { TypeSignIn(dialog, QStringLiteral("a"), QString()); });
        window_ = ui::StartMainWindow();
        QVERIFY(window_ != nullptr);
        QCOMPARE(window_->HerCount.Events, hefsek);
        QCOMPARE(window_->Counts().Counts(), counts);
    }

    // An import of a table that holds events brings them into her count, saved; the seeings and
    // the events of one import are one step to undo.
    void anImportBringsItsEventsAsOneStepToUndo() {
        ListDays table(4);
        auto* seeing = new NetuniDay;
        MakeSeeing(*seeing, static_cast<int32_t>(kSeeing - 40), 1, 5);
        AddSorted(table, seeing);
        const std::vector<CountEvent> events{Event(kEarliestHefsek, CountEventKind::Hefsek),
                                             Event(kFirstCleanDay, CountEventKind::Bedikah)};
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("table.csv"));
        QVERIFY(ReplaceFile(path.toStdString(),
                            SeeingsAndCountText(table, events, TableLanguage::English)));
        AnswerFileDialog(path, [](QWidget* preview) {
            QTEST_ASSERT(preview->objectName() == QStringLiteral("ImportPreview"));
            Child<QPushButton>(preview, "OkButton")->click();
        });
        Action("ImportSeeings1")->trigger();
        QCOMPARE(window_->HerCount.Events, events);
        QCOMPARE(window_->Reckoning.SeeingList.Count(), 2);
        CountRecord stored;
        QCOMPARE(LoadCount(zirvan::Record(folder_->File("Net.ndd")), stored), CountFileFault::None);
        QCOMPARE(stored.Events, events);

        QCOMPARE(Action("Edit_undo")->text(), QStringLiteral("&Undo Import seeings"));
        Action("Edit_undo")->trigger();
        QVERIFY(window_->HerCount.Events.empty());
        QCOMPARE(window_->Reckoning.SeeingList.Count(), 1);
        QCOMPARE(LoadCount(zirvan::Record(folder_->File("Net.ndd")), stored), CountFileFault::None);
        QVERIFY(stored.Events.empty());
    }

    // The calendar export from the window writes the count's days when she ticks the box: the
    // earliest hefsek, a bedikah reminder on each clean day, the night of immersion; none
    // without it.
    void theCalendarExportFromTheWindowHoldsTheCountsDays_data() {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("days");
        QTest::newRow("ticked") << true << 1;
        QTest::newRow("not ticked") << false << 0;
    }
    void theCalendarExportFromTheWindowHoldsTheCountsDays() {
        QFETCH(bool, ticked);
        QFETCH(int, days);
        Record({Event(kEarliestHefsek, CountEventKind::Hefsek)});
        window_->SetClock([] { return InJerusalem(kSeeing + 1, 12); });
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("calendar.ics"));
        QString message;
        WhenModalOpens([&message, path, ticked](QWidget* dialog) {
            Child<QCheckBox>(dialog, "WithCount")->setChecked(ticked);
            WhenFileDialogOpens(path, dialog, message);
            Child<QPushButton>(dialog, "OkButton")->click();
        });
        Action("File_exportCalendar")->trigger();
        QVERIFY2(!message.isEmpty(), "no message after the export");
        QCOMPARE(LinesOf(path, QStringLiteral("SUMMARY:Task")), days);
        QCOMPARE(LinesOf(path, QStringLiteral("SUMMARY:To do")), 7 * days);
        QCOMPARE(LinesOf(path, QStringLiteral("SUMMARY:Appointment")), days);
        QCOMPARE(LinesOf(path, QStringLiteral("DTSTART;VALUE=DATE:20241107")), days);
    }

    // The printed month from the window shows the count's days in its list (read back from the
    // PDF file by pdftotext).
    void thePrintedMonthFromTheWindowShowsTheCount() {
        Record({Event(kEarliestHefsek, CountEventKind::Hefsek)});
        window_->GoToDay(kFirstCleanDay);
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("printed.pdf"));
        WhenModalOpens([pdf](QWidget* dialog) {
            WhenModalOpens([pdf](QWidget* preview) { PrintPreviewInto(preview, pdf); }, dialog);
            Child<QPushButton>(dialog, "OkButton")->click();
        });
        Action("PrintMonth1")->trigger();
        if (const QByteArray folder = qgetenv("ZIRVAN_SCREENSHOTS"); !folder.isEmpty()) {
            QFile::copy(pdf, QString::fromLocal8Bit(folder) + QStringLiteral("/printed-month.pdf"));
        }
        QProcess text;
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        for (const char* words :
             {"The hefsek", "Clean day 1 of 7", "Clean day 7 of 7", "The night of immersion"}) {
            QVERIFY2(printed.contains(QLatin1String(words)), words);
        }
    }

    // The minimum days, chosen by the keyboard from the Tool menu with the note that her rabbi
    // says which applies, move the earliest hefsek, and are undone.
    void theMinimumDaysAreHerSetting() {
        QString note;
        WhenModalOpens([&note](QWidget* dialog) {
            note = Child<QLabel>(dialog, "MinimumDaysNote")->text();
            QTest::keyClick(Focused(dialog), Qt::Key_Down);
            QTest::keyClick(Focused(dialog), Qt::Key_Return);
        });
        Action("Tool_minimumDays")->trigger();
        QCOMPARE(note, QString::fromUtf8(kMinimumDaysNote.English));
        QCOMPARE(window_->HerCount.Minimum, MinimumDays::Four);
        QCOMPARE(OnlyCount().EarliestHefsek, std::optional<int64_t>(kSeeing + 3));
        Action("Edit_undo")->trigger();
        QCOMPARE(window_->HerCount.Minimum, MinimumDays::Five);
        QCOMPARE(OnlyCount().EarliestHefsek, std::optional<int64_t>(kEarliestHefsek));
    }
};

QTEST_MAIN(CountWindowTest)
#include "tst_count_window.moc"
