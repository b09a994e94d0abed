// The main window: the month calendar grid, the list views and the window's commands.
//
// Its parts, top to bottom: the main menu; the toolbar ToolBar1 with the month title HebDate_;
// the grid DrawGrid1 in the middle band, beside the right panel Panel1 (the view title
// CotertPenR over the table ListSee); the day details ListNetuniDay; the status bar with the
// next sunset at the user's place (NextSunset).
//
// The window owns the Reckoning: the seeings, the definitions in force and the lists derived from
// them; the grid, the list views and the dialogs are handed it, or the parts of it they show.
// Data flows one way. A command changes its SeeingList (through the entry dialog or a file
// command), saves the data file at once and runs Recompute. Recompute empties and rebuilds the
// three result lists from the seeings and tells the window through its two notices:
// RecomputeBegins (the title of the seeings view before any view is chosen) and RecomputeEnded
// (ListSee rebuilt from ShownList, the month title and the grid repainted). The grid computes
// each cell from ShownMonth and the lists when it paints; the day details are filled only when
// a cell is selected, with the reason of each row (ui/day_reasons.h), and the seeings view then
// marks the seeings the selected day rests on.
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <vector>

#include "calendar/hdate.h"
#include "engine/netuni_day.h"
#include "engine/reckoning.h"
#include "ui/month_grid.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPainter;
class QPrinter;
class QTableWidget;
class QToolBar;

namespace zirvan::ui {
class TDrawGrid;
}

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    // Makes the window and its controls, clears the four day lists, loads the seeings from
    // "Net.ndd" in the program's folder, fills the message table from the language resources
    // in force and loads "def.net", asking for the definitions when it is missing. When they
    // cannot be had, message 10 is shown and Terminated() turns true.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The rest of the start: the sign-in, the weekday names, today's month, Recompute and the
    // language menu. Returns at once when the application has been told to end; a sign-in that
    // does not end with OK tells it to end.
    void FormCreate();
    // Whether the start was ended (no definitions, or no sign-in).
    bool Terminated() const { return terminated_; }

    // The reckoning the window shows and changes.
    zirvan::Reckoning Reckoning;
    // The month the grid shows: always the 1st of a Hebrew month.
    zirvan::HDate ShownMonth;
    // The list of Reckoning that ListSee shows, or nullptr before a view is chosen.
    zirvan::ListDays* ShownList = nullptr;

    // Paints one cell of the grid into its rectangle.
    void DrawGrid1DrawCell(QPainter& painter, int column, int row, const QRect& cell);
    // Paints ListSee onto one page of printer, 10 printer dots from the corner of the paper,
    // one printer dot per screen pixel.
    void PrintListSee(QPrinter& printer);

    // Runs a command as the application's error display would: an exception escaping it is
    // shown in a message box and the window goes on.
    void RunCommand(const std::function<void()>& command);

  public slots:
    // Seeings.
    void BitBtn1Click();
    void EditNetClick();
    void DelCurent();
    void DrawGrid1DblClick();
    // The grid.
    void DrawGrid1SelectCell(int column, int row);
    void NextClick();
    void BefClick();
    void CurrentBClick();
    void GoToDay(int64_t dayNumber);
    void ShowMonthTitle();
    void RepaintMonth();
    // The list views.
    void ReplaceView();
    void ShowFixed();
    void ShowNoFixedHflaga1Click();
    void ShowNeedSaveNest1Click();
    void RefreshList();
    void ListSeeClick();
    void ListSeeDblClick();
    void RecomputeBegins();
    void RecomputeEnded();
    // Language, printing, files, definitions, name and password.
    void Hebrew1Click();
    void English1Click();
    void Option_printExecute();
    void FileExit1Execute();
    void FileSave1Execute();
    void SaveNetFile();
    void Open1Click();
    void OpenOld1Click();
    void DefinitonClick();
    void tool_NamePassExecute();
    // Print month: the chosen months, one page each, through the print preview.
    void PrintMonthExecute();
    // Export seeings: the seeings as a table for spreadsheets.
    void ExportSeeingsExecute();
    // Import seeings: a table of seeings, or the program's own export, added after a preview.
    void ImportSeeingsExecute();
    // The user's place and the calendar of the onot to keep.
    void PlaceClick();
    void ExportCalendarClick();
    // The status bar's time of the next sunset at the stored place (empty with no place).
    void ShowNextSunset();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateCentralArea();
    void CreateMessageHolder();
    void LoadStartFiles();
    // Closing the window: the four lists are emptied; nothing is written.
    void FormClose();

    void ShowView(zirvan::ListDays* list, const QString& title);
    // Saves the seeings to their file; a failure is shown to the user, the seeings stay.
    void SaveSeeings();
    // The seeing commands' shared step: the dialog's seeing replaces the one at index (or is
    // added when index is -1), then the list is saved.
    void PutSeeing(zirvan::NetuniDay* seeing, int replaceIndex);
    void OpenDataFile(int layout);
    // The reason column of the day details for day, and the marks of the seeings it rests on.
    void ShowDayReasons(int64_t day);
    // The reason column takes the width the visible columns before it leave.
    void SizeReasonColumn();
    int SelectedListRow() const;
    QString ChooseFile(bool forSaving);

    // The seeings the selected day rests on, marked in the seeings view.
    std::vector<int> restingSeeings_;
    bool terminated_ = false;
    bool skipNextRelease_ = false;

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

    QMenu* Optiion = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QLabel* HebDate_ = nullptr;
    zirvan::ui::TDrawGrid* DrawGrid1 = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* ToolBar2 = nullptr;
    QLabel* CotertPenR = nullptr;
    QTableWidget* ListSee = nullptr;
    QTableWidget* ListNetuniDay = nullptr;
    QComboBox* RCCombo = nullptr;
    QLabel* NextSunset = nullptr;
};

// The one main window, while it exists.
extern TForm1* Form1;
