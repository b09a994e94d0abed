// The window and its dialogs, open side by side, for the test that reads them as a screen
// reader does (read_accessible_tree.py). Started with the language set to show ("HEB" or "ENG");
// signs in, puts a seeing and a kept onah on a day and selects it, opens the sign-in, entry,
// definitions, place and calendar export dialogs beside the window, and writes on its standard
// output what the reader must find:
//   GRID <the grid's accessible name>
//   CELL <the name of the selected cell>
//   DIALOG <a dialog's title>
//   HIDDEN <the hidden menu's caption, which the reader must not find>
//   TOOLBUTTONS <the number of buttons on the tool bar>
//   NOTICES <the name of the notices' button, shown>
//   READY
// It ends when its standard input closes, or after a minute at most. With a second argument,
// "alone", it shows the window without the dialogs (to look at it by keyboard alone), with a
// few months of seeings; "help" (instead of "alone") shows the guide beside it as well (for
// screenshots); with "six" (also after "alone"), the day is 30 Shevat 5787, in the sixth week of
// its month; with "entry", the entry dialog alone, active, with the time seen offered and its
// first field focused, for the reader to walk it with Tab (writing only its DIALOG line and
// READY); with "count" (instead of "alone"), the window alone at Jerusalem during a count: the
// hefsek recorded, bedikot on its first clean days, the clock on clean day 4 and clean day 1
// selected, or with ZIRVAN_COUNT_NIGHT=1 its night of immersion (for screenshots).
#include <unistd.h>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QMenu>
#include <QSocketNotifier>
#include <QTextBrowser>
#include <QTimeZone>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <iostream>
#include <memory>

#include "engine/netuni_day.h"
#include "engine/recompute.h"
#include "paint/language.h"
#include "place/day_date.h"
#include "place/place.h"
#include "ui/commands/sign_in.h"
#include "ui/dialogs/DefinitionnOc.h"
#include "ui/dialogs/DialogDate.h"
#include "ui/dialogs/NamePass.h"
#include "ui/dialogs/calendar_export_dialog.h"
#include "ui/dialogs/count_event_dialog.h"
#include "ui/dialogs/place_dialog.h"
#include "ui/window/draw_grid.h"
#include "ui/window/help_window.h"
#include "window_fixture.h"

