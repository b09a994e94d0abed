/*
 * Builds the widgets once, hidden, in the constructor, and fills them on each call of Announce. A
 * batch of notices replaces the text of the line and the day behind the button, but adds to the
 * history menu. Clicks on the button and on dated entries both leave through DayChosen, so a
 * listener needs one connection.
 */
#include "ui/window/notice_bar.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QStringList>
#include <QToolButton>

#include "ui/window/window_layout.h"

namespace zirvan::ui {

namespace {

// The history keeps the last notices of the session, this many.
constexpr qsizetype kHistoryLength = 10;

}  // namespace

NoticeBar::NoticeBar(QStatusBar* bar) : QObject(bar) {
    line_ = new QLabel(bar);
    line_->setObjectName(QStringLiteral("VesetNotice"));
    line_->setVisible(false);
    // A long notice wraps onto a second line rather than being cut.
    line_->setWordWrap(true);
    // With the Ignored policy the label's text doesn't set its width, so a long notice can't force
    // the window wider.
    line_->setMinimumWidth(1);
    line_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(line_, 1);
    goToDay_ = new QToolButton(bar);
    goToDay_->setObjectName(QStringLiteral("GoToNoticeDay"));
    goToDay_->setText(QCoreApplication::translate("TForm1", "Go to the day"));
    goToDay_->setVisible(false);
    connect(goToDay_, &QToolButton::clicked, this, [this] {
        if (day_ >= 0) {
            emit DayChosen(day_);
        }
    });
    bar->addWidget(goToDay_);
    history_ = new QToolButton(bar);
    history_->setObjectName(QStringLiteral("NoticeHistory"));
    history_->setPopupMode(QToolButton::InstantPopup);
    history_->setMenu(new QMenu(history_));
    history_->setToolTip(QCoreApplication::translate(
        "TForm1", "The vestot fixed or uprooted since the program started"));
    history_->setAccessibleName(QCoreApplication::translate("TForm1", "Notices"));
    history_->setVisible(false);
    bar->addPermanentWidget(history_);
}

void NoticeBar::Announce(const std::vector<VesetNotice>& notices) {
    if (notices.empty()) {
        return;
    }
    QMenu* history = history_->menu();
    QStringList sentences;
    // Cleared first, so a batch without a day hides the button instead of keeping an earlier day.
    // Days -1, 120, 95 leave 120 here.
    day_ = -1;
    for (const VesetNotice& notice : notices) {
        sentences << notice.Sentence;
        if (day_ < 0 && notice.DayNumber >= 0) {
            day_ = notice.DayNumber;
        }
        QAction* kept = AddWrappedEntry(history, notice.Sentence);
        // Copied by value because the entry outlives the notice; the button instead reads day_
        // when clicked.
        const int64_t day = notice.DayNumber;
        if (day >= 0) {
            connect(kept, &QAction::triggered, this, [this, day] { emit DayChosen(day); });
        }
    }
    // Trimmed from the front before the count is shown: 11 entries lose one and the title reads
    // 10.
    while (history->actions().size() > kHistoryLength) {
        history->removeAction(history->actions().first());
    }
    history_->setText(
        QCoreApplication::translate("TForm1", "Notices (%1)").arg(history->actions().size()));
    history_->setVisible(true);
    line_->setText(sentences.join(QLatin1Char(' ')));
    line_->setToolTip(sentences.join(QLatin1Char('\n')));
    line_->setVisible(true);
    goToDay_->setVisible(day_ >= 0);
}

}  // namespace zirvan::ui
