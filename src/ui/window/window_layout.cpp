/*
 * Takes a snapshot of the window's geometry, splitters and view, writes it to a per-user INI file,
 * and reads it back. Restoring applies the parts that were stored and finishes by fitting the
 * window to its screen, whose room is measured by one helper that the sizing functions and the
 * menu entry share. The menu entry at the end is a label that turns its own key and mouse events
 * into a trigger of its action.
 */
#include "ui/window/window_layout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QWidgetAction>
#include <algorithm>
#include <memory>

namespace zirvan::ui {

namespace {

// Reading and writing both open the store here, so they address the same file. QSettings cannot be
// copied, hence the pointer; each caller's object lives only for its call.
std::unique_ptr<QSettings> OpenStore() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("ZirvanDate"), QStringLiteral("Window"));
}

// Falls back to the primary screen, then to a fixed rectangle, so callers have a room to measure
// against even with no screen at all.
QRect AvailableOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
}

}  // namespace

QSize FittedWindowSize(const QWidget& window, const QSize& preferred) {
    const QRect room = AvailableOf(window);
    // The frame the window system draws around the window is not part of the window's size.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    // A negative frame difference counts as zero, so the bound cannot exceed the room. With a room
    // of 1280x1024 and a frame of 16x39, a preferred 1400x900 becomes 1264x900.
    return preferred.boundedTo(room.size() - frame.expandedTo(QSize(0, 0)));
}

void KeepOnScreen(QWidget& window) {
    const QRect room = AvailableOf(window);
    const QSize frame =
        (window.frameGeometry().size() - window.geometry().size()).expandedTo(QSize(0, 0));
    QSize size = window.size().boundedTo(room.size() - frame);
    // The minimum size wins over the room, so the window may still be larger than the screen; the
    // placing below allows for that.
    size = size.expandedTo(window.minimumSize());
    if (size != window.size()) {
        window.resize(size);
    }
    QRect outer = window.frameGeometry();
    // The size reckoned above is used, since the frame geometry may not show the resize yet.
    outer.setSize(size + frame);
    // QRect::right() is left + width - 1, hence the + 1: in a room 1280 wide from 0, a window 800
    // wide may start at 480 at most. For a window wider than the room, std::max keeps the upper
    // limit from falling below the lower one, which std::clamp requires, and the window starts at
    // the left edge.
    const int x = std::clamp(outer.left(), room.left(),
                             std::max(room.left(), room.right() + 1 - outer.width()));
    const int y = std::clamp(outer.top(), room.top(),
                             std::max(room.top(), room.bottom() + 1 - outer.height()));
    if (x != outer.left() || y != outer.top()) {
        window.move(x, y);
    }
}

WindowState StoredWindowState() {
    const auto store = OpenStore();
    WindowState state;
    state.Geometry = store->value(QStringLiteral("Geometry")).toByteArray();
    state.Middle = store->value(QStringLiteral("MiddleSplitter")).toByteArray();
    state.Split = store->value(QStringLiteral("DetailsSplitter")).toByteArray();
    bool ok = false;
    const int view = store->value(QStringLiteral("View"), 0).toInt(&ok);
    // Text that is no number, or a number outside 0..3, counts as view 0.
    state.View = ok && view >= 0 && view <= 3 ? view : 0;
    return state;
}

bool StoreWindowState(const WindowState& state) {
    const auto store = OpenStore();
    store->setValue(QStringLiteral("Geometry"), state.Geometry);
    store->setValue(QStringLiteral("MiddleSplitter"), state.Middle);
    store->setValue(QStringLiteral("DetailsSplitter"), state.Split);
    store->setValue(QStringLiteral("View"), state.View);
    // QSettings may put off its writing; sync forces it now, so that the status below tells of
    // this write.
    store->sync();
    return store->status() == QSettings::NoError;
}

WindowState WindowStateOf(const QMainWindow& window, const QSplitter& middle,
                          const QSplitter& split, int view) {
    return WindowState{window.saveGeometry(), middle.saveState(), split.saveState(), view};
}

void RestoreWindowState(QMainWindow& window, QSplitter& middle, QSplitter& split,
                        const WindowState& state) {
    if (!state.Geometry.isEmpty()) {
        window.restoreGeometry(state.Geometry);
    }
    if (!state.Middle.isEmpty()) {
        middle.restoreState(state.Middle);
    }
    if (!state.Split.isEmpty()) {
        split.restoreState(state.Split);
    }
    // Comes last, because the restored geometry may stem from a screen of another size or place.
    KeepOnScreen(window);
}

void KeepPanesShown(QSplitter& splitter) {
    splitter.setChildrenCollapsible(false);
    splitter.setOpaqueResize(true);
}

namespace {

// A menu entry that is a wrapping label: the menu does not trigger a widget's entry by itself.
class WrappedEntry : public QWidgetAction {
  public:
    // The menu is the action's parent and so owns it. The text set here is what createWidget later
    // shows.
    WrappedEntry(const QString& text, QMenu* menu) : QWidgetAction(menu), menu_(menu) {
        setText(text);
    }

  protected:
    QWidget* createWidget(QWidget* parent) override {
        auto* label = new QLabel(text(), parent);
        label->setObjectName(QStringLiteral("NoticeEntry"));
        label->setWordWrap(true);
        label->setMargin(4);
        label->setAccessibleName(text());
        const QRect room = AvailableOf(*parent);
        label->setMaximumWidth(std::max(200, room.width() / 2));
        // Without a least width a wrapping label may settle for a narrow, tall shape. The 8 is the
        // margin of 4 on both sides: on a screen 1280 wide, a text of 300 pixels gets 308 and
        // stays on one line, while one of 900 is held to 640 and wraps.
        label->setMinimumWidth(
            std::min(label->maximumWidth(), label->fontMetrics().horizontalAdvance(text()) + 8));
        label->setAttribute(Qt::WA_Hover);
        label->setFocusPolicy(Qt::StrongFocus);  // the arrows reach it, and Enter triggers it
        label->setBackgroundRole(QPalette::Window);
        label->setAutoFillBackground(true);
        label->installEventFilter(this);
        return label;
    }
    // Returns true only for the events that trigger the entry, which ends their handling; other
    // keys, such as the arrows, and the highlight changes go on to the label.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* label = qobject_cast<QLabel*>(watched);
        if (label == nullptr) {
            return false;
        }
        switch (event->type()) {
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(event)->key();
                if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                    // The menu closes first, so that it is no longer open when whatever is
                    // connected to the action runs.
                    menu_->close();
                    trigger();
                    return true;
                }
                break;
            }
            case QEvent::FocusIn:
            case QEvent::Enter:
                label->setBackgroundRole(QPalette::Highlight);
                label->setForegroundRole(QPalette::HighlightedText);
                break;
            case QEvent::FocusOut:
            case QEvent::Leave:
                label->setBackgroundRole(QPalette::Window);
                label->setForegroundRole(QPalette::WindowText);
                break;
            case QEvent::MouseButtonRelease:
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                    menu_->close();
                    trigger();
                    return true;
                }
                break;
            default:
                break;
        }
        return false;
    }

  private:
    // Not owned: the menu is this action's parent and outlives it.
    QMenu* menu_;
};

}  // namespace

QAction* AddWrappedEntry(QMenu* menu, const QString& text) {
    auto* entry = new WrappedEntry(text, menu);
    menu->addAction(entry);
    return entry;
}

}  // namespace zirvan::ui
