#include "ui/month_paint.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "calendar/civil_date.h"
#include "ui/civil_text.h"
#include "ui/icons.h"
#include "ui/message_box.h"

namespace zirvan::ui {

namespace {

constexpr int kPitchX = kCellWidth + kGridLineWidth;
constexpr int kPitchY = kCellHeight + kGridLineWidth;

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

}  // namespace

QRect CellRect(int column, int row) {
    return QRect(column * kPitchX, row * kPitchY, kCellWidth, kCellHeight);
}

QSize GridSize() {
    return QSize(kGridColumns * kPitchX, kGridRows * kPitchY);
}

void PaintGrid(QPainter& painter, const GridLook& look,
               const std::function<void(QPainter&, int, int, const QRect&)>& paintCell) {
    // Grid lines: what shows between the cells.
    painter.fillRect(QRect(QPoint(0, 0), GridSize()), look.Lines);
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            const QRect cell = CellRect(column, row);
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
    font.setPixelSize(13);  // a cell height of 16 pixels with the internal leading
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

    painter.drawText(cell, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                     Q(content.HebrewText));
    // A long short-date format (a month name, a four-digit year) is set smaller to fit. The size
    // is the one the 28th of the same civil month fits at, so that every date of that month has
    // one size whatever the digits of its day; it is measured on the device painted, a printer's
    // text being as wide as its own metrics say, not the screen's.
    const QString civil = CivilDateText(content.DayNumber);
    const QString widest =
        CivilDateText(content.DayNumber - CivilFromDayNumber(content.DayNumber).Day + 28);
    QFont civilFont = painter.font();
    while (civilFont.pixelSize() > 8 &&
           std::max(QFontMetricsF(civilFont, painter.device()).horizontalAdvance(civil),
                    QFontMetricsF(civilFont, painter.device()).horizontalAdvance(widest)) >
               cell.width() - 4) {
        civilFont.setPixelSize(civilFont.pixelSize() - 1);
    }
    painter.setFont(civilFont);
    painter.setLayoutDirection(Qt::LeftToRight);  // digits and Latin month names, in either set
    painter.drawText(cell, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, civil);
}

}  // namespace zirvan::ui
