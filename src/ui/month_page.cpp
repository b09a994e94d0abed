#include "ui/month_page.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "calendar/date_text.h"
#include "calendar/sun_times.h"
#include "ui/civil_text.h"
#include "ui/icons.h"
#include "ui/message_box.h"
#include "ui/month_grid.h"
#include "ui/month_paint.h"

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
constexpr qreal kRowHeight = 14;
constexpr qreal kLeastRowHeight = 8;
constexpr qreal kGap = 8;
// The grid keeps at least this share of the page's width when the list is long.
constexpr qreal kLeastGridScale = 0.5;

// Column widths of the list, right to left; the rule takes what is left.
constexpr qreal kHebrewDateWidth = 100;
constexpr qreal kWeekdayWidth = 64;
constexpr qreal kCivilDateWidth = 72;
constexpr qreal kOnahWidth = 80;
constexpr qreal kTimesWidth = 110;

const QColor kRuleLine(120, 120, 120);
const QColor kShade(238, 238, 238);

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

QString OnahText(const KeptDayRow& row) {
    if (row.WholeDay) {
        return PrintMonth::tr("night and day");
    }
    switch (row.Onah) {
        case 0:
            return PrintMonth::tr("night");
        case 1:
            return PrintMonth::tr("day");
        default:
            return QString::number(row.Onah);  // a damaged record, shown as it is
    }
}

int64_t MonthLengthOf(const HDate& month) {
    return month.MonthLength(month.Month);
}

