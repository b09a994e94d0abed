#include "paint/month_page.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <map>

#include "calendar/date_text.h"
#include "calendar/sun_times.h"
#include "paint/civil_text.h"
#include "paint/core_text.h"
#include "paint/icons.h"
#include "paint/language.h"
#include "paint/month_paint.h"
#include "paint/time_range.h"
#include "views/month_grid.h"

namespace zirvan::ui {

namespace {

// The captions of the page, in the translation context "PrintMonth".
class PrintMonth {
    Q_DECLARE_TR_FUNCTIONS(PrintMonth)
};

// Sizes on the page, in points.
constexpr qreal kTitleSize = 18;
constexpr qreal kSubtitleSize = 12;
constexpr qreal kTextSize = 10;
constexpr qreal kLegendSize = 9;
constexpr qreal kReasonSize = 8;
constexpr qreal kRowHeight = 14;
constexpr qreal kGap = 8;
// The list's heading, above its column titles.
constexpr qreal kListHeading = 20;

const QColor kRuleLine(120, 120, 120);
const QColor kShade(238, 238, 238);
const QColor kReasonInk(60, 60, 60);

QFont PageFont(qreal size, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // The painter is scaled to points, so a size in pixels is a size in points here.
    font.setPixelSize(std::max(1, qRound(size)));
    font.setBold(bold);
    return font;
}

// Text in box, one line, cut with an ellipsis when too long; its direction follows its first
// letter (Hebrew reads right to left), or left to right with ltr.
void DrawLine(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment align,
              bool ltr = false) {
    QTextOption option(align | Qt::AlignVCenter | Qt::AlignAbsolute);
    option.setTextDirection(ltr ? Qt::LeftToRight : Qt::LayoutDirectionAuto);
    option.setWrapMode(QTextOption::NoWrap);
    const QString shown =
        QFontMetricsF(painter.font()).elidedText(text, Qt::ElideRight, std::max(0.0, box.width()));
    painter.drawText(box, shown, option);
}

// A civil date embedded left to right, as the list view shows it.
QString LeftToRight(const QString& text) {
    return QChar(0x202A) + text + QChar(0x202C);
}

}  // namespace

QString KeptDayOnahText(const KeptDayRow& row) {
    if (row.WholeDay) {
        return PrintMonth::tr("night and day");
    }
    // The English names are the source texts of the page's translations.
    const BilingualName* name = NameAt(kOnahNames, row.Onah);
    return name != nullptr ? PrintMonth::tr(name->English)
                           : QString::number(row.Onah);  // a damaged record, shown as it is
}

namespace {

int64_t MonthLengthOf(const HDate& month) {
    return month.MonthLength(month.Month);
}

// The legend: each mark with its meaning, right to left, wrapping within width; with counts,
// the marks of the count's days after those of the onot. Returns the height used.
qreal PaintLegend(QPainter& painter, qreal top, qreal width, bool counts) {
    enum class Kind { Seeing, Keeping, Count };
    struct Item {
        Kind kind;
        int image;
        QString caption;
    };
    std::vector<Item> items = {
        {Kind::Seeing, 0, PrintMonth::tr("a seeing at night")},
        {Kind::Seeing, 1, PrintMonth::tr("a seeing by day")},
        {Kind::Keeping, KeptMark, PrintMonth::tr("an onah to keep")},
        {Kind::Keeping, OrZaruaMark, PrintMonth::tr("Or Zarua: the onah before it")},
        {Kind::Keeping, kConcernMark, PrintMonth::tr("another concern: ask a rabbi")},
    };
    if (counts) {
        items.push_back({Kind::Count, static_cast<int>(CountDayKind::Hefsek),
                         PrintMonth::tr("the hefsek, before sunset")});
        items.push_back({Kind::Count, static_cast<int>(CountDayKind::EarliestHefsek),
                         PrintMonth::tr("the earliest day of the hefsek")});
        items.push_back({Kind::Count, static_cast<int>(CountDayKind::CleanDay),
                         PrintMonth::tr("clean days 1 to 7")});
        items.push_back({Kind::Count, static_cast<int>(CountDayKind::ImmersionNight),
                         PrintMonth::tr("the night of immersion, after nightfall")});
    }
    painter.setFont(PageFont(kLegendSize));
    const QFontMetricsF metrics(painter.font());
    const qreal lineHeight = 16;
    qreal right = width;
    qreal y = top;
    for (const Item& item : items) {
        const QSizeF mark = item.kind == Kind::Seeing    ? kSeeingMarkSize * 0.7
                            : item.kind == Kind::Keeping ? kKeepingMarkSize * 0.8
                                                         : kCountMarkSize * 0.85;
        const qreal itemWidth = mark.width() + 4 + metrics.horizontalAdvance(item.caption) + 14;
        if (right - itemWidth < 0 && right < width) {
            right = width;
            y += lineHeight;
        }
        const QRectF box(right - mark.width(), y + (lineHeight - mark.height()) / 2, mark.width(),
                         mark.height());
        if (item.kind == Kind::Seeing) {
            PaintSeeingMark(painter, item.image, box);
        } else if (item.kind == Kind::Keeping) {
            PaintKeepingMark(painter, item.image, box);
        } else {
            PaintCountMark(painter, static_cast<CountDayKind>(item.image), 1, box);
            painter.setFont(PageFont(kLegendSize));
        }
        painter.setPen(Qt::black);
        DrawLine(painter, QRectF(0, y, right - mark.width() - 4, lineHeight), item.caption,
                 Qt::AlignRight);
        right -= itemWidth;
    }
    y += lineHeight;
    DrawLine(painter, QRectF(0, y, width, lineHeight),
             PrintMonth::tr("In each day the night is the right half and the day the left half."),
             Qt::AlignRight);
    return y + lineHeight - top;
}

// A text wrapped at its words within width into at most maxLines lines; when it runs on, the
// last line ends in an ellipsis.
QStringList WrappedLines(const QString& text, const QFont& font, qreal width, int maxLines) {
    QStringList lines;
    if (text.isEmpty() || maxLines <= 0) {
        return lines;
    }
    width = std::max(1.0, width);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == maxLines - 1) {
            lines << QFontMetricsF(font).elidedText(text.mid(line.textStart()).trimmed(),
                                                    Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    // Each line drawn alone reads in the direction of the whole text, whatever it starts with.
    const QChar mark = text.isRightToLeft() ? QChar(0x200F) : QChar(0x200E);
    for (QString& line : lines) {
        line.prepend(mark);
    }
    return lines;
}

struct Column {
    QString title;
    qreal width;
    bool ltr;
};

// The index of the rule among the columns, right to left.
constexpr size_t kRuleColumn = 4;
// The most lines of a rule; a reason has no limit.
constexpr int kRuleLines = 3;
constexpr int kAllLines = 1000;
// The reason's lines start this far in from the right edge, under the row's dates.
constexpr qreal kReasonIndent = 12;
constexpr qreal kCellPadding = 3;

// One row of the list as it is laid out: the texts of its columns (the rule wrapped) and the
// lines of its reason.
struct ListRow {
    std::vector<QString> cells;
    QStringList rule;
    QStringList reason;
    qreal height = 0;
};

// The list laid out: its columns, fonts and rows.
struct ListLayout {
    std::vector<Column> columns;
    std::vector<ListRow> rows;
    QFont text, bold, reason;
    qreal textLine = 0, reasonLine = 0, titleRow = 0;
};

qreal LineHeight(const QFont& font) {
    return QFontMetricsF(font).lineSpacing();
}

// The columns, each as wide as its widest text; the rule takes what is left, under ruleTitle
// ("Rule" when empty).
std::vector<Column> ListColumns(const std::vector<std::vector<QString>>& cells, bool hasTimes,
                                qreal width, const QString& ruleTitle = QString()) {
    std::vector<Column> columns = {
        {PrintMonth::tr("Hebrew date"), 0, false},
        {PrintMonth::tr("Weekday"), 0, false},
        {PrintMonth::tr("Civil date"), 0, true},
        {PrintMonth::tr("Onah"), 0, false},
        {ruleTitle.isEmpty() ? PrintMonth::tr("Rule") : ruleTitle, 0, false},
    };
    if (hasTimes) {
        // The times stand where the set's reading starts a line.
        columns.push_back({PrintMonth::tr("Times"), 0, !HebrewInForce()});
    }
    const QFontMetricsF text(PageFont(kTextSize));
    const QFontMetricsF bold(PageFont(kTextSize, true));
    qreal fixed = 0;
    for (size_t c = 0; c < columns.size(); ++c) {
        if (c == kRuleColumn) {
            continue;
        }
        qreal widest = bold.horizontalAdvance(columns[c].title);
        for (const std::vector<QString>& row : cells) {
            widest = std::max(widest, text.horizontalAdvance(row[c]));
        }
        columns[c].width = std::ceil(widest) + 2 * kCellPadding + 4;
        fixed += columns[c].width;
    }
    columns[kRuleColumn].width = std::max(60.0, width - fixed);
    return columns;
}

// The list at its full size, each reason whole: the lines under a row are its paragraphs, each
// from a line of its own.
ListLayout LayOutList(const std::vector<Column>& columns,
                      const std::vector<std::vector<QString>>& cells,
                      const std::vector<QStringList>& reasons, qreal width) {
    ListLayout list;
    list.columns = columns;
    list.text = PageFont(kTextSize);
    list.bold = PageFont(kTextSize, true);
    list.reason = PageFont(kReasonSize);
    list.textLine = LineHeight(list.text);
    list.reasonLine = LineHeight(list.reason);
    list.titleRow = LineHeight(list.bold) + 3;
    const qreal ruleWidth = columns[kRuleColumn].width - 2 * kCellPadding;
    const qreal reasonWidth = width - kReasonIndent - 2 * kCellPadding;
    for (size_t i = 0; i < cells.size(); ++i) {
        ListRow row;
        row.cells = cells[i];
        row.rule = WrappedLines(cells[i][kRuleColumn], list.text, ruleWidth, kRuleLines);
        for (const QString& paragraph : reasons[i]) {
            row.reason += WrappedLines(paragraph, list.reason, reasonWidth, kAllLines);
        }
        row.height = list.textLine * static_cast<qreal>(std::max<qsizetype>(row.rule.size(), 1)) +
                     list.reasonLine * static_cast<qreal>(row.reason.size()) + 3;
        list.rows.push_back(std::move(row));
    }
    return list;
}

// The cells of one line of the list from its right edge, the rule's column left out unless
// rule is true.
void PaintCells(QPainter& painter, const ListLayout& list, qreal top, qreal lineHeight, qreal width,
                const std::vector<QString>& texts, bool rule) {
    qreal right = width;
    for (size_t i = 0; i < list.columns.size(); ++i) {
        const Column& column = list.columns[i];
        if (rule || i != kRuleColumn) {
            const QRectF box(right - column.width + kCellPadding, top,
                             column.width - 2 * kCellPadding, lineHeight);
            DrawLine(painter, box, texts[i], column.ltr ? Qt::AlignLeft : Qt::AlignRight,
                     column.ltr);
        }
        right -= column.width;
    }
}

// The list's heading and the titles of its columns at top. Returns the height used.
qreal PaintListHead(QPainter& painter, const ListLayout& list, qreal top, qreal width,
                    const QString& heading) {
    painter.setPen(Qt::black);
    painter.setFont(PageFont(kSubtitleSize, true));
    DrawLine(painter, QRectF(0, top, width, 18), heading, Qt::AlignRight);
    qreal y = top + kListHeading;
    std::vector<QString> titles;
    for (const Column& column : list.columns) {
        titles.push_back(column.title);
    }
    painter.setFont(list.bold);
    PaintCells(painter, list, y, list.titleRow, width, titles, true);
    y += list.titleRow;
    painter.setPen(QPen(kRuleLine, 0.6));
    painter.drawLine(QPointF(0, y), QPointF(width, y));
    return y - top;
}

// The row at index of the list at top: its cells, its rule's lines and its reason under them,
// every other row shaded.
void PaintListRow(QPainter& painter, const ListLayout& list, size_t index, qreal top, qreal width) {
    const ListRow& row = list.rows[index];
    if (index % 2 == 1) {
        painter.fillRect(QRectF(0, top, width, row.height), kShade);
    }
    painter.setPen(Qt::black);
    painter.setFont(list.text);
    PaintCells(painter, list, top + 1.5, list.textLine, width, row.cells, false);
    qreal ruleRight = width;
    for (size_t i = 0; i < kRuleColumn; ++i) {
        ruleRight -= list.columns[i].width;
    }
    const qreal ruleLeft = ruleRight - list.columns[kRuleColumn].width;
    qreal lineTop = top + 1.5;
    for (const QString& line : row.rule) {
        DrawLine(painter,
                 QRectF(ruleLeft + kCellPadding, lineTop, ruleRight - ruleLeft - 2 * kCellPadding,
                        list.textLine),
                 line, Qt::AlignRight);
        lineTop += list.textLine;
    }
    lineTop =
        top + 1.5 + list.textLine * static_cast<qreal>(std::max<qsizetype>(row.rule.size(), 1));
    painter.setPen(kReasonInk);
    painter.setFont(list.reason);
    for (const QString& line : row.reason) {
        DrawLine(painter,
                 QRectF(kCellPadding, lineTop, width - kReasonIndent - 2 * kCellPadding,
                        list.reasonLine),
                 line, Qt::AlignRight);
        lineTop += list.reasonLine;
    }
}

// The name at the top of a page, when asked for. Returns the height used.
qreal PaintName(QPainter& painter, qreal width, const MonthPrintRequest& request) {
    painter.setPen(Qt::black);
    if (request.Name.isEmpty()) {
        return 0;
    }
    painter.setFont(PageFont(kTextSize));
    DrawLine(painter, QRectF(0, 0, width, 14), PrintMonth::tr("Name: %1").arg(request.Name),
             Qt::AlignRight);
    return 16;
}

// The top of a page of the month: the name when asked for, the title, the civil months, the
// custom and the legend. Returns the height used.
qreal PaintMonthHead(QPainter& painter, qreal width, const HDate& month,
                     const MonthPrintRequest& request, const DefinitionsRecord& definitions,
                     bool counts) {
    qreal y = PaintName(painter, width, request);
    painter.setFont(PageFont(kTitleSize, true));
    DrawLine(painter, QRectF(0, y, width, 26), MonthTitle(month), Qt::AlignHCenter);
    y += 26;
    painter.setFont(PageFont(kSubtitleSize));
    DrawLine(painter, QRectF(0, y, width, 18), MonthCivilSpan(month), Qt::AlignHCenter);
    y += 18;
    const int custom = definitions.DefineKind;
    const QString customName =
        custom >= 0 && custom < kCustomCount ? Q(kCustomNames[custom]) : QString::number(custom);
    painter.setFont(PageFont(kTextSize));
    DrawLine(painter, QRectF(0, y, width, 16), PrintMonth::tr("Custom: %1").arg(customName),
             Qt::AlignHCenter);
    y += 16 + kGap / 2;
    y += PaintLegend(painter, y, width, counts) + kGap;
    return y;
}

// The top of a page on which the month's list runs on: the name when asked for and the
// month's title. Returns the height used.
qreal PaintContinuationHead(QPainter& painter, qreal width, const HDate& month,
                            const MonthPrintRequest& request) {
    qreal y = PaintName(painter, width, request);
    painter.setFont(PageFont(kSubtitleSize, true));
    DrawLine(painter, QRectF(0, y, width, 20), MonthTitle(month), Qt::AlignHCenter);
    return y + 20 + kGap;
}

// Paints list from y on the month's pages, page by page, under heading (continued on the
// pages it runs on to), turning to a new page with newPage as often as it runs on; y ends
// under its last row. A page holds the heading, the titles and at least one row (a row taller
// than a whole page is cut at its foot); the line that says the list runs on keeps its room
// under the last row of a page. False when a page could not be turned.
bool PaintListPages(QPainter& painter, const QSizeF& page, const HDate& month,
                    const MonthPrintRequest& request, const ListLayout& list,
                    const QString& heading, const QString& continued, qreal& y,
                    const std::function<bool()>& newPage) {
    const qreal width = page.width();
    const qreal bottom = page.height();
    const qreal head = kListHeading + list.titleRow;
    const qreal runsOn = list.textLine + 2;
    size_t next = 0;
    bool firstPage = true;
    while (next < list.rows.size()) {
        const bool lastRow = next + 1 == list.rows.size();
        if (firstPage && y + head + list.rows[next].height + (lastRow ? 0 : runsOn) > bottom) {
            // Not one row under what stands above it: the list starts on the next page.
            firstPage = false;
            if (!newPage()) {
                return false;
            }
            y = PaintContinuationHead(painter, width, month, request);
        }
        y += PaintListHead(painter, list, y, width, firstPage ? heading : continued);
        bool rowOnPage = false;
        while (next < list.rows.size()) {
            const qreal height = list.rows[next].height;
            const qreal reserve = next + 1 == list.rows.size() ? 0 : runsOn;
            if (rowOnPage && y + height + reserve > bottom) {
                break;
            }
            painter.save();
            painter.setClipRect(QRectF(0, y, width, bottom - y));
            PaintListRow(painter, list, next, y, width);
            painter.restore();
            y += height;
            ++next;
            rowOnPage = true;
        }
        if (next < list.rows.size()) {
            painter.setPen(Qt::black);
            painter.setFont(list.text);
            DrawLine(painter, QRectF(0, y + 2, width, list.textLine),
                     PrintMonth::tr("Continued on the next page."), Qt::AlignRight);
            firstPage = false;
            if (!newPage()) {
                return false;
            }
            y = PaintContinuationHead(painter, width, month, request);
        }
    }
    return true;
}

// The list of the count's days of a month: each marked day of first..end - 1, and the day a
// count opens that asks a question and marks no day of the month; each count's questions
// under its first row.
struct CountListRow {
    int64_t DayNumber = 0;
    // The civil date the row is read by: the day's own, but the evening before for the night
    // of immersion, on which she immerses after nightfall.
    int64_t CivilDay = 0;
    QString What, Onah, Times;
    QStringList Questions;
};

std::vector<CountListRow> CountRowsOf(int64_t first, int64_t end, const MonthPrintRequest& request,
                                      NameLanguage names) {
    const std::vector<Count>& counts = request.Counts;
    const std::vector<CountDay> days = CountDays(counts, first, end);
    std::vector<CountListRow> rows;
    std::vector<bool> listed(counts.size(), false);
    for (const CountDay& day : days) {
        CountListRow row;
        row.DayNumber = day.DayNumber;
        row.CivilDay = day.Kind == CountDayKind::ImmersionNight ? day.DayNumber - 1 : day.DayNumber;
        row.What = CountDayText(day);
        row.Onah = day.Kind == CountDayKind::CleanDay ? PrintMonth::tr("night and day")
                   : day.Kind == CountDayKind::ImmersionNight
                       ? PrintMonth::tr("the evening")
                       : PrintMonth::tr(kOnahNames[1].English);
        row.Times = request.CountTimes ? request.CountTimes(day) : QString();
        rows.push_back(std::move(row));
        if (!listed[day.Count]) {
            listed[day.Count] = true;
            for (const CountQuestion question : counts[day.Count].Questions) {
                rows.back().Questions << Q(CountQuestionText(question, names));
            }
        }
    }
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const Count& count = counts[i];
        if (listed[i] || count.Questions.empty() || count.OpenedOn < first ||
            count.OpenedOn >= end) {
            continue;
        }
        CountListRow row;
        row.DayNumber = count.OpenedOn;
        row.CivilDay = count.OpenedOn;
        row.What = PrintMonth::tr("A count opens");
        for (const CountQuestion question : count.Questions) {
            row.Questions << Q(CountQuestionText(question, names));
        }
        const auto at = std::find_if(rows.begin(), rows.end(), [&](const CountListRow& other) {
            return other.DayNumber > row.DayNumber;
        });
        rows.insert(at, std::move(row));
    }
    return rows;
}

// Paints a month from the top of a page: its head, the grid across the page's width, its
// days to keep and, with counts, its days of the count, turning to a new page with newPage as
// often as a list runs on; each page of a list holds whole rows under the list's heading and
// column titles. False when a page could not be turned.
bool PaintMonth(QPainter& painter, const QSizeF& page, const HDate& month,
                const MonthPrintRequest& request, const MPointerArray& seeings,
                const MPointerArray& keeping, const DefinitionsRecord& definitions,
                const std::function<QString(const KeptDayRow&)>& reasonOf,
                const std::function<bool()>& newPage) {
    const qreal width = page.width();
    const NameLanguage names = request.ReasonsIn.value_or(InterfaceLanguage());
    const int64_t first = month.DayNumber;
    const int64_t end = first + MonthLengthOf(month);
    // The count's days of every cell of the grid, the days of the months beside it included.
    std::map<int64_t, CountDay> countMarks;
    for (const CountDay& day : CountDays(request.Counts, first - 7, first + 7 * kGridRows)) {
        countMarks.emplace(day.DayNumber, day);
    }
    const std::vector<CountListRow> countRows = CountRowsOf(first, end, request, names);
    qreal y = PaintMonthHead(painter, width, month, request, definitions, !countMarks.empty());

    // The grid as wide as the page (smaller only on a page too short to hold it), with a sixth
    // week when the month needs one.
    GridRows weeks;
    weeks.Count = GridRowsOf(month);
    const QSizeF grid = GridSize(weeks);
    const qreal scale = std::min(width / grid.width(), (page.height() - y) / grid.height());
    painter.save();
    painter.translate((width - grid.width() * scale) / 2, y);
    painter.scale(scale, scale);
    painter.setFont(PageFont(13));
    GridLook look;
    look.Header = QColor(236, 236, 236);
    look.Rows = weeks;
    PaintGrid(painter, look, [&](QPainter& cellPainter, int column, int row, const QRect& cell) {
        CellContent content = CellContentOf(month, seeings, keeping, definitions, column, row);
        if (!content.Header) {
            if (const auto found = countMarks.find(content.DayNumber); found != countMarks.end()) {
                content.CountMark = found->second;
            }
        }
        PaintCell(cellPainter, cell, content, PaintTarget::Page);
    });
    painter.restore();
    y += grid.height() * scale + kGap;

    const std::vector<KeptDayRow> rows = KeptDaysOfMonth(month, keeping, definitions);
    if (rows.empty()) {
        painter.setPen(Qt::black);
        painter.setFont(PageFont(kSubtitleSize, true));
        DrawLine(painter, QRectF(0, y, width, 18), PrintMonth::tr("Days to keep"), Qt::AlignRight);
        painter.setFont(PageFont(kTextSize));
        DrawLine(painter, QRectF(0, y + kListHeading, width, kRowHeight),
                 PrintMonth::tr("No day to keep falls in this month."), Qt::AlignRight);
        y += kListHeading + kRowHeight;
    } else {
        std::vector<std::vector<QString>> cells;
        std::vector<QStringList> reasons;
        bool hasTimes = false;
        for (const KeptDayRow& row : rows) {
            std::vector<QString> texts = {
                Q(TableDateText(row.DayNumber, names)),
                Q(WeekdayName(Weekday(row.DayNumber), names)),
                LeftToRight(CivilDateText(row.DayNumber)),
                KeptDayOnahText(row),
                request.RuleText ? request.RuleText(row) : KeptDayRuleText(row, names),
                request.OnahTimes ? request.OnahTimes(row) : QString(),
            };
            hasTimes = hasTimes || !texts.back().isEmpty();
            cells.push_back(std::move(texts));
            reasons.push_back(QStringList{reasonOf ? reasonOf(row) : QString()});
        }
        if (!hasTimes) {
            for (std::vector<QString>& texts : cells) {
                texts.pop_back();
            }
        }
        const ListLayout list =
            LayOutList(ListColumns(cells, hasTimes, width), cells, reasons, width);
        if (!PaintListPages(painter, page, month, request, list, PrintMonth::tr("Days to keep"),
                            PrintMonth::tr("Days to keep (continued)"), y, newPage)) {
            return false;
        }
    }
    if (countRows.empty()) {
        return true;
    }

    // The days of the count, after the days to keep, each count's questions under its first
    // row.
    std::vector<std::vector<QString>> cells;
    std::vector<QStringList> questions;
    bool hasTimes = false;
    for (const CountListRow& row : countRows) {
        cells.push_back({Q(TableDateText(row.DayNumber, names)),
                         Q(WeekdayName(Weekday(row.CivilDay), names)),
                         LeftToRight(CivilDateText(row.CivilDay)), row.Onah, row.What, row.Times});
        hasTimes = hasTimes || !row.Times.isEmpty();
        questions.push_back(row.Questions);
    }
    if (!hasTimes) {
        for (std::vector<QString>& texts : cells) {
            texts.pop_back();
        }
    }
    const ListLayout list = LayOutList(ListColumns(cells, hasTimes, width, PrintMonth::tr("Count")),
                                       cells, questions, width);
    y += kGap;
    return PaintListPages(painter, page, month, request, list,
                          PrintMonth::tr("The count to immersion"),
                          PrintMonth::tr("The count to immersion (continued)"), y, newPage);
}
}  // namespace

std::vector<KeptDayRow> KeptDaysOfMonth(const HDate& month, const MPointerArray& keeping,
                                        const DefinitionsRecord& definitions) {
    const int64_t first = month.DayNumber;
    std::vector<KeptDayRow> rows;
    for (const KeptOnah& onah :
         KeptOnot(keeping, definitions, first, first + MonthLengthOf(month))) {
        if (onah.OrZaruaOnly()) {
            rows.push_back(
                {onah.DayNumber, onah.Onah, false, true, &keeping[onah.Keepers.front().Entry]});
            continue;
        }
        for (const OnahKeeper& keeper : onah.Deciding()) {
            const NetuniDay& entry = keeping[keeper.Entry];
            const bool wholeDay = KeepsWholeDay(entry, definitions);
            if (!wholeDay || onah.Onah == 0) {
                rows.push_back({onah.DayNumber, entry.Onah, wholeDay, false, &entry});
            }
        }
    }
    return rows;
}

QString KeptDayRuleText(const KeptDayRow& row, NameLanguage language) {
    if (row.OrZarua) {
        return row.Onah == 0 ? PrintMonth::tr("Or Zarua of the day onah after it")
                             : PrintMonth::tr("Or Zarua of the night after it");
    }
    // In Hebrew the kind is followed by a blank before its status: none when there is no status.
    return Q(KindAndStatusText(row.Entry->VesetKind, row.Entry->Status, language)).trimmed();
}

QString KeptDayReasonText(const KeptDayRow& row, const MPointerArray& keeping,
                          const ReckoningReasons& reasons, ReasonLanguage language) {
    if (row.Entry == nullptr) {
        return QString();
    }
    if (row.OrZarua) {
        return Q(OrZaruaReason(*row.Entry, language)) + QLatin1Char('.');
    }
    for (int i = 0; i < keeping.Count() && static_cast<size_t>(i) < reasons.KeepingDays.size();
         ++i) {
        if (&keeping[i] == row.Entry) {
            return Q(reasons.KeepingDays[static_cast<size_t>(i)].Text);
        }
    }
    return QString();
}

QString MonthTitle(const HDate& month) {
    return Q(MonthYearText(month));
}

QString KeptDayTimesText(const KeptDayRow& row, const place::Place& at) {
    const SunPlace sun = place::SunPlaceOf(at);
    const OnahSpan first = OnahTimes(row.DayNumber, row.WholeDay ? 0 : row.Onah, sun);
    const OnahSpan last = row.WholeDay ? OnahTimes(row.DayNumber, 1, sun) : first;
    auto time = [&at](bool known, int64_t seconds) {
        return known ? place::LocalTime(seconds, at).toString(QStringLiteral("HH:mm"))
                     : QStringLiteral("—");
    };
    return TimeRangeText(time(first.HasStart, first.Start), time(last.HasEnd, last.End),
                         HebrewInForce());
}

QString CountDayText(const CountDay& day) {
    switch (day.Kind) {
        case CountDayKind::Hefsek:
            return PrintMonth::tr("The hefsek");
        case CountDayKind::EarliestHefsek:
            return PrintMonth::tr("The earliest day of the hefsek");
        case CountDayKind::CleanDay:
            return PrintMonth::tr("Clean day %1 of 7").arg(day.CleanDay);
        case CountDayKind::ImmersionNight:
            return PrintMonth::tr("The night of immersion");
    }
    return QString();
}

QString CountDayTimesText(const CountDay& day, const place::Place& at) {
    const SunPlace sun = place::SunPlaceOf(at);
    switch (day.Kind) {
        case CountDayKind::Hefsek:
        case CountDayKind::EarliestHefsek:
            if (const SunTimes times = SunTimesOn(day.DayNumber, sun); times.Known) {
                return PrintMonth::tr("before %1")
                    .arg(place::LocalTime(times.Sunset, at).toString(QStringLiteral("HH:mm")));
            }
            return QString();
        case CountDayKind::ImmersionNight:
            // The night begins on the evening of the civil date before the day.
            if (const Nightfall evening = NightfallOn(day.DayNumber - 1, sun); evening.Known) {
                return PrintMonth::tr("after %1")
                    .arg(place::LocalTime(evening.At, at).toString(QStringLiteral("HH:mm")));
            }
            return QString();
        case CountDayKind::CleanDay:
            return QString();
    }
    return QString();
}

QString MonthCivilSpan(const HDate& month) {
    return CivilMonthsText(month.DayNumber, month.DayNumber + MonthLengthOf(month) - 1);
}

bool PaintMonthPages(QPagedPaintDevice& device, const MonthPrintRequest& request,
                     const Reckoning& reckoning) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setLayoutDirection(Qt::RightToLeft);
    const int resolution = device.logicalDpiX();  // the resolution of a printer or PDF file
    const QRect paintRect = device.pageLayout().paintRectPixels(resolution);
    const qreal toPoints = 72.0 / resolution;
    const QSizeF page(paintRect.width() * toPoints, paintRect.height() * toPoints);

