// The main window: the month calendar grid, the list views and the window's commands.
//
// Its parts, top to bottom: the main menu; the toolbar ToolBar1 with the month title HebDate_;
// the grid DrawGrid1 in the middle band, beside the right panel Panel1 (the view title
// CotertPenR over the table ListSee, or the view of the counts in its place); the day details
// ListNetuniDay; the status bar with the notices of the vestot fixed or uprooted, the next
// sunset at the user's place (NextSunset) and where she stands in the count (CountStanding).
//
// The window owns the Reckoning: the seeings, the definitions in force and the lists derived from
// them; the grid, the list views and the dialogs are handed it, or the parts of it they show.
// Data flows one way. A command changes its SeeingList (through the entry dialog or a file
// command), saves the data file at once and calls ReckonAndShow, which runs Recompute (after the
// entry dialog's OK, the reckoning made of the change for the notices is shown instead:
// ShowReckoning). Recompute empties and rebuilds the three result lists from the seeings and
// tells the window through its two notices: RecomputeBegins (the counts dropped, the title of
// the seeings view before any view is chosen) and RecomputeEnded (ListSee rebuilt from
// ShownList, the counts reckoned, the month title and the grid repainted), so that each view is
// refreshed once. The grid computes each cell from ShownMonth and the lists when it paints; the
// day details are filled only when a cell is selected, with the reason of each row
// (ui/window/day_reasons.h), and the seeings view then marks the seeings the selected day rests
// on.
//
// The window only wires its parts together, each made and kept elsewhere:
// - the parts themselves and their looks, the commands' captions, keys and handlers:
//   ui/window/main_window_parts.cpp;
// - the right panel (the list shown, its title, its clicks, the seeings the selected day rests
//   on, the view of the counts in place of ListSee, the view stored for the next start):
//   ui/window/list_panel.h, its rows in ui/window/list_view.h;
// - her count (HerCount: the hefsek, the bedikot, the immersions, the minimum days), the counts
//   reckoned from it once for each recomputation or change (views/count_marks.h), its commands,
//   their saves and undo steps, the status bar's CountStanding: ui/commands/count_keeper.h, its
//   questions in ui/commands/count_commands.h, its view in ui/window/count_view.h;
// - the commands of one seeing (add, edit, delete, a double click on a day), their saves and
//   undo steps: ui/commands/seeing_commands.h, their questions in ui/commands/seeing_entry.h;
// - the File menu's commands on her record (save, open, the spreadsheet's table, printing, the
//   calendar export): ui/commands/file_menu.h, their dialogs and messages in
//   ui/commands/file_commands.h and ui/commands/seeings_files.h;
// - the sealed record's session and idle lock: ui/commands/sealed_session.h; the start's files:
//   ui/commands/startup.h; the undo steps of the seeings: ui/commands/record_undo.h;
// - a cell's content in views/month_grid.h, its painting in paint/month_paint.h, its words for
//   a screen reader and its tool tip in ui/window/cell_words.h; the day details in
//   ui/window/day_details.h (the tables sized by ui/window/report_table.h); the notices in
//   ui/window/notice_bar.h.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calendar/hdate.h"
#include "engine/netuni_day.h"
#include "engine/reckoning.h"
#include "storage/count_file.h"
#include "storage/data_file.h"
#include "storage/record/record.h"
#include "ui/commands/count_keeper.h"
#include "ui/commands/file_menu.h"
#include "ui/commands/sealed_session.h"
#include "ui/commands/seeing_commands.h"
#include "ui/window/list_panel.h"
#include "views/count_marks.h"
#include "views/month_grid.h"

class QAction;
class QLabel;
class QMenu;
class QPainter;
class QPrinter;
class QTableWidget;
class QTimer;
class QToolBar;
class QSplitter;
class QUndoStack;

