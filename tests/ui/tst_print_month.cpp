// The printed month: its rows of days to keep, and its pages rendered into PDF files that
// poppler's pdftotext and pdfinfo read back; pdftoppm keeps a picture of every page in the
// build folder (tests/ui/artifacts).
#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "calendar/date_text.h"
#include "calendar/message_table.h"
#include "engine/netuni_day.h"
#include "engine/reasons.h"
#include "engine/reckoning.h"
#include "engine/recompute.h"
#include "paint/civil_text.h"
#include "paint/language.h"
#include "paint/month_page.h"
#include "place/place.h"
#include "ui/commands/message_box.h"
#include "views/month_grid.h"

using namespace zirvan;
using namespace zirvan::ui;

namespace {

QString ArtifactFolder() {
    const QString folder = QStringLiteral(QT_TESTCASE_BUILDDIR "/artifacts");
    QDir().mkpath(folder);
    return folder;
}

// Runs a tool of poppler-utils and gives its standard output.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program),
                 qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF file (or of its page from 1) in reading order, without the marks of direction
// poppler adds.
QString PdfText(const QString& pdf, int page = 0) {
    QStringList arguments = {pdf, QStringLiteral("-")};
    if (page > 0) {
        arguments = QStringList{QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                QString::number(page)} +
                    arguments;
    }
    QString text = Run(QStringLiteral("pdftotext"), arguments);
    text.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}]")));
    // Ligatures come out as one letter ("ﬁxed"): they are opened.
    return text.normalized(QString::NormalizationForm_KC);
}

// A text not followed by more letters: "תשפה כסלו י" and not the start of "תשפה כסלו יא".
QRegularExpression WholeText(const QString& text) {
    return QRegularExpression(QRegularExpression::escape(text) + QStringLiteral("(?!\\S)"));
}

// Extraction of right-to-left text may move a colon or a hyphen across a blank or a number
// ("עונה בינונית-30" comes out as "עונה בינונית30-"): texts compare without blanks, colons
// and hyphens.
QString Squeezed(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("[\\s:\\-]")));
}

// Letters and digits alone: a reason's sentence wraps over lines, and its stops, commas and
// brackets may move in extraction as the colons do.
QString Bare(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}]")));
}

