// The notices of the status bar: the last notice of a veset fixed or uprooted, a button to the
// day it falls on, and the history of the notices of the session (the last ten), each entry
// going to its day.
#pragma once

#include <QObject>
#include <cstdint>
#include <vector>

#include "ui/window/change_account.h"

class QLabel;
class QStatusBar;
class QToolButton;

namespace zirvan::ui {

class NoticeBar : public QObject {
    Q_OBJECT
  public:
    // Puts its parts, hidden until a notice comes, into bar: the line, which wraps rather than
    // being cut, and its button at the left; the history after the permanent parts already
    // there.
    explicit NoticeBar(QStatusBar* bar);

    // Says the notices in the line, once, and keeps each sentence in the history; the button
    // goes to the day of the first notice that has one. Nothing for no notice.
    void Announce(const std::vector<VesetNotice>& notices);

  signals:
    // The day of a notice was chosen, by the button or by an entry of the history.
    void DayChosen(int64_t dayNumber);

  private:
    QLabel* line_ = nullptr;
    QToolButton* goToDay_ = nullptr;
    QToolButton* history_ = nullptr;
    int64_t day_ = -1;
};

}  // namespace zirvan::ui
