// The notice bar of a status bar, without a window: the line says the last notices once, its
// button goes to the first day among them, and the history keeps the last ten of the session,
// each entry going to its own day.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include "paint/language.h"
#include "ui/window/notice_bar.h"

using namespace zirvan::ui;

namespace {

template <typename T>
T* Part(QWidget* parent, const char* name) {
    auto* found = parent->findChild<T*>(QString::fromLatin1(name));
    QTEST_ASSERT(found != nullptr);
    return found;
}

VesetNotice Notice(const QString& sentence, int64_t day) {
    return VesetNotice{sentence, day};
}

}  // namespace

class NoticeBarTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { RemoveLanguage(); }

    // Nothing shows before a notice, nor after an empty one.
    void itShowsNothingUntilANoticeComes() {
        QStatusBar bar;
        NoticeBar notices(&bar);
        notices.Announce({});
        for (const char* name : {"VesetNotice", "GoToNoticeDay", "NoticeHistory"}) {
            QVERIFY2(Part<QWidget>(&bar, name)->isHidden(), name);
        }
    }

    // The line holds every sentence of the change; the button goes to the day of the first
    // notice that has one, and is hidden when none has; each entry of the history goes to its
    // own day, an entry without a day to none.
    void theButtonAndTheEntriesGoToTheirDays() {
        QStatusBar bar;
        NoticeBar notices(&bar);
        QSignalSpy chosen(&notices, &NoticeBar::DayChosen);
        notices.Announce({Notice(QStringLiteral("Uprooted."), -1),
                          Notice(QStringLiteral("Fixed on 10."), 100),
                          Notice(QStringLiteral("Fixed on 20."), 200)});
        auto* line = Part<QLabel>(&bar, "VesetNotice");
        QVERIFY(!line->isHidden());
        QCOMPARE(line->text(), QStringLiteral("Uprooted. Fixed on 10. Fixed on 20."));
        QCOMPARE(line->toolTip(), QStringLiteral("Uprooted.\nFixed on 10.\nFixed on 20."));
        auto* go = Part<QToolButton>(&bar, "GoToNoticeDay");
        QVERIFY(!go->isHidden());
        go->click();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.takeFirst().at(0).value<int64_t>(), int64_t{100});

        const QList<QAction*> entries = Part<QToolButton>(&bar, "NoticeHistory")->menu()->actions();
        QCOMPARE(entries.size(), 3);
        entries[0]->trigger();
        QCOMPARE(chosen.size(), 0);
        entries[2]->trigger();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.takeFirst().at(0).value<int64_t>(), int64_t{200});

        // A later change without a day: the button no longer goes to the day before.
        notices.Announce({Notice(QStringLiteral("Uprooted again."), -1)});
        QCOMPARE(line->text(), QStringLiteral("Uprooted again."));
        QVERIFY(go->isHidden());
        go->click();
        QCOMPARE(chosen.size(), 0);
    }

    void theHistoryKeepsTheLastTen_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("Hebrew") << QString::fromLatin1(kHebrewValue)
                                << QStringLiteral("הודעות (%1)");
        QTest::newRow("English") << QString::fromLatin1(kEnglishValue)
                                 << QStringLiteral("Notices (%1)");
    }
    // The history counts its entries in its title, and past ten drops the oldest.
    void theHistoryKeepsTheLastTen() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        InstallLanguage(language);
        QStatusBar bar;
        NoticeBar notices(&bar);
        auto* history = Part<QToolButton>(&bar, "NoticeHistory");
        notices.Announce({Notice(QStringLiteral("1"), 1), Notice(QStringLiteral("2"), 2)});
        QVERIFY(!history->isHidden());
        QCOMPARE(history->text(), title.arg(2));
        for (int sentence = 3; sentence <= 12; sentence += 2) {
            notices.Announce({Notice(QString::number(sentence), sentence),
                              Notice(QString::number(sentence + 1), sentence + 1)});
        }
        QCOMPARE(history->text(), title.arg(10));
        QStringList kept;
        for (const QAction* entry : history->menu()->actions()) {
            kept << entry->text();
        }
        QCOMPARE(kept, (QStringList{"3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    }
};

QTEST_MAIN(NoticeBarTest)
#include "tst_notice_bar.moc"
