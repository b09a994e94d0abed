// The printed month: its rows of days to keep, and its pages rendered into PDF files that
// poppler's pdftotext and pdfinfo read back; pdftoppm keeps a picture of every page in the
// build folder (tests/ui/artifacts).
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <memory>

#include "calendar/date_text.h"
#include "calendar/message_table.h"
#include "calendar/sun_times.h"
#include "engine/count.h"
#include "engine/count_days.h"
#include "engine/netuni_day.h"
#include "engine/reasons.h"
#include "engine/reckoning.h"
#include "engine/recompute.h"
#include "paint/civil_text.h"
#include "paint/language.h"
#include "paint/month_page.h"
#include "place/place.h"
#include "ui/common/message_box.h"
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
    text.remove(QRegularExpression(
        QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]")));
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

// A word of a page as poppler places it, in points from the page's top left corner.
struct PdfWord {
    QString text;
    QRectF box;
};

// The words of a page of a PDF file, each with its box, without the marks of direction.
QList<PdfWord> PdfWords(const QString& pdf, int page) {
    const QString html =
        Run(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
             QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    for (const QRegularExpressionMatch& match : word.globalMatch(html)) {
        QString text = match.captured(5);
        text.remove(QRegularExpression(
            QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]")));
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.push_back({text, QRectF(topLeft, bottomRight)});
    }
    return words;
}

// A page of a PDF file as a picture at 50 dots an inch, kept in the artifacts as name-N.png.
QImage PageImage(const QString& pdf, int page, const QString& name) {
    const QString prefix = ArtifactFolder() + QLatin1Char('/') + name + QStringLiteral("-p");
    Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), QStringLiteral("-f"),
         QString::number(page), QStringLiteral("-l"), QString::number(page),
         QStringLiteral("-singlefile"), pdf, prefix + QString::number(page)});
    return QImage(prefix + QString::number(page) + QStringLiteral(".png"));
}

// How wide the grid is drawn on a page's picture: from the leftmost to the rightmost pixel of
// the yellow of its day cells (nothing else on the page is yellow); 0 without a grid.
int GridWidth(const QImage& image) {
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() > 230 && pixel.green() > 230 && pixel.blue() < 150) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right < 0 ? 0 : right - left + 1;
}

// The rows of a page's picture that the yellow of the grid's day cells crosses, top to bottom:
// one band of rows for each week.
QList<int> GridWeekBands(const QImage& image) {
    QList<int> bands;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        int yellow = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            yellow += pixel.red() > 230 && pixel.green() > 230 && pixel.blue() < 150;
        }
        const bool band = yellow > image.width() / 20;
        if (band && !inBand) {
            bands << y;
        }
        inBand = band;
    }
    return bands;
}

