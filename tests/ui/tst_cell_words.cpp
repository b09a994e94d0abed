// A cell of the month grid in words, without a window: what a screen reader says of it and its
// tool tip, in either set, over a day with a seeing, a kept onah and its Or Zarua, a day with
// nothing, and a weekday.
#include <QObject>
#include <QStringList>
#include <QTest>

#include "calendar/hdate.h"
#include "definitions/definitions.h"
#include "engine/netuni_day.h"
#include "paint/language.h"
#include "ui/window/cell_words.h"
#include "views/month_grid.h"

using namespace zirvan;
using namespace zirvan::ui;

namespace {

// 10 Kislev 5785: Wednesday 11 December 2024.
const int64_t kMarkedDay = DayNumberOf(5785, 3, 10);

}  // namespace

class CellWordsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        SetDefaultDefinitions(definitions_);
        // The day onah of the marked day is kept (veset hachodesh); its night is the Or Zarua.
        auto* kept = new NetuniDay;
        MakeSeeing(*kept, static_cast<int32_t>(kMarkedDay), 1, 5);
        kept->VesetKind = 1;
        kept->Status = StFixed;
        AddSorted(keeping_, kept);
    }
    void cleanup() {
        keeping_.Clear();
        RemoveLanguage();
    }

    void theWordsAreThoseOfTheSet_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("civilMonth");
        QTest::addColumn<QString>("seenAtNight");
        QTest::addColumn<QString>("seenByDay");
        QTest::addColumn<QString>("noOnah");
        QTest::addColumn<QStringList>("marks");  // right half, left half, letters, question marks
        QTest::newRow("Hebrew") << QString::fromLatin1(kHebrewValue) << QStringLiteral("דצמבר")
                                << QStringLiteral("ראייה בלילה") << QStringLiteral("ראייה ביום")
                                << QStringLiteral("אין עונה לשמור")
                                << QStringList{QStringLiteral("נקודה אדומה בחצי הימני"),
                                               QStringLiteral("נקודה אפורה בחצי השמאלי"),
                                               QStringLiteral("אותיות אדומות"),
                                               QStringLiteral("סימני שאלה")};
        QTest::newRow("English") << QString::fromLatin1(kEnglishValue) << QStringLiteral("December")
                                 << QStringLiteral("seen at night") << QStringLiteral("seen by day")
                                 << QStringLiteral("no onah to keep")
                                 << QStringList{QStringLiteral("Red dot in the right half"),
                                                QStringLiteral("Grey dot in the left half"),
                                                QStringLiteral("Red letters"),
                                                QStringLiteral("Question marks")};
    }
    // A day cell reads its weekday, its Hebrew and civil dates, its seeing and each row of its
    // day details, in that order; its tip adds what each of its marks means, in the order of
    // the marks; a day without marks explains none; a weekday cell is its name, with no tip.
    void theWordsAreThoseOfTheSet() {
        QFETCH(QString, language);
        QFETCH(QString, civilMonth);
        QFETCH(QString, seenAtNight);
        QFETCH(QString, seenByDay);
        QFETCH(QString, noOnah);
        QFETCH(QStringList, marks);
        InstallLanguage(language);
        const NameLanguage names = InterfaceLanguage();

        CellContent marked;
        marked.DayNumber = kMarkedDay;
        marked.SeeingMark = 0;
        marked.Right = OrZaruaMark;
        marked.Left = KeptMark;
        marked.Concern = true;
        const QStringList parts = CellParts(marked, keeping_, definitions_, names);
        const std::vector<DetailRow> rows =
            DayDetailsRows(keeping_, definitions_, kMarkedDay, names);
        QCOMPARE(rows.size(), size_t{2});
        QCOMPARE(parts.size(), 4 + 2);
        QCOMPARE(parts[0], QString::fromStdString(WeekdayName(Weekday(kMarkedDay), names)));
        QCOMPARE(parts[1], QString::fromStdString(TableDateText(kMarkedDay, names)));
        QVERIFY2(parts[2].contains(civilMonth) && parts[2].contains(QStringLiteral("2024")),
                 qPrintable(parts[2]));
        QCOMPARE(parts[3], seenAtNight);
        for (size_t row = 0; row < rows.size(); ++row) {
            const QString said = parts[4 + static_cast<qsizetype>(row)];
            QVERIFY2(said.startsWith(QString::fromStdString(rows[row].Ona).trimmed()),
                     qPrintable(said));
            QVERIFY2(said.contains(QString::fromStdString(rows[row].Kind).trimmed()),
                     qPrintable(said));
        }
        QCOMPARE(CellName(marked, keeping_, definitions_, names), parts.join(QStringLiteral("; ")));
        const QStringList tip =
            CellTip(marked, keeping_, definitions_, names).split(QLatin1Char('\n'));
        QCOMPARE(tip.mid(0, parts.size()), parts);
        QCOMPARE(tip.size(), parts.size() + marks.size());
        for (qsizetype mark = 0; mark < marks.size(); ++mark) {
            QVERIFY2(tip[parts.size() + mark].startsWith(marks[mark]),
                     qPrintable(tip[parts.size() + mark]));
        }

        // The day after: seen by day, nothing to keep, no mark but the seeing's letters.
        CellContent plain;
        plain.DayNumber = kMarkedDay + 1;
        plain.SeeingMark = 1;
        const QStringList plainParts = CellParts(plain, keeping_, definitions_, names);
        QCOMPARE(plainParts.size(), 5);
        QCOMPARE(plainParts.mid(3), (QStringList{seenByDay, noOnah}));
        QCOMPARE(CellTip(plain, keeping_, definitions_, names).split(QLatin1Char('\n')),
                 plainParts + QStringList{tip[parts.size() + 2]});

        CellContent weekday;
        weekday.Header = true;
        weekday.Weekday = "Wednesday";
        QCOMPARE(CellParts(weekday, keeping_, definitions_, names),
                 QStringList{QStringLiteral("Wednesday")});
        QVERIFY(CellTip(weekday, keeping_, definitions_, names).isEmpty());
    }

  private:
    DefinitionsRecord definitions_{};
    ListDays keeping_{4};
};

QTEST_MAIN(CellWordsTest)
#include "tst_cell_words.moc"
