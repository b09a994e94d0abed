// Where she stands in a count on a day and at its night, the count she stands in, and the
// questions due by then (views/count_marks.h), on small histories: one whose night of immersion
// would begin Yom Kippur and is moved to the night after, and one closed by her immersion.
#include <QTest>
#include <vector>

#include "calendar/hdate.h"
#include "engine/count.h"
#include "engine/netuni_day.h"
#include "views/count_marks.h"

using namespace zirvan;
using namespace zirvan::ui;

namespace {

const int64_t kYomKippur = DayNumberOf(5786, 1, 10);
// The hefsek eight days before it: clean days to Erev Yom Kippur, whose night of immersion, that
// of Yom Kippur, moves on to the night after.
const int64_t kHefsek = kYomKippur - 8;

CountEvent Event(int64_t day, CountEventKind kind) {
    CountEvent event;
    event.DayNumber = static_cast<int32_t>(day);
    event.Kind = kind;
    return event;
}

// The counts of a seeing by day on seeingDay and the events.
CountMarks MarksOf(int64_t seeingDay, const std::vector<CountEvent>& events) {
    ListDays seeings(4);
    auto* seeing = new NetuniDay;
    MakeSeeing(*seeing, static_cast<int32_t>(seeingDay), 1, 5);
    AddSorted(seeings, seeing);
    return CountMarks(ReckonCounts(seeings, events, MinimumDays::Five));
}

}  // namespace

Q_DECLARE_METATYPE(zirvan::ui::CountStage)

class CountMarksTest : public QObject {
    Q_OBJECT

  private slots:
    void whereSheStandsAroundAMovedNightOfImmersion_data() {
        QTest::addColumn<qlonglong>("today");
        QTest::addColumn<bool>("night");
        QTest::addColumn<CountStage>("stage");
        QTest::addColumn<int>("cleanDay");
        QTest::newRow("before the seeing")
            << qlonglong(kHefsek - 6) << false << CountStage::None << 0;
        QTest::newRow("the hefsek's day")
            << qlonglong(kHefsek) << false << CountStage::HefsekDay << 0;
        QTest::newRow("Erev Yom Kippur is clean day 7, its night no immersion")
            << qlonglong(kYomKippur - 1) << false << CountStage::CleanDay << 7;
        QTest::newRow("the night of Yom Kippur waits for the night after")
            << qlonglong(kYomKippur) << true << CountStage::ImmersionAhead << 0;
        QTest::newRow("Yom Kippur by day: immersion tonight")
            << qlonglong(kYomKippur) << false << CountStage::ImmersionTonight << 0;
        QTest::newRow("the night after Yom Kippur")
            << qlonglong(kYomKippur + 1) << true << CountStage::ImmersionTonight << 0;
        QTest::newRow("the day after, no immersion recorded")
            << qlonglong(kYomKippur + 1) << false << CountStage::ImmersionPassed << 0;
    }
    void whereSheStandsAroundAMovedNightOfImmersion() {
        QFETCH(qlonglong, today);
        QFETCH(bool, night);
        QFETCH(CountStage, stage);
        QFETCH(int, cleanDay);
        const CountMarks marks = MarksOf(kHefsek - 5, {Event(kHefsek, CountEventKind::Hefsek)});
        QCOMPARE(marks.Counts().size(), size_t(1));
        QCOMPARE(marks.Counts().front().ImmersionNight, std::optional<int64_t>(kYomKippur + 1));
        const CountStanding standing = StandingOn(marks, today, night);
        QCOMPARE(standing.Stage, stage);
        QCOMPARE(standing.CleanDay, cleanDay);
    }

    // An immersion on its night closes the count: from the day after she stands in none, and
    // the marks stay on the days the count marked.
    void anImmersionClosesTheCount() {
        const int64_t immersion = kHefsek - 30 + 8;
        const CountMarks marks =
            MarksOf(kHefsek - 35, {Event(kHefsek - 30, CountEventKind::Hefsek),
                                   Event(immersion, CountEventKind::Immersion)});
        QCOMPARE(marks.CountOn(immersion), std::optional<std::size_t>(0));
        QCOMPARE(marks.CountOn(immersion + 1), std::optional<std::size_t>());
        QCOMPARE(StandingOn(marks, immersion, true).Stage, CountStage::None);
        QCOMPARE(marks.MarkOf(immersion)->Kind, CountDayKind::ImmersionNight);
        QCOMPARE(marks.MarkOf(kHefsek - 30 + 3)->CleanDay, 3);
        QVERIFY(!marks.MarkOf(immersion + 1));
    }

    // A missing bedikah of clean day 1 or 7 is a question only once that day has passed.
    void aQuestionOfADayNotYetComeIsNotDueYet_data() {
        QTest::addColumn<qlonglong>("today");
        QTest::addColumn<int>("due");
        QTest::newRow("clean day 1 itself") << qlonglong(kHefsek + 1) << 0;
        QTest::newRow("clean day 2: day 1 passed") << qlonglong(kHefsek + 2) << 1;
        QTest::newRow("clean day 7 itself") << qlonglong(kHefsek + 7) << 1;
        QTest::newRow("after clean day 7") << qlonglong(kHefsek + 8) << 2;
    }
    void aQuestionOfADayNotYetComeIsNotDueYet() {
        QFETCH(qlonglong, today);
        QFETCH(int, due);
        const CountMarks marks = MarksOf(kHefsek - 5, {Event(kHefsek, CountEventKind::Hefsek)});
        const Count& count = marks.Counts().front();
        std::vector<CountQuestion> missing;
        for (const CountQuestion question : QuestionsDue(count, today)) {
            if (question == CountQuestion::BedikahMissing1 ||
                question == CountQuestion::BedikahMissing7) {
                missing.push_back(question);
            }
        }
        QCOMPARE(static_cast<int>(missing.size()), due);
        // The rest of its questions are due from the start: the moved night of immersion.
        const std::vector<CountQuestion> first = QuestionsDue(count, kHefsek - 5);
        QVERIFY(std::find(first.begin(), first.end(), CountQuestion::ImmersionMoved) !=
                first.end());
    }
};

QTEST_MAIN(CountMarksTest)
#include "tst_count_marks.moc"
