#include "paint/month_paint.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <map>
#include <tuple>

#include "calendar/date_text.h"
#include "paint/civil_text.h"
#include "paint/core_text.h"
#include "paint/icons.h"

namespace zirvan::ui {

namespace {

constexpr int kPitchX = kCellWidth + kGridLineWidth;

void PaintSeeing(QPainter& painter, PaintTarget target, int image, const QPoint& at) {
    if (target == PaintTarget::Screen) {
        const QImage mark = SeeingMarkImage(image);
        if (!mark.isNull()) {
            painter.drawImage(at, mark);
        }
    } else {
        PaintSeeingMark(painter, image, QRectF(at, kSeeingMarkSize));
    }
}

void PaintKeeping(QPainter& painter, PaintTarget target, int image, const QPoint& at) {
    if (target == PaintTarget::Screen) {
        painter.drawImage(at, KeepingMarkImage(image));
    } else {
        PaintKeepingMark(painter, image, QRectF(at, kKeepingMarkSize));
    }
}

// The largest size a cell's letters take, in the window's pixels: a line of 16 pixels with the
// internal leading.
constexpr int kCellTextPixels = 13;
// Below this the letters no longer read; texts that would need less are cut instead.
constexpr int kLeastCellTextPixels = 7;

// Every text a day or header cell can show in the language in force: the weekday names in
// use, the Hebrew day text of every day of every month of a leap and a common year, and the
// civil date of every day of a leap year in the locale's short format.
QStringList CellTexts() {
    QStringList texts;
    if (WeekdayNames != nullptr) {
        for (int i = 0; i < 7; ++i) {
            texts << Q(WeekdayNames[i]);
        }
    }
    for (int32_t year : {5784, 5785}) {
        for (int32_t month = 1; month <= 13; ++month) {
            HDate first(year, month, 1);
            ApplyLanguage(first);
            for (int32_t offset = 0; offset < 30; ++offset) {
                texts << Q(GridDayText(first, offset));
            }
        }
    }
    const int64_t firstOf2028 = 46753;  // 1 January 2028
    for (int64_t day = firstOf2028; day < firstOf2028 + 366; ++day) {
        texts << CivilDateText(day);
    }
    texts.removeDuplicates();
    return texts;
}

// The count's mark of a day and its frame: the day half (left) for the hefsek, dashed for its
// earliest day; the night half (right) for the night of immersion; the whole cell for a clean
// day. The mark stands under the Hebrew date, beside the middle line on the frame's side.
void PaintCountDay(QPainter& painter, const CountDay& day, int L, int T, int R, int B) {
    const int middle = (L + R) / 2;
    QRectF frame(L + 1, T + 1, R - L - 2, B - T - 2);  // on the cell's edge, clear of its dates
    QPointF mark(middle - kCountMarkSize.width() / 2, T + 15);
    Qt::PenStyle style = Qt::SolidLine;
    switch (day.Kind) {
        case CountDayKind::EarliestHefsek:
            style = Qt::DashLine;
            [[fallthrough]];
        case CountDayKind::Hefsek:
            frame.setRight(middle - 1);
            mark.setX(middle - 2 - kCountMarkSize.width());
            break;
        case CountDayKind::ImmersionNight:
            frame.setLeft(middle + 1);
            mark.setX(middle + 2);
            break;
        case CountDayKind::CleanDay:
            break;
    }
    painter.save();
    painter.setPen(QPen(CountInk(), 2, style));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.restore();
    PaintCountMark(painter, day.Kind, day.CleanDay, QRectF(mark, kCountMarkSize));
}

}  // namespace

int CellTextPixelSize(const QFont& font, QPaintDevice* device) {
    // Measured once for each font, device resolution, language and locale.
    using Key = std::tuple<QString, int, int, const void*, const void*, QString>;
    static std::map<Key, int> sizes;
    HDate named;
    ApplyLanguage(named);
    const QLocale locale = QLocale::system();
    const Key key{font.key(),
                  device != nullptr ? device->logicalDpiX() : 0,
                  device != nullptr ? device->logicalDpiY() : 0,
                  WeekdayNames,
                  named.MonthNames,
                  locale.name() + locale.dateFormat(QLocale::ShortFormat)};
    if (const auto found = sizes.find(key); found != sizes.end()) {
        return found->second;
    }
    const QStringList texts = CellTexts();
    QFont sized = font;
    int size = kCellTextPixels;
    for (; size > kLeastCellTextPixels; --size) {
        sized.setPixelSize(size);
        const QFontMetricsF metrics(sized, device);
        qreal widest = 0;
        for (const QString& text : texts) {
            widest = std::max(widest, metrics.horizontalAdvance(text));
        }
        if (widest <= kCellWidth - 2 * kCellTextMargin) {
            break;
        }
    }
    sizes.emplace(key, size);
    return size;
}

GridRows GridRowsIn(int count, int height) {
    GridRows rows;
    rows.Count = count > kFiveWeekRows ? kGridRows : kFiveWeekRows;
    if (rows.Count == kFiveWeekRows || height >= rows.Count * (kCellHeight + kGridLineWidth)) {
        return rows;
    }
    rows.HeaderHeight = kShortHeader;
    const int weeks = rows.Count - 1;
    const int shared = (height - kShortHeader - kGridLineWidth) / weeks - kGridLineWidth;
    rows.CellHeight = std::clamp(shared, kLeastCellHeight, kCellHeight);
    return rows;
}

QRect CellRect(int column, int row, const GridRows& rows) {
    const int top = row <= 0 ? 0
                             : rows.HeaderHeight + kGridLineWidth +
                                   (row - 1) * (rows.CellHeight + kGridLineWidth);
    return QRect(column * kPitchX, top, kCellWidth, row <= 0 ? rows.HeaderHeight : rows.CellHeight);
}

QSize GridSize(const GridRows& rows) {
    return QSize(kGridColumns * kPitchX, rows.HeaderHeight + kGridLineWidth +
                                             (rows.Count - 1) * (rows.CellHeight + kGridLineWidth));
}

bool CellAtPoint(const QPoint& point, const GridRows& rows, int& column, int& row) {
    if (point.x() < 0 || point.y() < 0) {
        return false;
    }
    column = point.x() / kPitchX;
    const int below = point.y() - rows.HeaderHeight - kGridLineWidth;
    row = below < 0 ? 0 : below / (rows.CellHeight + kGridLineWidth) + 1;
    return column < kGridColumns && row < rows.Count && CellRect(column, row, rows).contains(point);
}

void PaintGrid(QPainter& painter, const GridLook& look,
               const std::function<void(QPainter&, int, int, const QRect&)>& paintCell) {
    // Grid lines: what shows between the cells.
    painter.fillRect(QRect(QPoint(0, 0), GridSize(look.Rows)), look.Lines);
    for (int row = 0; row < look.Rows.Count; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            const QRect cell = CellRect(column, row, look.Rows);
            QColor background = look.Day;
            if (row == 0) {
                background = look.Header;
            } else if (column == look.Selection.Column && row == look.Selection.Row) {
                background = look.Selected;
            }
            painter.fillRect(cell, background);
            if (paintCell) {
                painter.save();
                painter.setClipRect(cell, Qt::IntersectClip);
                paintCell(painter, column, row, cell);
                painter.restore();
            }
        }
    }
}