using namespace zirvan;
using namespace zirvan::test;
using namespace zirvan::ui;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zirvandate-accessibility"));
    bool alone = false;
    bool help = false;
    bool six = false;
    bool entryAlone = false;
    bool count = false;
    for (int i = 2; i < argc; ++i) {
        count = count || qstrcmp(argv[i], "count") == 0;
        help = help || qstrcmp(argv[i], "help") == 0;
        alone = alone || help || count || qstrcmp(argv[i], "alone") == 0;
        six = six || qstrcmp(argv[i], "six") == 0;
        entryAlone = entryAlone || qstrcmp(argv[i], "entry") == 0;
    }
    const int given =
        int(alone && !help && !count) + int(help) + int(count) + int(six) + int(entryAlone);
    if (argc < 2 || argc - 2 != given || (entryAlone && argc != 3)) {
        std::cerr << "usage: a11y_window HEB|ENG [alone|help|count] [six] | a11y_window HEB|ENG "
                     "entry\n";
        return 2;
    }
    QTemporaryDir settings;
    IsolateUserSettings(settings);
    ProgramFolderForTest folder;
    InstallLanguage(QString::fromLatin1(argv[1]));

    // A screen reader names a window by its accessible name when it has one, else its title.
    const auto announced = [](const QWidget& dialog) {
        return (dialog.accessibleName().isEmpty() ? dialog.windowTitle() : dialog.accessibleName())
            .toStdString();
    };
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char buffer[64];
        if (::read(0, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    QTimer::singleShot(60 * 1000, &app, &QCoreApplication::quit);

    if (entryAlone) {
        // A night seeing (so that its night is asked about) at a place (so that the time seen
        // is offered), as Ins opens it.
        TInsertNet entry(static_cast<int32_t>(DayNumberOf(5785, 3, 10)), 0, -1, nullptr);
        const place::Place jerusalem{QString(), 31.78, 35.22, QByteArrayLiteral("Asia/Jerusalem")};
        entry.OfferTimeOfSeeing(jerusalem, 15);
        entry.setModal(false);
        entry.show();
        entry.activateWindow();
        entry.raise();
        Child<QComboBox>(&entry, "YearC")->setFocus();
        std::cout << "DIALOG " << announced(entry) << '\n';
        std::cout << "READY" << std::endl;
        return app.exec();
    }

    std::unique_ptr<TForm1> window = StartSignedIn();
    if (!window) {
        std::cerr << "the sign-in did not open the window\n";
        return 1;
    }
    const int64_t day = six ? DayNumberOf(5787, 5, 30) : DayNumberOf(5785, 3, 10);
    auto* seeing = new NetuniDay;
    MakeSeeing(*seeing, static_cast<int32_t>(day), 0, 5);
    AddSorted(window->Reckoning.SeeingList, seeing);
    auto* kept = new NetuniDay;
    MakeSeeing(*kept, static_cast<int32_t>(day + 1), 1, 5);
    kept->VesetKind = 1;
    kept->Status = StFixed;
    AddSorted(window->Reckoning.KeepingDaysList, kept);
    if (alone) {
        // Four seeings 29 days apart before it: a fixed haflagah, its days kept.
        for (int k = 1; k <= 4; ++k) {
            auto* earlier = new NetuniDay;
            MakeSeeing(*earlier, static_cast<int32_t>(day - 29 * k), 0, 5);
            AddSorted(window->Reckoning.SeeingList, earlier);
        }
        window->Reckoning.KeepingDaysList.Clear();
        Recompute(window->Reckoning);
        window->ReplaceView();
    }
    if (count) {
        // The count of the seeing of day + 29 (by night): the hefsek on its fifth day, clean
        // bedikot on the first two clean days, the clock at noon of clean day 4 in Jerusalem.
        const place::Place jerusalem{QString(), 31.78, 35.22, QByteArrayLiteral("Asia/Jerusalem")};
        place::StorePlace(jerusalem);
        const int64_t hefsek = day + 29 + 4;
        const auto event = [](int64_t on, CountEventKind kind, BedikahPart part) {
            CountEvent recorded;
            recorded.DayNumber = static_cast<int32_t>(on);
            recorded.Kind = kind;
            recorded.Part = part;
            return recorded;
        };
        window->HerCount.Events = {
            event(hefsek, CountEventKind::Hefsek, BedikahPart::Morning),
            event(hefsek + 1, CountEventKind::Bedikah, BedikahPart::Morning),
            event(hefsek + 1, CountEventKind::Bedikah, BedikahPart::Afternoon),
            event(hefsek + 2, CountEventKind::Bedikah, BedikahPart::Morning)};
        const int64_t noon =
            QDateTime(DateOfDayNumber(hefsek + 4), QTime(12, 0), QTimeZone(jerusalem.Zone))
                .toSecsSinceEpoch();
        window->SetClock([noon] { return noon; });
        window->ShowCountsClick();
        window->resize(1260, 980);
    }
    // In the count, ZIRVAN_COUNT_NIGHT=1 selects the night of immersion instead.
    const int64_t countDay = day + 29 + 4 + (qgetenv("ZIRVAN_COUNT_NIGHT") == "1" ? 8 : 1);
    window->GoToDay(count ? countDay : alone && !six ? day + 29 : day);
    window->show();
    if (help) {
        ShowGuide(window.get())->window()->move(window->geometry().topRight() / 2);
    }
    auto* grid = Child<TDrawGrid>(window.get(), "DrawGrid1");
    grid->setFocus();

    RecordSignIn steps(window->HerRecord);
    TFNamePas signIn(steps, false, nullptr);
    TInsertNet entry(static_cast<int32_t>(day), 0, -1, nullptr);
    TDefDialog definitions(window->Reckoning.Definitions, nullptr);
    TPlaceDialog place(nullptr);
    TCalendarExportDialog calendar(place::StoredPlace(), nullptr);
    TBedikahDialog bedikah(QStringLiteral("10 Sivan"), nullptr);
    TCountEventChoice choice(QStringLiteral("10 Sivan"),
                             {QStringLiteral("hefsek"), QStringLiteral("immersion")}, nullptr);
    TMinimumDaysDialog minimum(MinimumDays::Five, nullptr);
    std::cout << "GRID " << grid->accessibleName().toStdString() << '\n';
    const GridCell cell = grid->Selection();
    std::cout << "CELL " << window->DrawGrid1CellName(cell.Column, cell.Row).toStdString() << '\n';
    for (QDialog* dialog : {static_cast<QDialog*>(&signIn), static_cast<QDialog*>(&entry),
                            static_cast<QDialog*>(&definitions), static_cast<QDialog*>(&place),
                            static_cast<QDialog*>(&calendar), static_cast<QDialog*>(&bedikah),
                            static_cast<QDialog*>(&choice), static_cast<QDialog*>(&minimum)}) {
        dialog->setModal(false);
        dialog->setVisible(!alone);
        std::cout << "DIALOG " << announced(*dialog) << '\n';
    }
    std::cout
        << "HIDDEN "
        << Child<QMenu>(window.get(), "Optiion")->title().remove(QLatin1Char('&')).toStdString()
        << '\n';
    int buttons = 0;
    auto* toolbar = Child<QToolBar>(window.get(), "ToolBar1");
    for (QAction* action : toolbar->actions()) {
        if (qobject_cast<QToolButton*>(toolbar->widgetForAction(action)) != nullptr) {
            ++buttons;
        }
    }
    std::cout << "TOOLBUTTONS " << buttons << '\n';
    // The notices' button shows once a veset was fixed or uprooted in the session.
    auto* notices = Child<QToolButton>(window.get(), "NoticeHistory");
    notices->setText(QStringLiteral("(1)"));
    notices->setVisible(true);
    std::cout << "NOTICES " << notices->accessibleName().toStdString() << '\n';
    std::cout << "READY" << std::endl;
    return app.exec();
}
