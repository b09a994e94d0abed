// The onot in time where the user looks, and in her own calendar: the place dialog, the times
// of the day details and the status bar, and the export to a calendar file, driven through the
// window and its dialogs offscreen.
#include <sys/stat.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTextLayout>
#include <QTimeZone>
#include <limits>
#include <random>
#include <set>
#include <utility>

#include "calendar/civil_date.h"
#include "calendar/date_text.h"
#include "engine/count.h"
#include "engine/kept_onot.h"
#include "engine/netuni_day.h"
#include "engine/reasons.h"
#include "engine/recompute.h"
#include "her_record.h"
#include "paint/language.h"
#include "place/day_date.h"
#include "place/place.h"
#include "storage/data_file.h"
#include "storage/program_folder.h"
#include "storage/record/record.h"
#include "ui/dialogs/calendar_export_dialog.h"
#include "ui/dialogs/place_dialog.h"
#include "ui/window/draw_grid.h"
#include "ui/window/onah_times_view.h"
#include "views/month_grid.h"
#include "window_fixture.h"

using namespace zirvan;
using namespace zirvan::test;
using namespace zirvan::ui;

namespace {

int64_t Today() {
    return DayNumberOfDate(QDate::currentDate());
}

place::Place City(const char* name) {
    return place::PlaceOfCity(*place::FindCity(QString::fromLatin1(name)));
}

// Today where she lives, which is not the machine's today in the hours around her midnight.
int64_t TodayAt(const place::Place& place) {
    return DayNumberOfDate(QDateTime::currentDateTime().toTimeZone(QTimeZone(place.Zone)).date());
}

// Seeings four and eight weeks ago, in the night: the onot to keep lie in the coming days.
void WriteRecentSeeings() {
    ListDays seeings(4);
    for (int64_t ago : {56, 28}) {
        auto* seeing = new NetuniDay;
        MakeSeeing(*seeing, static_cast<int32_t>(Today() - ago), 0, 5);
        AddSorted(seeings, seeing);
    }
    QTEST_ASSERT(test::SaveSeeings(seeings, ProgramFile(kDataFileName)));
}

// The content lines of a calendar file, unfolded.
QStringList CalendarLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("\r\n "), QString());
    return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Where part of a text stands when the text is laid out in one line of a direction, as a view
// lays out a cell: the least and the most x of the cursor between its letters. The ends of the
// part are left out, where a cursor between two runs of a line may stand at either.
std::pair<qreal, qreal> PlaceInLine(const QString& text, qsizetype from, qsizetype length,
                                    const QFont& font, Qt::LayoutDirection direction) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(4000);
    layout.endLayout();
    qreal least = std::numeric_limits<qreal>::max();
    qreal most = std::numeric_limits<qreal>::lowest();
    for (qsizetype i = from + 1; i < from + length; ++i) {
        const qreal x = line.cursorToX(static_cast<int>(i));
        least = std::min(least, x);
        most = std::max(most, x);
    }
    return {least, most};
}

void SaveShot(QWidget* widget, const char* name) {
    const QByteArray folder = qgetenv("ZIRVAN_SCREENSHOTS");
    if (!folder.isEmpty()) {
        widget->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') +
                            QLatin1String(name) + QStringLiteral(".png"));
    }
}

}  // namespace

class OnahTimesTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;
    QTemporaryDir exports_;
    std::unique_ptr<ProgramFolderForTest> folder_;
    std::unique_ptr<TForm1> window_;

    void Start() {
        folder_ = std::make_unique<ProgramFolderForTest>();
        WriteDefinitionsFile();
        WriteUser("a");
        WriteRecentSeeings();
        WhenModalOpens([](QWidget* dialog) { TypeSignIn(dialog, QStringLiteral("a"), QString()); });
        window_ = StartMainWindow();
        QVERIFY(window_ != nullptr);
    }
    QTableWidget* Details() const { return Child<QTableWidget>(window_.get(), "ListNetuniDay"); }
    // Selects the grid's cell of a day and shows its details.
    void SelectDay(int64_t day) { window_->GoToDay(day); }
    // The first kept onah from today on.
    KeptOnah FirstKept() const {
        const auto onot = KeptOnot(window_->Reckoning.KeepingDaysList,
                                   window_->Reckoning.Definitions, Today(), Today() + 400);
        QTEST_ASSERT(!onot.empty());
        return onot.front();
    }

    // Runs the export command: the dialog gets its choices from choose, the file dialog path.
    QString Export(const QString& path, const std::function<void(QWidget*)>& choose) {
        QString message;
        WhenModalOpens([&message, path, choose](QWidget* dialog) {
            choose(dialog);
            WhenFileDialogOpens(path, dialog, message);
            Child<QPushButton>(dialog, "OkButton")->click();
        });
        Child<QAction>(window_.get(), "File_exportCalendar")->trigger();
        return message;
    }

  private slots:
    void initTestCase() { IsolateUserSettings(settings_); }
    void init() { QVERIFY(place::StorePlace(std::nullopt)); }
    void cleanup() {
        window_.reset();
        folder_.reset();
        RemoveLanguage();
    }

    // ---- The kept onot are what the grid marks ----

    void keptOnotAreExactlyTheOnotTheGridMarks() {
        std::mt19937 random(1515);
        auto any = [&](int lo, int hi) {
            return std::uniform_int_distribution<int>(lo, hi)(random);
        };
        const int64_t first = DayNumberOf(5785, 1, 1);
        ListDays keeping(16);
        for (int round = 0; round < 200; ++round) {
            keeping.Clear();
            for (int i = any(0, 12); i > 0; --i) {
                auto* day = new NetuniDay;
                MakeSeeing(*day, static_cast<int32_t>(first + any(0, 20)),
                           any(0, 3) == 0 ? 7 : any(0, 1), 5);
                day->VesetKind = any(0, 16);
                day->Status = any(0, 3) == 0 ? kSilentStatus : (1 << any(0, 10));
                AddSorted(keeping, day);
            }
            DefinitionsRecord definitions{};
            SetDefaultDefinitions(definitions);
            definitions.OrZarua = any(0, 1);
            definitions.OnaBenonitAllDay = any(0, 1);
            std::set<std::pair<int64_t, int32_t>> kept;
            for (const KeptOnah& o : KeptOnot(keeping, definitions, first - 2, first + 30)) {
                kept.insert({o.DayNumber, o.Onah});
            }
            for (int64_t day = first - 2; day < first + 30; ++day) {
                const CellMarks marks = GatherCellMarks(keeping, definitions, day);
                QCOMPARE(kept.count({day, 0}) == 1, marks.NightKept || marks.NightBeforeDay);
                QCOMPARE(kept.count({day, 1}) == 1, marks.DayKept || marks.DayBeforeNight);
            }
        }
    }

    // ---- The place dialog ----

    void placeDialogOpensOnTheStoredPlace() {
        {
            TPlaceDialog dialog;
            QVERIFY(Child<QRadioButton>(&dialog, "NoPlace")->isChecked());
            QVERIFY(!Child<QComboBox>(&dialog, "Cities")->isEnabled());
            QVERIFY(!dialog.ChosenPlace());
        }
        QVERIFY(place::StorePlace(City("Melbourne")));
        {
            TPlaceDialog dialog;
            QVERIFY(Child<QRadioButton>(&dialog, "CityChoice")->isChecked());
            QCOMPARE(Child<QComboBox>(&dialog, "Cities")->currentData().toString(),
                     QStringLiteral("Melbourne"));
            QVERIFY(!Child<QLineEdit>(&dialog, "Latitude")->isEnabled());
        }
        QVERIFY(place::StorePlace(place::Place{QString(), 40.0821, -74.2097, "America/New_York"}));
        {
            TPlaceDialog dialog;
            QVERIFY(Child<QRadioButton>(&dialog, "OwnPlace")->isChecked());
            QCOMPARE(Child<QLineEdit>(&dialog, "Latitude")->text(), QStringLiteral("40.0821"));
            QCOMPARE(Child<QLineEdit>(&dialog, "Longitude")->text(), QStringLiteral("-74.2097"));
            QCOMPARE(Child<QComboBox>(&dialog, "Zone")->currentText(),
                     QStringLiteral("America/New_York"));
        }
    }

    void aPlaceOfHerOwnIsCheckedBeforeItIsStored_data() {
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("message");  // empty: stored
        QTest::newRow("a point") << "31.7767"
                                 << "35.2345"
                                 << "Asia/Jerusalem"
                                 << "";
        QTest::newRow("a comma before the fraction") << "-37,8136"
                                                     << "144,9631"
                                                     << "Australia/Melbourne"
                                                     << "";
        QTest::newRow("latitude past the pole") << "90.5"
                                                << "35"
                                                << "Asia/Jerusalem"
                                                << "latitude";
        QTest::newRow("latitude not a number") << "north"
                                               << "35"
                                               << "Asia/Jerusalem"
                                               << "latitude";
        QTest::newRow("latitude empty") << ""
                                        << "35"
                                        << "Asia/Jerusalem"
                                        << "latitude";
        QTest::newRow("longitude past the date line") << "31"
                                                      << "-181"
                                                      << "Asia/Jerusalem"
                                                      << "longitude";
        QTest::newRow("a zone Qt does not know") << "31"
                                                 << "35"
                                                 << "Asia/Atlantis"
                                                 << "zone";
        QTest::newRow("a zone in Hebrew letters") << "31"
                                                  << "35"
                                                  << "ירושלים"
                                                  << "zone";
    }
    void aPlaceOfHerOwnIsCheckedBeforeItIsStored() {
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(QString, zone);
        QFETCH(QString, message);
        TPlaceDialog dialog;
        Child<QRadioButton>(&dialog, "OwnPlace")->click();
        Child<QLineEdit>(&dialog, "Latitude")->setText(latitude);
        Child<QLineEdit>(&dialog, "Longitude")->setText(longitude);
        Child<QComboBox>(&dialog, "Zone")->setCurrentText(zone);
        QString shown;
        if (!message.isEmpty()) {
            WhenModalOpens([&shown](QWidget* box) { shown = AcceptMessageBox(box); }, &dialog);
        }
        dialog.open();
        Child<QPushButton>(&dialog, "OkButton")->click();
        if (message.isEmpty()) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            const auto stored = place::StoredPlace();
            QVERIFY(stored);
            QCOMPARE(stored->Zone, zone.toLatin1());
            QCOMPARE(stored->Latitude,
                     latitude.replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
        } else {
            QTRY_VERIFY(!shown.isEmpty());
            QVERIFY2(shown.contains(message), qPrintable(shown));
            QVERIFY(dialog.isVisible());  // it stays open for a correction
            QVERIFY(!place::StoredPlace());
            dialog.reject();
        }
    }

    void aPlaceThatCannotBeStoredIsSaidAndTheDialogStays() {
        // The settings folder of the organisation is a file: nothing can be written under it.
        QTemporaryDir blocked;
        QFile wall(blocked.filePath(QStringLiteral("ZirvanDate")));
        QVERIFY(wall.open(QIODevice::WriteOnly));
        wall.close();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, blocked.path());
        TPlaceDialog dialog;
        Child<QRadioButton>(&dialog, "CityChoice")->click();
        QString shown;
        WhenModalOpens([&shown](QWidget* box) { shown = AcceptMessageBox(box); }, &dialog);
        dialog.open();
        Child<QPushButton>(&dialog, "OkButton")->click();
        QTRY_VERIFY(!shown.isEmpty());
        QVERIFY2(shown.contains(QStringLiteral("could not be saved")), qPrintable(shown));
        QVERIFY(dialog.isVisible());
        dialog.reject();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
    }

    void thePlaceDialogSpeaksHebrewInTheHebrewSet() {
        QVERIFY(InstallLanguage(QString::fromLatin1(kHebrewValue)));
        TPlaceDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("מקום"));
        QCOMPARE(Child<QRadioButton>(&dialog, "CityChoice")->text(), QStringLiteral("עיר"));
        QCOMPARE(Child<QComboBox>(&dialog, "Cities")->itemText(0), QStringLiteral("ירושלים"));
        QCOMPARE(Child<QComboBox>(&dialog, "Cities")->itemData(0).toString(),
                 QStringLiteral("Jerusalem"));
        dialog.show();
        SaveShot(&dialog, "place-dialog-he");
        TCalendarExportDialog exportDialog(City("Jerusalem"));
        QCOMPARE(Child<QLineEdit>(&exportDialog, "KeptTitle")->text(), QStringLiteral("תזכורת"));
        exportDialog.show();
        SaveShot(&exportDialog, "export-dialog-he");
    }

    // ---- Times where she looks ----

    void withoutAPlaceNothingShowsATime() {
        Start();
        const KeptOnah kept = FirstKept();
        SelectDay(kept.DayNumber);
        QVERIFY(Details()->rowCount() > 0);
        QVERIFY(Details()->isColumnHidden(4));
        for (int row = 0; row < Details()->rowCount(); ++row) {
            QVERIFY(Details()->item(row, 4)->text().isEmpty());
        }
        QCOMPARE(Child<QLabel>(window_.get(), "NextSunset")->text(), QString());
    }

    void theDayDetailsGiveEachOnahsStartAndEndAtThePlace() {
        QVERIFY(place::StorePlace(City("Jerusalem")));
        Start();
        const KeptOnah kept = FirstKept();
        SelectDay(kept.DayNumber);
        QVERIFY(!Details()->isColumnHidden(4));
        const place::Place jerusalem = City("Jerusalem");
        const OnahSpan span = OnahTimes(kept.DayNumber, kept.Onah, place::SunPlaceOf(jerusalem));
        QVERIFY(span.Known());
        // The kept onah's row has its start and its end, in this order.
        const QString start = LocalTimeText(span.Start, jerusalem);
        const QString end = LocalTimeText(span.End, jerusalem);
        const QString expected = QStringLiteral("%1 – %2").arg(start, end);
        QStringList times;
        for (int row = 0; row < Details()->rowCount(); ++row) {
            times << Details()->item(row, 4)->text().remove(
                QRegularExpression(QStringLiteral("[\\x{2066}-\\x{2069}]")));
            // Every row has the times of its own onah of this day.
            const int32_t onah = Details()->item(row, 1)->text() == QStringLiteral("day") ? 1 : 0;
            QCOMPARE(Details()->item(row, 4)->text(),
                     OnahTimesText(kept.DayNumber, onah, jerusalem));
        }
        QVERIFY2(times.contains(expected), qPrintable(times.join(QLatin1Char('\n'))));
        // The night begins on the civil date before: its weekday and date are of the evening.
        const QDate evening =
            QDate(1899, 12, 30).addDays(kept.DayNumber - (kept.Onah == 1 ? 0 : 1));
        QVERIFY(expected.startsWith(QString::fromStdString(WeekdayNames[evening.dayOfWeek() % 7])));
        QVERIFY(expected.contains(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d"))));
        const QString sunset = Child<QLabel>(window_.get(), "NextSunset")->text();
        QVERIFY2(sunset.startsWith(QChar(0x200E) + QStringLiteral("Next sunset: ")),
                 qPrintable(sunset));
        window_->show();
        SaveShot(window_.get(), "window-with-times");
    }

    void theHebrewSetNamesTheTimesInHebrewReadingFromTheRight() {
        QVERIFY(place::StorePlace(City("Bnei Brak")));
        QVERIFY(InstallLanguage(QString::fromLatin1(kHebrewValue)));
        Start();
        SelectDay(FirstKept().DayNumber);
        QCOMPARE(Details()->horizontalHeaderItem(4)->text(), QStringLiteral("שעות"));
        const QString sunset = Child<QLabel>(window_.get(), "NextSunset")->text();
        QVERIFY2(sunset.startsWith(QChar(0x200F) + QStringLiteral("השקיעה הבאה: ")),
                 qPrintable(sunset));
        window_->show();
        SaveShot(window_.get(), "window-with-times-he");
    }

    // The times of a night or a day read from the start of the onah as the interface reads, in
    // the cell as the day details lay it out: in the Hebrew set the start stands right of the
    // end, in the English set left of it; each end reads on from its weekday to its time.
    void theTimesReadFromTheStartInTheReadingDirection_data() {
        QTest::addColumn<bool>("hebrew");
        QTest::addColumn<int>("onah");
        QTest::newRow("English, a night") << false << 0;
        QTest::newRow("English, a day") << false << 1;
        QTest::newRow("Hebrew, a night") << true << 0;
        QTest::newRow("Hebrew, a day") << true << 1;
    }
    void theTimesReadFromTheStartInTheReadingDirection() {
        QFETCH(bool, hebrew);
        QFETCH(int, onah);
        const place::Place jerusalem = City("Jerusalem");
        QVERIFY(place::StorePlace(jerusalem));
        if (hebrew) {
            QVERIFY(InstallLanguage(QString::fromLatin1(kHebrewValue)));
        }
        Start();
        const KeptOnah kept = FirstKept();
        SelectDay(kept.DayNumber);
        QTableWidget* details = Details();
        QCOMPARE(details->layoutDirection(), hebrew ? Qt::RightToLeft : Qt::LeftToRight);
        // The cell of the kept onah's row, or the text it would show for the other onah.
        QString text = OnahTimesText(kept.DayNumber, onah, jerusalem);
        for (int row = 0; row < details->rowCount(); ++row) {
            const QString dayWord = QString::fromStdString(
                OnahName(1, hebrew ? NameLanguage::Hebrew : NameLanguage::English));
            if ((details->item(row, 1)->text() == dayWord) == (onah == 1)) {
                QCOMPARE(details->item(row, 4)->text(), text);
            }
        }
        const OnahSpan span = OnahTimes(kept.DayNumber, onah, place::SunPlaceOf(jerusalem));
        QVERIFY(span.Known());
        const QString start = place::LocalTime(span.Start, jerusalem).toString("HH:mm");
        const QString end = place::LocalTime(span.End, jerusalem).toString("HH:mm");
        const qsizetype startAt = text.indexOf(start);
        const qsizetype endAt = text.lastIndexOf(end);
        QVERIFY2(startAt >= 0 && endAt > startAt, qPrintable(text));
        const QFont font = details->font();
        const Qt::LayoutDirection direction = details->layoutDirection();
        const auto startX = PlaceInLine(text, startAt, start.size(), font, direction);
        const auto endX = PlaceInLine(text, endAt, end.size(), font, direction);
        // The weekday of the start, before its date and time.
        const QDateTime startLocal = place::LocalTime(span.Start, jerusalem);
        const QString weekday =
            QString::fromStdString(WeekdayNames[startLocal.date().dayOfWeek() % 7]);
        QVERIFY(text.indexOf(weekday) >= 0 && text.indexOf(weekday) < startAt);
        const auto weekdayX =
            PlaceInLine(text, text.indexOf(weekday), weekday.size(), font, direction);
        if (hebrew) {
            QVERIFY2(startX.first > endX.second, "the start stands right of the end");
            QVERIFY2(weekdayX.first > startX.second, "the weekday stands right of its time");
        } else {
            QVERIFY2(startX.second < endX.first, "the start stands left of the end");
            QVERIFY2(weekdayX.second < startX.first, "the weekday stands left of its time");
        }
    }

    void thePlaceCommandStoresTheChoiceAndShowsItsTimes() {
        Start();
        SelectDay(FirstKept().DayNumber);
        QVERIFY(Details()->isColumnHidden(4));
        WhenModalOpens([](QWidget* dialog) {
            Child<QRadioButton>(dialog, "CityChoice")->click();
            auto* cities = Child<QComboBox>(dialog, "Cities");
            cities->setCurrentIndex(cities->findData(QStringLiteral("London")));
            Child<QPushButton>(dialog, "OkButton")->click();
        });
        Child<QAction>(window_.get(), "Tool_place")->trigger();
        QCOMPARE(place::StoredPlace(), std::optional<place::Place>(City("London")));
        QVERIFY(!Details()->isColumnHidden(4));
        QVERIFY(!Details()->item(0, 4)->text().isEmpty());
        QVERIFY(Child<QLabel>(window_.get(), "NextSunset")
                    ->text()
                    .contains(QStringLiteral("Next sunset: ")));
    }

    // ---- The export ----

    void theExportWritesTheOnotFromTodayForHerCalendar() {
        const place::Place jerusalem = City("Jerusalem");
        QVERIFY(place::StorePlace(jerusalem));
        Start();
        const QString path = exports_.filePath(QStringLiteral("onot.ics"));
        // The file starts at today in Jerusalem. An export that ran across midnight there is
        // made again, so that the day it started from is known.
        QString message;
        int64_t today = 0;
        for (int attempt = 0; attempt < 2; ++attempt) {
            today = TodayAt(jerusalem);
            message = Export(path, [](QWidget* dialog) {
                QVERIFY(Child<QLabel>(dialog, "PlaceNote")
                            ->text()
                            .contains(QStringLiteral("Jerusalem")));
                SaveShot(dialog, "export-dialog");
                Child<QLineEdit>(dialog, "KeptTitle")->setText(QStringLiteral("Groceries"));
                Child<QCheckBox>(dialog, "WithAlarm")->click();
                Child<QSpinBox>(dialog, "AlarmMinutes")->setValue(30);
            });
            if (TodayAt(jerusalem) == today) {
                break;
            }
        }
        const QStringList lines = CalendarLines(path);
        const auto onot =
            KeptOnot(window_->Reckoning.KeepingDaysList, window_->Reckoning.Definitions, today,
                     AddCivilMonths(today, 12));
        QVERIFY(!onot.empty());
        QVERIFY2(message.contains(QStringLiteral("Onot to keep in it: ") +
                                  QString::number(onot.size()) + QLatin1Char('.')),
                 qPrintable(message));
        QVERIFY(message.contains(QStringLiteral("delete that calendar")));
        QCOMPARE(lines.count(QStringLiteral("BEGIN:VEVENT")), qsizetype(onot.size()));
        QCOMPARE(lines.count(QStringLiteral("SUMMARY:Groceries")), qsizetype(onot.size()));
        QCOMPARE(lines.count(QStringLiteral("TRIGGER:-PT30M")), qsizetype(onot.size()));
        QCOMPARE(lines.filter(QStringLiteral("DESCRIPTION:Groceries")).size(),
                 qsizetype(onot.size()));
        QCOMPARE(lines.filter(QStringLiteral("DTSTART;VALUE=DATE")).size(), 0);
        // The UIDs come through the key kept beside her record, hers alone; no line names the
        // program, and a second export gives the same onah the same UID.
        std::string key;
        QVERIFY(LoadCalendarKey(ProgramFile(kDataFileName), key));
        const QString uid =
            QStringLiteral("UID:") + QString::fromStdString(KeptOnahUid(onot.front(), key));
        QVERIFY(lines.contains(uid));
        for (const QString& line : lines) {
            QVERIFY2(!line.contains(QStringLiteral("zirvan"), Qt::CaseInsensitive),
                     qPrintable(line));
        }
        struct stat info {};
        QCOMPARE(stat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0600u);
        QCOMPARE(stat(CalendarKeyPath(ProgramFile(kDataFileName)).c_str(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0600u);
        const QString again = exports_.filePath(QStringLiteral("again.ics"));
        Export(again, [](QWidget*) {});
        QVERIFY(CalendarLines(again).contains(uid));
    }

    void withoutAPlaceTheExportIsOfAllDayEvents() {
        Start();
        const QString path = exports_.filePath(QStringLiteral("all-day.ics"));
        Export(path, [](QWidget* dialog) {
            QVERIFY(Child<QLabel>(dialog, "PlaceNote")->text().contains(QStringLiteral("all-day")));
            QCOMPARE(Child<QLineEdit>(dialog, "KeptTitle")->text(), QStringLiteral("Reminder"));
        });
        const QStringList lines = CalendarLines(path);
        QVERIFY(lines.filter(QStringLiteral("DTSTART;VALUE=DATE:")).size() > 0);
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^DTSTART:"))).size(), 0);
        QVERIFY(lines.filter(QStringLiteral("SUMMARY:Reminder (night)")).size() +
                    lines.filter(QStringLiteral("SUMMARY:Reminder (day)")).size() >
                0);
        QCOMPARE(lines.filter(QStringLiteral("DESCRIPTION")).size(), 0);
    }

    void askedForReasonsTheExportGivesThemInTheLanguageOfTheWindow() {
        QVERIFY(InstallLanguage(QString::fromLatin1(kHebrewValue)));
        Start();
        const QString path = exports_.filePath(QStringLiteral("reasons.ics"));
        Export(path, [](QWidget* dialog) {
            auto* reasons = Child<QCheckBox>(dialog, "WithRuleNames");
            QCOMPARE(reasons->text(), QStringLiteral("תיאור כל עונה בכלל שלה ובסיבתה"));
            QVERIFY(!reasons->isChecked());
            reasons->click();
        });
        const Reckoning& reckoning = window_->Reckoning;
        // The first rule of the first kept onah: its description's first line.
        const OnahKeeper first = FirstKept().Deciding().front();
        QVERIFY(first.Entry >= 0 && first.Entry < reckoning.KeepingDaysList.Count());
        const NetuniDay& behind = reckoning.KeepingDaysList[first.Entry];
        auto reasonIn = [&](ReasonLanguage language) {
            return first.OrZarua ? OrZaruaReason(behind, language) + "."
                                 : ExplainReckoning(reckoning, language)
                                       .KeepingDays[static_cast<size_t>(first.Entry)]
                                       .Text;
        };
        const std::string reason = reasonIn(ReasonLanguage::Hebrew);
        QVERIFY(reason != reasonIn(ReasonLanguage::English));
        QStringList descriptions = CalendarLines(path).filter(QStringLiteral("DESCRIPTION:"));
        QVERIFY(!descriptions.isEmpty());
        QString description = descriptions.front();
        description = description.section(QStringLiteral("\\n"), 0, 0);
        description.replace(QStringLiteral("\\,"), QStringLiteral(","))
            .replace(QStringLiteral("\\;"), QStringLiteral(";"));
        QVERIFY2(description.endsWith(QStringLiteral(": ") + QString::fromStdString(reason)),
                 qPrintable(description));
    }

    void anExportThatCannotBeWrittenIsSaid() {
        Start();
        // The chosen name is a link into a folder that is no longer there: the file dialog takes
        // it as a new file, and the write fails, whoever runs the test, for the missing folder.
        const QString path = exports_.filePath(QStringLiteral("gone.ics"));
        const QString target = exports_.filePath(QStringLiteral("no-such-folder/onot.ics"));
        QVERIFY(QFile::link(target, path));
        const QString message = Export(path, [](QWidget*) {});
        QVERIFY2(message.contains(QStringLiteral("could not be written")), qPrintable(message));
        QVERIFY2(message.contains(target), qPrintable(message));
        QVERIFY(!message.contains(QStringLiteral("was written")));
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(QFileInfo(path).isSymLink());
    }

    // The count's box: its titles wait for it; unticked the file holds the onot alone, ticked
    // it adds the hefsek, each clean day and the night of immersion under her titles (all day
    // without a place, the night on the evening it begins).
    void theCountsBoxAddsItsDaysUnderHerTitles() {
        Start();
        const int64_t hefsek = Today() + 2;
        Count count;
        count.OpenedOn = Today() - 2;
        count.EarliestHefsek = hefsek;
        count.Hefsek = hefsek;
        for (int64_t i = 1; i <= 7; ++i) {
            count.CleanDays.push_back(hefsek + i);
        }
        count.ImmersionNight = hefsek + 8;
        const std::vector<Count> counts = {count};
        const auto exportWith = [&](const QString& path, bool tick) {
            QString message;
            WhenModalOpens([&message, path, tick](QWidget* dialog) {
                auto* titles = Child<QLineEdit>(dialog, "BedikahTitle");
                QVERIFY(!titles->isEnabled());
                if (tick) {
                    Child<QCheckBox>(dialog, "WithCount")->click();
                    QVERIFY(titles->isEnabled());
                    titles->setText(QStringLiteral("Laundry"));
                    SaveShot(dialog, "export-dialog-count");
                }
                WhenFileDialogOpens(path, dialog, message);
                Child<QPushButton>(dialog, "OkButton")->click();
            });
            ExportCalendar(window_.get(), window_->Reckoning, window_->HerRecord,
                           QDateTime::currentSecsSinceEpoch(), counts);
            return CalendarLines(path);
        };
        const QStringList plain = exportWith(exports_.filePath(QStringLiteral("plain.ics")), false);
        const QStringList ticked = exportWith(exports_.filePath(QStringLiteral("count.ics")), true);
        QVERIFY(!plain.isEmpty());
        QCOMPARE(plain.filter(QStringLiteral("SUMMARY:Task")).size(), 0);
        QCOMPARE(ticked.count(QStringLiteral("BEGIN:VEVENT")),
                 plain.count(QStringLiteral("BEGIN:VEVENT")) + 9);
        QCOMPARE(ticked.count(QStringLiteral("SUMMARY:Task (day)")), qsizetype{1});
        QCOMPARE(ticked.count(QStringLiteral("SUMMARY:Laundry (day)")), qsizetype{7});
        QCOMPARE(ticked.count(QStringLiteral("SUMMARY:Appointment (night)")), qsizetype{1});
        const QDate evening = DateOfDayNumber(hefsek + 7);
        QVERIFY(ticked.contains(QStringLiteral("DTSTART;VALUE=DATE:") +
                                evening.toString(QStringLiteral("yyyyMMdd"))));
    }

    void aCancelledExportWritesNothing() {
        Start();
        const QString path = exports_.filePath(QStringLiteral("cancelled.ics"));
        WhenModalOpens(
            [](QWidget* dialog) { Child<QPushButton>(dialog, "CancelButton")->click(); });
        Child<QAction>(window_.get(), "File_exportCalendar")->trigger();
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(
            QDir(exports_.path()).entryList(QDir::Files).filter(QStringLiteral("cancelled")).size(),
            0);
    }
};

QTEST_MAIN(OnahTimesTest)
#include "tst_onah_times.moc"