    const ReasonLanguage language = request.ReasonsIn.value_or(InterfaceLanguage());
    const ReckoningReasons reasons = ExplainReckoning(reckoning, language);
    auto reasonOf = [&](const KeptDayRow& row) {
        return KeptDayReasonText(row, reckoning.KeepingDaysList, reasons, language);
    };

    HDate month = request.FirstMonth;
    month.SetFromDayNumber(request.FirstMonth.DayNumber, true);
    const int months = std::clamp(request.Months, 1, kMaxPrintedMonths);
    // Each month from a new page; the painter measures in points on every page.
    painter.save();
    painter.scale(1 / toPoints, 1 / toPoints);
    const auto newPage = [&painter, &device, toPoints] {
        painter.restore();
        if (!device.newPage()) {
            return false;
        }
        painter.save();
        painter.scale(1 / toPoints, 1 / toPoints);
        return true;
    };
    for (int i = 0; i < months; ++i) {
        if ((i > 0 && !newPage()) ||
            !PaintMonth(painter, page, month, request, reckoning.SeeingList,
                        reckoning.KeepingDaysList, reckoning.Definitions, reasonOf, newPage)) {
            painter.end();
            return false;
        }
        month.AddMonths(1, ClampDay);
    }
    painter.restore();
    return painter.end();
}

std::optional<QByteArray> MonthPagesPdf(const MonthPrintRequest& request,
                                        const Reckoning& reckoning, const QPageLayout& layout,
                                        int resolution) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly)) {
        return std::nullopt;
    }
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(resolution);
        writer.setPageLayout(layout);
        // A file that says nothing of her: no title, no creator (Qt names only itself, as
        // the producer).
        writer.setTitle(QString());
        writer.setCreator(QString());
        if (!PaintMonthPages(writer, request, reckoning)) {
            return std::nullopt;
        }
    }
    return pdf;
}

}  // namespace zirvan::ui
