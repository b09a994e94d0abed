#include "paint/icons.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>

#include "engine/netuni_day.h"

namespace zirvan::ui {

namespace {

const QColor kOutline(60, 60, 60);
const QColor kRed(200, 30, 30);
const QColor kGreen(30, 150, 40);
const QColor kBlue(40, 90, 190);

QImage Blank(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A calendar page filling most of the square, with its red top band.
void CalendarPage(QPainter& p) {
    p.setPen(QPen(kOutline, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, 12, 12));
    p.fillRect(QRectF(2, 3, 11, 3), kRed);
    p.setPen(QPen(kOutline, 1));
    p.drawLine(QPointF(4.5, 1), QPointF(4.5, 4));
    p.drawLine(QPointF(10.5, 1), QPointF(10.5, 4));
}

// Three lines of a list, on the right part of the square.
void ListLines(QPainter& p) {
    p.setPen(QPen(kOutline, 1.5));
    for (int y : {4, 8, 12}) {
        p.drawLine(QPointF(7, y + 0.5), QPointF(15, y + 0.5));
    }
}

void Arrow(QPainter& p, bool pointsLeft, const QColor& color) {
    QPolygonF head;
    if (pointsLeft) {
        head << QPointF(1, 8) << QPointF(8, 2) << QPointF(8, 14);
    } else {
        head << QPointF(15, 8) << QPointF(8, 2) << QPointF(8, 14);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(head);
    p.fillRect(pointsLeft ? QRectF(8, 6, 7, 4) : QRectF(1, 6, 7, 4), color);
}

// A sheet of a table, on the left part of the square.
void TableSheet(QPainter& p) {
    p.setPen(QPen(kOutline, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 9, 13));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (const qreal y : {5.5, 8.5, 11.5}) {
        p.drawLine(QPointF(2, y), QPointF(10, y));
    }
    p.drawLine(QPointF(5.5, 2), QPointF(5.5, 14));
}

void Disk(QPainter& p) {
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kBlue);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.fillRect(QRectF(4, 2, 8, 5), Qt::white);
    p.fillRect(QRectF(4, 10, 8, 4), QColor(200, 200, 200));
    p.fillRect(QRectF(9, 3, 2, 3), kBlue);
}

void Folder(QPainter& p, const QColor& body) {
    p.setPen(QPen(kOutline, 1));
    p.setBrush(body.darker(115));
    QPolygonF back;
    back << QPointF(1.5, 3.5) << QPointF(6, 3.5) << QPointF(7.5, 5) << QPointF(13.5, 5)
         << QPointF(13.5, 13.5) << QPointF(1.5, 13.5);
    p.drawPolygon(back);
    p.setBrush(body);
    QPolygonF front;
    front << QPointF(3.5, 7.5) << QPointF(15.5, 7.5) << QPointF(13.5, 13.5) << QPointF(1.5, 13.5);
    p.drawPolygon(front);
}

void Letter(QPainter& p, const QString& text, const QColor& color, int pixelSize,
            const QRectF& box) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, text);
}

QImage Paint(CommandIcon icon) {
    QImage image = Blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (icon) {
        case CommandIcon::Add:
            CalendarPage(p);
            p.fillRect(QRectF(9, 7, 7, 3), kGreen);
            p.fillRect(QRectF(11, 5, 3, 7), kGreen);
            break;
        case CommandIcon::Edit: {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(240, 190, 40));
            QPolygonF body;
            body << QPointF(11, 1) << QPointF(15, 5) << QPointF(6, 14) << QPointF(2, 10);
            p.drawPolygon(body);
            p.setBrush(QColor(240, 200, 160));
            QPolygonF tip;
            tip << QPointF(2, 10) << QPointF(6, 14) << QPointF(1, 15);
            p.drawPolygon(tip);
            p.setBrush(kOutline);
            QPolygonF lead;
            lead << QPointF(1, 15) << QPointF(3, 14.4) << QPointF(1.6, 13);
            p.drawPolygon(lead);
            p.setBrush(kRed);
            QPolygonF eraser;
            eraser << QPointF(11, 1) << QPointF(15, 5) << QPointF(13.5, 6.5) << QPointF(9.5, 2.5);
            p.drawPolygon(eraser);
            break;
        }
        case CommandIcon::Delete:
            p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(3, 3), QPointF(13, 13));
            p.drawLine(QPointF(13, 3), QPointF(3, 13));
            break;
        case CommandIcon::NextMonth:
            Arrow(p, true, kBlue);
            break;
        case CommandIcon::MonthBefore:
            Arrow(p, false, kBlue);
            break;
        case CommandIcon::Current:
            CalendarPage(p);
            p.setPen(Qt::NoPen);
            p.setBrush(kRed);
            p.drawEllipse(QPointF(7.5, 10), 2.6, 2.6);
            break;
        case CommandIcon::ReplaceView: {
            ListLines(p);
            QPainterPath drop;
            drop.moveTo(3.5, 2);
            drop.cubicTo(QPointF(6.5, 7), QPointF(6.5, 11), QPointF(3.5, 11));
            drop.cubicTo(QPointF(0.5, 11), QPointF(0.5, 7), QPointF(3.5, 2));
            p.setPen(Qt::NoPen);
            p.setBrush(kRed);
            p.drawPath(drop);
            break;
        }
        case CommandIcon::ShowFixed:
            ListLines(p);
            p.setPen(QPen(kBlue, 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(3.5, 8), 2.5, 2.5);
            break;
        case CommandIcon::ShowNotFixed:
            ListLines(p);
            p.setPen(QPen(kBlue, 1.2, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(3.5, 8), 2.8, 2.8);
            break;
        case CommandIcon::SavedDays:
            CalendarPage(p);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(140, 140, 140));
            p.drawEllipse(QPointF(5, 10), 2.3, 2.3);
            p.setBrush(kRed);
            p.drawEllipse(QPointF(10, 10), 2.3, 2.3);
            break;
        case CommandIcon::Print:
            p.setPen(QPen(kOutline, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4.5, 1.5, 7, 5));
            p.setBrush(QColor(150, 150, 150));
            p.drawRect(QRectF(1.5, 6.5, 13, 6));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4.5, 10.5, 7, 4));
            p.fillRect(QRectF(12, 8, 1, 1), kGreen);
            break;
        case CommandIcon::Save:
            Disk(p);
            break;
        case CommandIcon::SaveAs:
            Disk(p);
            p.setPen(Qt::NoPen);
            p.setBrush(kGreen);
            p.drawPolygon(QPolygonF() << QPointF(16, 12) << QPointF(11, 8) << QPointF(11, 16));
            break;
        case CommandIcon::Exit:
            p.setPen(QPen(kOutline, 1));
            p.setBrush(QColor(150, 95, 45));
            p.drawRect(QRectF(1.5, 1.5, 7, 13));
            p.fillRect(QRectF(6, 8, 1, 1), QColor(240, 200, 60));
            p.setPen(QPen(kGreen, 2));
            p.drawLine(QPointF(8, 8), QPointF(14, 8));
            p.setPen(Qt::NoPen);
            p.setBrush(kGreen);
            p.drawPolygon(QPolygonF() << QPointF(16, 8) << QPointF(12, 4.5) << QPointF(12, 11.5));
            break;
        case CommandIcon::Definition: {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(110, 110, 120));
            p.translate(8, 8);
            for (int tooth = 0; tooth < 8; ++tooth) {
                p.drawRect(QRectF(-1.5, -7.5, 3, 4));
                p.rotate(45);
            }
            p.drawEllipse(QPointF(0, 0), 5, 5);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(0, 0), 2, 2);
            break;
        }
        case CommandIcon::NamePassword:
            p.setPen(QPen(QColor(170, 130, 20), 2.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(4.5, 5), 3, 3);
            p.drawLine(QPointF(6.5, 7.5), QPointF(14, 15));
            p.drawLine(QPointF(11, 12), QPointF(13, 10));
            p.drawLine(QPointF(13, 14), QPointF(15, 12));
            break;
        case CommandIcon::Open:
            Folder(p, QColor(245, 205, 80));
            break;
        case CommandIcon::OpenOld:
            Folder(p, QColor(180, 180, 170));
            p.setPen(QPen(kOutline, 1));
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(11, 5), 4, 4);
            p.drawLine(QPointF(11, 5), QPointF(11, 2.5));
            p.drawLine(QPointF(11, 5), QPointF(13, 5));
            break;
        case CommandIcon::Hebrew:
            Letter(p, QStringLiteral("א"), kBlue, 14, QRectF(0, 0, 16, 16));
            break;
        case CommandIcon::English:
            Letter(p, QStringLiteral("A"), kBlue, 14, QRectF(0, 0, 16, 16));
            break;
        case CommandIcon::PrintMonth:
            p.setPen(QPen(kOutline, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4.5, 0.5, 7, 6));
            p.fillRect(QRectF(5, 1, 6, 2), kRed);
            p.setBrush(QColor(150, 150, 150));
            p.drawRect(QRectF(1.5, 6.5, 13, 6));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4.5, 10.5, 7, 4));
            break;
        case CommandIcon::ExportTable:
            TableSheet(p);
            p.setPen(QPen(kGreen, 2));
            p.drawLine(QPointF(8, 9), QPointF(13, 9));
            p.setPen(Qt::NoPen);
            p.setBrush(kGreen);
            p.drawPolygon(QPolygonF() << QPointF(16, 9) << QPointF(12, 5.5) << QPointF(12, 12.5));
            break;
        case CommandIcon::ImportTable:
            TableSheet(p);
            p.setPen(QPen(kBlue, 2));
            p.drawLine(QPointF(11, 9), QPointF(16, 9));
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue);
            p.drawPolygon(QPolygonF() << QPointF(7, 9) << QPointF(11, 5.5) << QPointF(11, 12.5));
            break;
        case CommandIcon::Count:
            break;
    }
    return image;
}

}  // namespace