void PaintCell(QPainter& painter, const QRect& cell, const CellContent& content,
               PaintTarget target) {
    // The rectangle as left, top, right and bottom edges, right and bottom exclusive.
    const int L = cell.left();
    const int T = cell.top();
    const int R = cell.left() + cell.width();
    const int B = cell.top() + cell.height();
    QFont font = painter.font();
    font.setPixelSize(CellTextPixelSize(font, painter.device()));
    painter.setFont(font);
    painter.setPen(Qt::black);

    if (content.Header) {
        painter.drawText(cell, Qt::AlignCenter | Qt::TextSingleLine, Q(content.Weekday));
        return;
    }

    const QRect inner(QPoint(L + 2, T + 2), QPoint(R - 3, B - 3));
    QLinearGradient gradient(inner.topLeft(), inner.topRight());
    gradient.setColorAt(0, QColor(255, 255, 102));
    gradient.setColorAt(1, QColor(204, 204, 204));
    painter.fillRect(inner, gradient);

    // Night is the right half, day the left half. On the screen the line is one pixel wide
    // whatever the painter's scale; on a page it is one window pixel, scaled with the rest.
    QPen dashed(Qt::black, 1, Qt::DashDotDotLine);
    dashed.setCosmetic(target == PaintTarget::Screen);
    painter.setPen(dashed);
    const int middle = (L + R) / 2;
    painter.drawLine(QPoint(middle, T + 10), QPoint(middle, B - 1));
    painter.setPen(Qt::black);

    if (content.SeeingMark == 0 || content.SeeingMark == 1) {
        const int x = content.SeeingMark == 1 ? L + (R - L) / 16 : (L + R) / 2 + (R - L) / 16;
        PaintSeeing(painter, target, content.SeeingMark, QPoint(x, (T + B) / 2 - 10));
    }
    if (content.Right != NoHalfMark) {
        PaintKeeping(painter, target, content.Right, QPoint(R - 18, T + 30));
    }
    if (content.Left != NoHalfMark) {
        PaintKeeping(painter, target, content.Left, QPoint(L + 2, T + 30));
    }
    if (content.Concern) {
        PaintKeeping(painter, target, kConcernMark, QPoint(L + 2, T + 15));
        PaintKeeping(painter, target, kConcernMark, QPoint(R - 18, T + 15));
    }

    if (content.CountMark) {
        PaintCountDay(painter, *content.CountMark, L, T, R, B);
    }

    painter.drawText(cell, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                     Q(content.HebrewText));
    painter.setLayoutDirection(Qt::LeftToRight);  // digits and Latin month names, in either set
    painter.drawText(cell, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine,
                     CivilDateText(content.DayNumber));
}

}  // namespace zirvan::ui
