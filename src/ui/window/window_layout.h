// The main window's layout as it is remembered: its size and place, its two splitters and the
// view it showed, kept in the settings file "Window.ini" and put back at the next start, always
// within the screen the window opens on.
#pragma once

#include <QByteArray>
#include <QSize>

class QMainWindow;
class QSplitter;
class QWidget;

namespace zirvan::ui {

// The size the window opens at with nothing stored: preferred, bounded by the available part
// of window's screen.
QSize FittedWindowSize(const QWidget& window, const QSize& preferred);

// Moves and shrinks window so that its frame lies wholly within the available part of its
// screen (at the screen's top left when it does not fit in place).
void KeepOnScreen(QWidget& window);

// The stored state: the window's geometry (QWidget::saveGeometry), the splitters' states and the
// view shown (0 the seeings, 1 fixed vestot, 2 non-fixed vestot, 3 the days to keep).
struct WindowState {
    QByteArray Geometry;
    QByteArray Middle;
    QByteArray Split;
    int View = 0;
};
// The state of window and its splitters as they are now, with the view shown.
WindowState WindowStateOf(const QMainWindow& window, const QSplitter& middle,
                          const QSplitter& split, int view);
WindowState StoredWindowState();
// False when the settings could not be written.
bool StoreWindowState(const WindowState& state);

// Puts state back on window and its splitters; a missing or unreadable part leaves that part as
// it was. The window ends within its screen.
void RestoreWindowState(QMainWindow& window, QSplitter& middle, QSplitter& split,
                        const WindowState& state);

// Makes QSplitter handles and their children keep their least sizes: no pane can be dragged
// away to nothing.
void KeepPanesShown(QSplitter& splitter);

}  // namespace zirvan::ui

class QAction;
class QMenu;

namespace zirvan::ui {

// An entry of menu that shows text wrapped to lines no wider than half of the screen, so that a
// long sentence stays within it; a click on it, or Enter, triggers the returned action.
QAction* AddWrappedEntry(QMenu* menu, const QString& text);

}  // namespace zirvan::ui