int PdfPages(const QString& pdf) {
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const QRegularExpressionMatch match = pages.match(Run(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Renders the pages into a PDF file as the window's printer does, A4.
bool Render(const QString& pdf, const MonthPrintRequest& request, const Reckoning& reckoning) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    return PaintMonthPages(printer, request, reckoning);
}

void AddSeeing(Reckoning& reckoning, int64_t day, int32_t onah) {
    auto* seeing = new NetuniDay;
    MakeSeeing(*seeing, ClampToInt32(day), onah, 5);
    AddSorted(reckoning.SeeingList, seeing);
}

void Keep(Reckoning& reckoning, int64_t day, int32_t onah, int32_t vesetKind,
          int32_t status = StNotFixed) {
    auto* record = new NetuniDay;
    MakeSeeing(*record, ClampToInt32(day), onah, 5);
    record->VesetKind = vesetKind;
    record->Status = status;
    AddSorted(reckoning.KeepingDaysList, record);
}

// A small history of seeings a month apart, the last in Cheshvan 5785: the recomputation
// keeps onot in Kislev and Tevet.
void LoadHistory(Reckoning& reckoning) {
    const int64_t days[] = {DayNumberOf(5784, 10, 3), DayNumberOf(5784, 11, 2),
                            DayNumberOf(5784, 12, 1), DayNumberOf(5784, 13, 1),
                            DayNumberOf(5785, 1, 1),  DayNumberOf(5785, 1, 30),
                            DayNumberOf(5785, 2, 29)};
    int32_t onah = 0;
    for (const int64_t day : days) {
        AddSeeing(reckoning, day, onah);
        onah = 1 - onah;
    }
    Recompute(reckoning);
}

struct Row {
    int dayDelta;
    int32_t onah;
    bool wholeDay;
    bool orZarua;
};

}  // namespace

Q_DECLARE_METATYPE(QList<Row>)

class PrintMonthTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        FillMessageTable(BuiltInMessages());
        ChooseWeekdayNames();
    }
    void init() { reckoning_ = std::make_unique<Reckoning>(); }
    void cleanup() {
        RemoveLanguage();
        reckoning_.reset();
    }

    // ---- The list of days to keep, without painting ----

    void rowsOfAMonthInOrderWithTheirOrZarua_data() {
        QTest::addColumn<int>("orZarua");
        QTest::addColumn<int>("allDay");
        QTest::addColumn<QList<Row>>("expected");
        // The records (day from the 1st of Kislev 5785): a kept day onah on the 10th, a kept
        // night on the 1st (its Or Zarua falls on the 30th of Cheshvan, outside the month),
        // an average onah of day 30 on the 20th, and a record cancelled on the same date.
        QTest::newRow("with Or Zarua, the average onah kept over its onah")
            << 1 << 0
            << QList<Row>{{0, 0, false, false},
                          {9, 0, false, true},
                          {9, 1, false, false},
                          {19, 0, false, true},
                          {19, 1, false, false}};
        QTest::newRow("with Or Zarua, the average onah over both onot")
            << 1 << 1
            << QList<Row>{{0, 0, false, false},
                          {9, 0, false, true},
                          {9, 1, false, false},
                          {19, 1, true, false}};
        QTest::newRow("without Or Zarua")
            << 0 << 0
            << QList<Row>{{0, 0, false, false}, {9, 1, false, false}, {19, 1, false, false}};
    }
    void rowsOfAMonthInOrderWithTheirOrZarua() {
        QFETCH(int, orZarua);
        QFETCH(int, allDay);
        QFETCH(QList<Row>, expected);
        const HDate kislev(5785, 3, 1);
        Keep(*reckoning_, kislev.DayNumber + 9, 1, VesetDate);
        Keep(*reckoning_, kislev.DayNumber, 0, VesetInterval);
        Keep(*reckoning_, kislev.DayNumber + 19, 1, VesetAverage30, 0);
        Keep(*reckoning_, kislev.DayNumber + 25, 0, VesetInterval, kSilentStatus);
        Keep(*reckoning_, kislev.DayNumber + 30, 1,
             VesetInterval);  // the 1st of Tevet: another month
        DefinitionsRecord definitions = reckoning_->Definitions;
        definitions.OrZarua = orZarua;
        definitions.OnaBenonitAllDay = allDay;
        const std::vector<KeptDayRow> rows =
            KeptDaysOfMonth(kislev, reckoning_->KeepingDaysList, definitions);
        QCOMPARE(static_cast<qsizetype>(rows.size()), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const KeptDayRow& row = rows[static_cast<size_t>(i)];
            QCOMPARE(row.DayNumber - kislev.DayNumber, int64_t{expected[i].dayDelta});
            QCOMPARE(row.Onah, expected[i].onah);
            QCOMPARE(row.WholeDay, expected[i].wholeDay);
            QCOMPARE(row.OrZarua, expected[i].orZarua);
        }
        // The rule: the kind and its status, as the list view shows them; no blank without
        // a status.
        for (const KeptDayRow& row : rows) {
            const int64_t day = row.DayNumber - kislev.DayNumber;
            if (!row.OrZarua && day == 9) {
                QCOMPARE(KeptDayRuleText(row, NameLanguage::Hebrew),
                         QStringLiteral("ווסת החודש לא קבוע"));
                QCOMPARE(KeptDayRuleText(row, NameLanguage::English),
                         QStringLiteral("veset hachodesh, not fixed"));
            } else if (!row.OrZarua && day == 19) {
                QCOMPARE(KeptDayRuleText(row, NameLanguage::Hebrew),
                         QStringLiteral("עונה בינונית-30"));
                QCOMPARE(KeptDayRuleText(row, NameLanguage::English),
                         QStringLiteral("onah beinonit, day 30"));
            }
        }
    }

    // An onah kept on its own is listed by its days to keep, never as Or Zarua besides: the
    // night of the 10th is kept by a haflagah and stands before the date veset's day onah.
    void anOnahKeptOnItsOwnHasNoOrZaruaRow() {
        const HDate kislev(5785, 3, 1);
        Keep(*reckoning_, kislev.DayNumber + 9, 1, VesetDate);
        Keep(*reckoning_, kislev.DayNumber + 9, 0, VesetInterval);
        DefinitionsRecord definitions = reckoning_->Definitions;
        definitions.OrZarua = 1;
        const std::vector<KeptDayRow> rows =
            KeptDaysOfMonth(kislev, reckoning_->KeepingDaysList, definitions);
        // The day onah of the 9th, the Or Zarua of the haflagah's night; then the 10th.
        QCOMPARE(rows.size(), size_t{3});
        QCOMPARE(rows[0].DayNumber, kislev.DayNumber + 8);
        QVERIFY(rows[0].OrZarua);
        QCOMPARE(rows[1].Onah, 0);
        QVERIFY(!rows[1].OrZarua);
        QCOMPARE(rows[1].Entry->VesetKind, int32_t{VesetInterval});
        QCOMPARE(rows[2].Onah, 1);
        QCOMPARE(rows[2].Entry->VesetKind, int32_t{VesetDate});
    }

    // ---- The pages ----

    void everyMonthIsOnePageWithItsTitleLegendAndKeptDays_data() {
        QTest::addColumn<bool>("hebrew");
        QTest::addColumn<QStringList>("legend");
        QTest::newRow("English") << false
                                 << QStringList{"a seeing at night",
                                                "a seeing by day",
                                                "an onah to keep",
                                                "Or Zarua: the onah before it",
                                                "another concern: ask a rabbi",
                                                "Days to keep"};
        QTest::newRow("Hebrew") << true
                                << QStringList{"ראיה בלילה",        "ראיה ביום",
                                               "עונת פרישה",        "אור זרוע: העונה שלפניה",
                                               "חשש אחר: שאלת חכם", "עונות הפרישה בחודש"};
    }
    void everyMonthIsOnePageWithItsTitleLegendAndKeptDays() {
        QFETCH(bool, hebrew);
        QFETCH(QStringList, legend);
        if (hebrew) {
            QVERIFY(InstallLanguage(QString::fromLatin1(kHebrewValue)));
        }
        LoadHistory(*reckoning_);
        MonthPrintRequest request;
        request.FirstMonth = HDate(5785, 2, 1);  // Cheshvan, Kislev and Tevet
        request.Months = 3;
        // With the times of a place the rule's column is narrowest: its text must still be whole.
        std::string problem;
        const std::optional<place::Place> at =
            place::ParsePlace("31.7767,35.2345,Asia/Jerusalem", problem);
        QVERIFY2(at.has_value(), problem.c_str());
        request.OnahTimes = [&at](const KeptDayRow& row) { return KeptDayTimesText(row, *at); };
        const ReasonLanguage language = hebrew ? ReasonLanguage::Hebrew : ReasonLanguage::English;
        const ReckoningReasons reasons = ExplainReckoning(*reckoning_, language);
        const QString name = hebrew ? QStringLiteral("month-he") : QStringLiteral("month-en");
        const QString pdf = ArtifactFolder() + QLatin1Char('/') + name + QStringLiteral(".pdf");
        QVERIFY(Render(pdf, request, *reckoning_));
        QCOMPARE(PdfPages(pdf), 3);
        const QString text = PdfText(pdf);
        const QString squeezedText = Squeezed(text);
        const QString bareText = Bare(text);
        // On each page its legend (a reason may name a mark's words too).
        for (int page = 1; page <= 3; ++page) {
            const QString pageText = Squeezed(PdfText(pdf, page));
            for (const QString& caption : legend) {
                QVERIFY2(pageText.contains(Squeezed(caption)), qPrintable(caption));
            }
        }
        HDate month = request.FirstMonth;
        int keptRows = 0;
        int orZaruaRows = 0;
        for (int page = 0; page < 3; ++page, month.AddMonths(1, ClampDay)) {
            QVERIFY2(text.contains(MonthTitle(month)), qPrintable(MonthTitle(month)));
            QVERIFY2(text.contains(MonthCivilSpan(month)), qPrintable(MonthCivilSpan(month)));
            // Each row shows its Hebrew date with the year, which the grid's cells do not: a
            // date is found as many times as it has rows.
            const std::vector<KeptDayRow> rows =
                KeptDaysOfMonth(month, reckoning_->KeepingDaysList, reckoning_->Definitions);
            keptRows += static_cast<int>(rows.size());
            for (const KeptDayRow& row : rows) {
                const QString dateText = Q(TableDateText(row.DayNumber, language));
                const auto sameDate = std::count_if(
                    rows.begin(), rows.end(),
                    [&row](const KeptDayRow& r) { return r.DayNumber == row.DayNumber; });
                QCOMPARE(text.count(WholeText(dateText)), static_cast<qsizetype>(sameDate));
                // The rule whole; where the line reads left to right (English, with times)
                // extraction may swap the Hebrew parts around a hyphen, so each part is sought.
                const QString rule = KeptDayRuleText(row, language);
                for (const QString& part : rule.split(QLatin1Char('-'))) {
                    QVERIFY2(squeezedText.contains(Squeezed(part)), qPrintable(rule));
                }
                // Under the rule its reason, whole, in the language of the interface.
                const QString reason =
                    KeptDayReasonText(row, reckoning_->KeepingDaysList, reasons, language);
                QVERIFY2(reason.contains(hebrew ? QStringLiteral("עונה") : QStringLiteral("onah")),
                         qPrintable(reason));
                QVERIFY2(bareText.contains(Bare(reason)), qPrintable(reason));
                orZaruaRows += row.OrZarua;
            }
        }
        QVERIFY2(keptRows >= 4, "the history keeps onot in the months printed");
        QVERIFY2(!text.contains(QChar(0x2026)), "nothing on the pages is cut short");
        QVERIFY2(orZaruaRows >= 1, "the history keeps an Or Zarua onah in the months printed");
        QVERIFY(squeezedText.contains(QStringLiteral("Times")) ||
                squeezedText.contains(Squeezed(QStringLiteral("שעות"))));
        QVERIFY(!text.contains(QStringLiteral("Name:")) && !text.contains(QStringLiteral("שם:")));

        // A picture of every page, kept for the eye; each holds the grid's colours.
        const QString prefix = ArtifactFolder() + QLatin1Char('/') + name;
        Run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf, prefix});
        for (int page = 1; page <= 3; ++page) {
            const QImage image(prefix + QStringLiteral("-%1.png").arg(page));
            QVERIFY2(!image.isNull(), qPrintable(prefix));
            int yellow = 0;
            for (int y = 0; y < image.height(); y += 2) {
                for (int x = 0; x < image.width(); x += 2) {
                    const QColor pixel = image.pixelColor(x, y);
                    yellow += pixel.red() > 230 && pixel.green() > 230 && pixel.blue() < 150;
                }
            }
            QVERIFY2(yellow > 500, "the day cells are painted");
        }
        QVERIFY(!QFile::exists(prefix + QStringLiteral("-4.png")));
    }

    void theNameIsPrintedOnlyWhenAsked() {
        MonthPrintRequest request;
        request.FirstMonth = HDate(5785, 3, 1);
        request.Name = QStringLiteral("דינה");
        const QString pdf = ArtifactFolder() + QStringLiteral("/month-name.pdf");
        QVERIFY(Render(pdf, request, *reckoning_));
        QVERIFY(PdfText(pdf).contains(QStringLiteral("Name: דינה")));
    }

    void theSeamsOfTheRuleAndTheTimesFillTheirColumns() {
        const HDate kislev(5785, 3, 1);
        Keep(*reckoning_, kislev.DayNumber + 9, 1, VesetDate);
        MonthPrintRequest request;
        request.FirstMonth = kislev;
        request.RuleText = [](const KeptDayRow& row) {
            return KeptDayRuleText(row, NameLanguage::English) + QStringLiteral(" (reason)");
        };
        request.OnahTimes = [](const KeptDayRow& row) {
            return row.Onah == 1 ? QStringLiteral("06:01-16:40") : QStringLiteral("16:40-06:01");
        };
        const QString pdf = ArtifactFolder() + QStringLiteral("/month-seams.pdf");
        QVERIFY(Render(pdf, request, *reckoning_));
        const QString text = PdfText(pdf);
        QVERIFY(text.contains(QStringLiteral("(reason)")));
        QVERIFY(text.contains(QStringLiteral("06:01-16:40")));
        QVERIFY(text.contains(QStringLiteral("Times")));
        // Without times the column is not there.
        request.OnahTimes = nullptr;
        QVERIFY(Render(pdf, request, *reckoning_));
        QVERIFY(!PdfText(pdf).contains(QStringLiteral("Times")));
    }

    // The times of a row at a place, in its local time: the night from the evening before, the
    // day from sunrise to sunset, a whole-day row from the night's start to the day's end. In
    // Jerusalem on 2 December 2024 (1 Kislev 5785) the sun rises about 06:22 and sets about
    // 16:35 (and 16:35 the evening before); at Tromso, in the polar night, it does neither.
    void theTimesOfARowAtAPlace_data() {
        QTest::addColumn<bool>("polar");
        QTest::addColumn<int>("onah");
        QTest::addColumn<bool>("wholeDay");
        QTest::addColumn<QString>("times");
        QTest::newRow("the night") << false << 0 << false << "16:3\\d – 06:2\\d";
        QTest::newRow("the day") << false << 1 << false << "06:2\\d – 16:3\\d";
        QTest::newRow("a whole day") << false << 1 << true << "16:3\\d – 16:3\\d";
        QTest::newRow("the polar night") << true << 1 << false << "— – —";
    }
    void theTimesOfARowAtAPlace() {
        QFETCH(bool, polar);
        QFETCH(int, onah);
        QFETCH(bool, wholeDay);
        QFETCH(QString, times);
        std::string problem;
        const std::optional<place::Place> at = place::ParsePlace(
            polar ? "69.6492,18.9553,Europe/Oslo" : "31.7767,35.2345,Asia/Jerusalem", problem);
        QVERIFY2(at.has_value(), problem.c_str());
        KeptDayRow row{};
        row.DayNumber = HDate(5785, 3, 1).DayNumber;
        row.Onah = onah;
        row.WholeDay = wholeDay;
        QString text = KeptDayTimesText(row, *at);
        text.remove(QRegularExpression(QStringLiteral("[\\x{202A}-\\x{202E}]")));
        QVERIFY2(QRegularExpression(QStringLiteral("^") + times + QStringLiteral("$"))
                     .match(text)
                     .hasMatch(),
                 qPrintable(text));
    }

    void aLongListStaysOnTheMonthsOnePage_data() {
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("allShown");
        QTest::addColumn<bool>("withReasons");
        QTest::newRow("twenty rows: the grid gives way") << 20 << true << true;
        QTest::newRow("thirty-six rows: the reasons give way") << 36 << true << false;
        QTest::newRow("three hundred rows: the rest is counted") << 300 << false << false;
    }
    void aLongListStaysOnTheMonthsOnePage() {
        QFETCH(int, records);
        QFETCH(bool, allShown);
        QFETCH(bool, withReasons);
        reckoning_->Definitions.OrZarua = 0;
        const HDate kislev(5785, 3, 1);
        for (int i = 0; i < records; ++i) {
            Keep(*reckoning_, kislev.DayNumber + i % 29, i % 2, VesetInterval);
        }
        MonthPrintRequest request;
        request.FirstMonth = kislev;
        const QString pdf = ArtifactFolder() + QStringLiteral("/month-long-%1.pdf").arg(records);
        QVERIFY(Render(pdf, request, *reckoning_));
        QCOMPARE(PdfPages(pdf), 1);
        const QString text = PdfText(pdf);
        QCOMPARE(text.contains(QStringLiteral("more that the page cannot hold")), !allShown);
        // Each row's reason, or a line that says they are left out.
        QCOMPARE(text.count(QStringLiteral("haflagah of 0 days")),
                 withReasons ? static_cast<qsizetype>(records) : 0);
        QCOMPARE(text.contains(QStringLiteral("The reasons do not fit")), !withReasons);
        if (allShown) {
            // "1 Kislev 5785" and so on, one for each row (the English set's names).
            const QRegularExpression rowDate(QStringLiteral("\\b\\d+ Kislev 5785"));
            QCOMPARE(text.count(rowDate), records);
        }
    }

    void aFileThatCannotBeWrittenIsReported() {
        MonthPrintRequest request;
        request.FirstMonth = HDate(5785, 3, 1);
        QVERIFY(!Render(QStringLiteral("/nonexistent-folder/month.pdf"), request, *reckoning_));
    }

  private:
    std::unique_ptr<Reckoning> reckoning_;
};

QTEST_MAIN(PrintMonthTest)
#include "tst_print_month.moc"