QImage CommandImage(CommandIcon icon) {
    static std::array<QImage, static_cast<size_t>(CommandIcon::Count)> cache;
    const auto index = static_cast<size_t>(icon);
    if (index >= cache.size()) {
        return {};
    }
    if (cache[index].isNull()) {
        cache[index] = Paint(icon);
    }
    return cache[index];
}

QIcon CommandIconOf(CommandIcon icon) {
    return QIcon(QPixmap::fromImage(CommandImage(icon)));
}

void PaintSeeingMark(QPainter& p, int image, const QRectF& box) {
    if (image != 0 && image != 1) {
        return;
    }
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / kSeeingMarkSize.width(), box.height() / kSeeingMarkSize.height());
    Letter(p, QString::fromUtf8(kOnahNames[image].Hebrew), kRed, 10,
           QRectF(QPointF(0, 0), kSeeingMarkSize));
    p.restore();
}

void PaintKeepingMark(QPainter& p, int image, const QRectF& box) {
    if (image != 1 && image != 2 && image != 4) {
        return;
    }
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / kKeepingMarkSize.width(), box.height() / kKeepingMarkSize.height());
    if (image == 4) {
        Letter(p, QStringLiteral("?"), kRed, 14, QRectF(QPointF(0, 0), kKeepingMarkSize));
    } else {
        p.setPen(QPen(kOutline, 1));
        p.setBrush(image == 1 ? kRed : QColor(150, 150, 150));
        p.drawEllipse(QRectF(1.5, 1.5, 12, 12));
    }
    p.restore();
}

