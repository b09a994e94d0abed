// The pictures of the window: the command icons of the menus and the toolbar (16 x 16), the
// seeing marks of the grid (25 x 20) and its keeping marks (15 x 15). All are painted here at
// start, so the program carries them with it and needs no image files. The application's own
// icon is the one exception: drawn as SVG (application_icon.svg, the same calendar page and
// keeping marks) for the desktop, and rendered into the program at build time.
#pragma once

#include <QIcon>
#include <QImage>
#include <QSizeF>

#include "engine/count_days.h"

class QPainter;
class QRectF;

namespace zirvan::ui {

enum class CommandIcon {
    Add,           // a calendar page with a green plus
    Edit,          // a pencil
    Delete,        // a red cross
    NextMonth,     // an arrow pointing left: the grid runs from right to left
    MonthBefore,   // an arrow pointing right
    Current,       // a calendar page with today's red dot
    ReplaceView,   // a list with a red drop: the seeings
    ShowFixed,     // a list with a solid blue ring: fixed vestot
    ShowNotFixed,  // a list with a dashed ring: non-fixed vestot
    SavedDays,     // a calendar page with a grey and a red disc: the days to keep
    Print,         // a printer
    Save,          // a disk
    SaveAs,        // a disk with a green arrow
    Exit,          // a door with an arrow leaving it
    Definition,    // a gear
    NamePassword,  // a key
    Open,          // an open folder
    OpenOld,       // a grey folder with a clock
    Hebrew,        // the letter alef
    English,       // the letter A
    PrintMonth,    // a printer whose page has a calendar's red band
    ExportTable,   // a table with a green arrow leaving it
    ImportTable,   // a table with a blue arrow entering it
    Count
};

// The 16 x 16 picture of a command.
QImage CommandImage(CommandIcon icon);
QIcon CommandIconOf(CommandIcon icon);

// The seeing marks, 25 x 20: image 0 a night seeing, image 1 a day seeing (red letters).
// Any other number gives a null image.
QImage SeeingMarkImage(int image);
// The keeping marks, 15 x 15: image 1 an Or Zarua onah (a red disc), image 2 an onah to keep
// (a grey disc), image 4 a concern (a red question mark). Any other number gives a null image.
QImage KeepingMarkImage(int image);

// The keeping mark of a concern (the other numbers are the HalfMark of month_grid.h).
inline constexpr int kConcernMark = 4;
// The sizes of the two kinds of mark, in the window's pixels.
inline constexpr QSizeF kSeeingMarkSize(25, 20);
inline constexpr QSizeF kKeepingMarkSize(15, 15);
// The same marks drawn as shapes and text into box, at whatever scale the painter has: crisp
// on a printer, where a picture would be enlarged. The pictures above are these, drawn once.
// Any other number draws nothing.
void PaintSeeingMark(QPainter& painter, int image, const QRectF& box);
void PaintKeepingMark(QPainter& painter, int image, const QRectF& box);

// The marks of the count's days (engine/count_days.h), in blue, apart from the onot's discs:
// the hefsek a filled diamond, its earliest day a hollow one, a clean day its number in a disc,
// the night of immersion waves. Drawn into box (kCountMarkSize in the window's pixels) at
// whatever scale the painter has; cleanDay 1..7 for a clean day.
inline constexpr QSizeF kCountMarkSize(14, 13);
void PaintCountMark(QPainter& painter, CountDayKind kind, int cleanDay, const QRectF& box);
// The blue of the count's marks and frames.
QColor CountInk();

// The application's icon, in every size of the icon theme rendered at build time (16 to 256).
QIcon ApplicationIcon();

}  // namespace zirvan::ui