// The legend: each mark with its meaning, right to left, wrapping within width. Returns the
// height used.
qreal PaintLegend(QPainter& painter, qreal top, qreal width) {
    struct Item {
        bool seeing;
        int image;
        QString caption;
    };
    const Item items[] = {
        {true, 0, PrintMonth::tr("a seeing at night")},
        {true, 1, PrintMonth::tr("a seeing by day")},
        {false, KeptMark, PrintMonth::tr("an onah to keep")},
        {false, OrZaruaMark, PrintMonth::tr("Or Zarua: the onah before it")},
        {false, kConcernMark, PrintMonth::tr("another concern: ask a rabbi")},
    };
    painter.setFont(PageFont(kLegendSize));
    const QFontMetricsF metrics(painter.font());
    const qreal lineHeight = 16;
    qreal right = width;
    qreal y = top;
    for (const Item& item : items) {
        const QSizeF mark = item.seeing ? kSeeingMarkSize * 0.7 : kKeepingMarkSize * 0.8;
        const qreal itemWidth = mark.width() + 4 + metrics.horizontalAdvance(item.caption) + 14;
        if (right - itemWidth < 0 && right < width) {
            right = width;
            y += lineHeight;
        }
        const QRectF box(right - mark.width(), y + (lineHeight - mark.height()) / 2, mark.width(),
                         mark.height());
        if (item.seeing) {
            PaintSeeingMark(painter, item.image, box);
        } else {
            PaintKeepingMark(painter, item.image, box);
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

struct Column {
    QString title;
    qreal width;
    bool ltr;
};

// The list of days to keep from top down, within height; rows beyond it are counted in a last
// line.
void PaintKeptDays(QPainter& painter, const std::vector<KeptDayRow>& rows,
                   const std::vector<QString>& rules, const std::vector<QString>& times, qreal top,
                   qreal width, qreal height, qreal rowHeight) {
    const bool hasTimes = std::any_of(times.begin(), times.end(),
                                      [](const QString& text) { return !text.isEmpty(); });
    painter.setPen(Qt::black);
    painter.setFont(PageFont(kSubtitleSize, true));
    DrawLine(painter, QRectF(0, top, width, 18), PrintMonth::tr("Days to keep"), Qt::AlignRight);
    qreal y = top + 20;
    if (rows.empty()) {
        painter.setFont(PageFont(kTextSize));
        DrawLine(painter, QRectF(0, y, width, kRowHeight),
                 PrintMonth::tr("No day to keep falls in this month."), Qt::AlignRight);
        return;
    }
    std::vector<Column> columns = {
        {PrintMonth::tr("Hebrew date"), kHebrewDateWidth, false},
        {PrintMonth::tr("Weekday"), kWeekdayWidth, false},
        {PrintMonth::tr("Civil date"), kCivilDateWidth, true},
        {PrintMonth::tr("Onah"), kOnahWidth, false},
        {PrintMonth::tr("Rule"), 0, false},
    };
    if (hasTimes) {
        columns.push_back({PrintMonth::tr("Times"), kTimesWidth, true});
    }
    qreal fixed = 0;
    for (const Column& column : columns) {
        fixed += column.width;
    }
    columns[4].width = std::max(40.0, width - fixed);

    const qreal textSize = std::min(kTextSize, rowHeight * 0.72);
    auto paintRow = [&](qreal rowTop, const std::vector<QString>& texts, bool bold) {
        painter.setFont(PageFont(textSize, bold));
        qreal right = width;
        for (size_t i = 0; i < columns.size(); ++i) {
            const QRectF box(right - columns[i].width + 3, rowTop, columns[i].width - 6, rowHeight);
            DrawLine(painter, box, texts[i], columns[i].ltr ? Qt::AlignLeft : Qt::AlignRight,
                     columns[i].ltr);
            right -= columns[i].width;
        }
    };
    std::vector<QString> titles;
    for (const Column& column : columns) {
        titles.push_back(column.title);
    }
    paintRow(y, titles, true);
    y += rowHeight;
    painter.setPen(QPen(kRuleLine, 0.6));
    painter.drawLine(QPointF(0, y), QPointF(width, y));

    const qreal bottom = top + height;
    size_t shown = rows.size();
    if (y + rowHeight * static_cast<qreal>(rows.size()) > bottom) {
        // Room for one line fewer, and the line that counts the rest.
        shown = static_cast<size_t>(std::max(0.0, std::floor((bottom - y) / rowHeight) - 1));
    }
    HDate hebrew;
    for (size_t i = 0; i < shown; ++i) {
        const KeptDayRow& row = rows[i];
        if (i % 2 == 1) {
            painter.fillRect(QRectF(0, y, width, rowHeight), kShade);
        }
        painter.setPen(Qt::black);
        hebrew.SetFromDayNumber(row.DayNumber, false);
        const int weekday = Weekday(row.DayNumber);
        std::vector<QString> texts = {
            Q(DateText(hebrew)),
            WeekdayNames != nullptr ? Q(WeekdayNames[weekday - 1]) : QString(),
            LeftToRight(CivilDateText(row.DayNumber)),
            OnahText(row),
            rules[i],
        };
        if (hasTimes) {
            texts.push_back(times[i]);
        }
        paintRow(y, texts, false);
        y += rowHeight;
    }
    if (shown < rows.size()) {
        painter.setPen(Qt::black);
        painter.setFont(PageFont(textSize));
        DrawLine(painter, QRectF(0, y, width, rowHeight),
                 PrintMonth::tr("… and %1 more that the page cannot hold").arg(rows.size() - shown),
                 Qt::AlignRight);
    }
}

void PaintPage(QPainter& painter, const QSizeF& page, const HDate& month,
               const MonthPrintRequest& request, const MPointerArray& seeings,
               const MPointerArray& keeping, const DefinitionsRecord& definitions) {
    const qreal width = page.width();
    qreal y = 0;
    painter.setPen(Qt::black);
    if (!request.Name.isEmpty()) {
        painter.setFont(PageFont(kTextSize));
        DrawLine(painter, QRectF(0, y, width, 14), PrintMonth::tr("Name: %1").arg(request.Name),
                 Qt::AlignRight);
        y += 16;
    }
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
    y += PaintLegend(painter, y, width) + kGap;

    // The list's rows and texts first: the grid takes the room the list leaves.
    const std::vector<KeptDayRow> rows = KeptDaysOfMonth(month, keeping, definitions);
    std::vector<QString> rules;
    std::vector<QString> times;
    for (const KeptDayRow& row : rows) {
        rules.push_back(request.RuleText ? request.RuleText(row) : KeptDayRuleText(row));
        times.push_back(request.OnahTimes ? request.OnahTimes(row) : QString());
    }
    const qreal available = page.height() - y;
    const QSizeF grid = GridSize();
    const qreal listHeading = 20 + kRowHeight;  // the heading and the column titles
    const qreal listRows = kRowHeight * static_cast<qreal>(std::max<size_t>(rows.size(), 1));
    qreal scale =
        std::min(width / grid.width(), (available - kGap - listHeading - listRows) / grid.height());
    qreal rowHeight = kRowHeight;
    if (scale < kLeastGridScale) {
        scale = kLeastGridScale;
        const qreal room = available - kGap - listHeading - grid.height() * scale;
        rowHeight = std::clamp(room / static_cast<qreal>(std::max<size_t>(rows.size(), 1)),
                               kLeastRowHeight, kRowHeight);
    }

    painter.save();
    painter.translate((width - grid.width() * scale) / 2, y);
    painter.scale(scale, scale);
    painter.setFont(PageFont(13));
    GridLook look;
    look.Header = QColor(236, 236, 236);
    PaintGrid(painter, look, [&](QPainter& cellPainter, int column, int row, const QRect& cell) {
        PaintCell(cellPainter, cell,
                  CellContentOf(month, seeings, keeping, definitions, column, row),
                  PaintTarget::Page);
    });
    painter.restore();
    y += grid.height() * scale + kGap;

    PaintKeptDays(painter, rows, rules, times, y, width, page.height() - y, rowHeight);
}

}  // namespace

std::vector<KeptDayRow> KeptDaysOfMonth(const HDate& month, const MPointerArray& keeping,
                                        const DefinitionsRecord& definitions) {
    const int64_t first = month.DayNumber;
    const int64_t last = first + MonthLengthOf(month) - 1;
    auto within = [first, last](int64_t day) { return day >= first && day <= last; };
    std::vector<KeptDayRow> rows;
    for (int i = 0; i < keeping.Count(); ++i) {
        const NetuniDay& entry = keeping[i];
        if (entry.Status == kSilentStatus) {
            continue;
        }
        const bool wholeDay =
            definitions.OnaBenonitAllDay == 1 &&
            (entry.VesetKind == VesetAverage30 || entry.VesetKind == VesetAverage31);
        if (definitions.OrZarua != 0 && !wholeDay && (entry.Onah == 0 || entry.Onah == 1)) {
            // Or Zarua, as the grid marks it: the night of the same date before a day onah,
            // the day onah of the date before a night. Once for each onah.
            const int64_t day = entry.Onah == 1 ? entry.DayNumber : int64_t{entry.DayNumber} - 1;
            const int32_t onah = entry.Onah == 1 ? 0 : 1;
            const bool listed = std::any_of(rows.begin(), rows.end(), [&](const KeptDayRow& r) {
                return r.OrZarua && r.DayNumber == day && r.Onah == onah;
            });
            if (within(day) && !listed) {
                rows.push_back({day, onah, false, true, &entry});
            }
        }
        if (within(entry.DayNumber)) {
            rows.push_back({entry.DayNumber, entry.Onah, wholeDay, false, &entry});
        }
    }
    // Night before day; an onah outside 0..1 after both. The rows of one onah keep list order.
    auto onahOrder = [](const KeptDayRow& row) {
        return row.WholeDay ? 0 : (row.Onah == 0 || row.Onah == 1 ? row.Onah : 2);
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const KeptDayRow& a, const KeptDayRow& b) {
        return a.DayNumber != b.DayNumber ? a.DayNumber < b.DayNumber : onahOrder(a) < onahOrder(b);
    });
    return rows;
}

QString KeptDayRuleText(const KeptDayRow& row) {
    if (row.OrZarua) {
        return row.Onah == 0 ? PrintMonth::tr("Or Zarua of the day onah after it")
                             : PrintMonth::tr("Or Zarua of the night after it");
    }
    const QString status = Q(StatusText(row.Entry->Status));
    return Q(KindName(row.Entry->VesetKind)) +
           (status.isEmpty() ? QString() : QLatin1Char(' ') + status);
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
    return LeftToRight(time(first.HasStart, first.Start) + QStringLiteral(" – ") +
                       time(last.HasEnd, last.End));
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

    HDate month = request.FirstMonth;
    month.SetFromDayNumber(request.FirstMonth.DayNumber, true);
    const int months = std::clamp(request.Months, 1, kMaxPrintedMonths);
    for (int i = 0; i < months; ++i) {
        if (i > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        painter.save();
        painter.scale(1 / toPoints, 1 / toPoints);
        PaintPage(painter, page, month, request, reckoning.SeeingList, reckoning.KeepingDaysList,
                  reckoning.Definitions);
        painter.restore();
        month.AddMonths(1, ClampDay);
    }
    return painter.end();
}

}  // namespace zirvan::ui