// The pixels of a page's picture in the blue of the count's marks.
int CountInkPixels(const QImage& image) {
    int blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            blue += pixel.blue() > 130 && pixel.red() < 90 && pixel.green() < 130;
        }
    }
    return blue;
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

    void everyMonthStartsAPageWithItsTitleLegendAndKeptDays_data() {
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
    void everyMonthStartsAPageWithItsTitleLegendAndKeptDays() {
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
        // Each month from a page of its own, its list running on over the pages after it; the
        // first page of a month has the civil months under its title, the pages it runs on to
        // have the title alone.
        const int pages = PdfPages(pdf);
        QList<int> firstPages;
        HDate month = request.FirstMonth;
        HDate runningOn = month;  // the month whose pages these are
        for (int page = 1; page <= pages; ++page) {
            const QString pageText = PdfText(pdf, page);
            if (pageText.contains(MonthCivilSpan(month)) && pageText.contains(MonthTitle(month))) {
                firstPages << page;
                runningOn = month;
                month.AddMonths(1, ClampDay);
            } else {
                QVERIFY2(!firstPages.isEmpty() && pageText.contains(MonthTitle(runningOn)),
                         qPrintable(pageText));
            }
        }
        QCOMPARE(firstPages.size(), 3);
        QCOMPARE(firstPages.front(), 1);
        const QString text = PdfText(pdf);
        const QString squeezedText = Squeezed(text);
        const QString bareText = Bare(text);
        // On a month's first page its legend (a reason may name a mark's words too).
        for (const int page : firstPages) {
            const QString pageText = Squeezed(PdfText(pdf, page));
            for (const QString& caption : legend) {
                QVERIFY2(pageText.contains(Squeezed(caption)), qPrintable(caption));
            }
        }
        month = request.FirstMonth;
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

        // A picture of every page, kept for the eye; a month's first page holds the grid's
        // colours.
        const QString prefix = ArtifactFolder() + QLatin1Char('/') + name;
        Run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf, prefix});
        for (const int page : firstPages) {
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
        QVERIFY(!QFile::exists(prefix + QStringLiteral("-%1.png").arg(pages + 1)));
    }

    // Shevat 5787 begins on Shabbat and has 30 days: its page has a sixth week, which holds 30
    // Shevat (kept here) inside the grid, above the list; the months beside it keep five.
    void aMonthOfSixWeeksPrintsItsLastDayInItsGrid_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("weeks");
        QTest::newRow("Tevet 5787") << 4 << 5;
        QTest::newRow("Shevat 5787") << 5 << 6;
        QTest::newRow("Adar I 5787") << 6 << 5;
    }
    void aMonthOfSixWeeksPrintsItsLastDayInItsGrid() {
        QFETCH(int, month);
        QFETCH(int, weeks);
        const int64_t thirtieth = DayNumberOf(5787, 5, 30);
        Keep(*reckoning_, thirtieth, 1, VesetDate);
        MonthPrintRequest request;
        request.FirstMonth = HDate(5787, month, 1);
        const QString name = QStringLiteral("month-weeks-%1").arg(month);
        const QString pdf = ArtifactFolder() + QLatin1Char('/') + name + QStringLiteral(".pdf");
        QVERIFY(Render(pdf, request, *reckoning_));
        QCOMPARE(PdfPages(pdf), 1);
        const QList<int> bands = GridWeekBands(PageImage(pdf, 1, name));
        QCOMPARE(bands.size(), weeks);
        // Every week's band as tall as the others: the sixth is a whole week.
        QList<int> heights;
        for (int i = 1; i < bands.size(); ++i) {
            heights << bands[i] - bands[i - 1];
        }
        QVERIFY2(*std::max_element(heights.begin(), heights.end()) -
                         *std::min_element(heights.begin(), heights.end()) <=
                     1,
                 qPrintable(QString::number(heights.size())));

        // 30 Shevat's civil date stands in the grid: Shevat's last week and Adar I's first
        // hold it, above the list's heading; the list of Shevat names it once more.
        const QStringList civil = CivilDateText(thirtieth).split(QLatin1Char(' '));
        const QList<PdfWord> words = PdfWords(pdf, 1);
        qreal heading = -1;
        QList<qreal> dates;
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (heading < 0 && words[i].text == QStringLiteral("Days")) {
                heading = words[i].box.top();
            }
            bool same = i + civil.size() <= words.size();
            for (qsizetype k = 0; same && k < civil.size(); ++k) {
                same = words[i + k].text == civil[k];
            }
            if (same) {
                dates << words[i].box.top();
            }
        }
        const bool inGrid = month != 4;
        const std::vector<KeptDayRow> rows = KeptDaysOfMonth(
            request.FirstMonth, reckoning_->KeepingDaysList, reckoning_->Definitions);
        const auto inList = std::count_if(rows.begin(), rows.end(), [&](const KeptDayRow& row) {
            return row.DayNumber == thirtieth;
        });
        QCOMPARE(inList > 0, month == 5);
        QCOMPARE(dates.size(), (inGrid ? 1 : 0) + inList);
        if (inGrid) {
            QVERIFY(heading > 0);
            QVERIFY(dates.front() < heading);
        }
    }

    // ---- The count ----

    // After a list of days to keep that runs on over pages, the count's list starts under its
    // last row, never over it, and holds every day of the count once.
    void theCountsListFollowsTheDaysToKeepOverThePages_data() {
        QTest::addColumn<int>("records");
        QTest::newRow("no day to keep") << 0;
        QTest::newRow("a page of days to keep") << 30;
        QTest::newRow("two pages of days to keep") << 80;
    }
    void theCountsListFollowsTheDaysToKeepOverThePages() {
        QFETCH(int, records);
        reckoning_->Definitions.OrZarua = 0;
        const HDate kislev(5785, 3, 1);
        for (int i = 0; i < records; ++i) {
            Keep(*reckoning_, kislev.DayNumber + 3 + i % 26, i % 2, VesetInterval);
        }
        const int64_t seeing = DayNumberOf(5785, 3, 7);
        ListDays seeings(4);
        auto* record = new NetuniDay;
        MakeSeeing(*record, ClampToInt32(seeing), 1, 5);
        AddSorted(seeings, record);
        const std::vector<CountEvent> events = {
            {static_cast<int32_t>(seeing + 4), CountEventKind::Hefsek}};
        MonthPrintRequest request;
        request.FirstMonth = kislev;
        request.Counts = ReckonCounts(seeings, events, MinimumDays::Five);
        const QString name = QStringLiteral("month-count-after-%1").arg(records);
        const QString pdf = ArtifactFolder() + QLatin1Char('/') + name + QStringLiteral(".pdf");
        QVERIFY(Render(pdf, request, *reckoning_));
        const int pages = PdfPages(pdf);
        QVERIFY(pages >= (records > 40 ? 2 : 1));
        int headings = 0;
        for (int page = 1; page <= pages; ++page) {
            const QList<PdfWord> words = PdfWords(pdf, page);
            qreal heading = -1;
            qreal lastKept = -1;
            for (qsizetype i = 0; i + 3 < words.size(); ++i) {
                if (words[i].text == QStringLiteral("The") &&
                    words[i + 1].text == QStringLiteral("count") &&
                    words[i + 2].text == QStringLiteral("to") &&
                    words[i + 3].text.startsWith(QStringLiteral("immersion"))) {
                    heading = words[i].box.top();
                    ++headings;
                }
                if (words[i].text == QStringLiteral("haflagah")) {
                    lastKept = std::max(lastKept, words[i].box.bottom());
                }
            }
            if (heading >= 0) {
                QVERIFY2(heading > lastKept, qPrintable(QStringLiteral("page %1").arg(page)));
            }
        }
        QVERIFY(headings >= 1);
        const QString text = PdfText(pdf);
        QCOMPARE(text.count(QStringLiteral("The count to immersion")), qsizetype(headings));
        for (int n = 1; n <= 7; ++n) {
            QCOMPARE(text.count(QStringLiteral("Clean day %1 of 7").arg(n)), qsizetype{1});
        }
        QCOMPARE(text.count(WholeText(QStringLiteral("The hefsek"))), qsizetype{1});
        QCOMPARE(text.count(QStringLiteral("The night of immersion")), qsizetype{1});
        QCOMPARE(text.count(QStringLiteral("haflagah of 0 days")), qsizetype(records));
        QVERIFY2(!text.contains(QChar(0x2026)), "nothing is cut short");
    }

    // A seeing by day on Sunday 7 Kislev 5785, the hefsek on Thursday 11 Kislev, a clean
    // bedikah on clean day 7 only, the immersion on the night of 20 Kislev: the grid marks the
    // hefsek, the clean days 1 to 7 and the night of immersion in blue, the legend says what
    // each mark is, and the list under the grid names each day, its times at the place, and
    // the question of the missing bedikah of day 1 in words. Pictures in the artifacts.
    void theCountsDaysStandInTheGridTheLegendAndTheList_data() {
        QTest::addColumn<bool>("hebrew");
        QTest::addColumn<QStringList>("legend");
        QTest::addColumn<QString>("heading");
        QTest::newRow("English") << false
                                 << QStringList{"the hefsek, before sunset",
                                                "the earliest day of the hefsek",
                                                "clean days 1 to 7",
                                                "the night of immersion, after nightfall"}
                                 << "The count to immersion";
        QTest::newRow("Hebrew") << true
                                << QStringList{"הפסק הטהרה, לפני השקיעה", "היום המוקדם להפסק הטהרה",
                                               "שבעה נקיים, 1 עד 7", "ליל הטבילה, אחרי צאת הכוכבים"}
                                << "הספירה עד הטבילה";
    }
    void theCountsDaysStandInTheGridTheLegendAndTheList() {
        QFETCH(bool, hebrew);
        QFETCH(QStringList, legend);
        QFETCH(QString, heading);
        if (hebrew) {
            QVERIFY(InstallLanguage(QString::fromLatin1(kHebrewValue)));
        }
        const NameLanguage language = hebrew ? NameLanguage::Hebrew : NameLanguage::English;
        const int64_t seeing = DayNumberOf(5785, 3, 7);
        AddSeeing(*reckoning_, seeing, 1);
        Recompute(*reckoning_);
        const std::vector<CountEvent> events = {
            {static_cast<int32_t>(seeing + 4), CountEventKind::Hefsek},
            {static_cast<int32_t>(seeing + 11), CountEventKind::Bedikah},
            {static_cast<int32_t>(seeing + 12), CountEventKind::Immersion}};
        std::string problem;
        const std::optional<place::Place> at =
            place::ParsePlace("31.7767,35.2345,Asia/Jerusalem", problem);
        QVERIFY2(at.has_value(), problem.c_str());
        MonthPrintRequest request;
        request.FirstMonth = HDate(5785, 3, 1);
        request.Counts = ReckonCounts(reckoning_->SeeingList, events, MinimumDays::Five);
        QCOMPARE(request.Counts.size(), size_t{1});
        QCOMPARE(request.Counts[0].Questions,
                 std::vector<CountQuestion>{CountQuestion::BedikahMissing1});
        request.CountTimes = [&at](const CountDay& day) { return CountDayTimesText(day, *at); };
        const QString name =
            hebrew ? QStringLiteral("month-count-he") : QStringLiteral("month-count-en");
        const QString pdf = ArtifactFolder() + QLatin1Char('/') + name + QStringLiteral(".pdf");
        QVERIFY(Render(pdf, request, *reckoning_));
        QCOMPARE(PdfPages(pdf), 1);
        const QString text = PdfText(pdf);
        const QString squeezed = Squeezed(text);
        // Extraction may move a number of a right-to-left line, the mark's own among them:
        // the captions are sought without their digits.
        const QRegularExpression digits(QStringLiteral("\\d"));
        for (const QString& caption : legend) {
            QVERIFY2(QString(squeezed).remove(digits).contains(Squeezed(caption).remove(digits)),
                     qPrintable(caption));
        }
        QVERIFY2(squeezed.contains(Squeezed(heading)), qPrintable(text));
        // Each day of the count once in the list, under its Hebrew date with the year.
        const std::vector<CountDay> days =
            CountDays(request.Counts, request.FirstMonth.DayNumber,
                      request.FirstMonth.DayNumber + request.FirstMonth.MonthLength(3));
        QCOMPARE(days.size(), size_t{9});
        // Seven rows of a clean day, each numbered (in Hebrew the numbers may move in
        // extraction: the rows are counted without them).
        const QString cleanWords =
            Squeezed(CountDayText({seeing + 5, CountDayKind::CleanDay, 1, 0})).remove(digits);
        QCOMPARE(QString(squeezed).remove(digits).count(cleanWords), qsizetype{7});
        for (int n = 1; n <= 7 && !hebrew; ++n) {
            const QString clean = CountDayText({seeing + 4 + n, CountDayKind::CleanDay, n, 0});
            QCOMPARE(text.count(clean), qsizetype{1});
        }
        for (const CountDay& day : days) {
            QVERIFY2(squeezed.contains(Squeezed(CountDayText(day))), qPrintable(CountDayText(day)));
            QVERIFY2(text.contains(WholeText(Q(TableDateText(day.DayNumber, language)))),
                     qPrintable(Q(TableDateText(day.DayNumber, language))));
        }
        // The hefsek before that day's sunset, the immersion after the nightfall of the
        // evening before the day of the night, each in Jerusalem's time.
        const SunPlace sun = place::SunPlaceOf(*at);
        const QString sunset = place::LocalTime(SunTimesOn(seeing + 4, sun).Sunset, *at)
                                   .toString(QStringLiteral("HH:mm"));
        const QString nightfall = place::LocalTime(NightfallOn(seeing + 11, sun).At, *at)
                                      .toString(QStringLiteral("HH:mm"));
        QVERIFY(sunset < nightfall);
        QCOMPARE(CountDayTimesText(days.front(), *at),
                 hebrew ? QStringLiteral("לפני ") + sunset : QStringLiteral("before ") + sunset);
        QCOMPARE(CountDayTimesText(days.back(), *at), hebrew
                                                          ? QStringLiteral("אחרי ") + nightfall
                                                          : QStringLiteral("after ") + nightfall);
        QVERIFY2(text.contains(sunset) && text.contains(nightfall), qPrintable(text));
        if (!hebrew) {
            // The night of immersion (of 19 Kislev) is read by its evening: Thursday 19 December,
            // after nightfall, not by the Friday of its daylight.
            const QList<PdfWord> words = PdfWords(pdf, 1);
            qreal middle = -1;
            for (qsizetype i = 2; i < words.size(); ++i) {
                if (words[i].text.startsWith(QStringLiteral("immersion")) &&
                    words[i - 1].text == QStringLiteral("of") &&
                    words[i - 2].text == QStringLiteral("night")) {
                    middle = words[i].box.center().y();  // the list's row, not the legend's
                }
            }
            QVERIFY(middle >= 0);
            QStringList row;
            for (const PdfWord& word : words) {
                if (word.box.top() <= middle && word.box.bottom() >= middle) {
                    row << word.text;
                }
            }
            const QString line = row.join(QLatin1Char(' '));
            QVERIFY2(line.contains(QStringLiteral("19 Dec 2024")) &&
                         line.contains(QStringLiteral("Thursday")) &&
                         line.contains(QStringLiteral("the evening")) && line.contains(nightfall) &&
                         !line.contains(QStringLiteral("Friday")),
                     qPrintable(line));
        }
        // The question in words, whole, with "ask your rabbi".
        const QString question = Q(CountQuestionText(CountQuestion::BedikahMissing1, language));
        QVERIFY(question.contains(hebrew ? QStringLiteral("שאלי את רבך")
                                         : QStringLiteral("ask your rabbi")));
        QVERIFY2(Bare(text).contains(Bare(question)), qPrintable(text));
        QVERIFY2(!text.contains(QChar(0x2026)), "nothing on the page is cut short");

        // The marks stand in the grid in their own blue; without counts there is none.
        const int marked = CountInkPixels(PageImage(pdf, 1, name));
        request.Counts.clear();
        const QString plain =
            ArtifactFolder() + QLatin1Char('/') + name + QStringLiteral("-none.pdf");
        QVERIFY(Render(plain, request, *reckoning_));
        QCOMPARE(CountInkPixels(PageImage(plain, 1, name + QStringLiteral("-none"))), 0);
        QVERIFY2(marked > 400, qPrintable(QString::number(marked)));
        QVERIFY(!Squeezed(PdfText(plain)).contains(Squeezed(heading)));
    }

    // Counts that mark no day of the month print it as without counts: no legend of their marks,
    // no list; a count that marks none of its days but asks a question (after a birth) opens a
    // row with its question on the day it opens.
    void aMonthWithoutTheCountsDaysPrintsAsWithoutCounts() {
        const int64_t seeing = DayNumberOf(5785, 3, 7);
        AddSeeing(*reckoning_, seeing, 1);
        Recompute(*reckoning_);
        MonthPrintRequest request;
        request.FirstMonth = HDate(5785, 5, 1);  // Shevat: the count of Kislev is long over
        const QString pdf = ArtifactFolder() + QStringLiteral("/month-count-elsewhere.pdf");
        QVERIFY(Render(pdf, request, *reckoning_));
        const QString without = PdfText(pdf);
        request.Counts = ReckonCounts(reckoning_->SeeingList, {}, MinimumDays::Five);
        QVERIFY(Render(pdf, request, *reckoning_));
        QCOMPARE(PdfText(pdf), without);

        auto* birth = new NetuniDay;
        MakeSeeing(*birth, ClampToInt32(DayNumberOf(5785, 5, 10)), 1, 5);
        birth->SeeingKind = KindBirth;
        AddSorted(reckoning_->SeeingList, birth);
        request.Counts = ReckonCounts(reckoning_->SeeingList, {}, MinimumDays::Five);
        QVERIFY(Render(pdf, request, *reckoning_));
        const QString text = PdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("A count opens")), qPrintable(text));
        QVERIFY2(Bare(text).contains(
                     Bare(Q(CountQuestionText(CountQuestion::AfterBirth, NameLanguage::English)))),
                 qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("the hefsek, before sunset")));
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
        text.remove(QRegularExpression(QStringLiteral("[\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]")));
        QVERIFY2(QRegularExpression(QStringLiteral("^") + times + QStringLiteral("$"))
                     .match(text)
                     .hasMatch(),
                 qPrintable(text));
    }

    // On the page a row's times read from the start of its onah to its end as the language set
    // reads: in the Hebrew set the start stands right of the end, in the English set left of it.
    // Poppler gives each time as a word with its place on the page.
    void aRowsTimesReadFromTheStartInTheReadingDirection_data() {
        QTest::addColumn<bool>("hebrew");
        QTest::addColumn<int>("onah");
        QTest::newRow("English, a night") << false << 0;
        QTest::newRow("English, a day") << false << 1;
        QTest::newRow("Hebrew, a night") << true << 0;
        QTest::newRow("Hebrew, a day") << true << 1;
    }
    void aRowsTimesReadFromTheStartInTheReadingDirection() {
        QFETCH(bool, hebrew);
        QFETCH(int, onah);
        if (hebrew) {
            QVERIFY(InstallLanguage(QString::fromLatin1(kHebrewValue)));
        }
        std::string problem;
        const std::optional<place::Place> at =
            place::ParsePlace("31.7767,35.2345,Asia/Jerusalem", problem);
        QVERIFY2(at.has_value(), problem.c_str());
        const HDate kislev(5785, 3, 1);
        const int64_t day = kislev.DayNumber + 9;
        Keep(*reckoning_, day, onah, VesetDate);
        reckoning_->Definitions.OrZarua = 0;
        MonthPrintRequest request;
        request.FirstMonth = kislev;
        request.OnahTimes = [&at](const KeptDayRow& row) { return KeptDayTimesText(row, *at); };
        const QString pdf =
            ArtifactFolder() +
            QStringLiteral("/month-times-%1-%2.pdf").arg(hebrew ? "he" : "en").arg(onah);
        QVERIFY(Render(pdf, request, *reckoning_));

        const OnahSpan span = OnahTimes(day, onah, place::SunPlaceOf(*at));
        QVERIFY(span.Known());
        const QString start = place::LocalTime(span.Start, *at).toString(QStringLiteral("HH:mm"));
        const QString end = place::LocalTime(span.End, *at).toString(QStringLiteral("HH:mm"));
        QVERIFY(start != end);
        std::optional<QRectF> startBox, endBox;
        for (const PdfWord& word : PdfWords(pdf, 1)) {
            QVERIFY2(word.text != start || !startBox, "the start is on the page once");
            QVERIFY2(word.text != end || !endBox, "the end is on the page once");
            if (word.text == start) {
                startBox = word.box;
            } else if (word.text == end) {
                endBox = word.box;
            }
        }
        QVERIFY2(startBox && endBox, qPrintable(start + QLatin1Char(' ') + end));
        QVERIFY2(std::abs(startBox->center().y() - endBox->center().y()) < 2, "on one line");
        if (hebrew) {
            QVERIFY2(startBox->left() > endBox->right(), "the start stands right of the end");
        } else {
            QVERIFY2(startBox->right() < endBox->left(), "the start stands left of the end");
        }
        // Between them the dash, and nothing else: no mark that orders them is drawn.
        QStringList between;
        const qreal left = std::min(startBox->right(), endBox->right());
        const qreal right = std::max(startBox->left(), endBox->left());
        for (const PdfWord& word : PdfWords(pdf, 1)) {
            if (std::abs(word.box.center().y() - startBox->center().y()) < 2 &&
                word.box.center().x() > left && word.box.center().x() < right) {
                between << word.text;
            }
        }
        QCOMPARE(between, QStringList{QStringLiteral("–")});
    }

    // A list longer than the page runs on over the next pages, whole rows with their reasons,
    // and the grid keeps the width it has on a short month's page; the month after starts a
    // page of its own.
    void aLongListRunsOnOverTheNextPages_data() {
        QTest::addColumn<int>("records");
        QTest::newRow("twenty rows") << 20;
        QTest::newRow("sixty rows") << 60;
        QTest::newRow("three hundred rows") << 300;
    }
    void aLongListRunsOnOverTheNextPages() {
        QFETCH(int, records);
        reckoning_->Definitions.OrZarua = 0;
        const HDate kislev(5785, 3, 1);
        HDate tevet = kislev;
        tevet.AddMonths(1, ClampDay);
        MonthPrintRequest request;
        request.FirstMonth = kislev;
        request.Name = QStringLiteral("דינה");
        // A short month first: one row, one page.
        Keep(*reckoning_, kislev.DayNumber + 3, 1, VesetInterval);
        const QString shortPdf = ArtifactFolder() + QStringLiteral("/month-short.pdf");
        QVERIFY(Render(shortPdf, request, *reckoning_));
        QCOMPARE(PdfPages(shortPdf), 1);
        const int shortGrid = GridWidth(PageImage(shortPdf, 1, QStringLiteral("month-short")));

        for (int i = 1; i < records; ++i) {
            Keep(*reckoning_, kislev.DayNumber + 3 + i % 26, i % 2, VesetInterval);
        }
        request.Months = 2;
        const QString name = QStringLiteral("month-long-%1").arg(records);
        const QString pdf = ArtifactFolder() + QLatin1Char('/') + name + QStringLiteral(".pdf");
        QVERIFY(Render(pdf, request, *reckoning_));
        const int pages = PdfPages(pdf);
        QVERIFY2(pages >= 3, "Kislev over two pages or more, then Tevet");

        const QString first = PdfText(pdf, 1);
        QVERIFY(first.contains(QStringLiteral("Days to keep")));
        QVERIFY(first.contains(QStringLiteral("Continued on the next page.")));
        const QImage firstImage = PageImage(pdf, 1, name);
        const int grid = GridWidth(firstImage);
        QVERIFY2(std::abs(grid - shortGrid) <= 1,
                 qPrintable(QStringLiteral("%1 against %2").arg(grid).arg(shortGrid)));
        QVERIFY2(grid > firstImage.width() * 8 / 10, "the grid spans the page");
        // Every page after the first of Kislev carries on its list under its name and title.
        for (int page = 2; page < pages; ++page) {
            const QString text = PdfText(pdf, page);
            QVERIFY2(text.contains(QStringLiteral("Days to keep (continued)")), qPrintable(text));
            QVERIFY(text.contains(MonthTitle(kislev)));
            QVERIFY(text.contains(QStringLiteral("Name: דינה")));
            QVERIFY(text.contains(QStringLiteral("haflagah of 0 days")));
            QCOMPARE(text.contains(QStringLiteral("Continued on the next page.")),
                     page < pages - 1);
            QVERIFY(!text.contains(MonthTitle(tevet)));
        }
        const QString last = PdfText(pdf, pages);
        QVERIFY(last.contains(MonthTitle(tevet)));
        QVERIFY(last.contains(QStringLiteral("No day to keep falls in this month.")));
        QVERIFY(!last.contains(QStringLiteral("haflagah of 0 days")));

        // Every row is there once with its reason whole, on whichever page: "4 Kislev 5785" and
        // so on, the English set's names; the titles have no day.
        const QString text = PdfText(pdf);
        QCOMPARE(text.count(QStringLiteral("haflagah of 0 days")), static_cast<qsizetype>(records));
        const QRegularExpression rowDate(QStringLiteral("\\b\\d+ Kislev 5785"));
        QCOMPARE(text.count(rowDate), records);
        QVERIFY2(!text.contains(QChar(0x2026)), "nothing is cut short");
    }

    // The file the window and the report write: its information has no title and no creator,
    // and names neither the program nor what its pages are.
    void thePdfFileSaysNothingOfWhatItIs() {
        Keep(*reckoning_, DayNumberOf(5785, 3, 10), 1, VesetDate);
        MonthPrintRequest request;
        request.FirstMonth = HDate(5785, 3, 1);
        const std::optional<QByteArray> bytes =
            MonthPagesPdf(request, *reckoning_,
                          QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter),
                          300);
        QVERIFY(bytes.has_value());
        const QString pdf = ArtifactFolder() + QStringLiteral("/month-information.pdf");
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(*bytes), bytes->size());
        file.close();
        const QString information = Run(QStringLiteral("pdfinfo"), {pdf}) +
                                    Run(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf});
        QVERIFY2(information.contains(QStringLiteral("Pages:")), qPrintable(information));
        for (const QString& field : {QStringLiteral("Title"), QStringLiteral("Creator"),
                                     QStringLiteral("Subject"), QStringLiteral("Author")}) {
            const QRegularExpression line(QStringLiteral("^%1: *(.*)$").arg(field),
                                          QRegularExpression::MultilineOption);
            const QRegularExpressionMatch match = line.match(information);
            QVERIFY2(!match.hasMatch() || match.captured(1).trimmed().isEmpty(),
                     qPrintable(information));
        }
        for (const QString& telling : {QStringLiteral("zirvan"), MonthTitle(request.FirstMonth),
                                       QStringLiteral("onah"), QStringLiteral("keep")}) {
            QVERIFY2(!information.contains(telling, Qt::CaseInsensitive), qPrintable(information));
        }
        QVERIFY(!bytes->toLower().contains("zirvan"));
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