namespace zirvan::ui {
class NoticeBar;
class TDrawGrid;
}  // namespace zirvan::ui

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    // Makes the window and its controls, clears the four day lists, loads the seeings from
    // her record's data file at dataPath ("Net.ndd" in the program's folder), fills the message
    // table from the language resources in force and loads "def.net", asking for the
    // definitions when it is missing. When they cannot be had, message 10 is shown and
    // Terminated() turns true.
    explicit TForm1(std::string dataPath, QWidget* parent = nullptr);

    // The rest of the start: the sign-in, the weekday names, today's month, Recompute and the
    // language menu. Returns at once when the application has been told to end; a sign-in that
    // does not end with OK tells it to end.
    void FormCreate();
    // Whether the start was ended (no definitions, or no sign-in).
    bool Terminated() const { return terminated_; }
    // How many times the entry dialog's OK reckoned the change itself, the dialog's panel
    // having reckoned another one (or none).
    int ChangesReckonedAtOk() const { return Seeings_->ChangesReckonedAtOk(); }

    // The reckoning the window shows and changes.
    zirvan::Reckoning Reckoning;
    // Her record on disk: the data file of the program's folder, the keys of its seal once
    // she signed in, its backup and the copies kept aside. Every command reads and writes her
    // seeings through it.
    zirvan::Record HerRecord;
    // The data file the seeings were read from and are saved to: her record's, or one she
    // opened from elsewhere.
    std::string SeeingsFile;
    // The month the grid shows: always the 1st of a Hebrew month.
    zirvan::HDate ShownMonth;
    // The list of Reckoning that ListSee shows, or nullptr before a view is chosen.
    zirvan::ListDays* ShownList() const { return List_->ShownList(); }
    // What she recorded of the count, and the counts reckoned from it and her seeings once for
    // each reckoning or change (ui/commands/count_keeper.h); the grid, the day details, the view
    // of the counts and the status bar read them.
    zirvan::CountRecord HerCount;
    const zirvan::ui::CountMarks& Counts() const;
    // The clock of "today" for the count (seconds from 1970-01-01T00:00Z); unset: the system's.
    void SetClock(std::function<int64_t()> now);

    // Paints one cell of the grid into its rectangle (the grid's cell handler).
    void DrawGrid1DrawCell(QPainter& painter, int column, int row, const QRect& cell);
    // A cell in words, in the interface's language, for a screen reader, and a day cell's tool
    // tip with what each of its marks means (ui/window/cell_words.h).
    QString DrawGrid1CellName(int column, int row) const;
    QString DrawGrid1CellTip(int column, int row) const;
    // Paints ListSee onto one page of printer, 10 printer dots from the corner of the paper,
    // one printer dot per screen pixel.
    void PrintListSee(QPrinter& printer);

    // Runs a command as the application's error display would: an exception escaping it is
    // shown in a message box and the window goes on.
    void RunCommand(const std::function<void()>& command);

  public slots:
    // ---- Seeings ----
    // Add (Days See menu, toolbar, Insert): a new seeing through the entry dialog.
    void BitBtn1Click() { Seeings_->Add(); }
    // Edit (Ctrl+E): the seeing selected in the seeings view, through the entry dialog.
    void EditNetClick() { Seeings_->EditSelected(); }
    // Delete (Delete key): the seeing selected in the seeings view, after a question.
    void DelCurent() { Seeings_->DeleteSelected(); }
    // A double click on a day cell: adds the seeing of that date, or edits the one there.
    void DrawGrid1DblClick() { Seeings_->EnterOnSelectedDay(); }

    // ---- The grid ----
    // A day cell selected: the day details of its date.
    void DrawGrid1SelectCell(int column, int row);
    // Next month (Ctrl+N).
    void NextClick();
    // Month before (Ctrl+B).
    void BefClick();
    // Current (Ctrl+C): today's month, today's cell selected.
    void CurrentBClick();
    // Shows the month of a day with its cell selected and its details (MonthShowingDay: the 30th
    // in the next month's grid, unless it would fall outside it).
    void GoToDay(int64_t dayNumber);
    // The keyboard on the grid: the selected day moved by days (crossing into the month shown
    // for the new day), or by Hebrew months (the 30th becomes the 29th in a month without it).
    void MoveSelectedDay(int days);
    void MoveSelectedMonth(int months);
    // The toolbar's title of the shown month.
    void ShowMonthTitle();
    // Repaints the month title and the grid.
    void RepaintMonth();

    // ---- The list views ----
    // Replace view (toolbar): the seeings view.
    void ReplaceView();
    // Show fixed (hidden menu): the fixed vestot.
    void ShowFixed();
    // Show not fixed (hidden menu): the non-fixed vestot.
    void ShowNoFixedHflaga1Click();
    // Saved days (toolbar): the days to keep.
    void ShowNeedSaveNest1Click();
    // Rebuilds ListSee from ShownList (the seeings view before any view is chosen).
    void RefreshList() { List_->Refresh(); }
    // A click on a row of ListSee: in a result view, goes to the row's date.
    void ListSeeClick() { List_->RowClicked(); }
    // A double click on a row of ListSee: goes to the row's date.
    void ListSeeDblClick() { List_->RowDoubleClicked(); }
    // The reckoning's notice that a recomputation begins.
    void RecomputeBegins();
    // The reckoning's notice that a recomputation ended: the list and the grid shown again.
    void RecomputeEnded();

    // ---- The count (ui/commands/count_commands.h) ----
    // Record hefsek (Ctrl+H), bedikah (Ctrl+K) or immersion (Ctrl+M) on the selected day; delete
    // one of its events (Ctrl+Del); the view of the counts; the minimum days (Tool menu).
    void RecordHefsekClick() { Count_->RecordHefsek(); }
    void RecordBedikahClick() { Count_->RecordBedikah(); }
    void RecordImmersionClick() { Count_->RecordImmersion(); }
    void DeleteCountEventClick() { Count_->DeleteEvent(); }
    void ShowCountsClick() { Count_->ShowCounts(); }
    void MinimumDaysClick() { Count_->AskMinimum(); }
    // The status bar's words of where she stands in the count today.
    void ShowCountStanding() { Count_->ShowStanding(); }

    // ---- Language, printing, files, definitions, name and password ----
    // Hebrew (Tool menu): stored for the next start.
    void Hebrew1Click();
    // English (Tool menu): stored for the next start.
    void English1Click();
    // Print (hidden menu): ListSee as it looks, on one page.
    void Option_printExecute() { Files_->PrintList(); }
    // Exit (File menu).
    void FileExit1Execute();
    // Save (File menu, Ctrl+S): the seeings to their file, then copies of the data file,
    // def.net and the export at a place the user chooses.
    void FileSave1Execute() { Files_->SaveWithCopies(); }
    // Save (hidden menu): the seeings to a file the user chooses.
    void SaveNetFile() { Files_->SaveAs(); }
    // Open (hidden menu): seeings from a data file in the current layout.
    void Open1Click() { Files_->Open(zirvan::CurrentLayout); }
    // Open old (hidden menu): seeings from a data file in the old layout.
    void OpenOld1Click() { Files_->Open(zirvan::OldLayout); }
    // Definition (Tool menu, toolbar): the definitions dialog, then a recomputation.
    void DefinitonClick();
    // Name Password (Tool menu): the user's name and password.
    void tool_NamePassExecute();
    // Print month (File menu, Ctrl+P): the chosen months, each from a new page, through the
    // preview.
    void PrintMonthExecute() { Files_->PrintMonths(); }
    // Export seeings (File menu): the seeings as a table for spreadsheets.
    void ExportSeeingsExecute() { Files_->ExportTable(); }
    // Import seeings (File menu): a table of seeings, or the program's own export, added after
    // a preview.
    void ImportSeeingsExecute() { Files_->ImportTable(); }
    // Place (Tool menu): the user's place, whose sunrise and sunset time the onot.
    void PlaceClick();
    // Export to calendar (File menu): the onot to keep, to a file for the user's calendar.
    void ExportCalendarClick() { Files_->ExportCalendar(); }
    // The status bar's time of the next sunset at the stored place (empty with no place).
    void ShowNextSunset();
    // Seal the record (Tool menu): the plain record sealed by a new passphrase.
    void SealRecordClick() { Session_->SealRecordClick(); }
    // Change passphrase (Tool menu): a sealed record's passphrase replaced.
    void ChangePassphraseClick() { Session_->ChangePassphraseClick(); }
    // Lock when left (Tool menu): the minutes without use after which a sealed record locks.
    void LockAfterClick() { Session_->LockAfterClick(); }

    // The sealed record's session (ui/commands/sealed_session.h):
    // After the window first shows: a plain record is offered sealing, once per user
    // (ui/commands/seal_commands.h); a sealed one starts its idle lock.
    void AfterSignIn() { Session_->AfterSignIn(); }
    // The idle lock: after this long without a key or the mouse (the minutes chosen in the Tool
    // menu unless set here; 0: never) a sealed record is locked.
    void SetIdleLockMilliseconds(int milliseconds) {
        Session_->SetIdleLockMilliseconds(milliseconds);
    }
    // Locks a sealed record: the window hidden, the seeings dropped, the keys forgotten, and
    // the sign-in asked again; the record shown again once it opens, the program ended when
    // the sign-in is cancelled. Put off while a dialog is open. Nothing for a plain record.
    void LockRecord() { Session_->LockRecord(); }

    // ---- Help, undo and the window's place (ui/window/help_window.h,
    // ui/commands/record_undo.h, ui/window/window_layout.h) ----
    // Guide (Help menu, F1): the short guide in the set's language.
    void HelpGuideClick();
    // About (Help menu): the version, the licence and the folder of her record.
    void HelpAboutClick();
    // The one stack of the commands that changed her seeings (add, edit, delete, import).
    QUndoStack* UndoStack() const { return Undo_; }

  protected:
    // Closing the window: the four lists are emptied; nothing is written.
    void closeEvent(QCloseEvent* event) override;
    // Shown, the window keeps within its screen, its frame counted (ui/window/window_layout.h).
    void showEvent(QShowEvent* event) override;

  private:
    // The window's controls and commands (ui/window/main_window_parts.cpp).
    void CreateParts();
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateCentralArea();
    // A sixth week needs a taller grid than five: the day details give what they can spare,
    // and the window grows for the rest, within its screen.
    void MakeRoomForTheGrid();
    void CreateStatusBar();

    // The content of a cell of the grid of ShownMonth, from the lists as they stand.
    zirvan::ui::CellContent CellAt(int column, int row) const;
    // The count's words of a day cell (none for a header cell).
    QStringList CountWordsOf(const zirvan::ui::CellContent& content) const;
    // Recomputes the reckoning and shows the result, each view refreshed once: the list shown
    // and the grid. A recomputation with seeings shows the seeings view when no view was
    // chosen; one without seeings then leaves the empty list alone, unless chooseSeeingsView.
    void ReckonAndShow(bool chooseSeeingsView = false);
    // The same after a seeing's command: entered, the reckoning the entry dialog made of the
    // change, when it is the reckoning of the seeings as they now stand, is shown without
    // reckoning them again.
    void ShowReckoning(std::unique_ptr<zirvan::Reckoning> entered, bool chooseSeeingsView);
    // The reason column of the day details for day, and the marks of the seeings it rests on.
    void ShowDayReasons(int64_t day);
    int64_t SelectedDay() const;
    // The selected day's details again, after her record changed under them.
    void ShowSelectedDay();
    // The window's size and place, its splitters and its shown view, stored for the next start.
    void StoreWindowState();
    // Shows the view stored at the last close (the seeings view when none was).
    void ShowStoredView();

    // The right panel (the list views and the view of the counts), her count and its
    // commands, the commands of one seeing.
    zirvan::ui::ListPanel* List_ = nullptr;
    zirvan::ui::CountKeeper* Count_ = nullptr;
    zirvan::ui::SeeingCommands* Seeings_ = nullptr;
    // The File menu's commands on her record.
    zirvan::ui::FileMenu* Files_ = nullptr;
    // The sealed record's session and its idle lock.
    zirvan::ui::SealedSession* Session_ = nullptr;
    QUndoStack* Undo_ = nullptr;
    bool terminated_ = false;

    QAction* Days_FileNew1 = nullptr;
    QAction* day_editDay = nullptr;
    QAction* days_EditDelete = nullptr;
    QAction* DaysMonthNext = nullptr;
    QAction* DaysMonthBef = nullptr;
    QAction* DaysCurrent = nullptr;
    QAction* OptionReplaceMain = nullptr;
    QAction* OptionActionShowfixed = nullptr;
    QAction* OptionShowNotFixed = nullptr;
    QAction* OptionSavDays = nullptr;
    QAction* Option_print = nullptr;
    QAction* FileSave1 = nullptr;
    QAction* FileExit1 = nullptr;
    QAction* Tool_definition = nullptr;
    QAction* tool_NamePass = nullptr;
    QAction* Save1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* OpenOld1 = nullptr;
    QAction* Hebrew1 = nullptr;
    QAction* English1 = nullptr;
    QAction* PrintMonth1 = nullptr;
    QAction* ExportSeeings1 = nullptr;
    QAction* ImportSeeings1 = nullptr;
    QAction* Tool_place = nullptr;
    QAction* File_exportCalendar = nullptr;
    QAction* Tool_seal = nullptr;
    QAction* Tool_passphrase = nullptr;
    QAction* Tool_lock = nullptr;
    QAction* Edit_undo = nullptr;
    QAction* Edit_redo = nullptr;
    QAction* Help_guide = nullptr;
    QAction* Help_about = nullptr;

    QMenu* Optiion = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QLabel* HebDate_ = nullptr;
    zirvan::ui::TDrawGrid* DrawGrid1 = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* ToolBar2 = nullptr;
    QLabel* CotertPenR = nullptr;
    QTableWidget* ListSee = nullptr;
    QTableWidget* ListNetuniDay = nullptr;
    QLabel* NextSunset = nullptr;
    // The splitters: the grid beside the list (Middle_), and that band over the day details
    // (Split_).
    QSplitter* Middle_ = nullptr;
    QSplitter* Split_ = nullptr;
    // The notices of the vestot fixed or uprooted, in the status bar.
    zirvan::ui::NoticeBar* Notices_ = nullptr;
};
