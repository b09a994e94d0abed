// Driving modal dialogs from a test: the action runs on the next modal dialog that opens.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace zirvan::test {

// Polls for a modal widget other than `except` and runs action on it once. Gives up after
// timeoutMs (the test then sees the dialog still open, or the modal call never returned).
// `except` is watched, not remembered by its address: once it is gone, a dialog made later at
// the same address (a message box on the stack where the dialog was) is a new one.
inline void WhenModalOpens(std::function<void(QWidget*)> action, QWidget* except = nullptr,
                           int timeoutMs = 10000) {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    const QPointer<QWidget> skipped(except);
    // The poll holds itself only weakly; each pending timer holds it strongly, so it is freed
    // as soon as polling stops.
    auto poll = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> self = poll;
    *poll = [action = std::move(action), skipped, timeoutMs, timer, self]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != skipped.data() && modal->isVisible()) {
            action(modal);
            return;
        }
        if (timer->elapsed() < timeoutMs) {
            if (auto strong = self.lock()) {
                QTimer::singleShot(10, [strong] { (*strong)(); });
            }
        }
    };
    QTimer::singleShot(10, [poll] { (*poll)(); });
}

// The control of the given object name below parent; a missing one ends the test run.
template <class T>
T* Child(QObject* parent, const char* name) {
    T* child = parent->findChild<T*>(QLatin1String(name));
    if (child == nullptr) {
        qFatal("no child %s", name);
    }
    return child;
}
template <class T>
T* Child(QObject& parent, const char* name) {
    return Child<T>(&parent, name);
}

// The text of a message box, and a press of its OK (or first) button.
inline QString AcceptMessageBox(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
        return QString();
    }
    const QString text = box->text();
    box->accept();
    return text;
}

}  // namespace zirvan::test