QColor CountInk() {
    return QColor(20, 80, 170);
}

void PaintCountMark(QPainter& p, CountDayKind kind, int cleanDay, const QRectF& box) {
    const QColor ink = CountInk();
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / kCountMarkSize.width(), box.height() / kCountMarkSize.height());
    const QRectF whole(QPointF(0, 0), kCountMarkSize);
    switch (kind) {
        case CountDayKind::Hefsek:
        case CountDayKind::EarliestHefsek: {
            const QPolygonF diamond = QPolygonF() << QPointF(7, 0.8) << QPointF(12.8, 6.5)
                                                  << QPointF(7, 12.2) << QPointF(1.2, 6.5);
            p.setPen(QPen(ink, 1.4));
            p.setBrush(kind == CountDayKind::Hefsek ? QBrush(ink) : QBrush(Qt::white));
            p.drawPolygon(diamond);
            break;
        }
        case CountDayKind::CleanDay: {
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawEllipse(QRectF(0.5, 0, 13, 13));
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(10);
            font.setBold(true);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(whole, Qt::AlignCenter, QString::number(cleanDay));
            break;
        }
        case CountDayKind::ImmersionNight: {
            p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            for (const qreal y : {3.0, 6.5, 10.0}) {
                QPainterPath wave(QPointF(1, y));
                wave.cubicTo(QPointF(3, y - 2.5), QPointF(5, y - 2.5), QPointF(7, y));
                wave.cubicTo(QPointF(9, y + 2.5), QPointF(11, y + 2.5), QPointF(13, y));
                p.drawPath(wave);
            }
            break;
        }
    }
    p.restore();
}

QImage SeeingMarkImage(int image) {
    if (image != 0 && image != 1) {
        return {};
    }
    QImage picture = Blank(25, 20);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    PaintSeeingMark(p, image, QRectF(0, 0, 25, 20));
    return picture;
}

QImage KeepingMarkImage(int image) {
    if (image != 1 && image != 2 && image != 4) {
        return {};
    }
    QImage picture = Blank(15, 15);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    PaintKeepingMark(p, image, QRectF(0, 0, 15, 15));
    return picture;
}

QIcon ApplicationIcon() {
    QIcon icon;
    const QDir rendered(QStringLiteral(":/application-icon"));
    for (const QString& file : rendered.entryList(QDir::Files)) {
        icon.addFile(rendered.filePath(file));
    }
    return icon;
}

}  // namespace zirvan::ui
