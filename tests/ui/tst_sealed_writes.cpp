// Every command of the window that writes her dates, walked for a sealed record: no file of her
// folder, of the folder she writes to or of her settings holds one of her dates in the clear,
// unless her answer to the question of what writes in the clear allowed it; and with her no,
// nothing is written. The test that fails the day a new write path forgets the seal: a new
// command of the window is walked here, or named among those that write none of her dates.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calendar/civil_date.h"
#include "calendar/date_text.h"
#include "calendar/hdate.h"
#include "place/day_date.h"
#include "place/place.h"
#include "storage/count_table.h"
#include "storage/export.h"
#include "storage/sealed_file.h"
#include "storage/storage_files.h"
#include "window_fixture.h"

using namespace zirvan;
using namespace zirvan::test;
using zirvan::ui::DateOfDayNumber;

namespace {

constexpr char kPassphrase[] = "her own few words";

// Her seeings, about a month apart and the last a little over two weeks before today, so that
// the onot to keep fall in the months a calendar export and a printed month cover.
std::vector<int64_t> HerSeeingDays(int64_t today) {
    return {today - 75, today - 46, today - 17};
}

// Whether needle is in text and not part of a longer number there.
bool HoldsText(const std::string& text, const std::string& needle) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t at = text.find(needle); at != std::string::npos;
         at = text.find(needle, at + 1)) {
        const bool openEnd = at == 0 || !digit(needle.front()) || !digit(text[at - 1]);
        const std::size_t end = at + needle.size();
        const bool closeEnd = end == text.size() || !digit(needle.back()) || !digit(text[end]);
        if (openEnd && closeEnd) {
            return true;
        }
    }
    return false;
}

// Every way a date of hers could be written as text: the day number, the civil date (ISO, the
// calendar file's form, the short and long forms of the system, English and Hebrew), and the
// Hebrew date as sentences, tables and exports name it, in both languages.
std::vector<std::string> TextFormsOf(int64_t day) {
    const QDate civil = DateOfDayNumber(day);
    QStringList forms{QString::number(day), civil.toString(Qt::ISODate),
                      civil.toString(QStringLiteral("yyyyMMdd"))};
    for (const QLocale& locale :
         {QLocale::system(), QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::Hebrew, QLocale::Israel)}) {
        forms << locale.toString(civil, QLocale::ShortFormat)
              << locale.toString(civil, QLocale::LongFormat)
              << locale.toString(civil, QStringLiteral("d MMMM yyyy"));
    }
    std::vector<std::string> texts;
    for (const QString& form : forms) {
        texts.push_back(form.toStdString());
    }
    for (const NameLanguage language : {NameLanguage::Hebrew, NameLanguage::English}) {
        texts.push_back(DateName(day, language));
        texts.push_back(TableDateText(day, language));
    }
    HDate interfaceNames;
    ApplyLanguage(interfaceNames);
    interfaceNames.SetFromDayNumber(day, false);
    texts.push_back(DateText(interfaceNames));
    HDate fileNames;
    ApplyFileLanguage(fileNames);
    fileNames.SetFromDayNumber(day, false);
    texts.push_back(DateText(fileNames));
    return texts;
}

// The text of a PDF file as a reader extracts it (poppler's pdftotext).
std::string PdfText(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QTEST_ASSERT(pdftotext.waitForFinished(60000) && pdftotext.exitCode() == 0);
    return pdftotext.readAllStandardOutput().toStdString();
}

// Whether the file at path holds one of days in the clear: as text (UTF-8 or UTF-16LE, a PDF
// by its extracted text), or as a binary record stores
// a day number (in a file that looks sealed, only as a whole record's start, which no sealed
// byte gives by chance).
bool HoldsADate(const QString& path, const std::vector<int64_t>& days) {
    const QByteArray raw = Bytes(QFile::encodeName(path).toStdString());
    const std::string bytes = raw.toStdString();
    std::vector<std::string> texts;
    if (raw.startsWith("%PDF")) {
        texts.push_back(PdfText(path));
    } else {
        texts.push_back(bytes);
        texts.push_back(
            QString::fromUtf16(reinterpret_cast<const char16_t*>(raw.constData()), raw.size() / 2)
                .toStdString());
    }
    const bool sealed = LooksSealed(bytes);
    for (const int64_t day : days) {
        const std::string number = Le32(static_cast<uint32_t>(day));
        if (!raw.startsWith("%PDF") &&
            bytes.find(sealed ? Le32(28) + number : number) != std::string::npos) {
            return true;
        }
        for (const std::string& form : TextFormsOf(day)) {
            // Right-to-left text may come out of a page in the order it is drawn: its letters,
            // or its words, the other way round.
            QString backwards = QString::fromStdString(form);
            std::reverse(backwards.begin(), backwards.end());
            QStringList words = QString::fromStdString(form).split(QLatin1Char(' '));
            std::reverse(words.begin(), words.end());
            for (const std::string& text : texts) {
                for (const QString& written :
                     {QString::fromStdString(form), backwards, words.join(QLatin1Char(' '))}) {
                    if (HoldsText(text, written.toStdString())) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

// The files under folder, hidden ones too, named by prefix and their path below it.
QStringList FilesUnder(const QString& folder, const QString& prefix) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << prefix + QDir(folder).relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

// The file dialog open as modal answered with path.
void SaveAs(QWidget* modal, const QString& path) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QTEST_ASSERT(dialog != nullptr);
    dialog->selectFile(path);
    Child<QLineEdit>(dialog, "fileNameEdit")->setText(QFileInfo(path).fileName());
    static_cast<QDialog*>(dialog)->accept();
}

// Answers the next message box with button; then runs next on what follows.
void Press(QMessageBox::StandardButton button, std::function<void(QWidget*)> next = {}) {
    WhenModalOpens([button, next](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QTEST_ASSERT(box != nullptr && box->button(button) != nullptr);
        if (next) {
            WhenModalOpens(next, modal);
        }
        box->button(button)->click();
    });
}

// Prints into the PDF file pdf from the print dialog open as modal (Qt's own, without a
// printer); then runs next, if given, once it closed.
void PrintInto(QWidget* modal, const QString& pdf, std::function<void()> next = {}) {
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    QTEST_ASSERT(dialog != nullptr);
    dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog->printer()->setOutputFileName(pdf);
    // Taken as chosen: done(), not accept(), which reads the dialog's own fields back.
    dialog->done(QDialog::Accepted);
    if (next) {
        QTimer::singleShot(0, next);
    }
}

// The recovery code's dialog: its code printed into pdf, then closed; then next, if given, on
// what follows.
std::function<void(QWidget*)> PrintTheCode(const QString& pdf,
                                           std::function<void(QWidget*)> next = {}) {
    return [pdf, next](QWidget* shown) {
        QTEST_ASSERT(shown->objectName() == QStringLiteral("FRecoveryCode"));
        WhenModalOpens(
            [pdf, shown, next](QWidget* chooser) {
                QTEST_ASSERT(chooser->objectName() == QStringLiteral("PrintCodeDialog"));
                PrintInto(chooser, pdf, [shown, next] {
                    if (next) {
                        WhenModalOpens(next, shown);
                    }
                    static_cast<QDialog*>(shown)->accept();
                });
            },
            shown);
        Child<QPushButton>(shown, "PrintCode")->click();
    };
}

// A new passphrase typed twice into its dialog; then next on what follows.
void TypeNewPassphrase(QWidget* dialog, std::function<void(QWidget*)> next) {
    QTEST_ASSERT(dialog->objectName() == QStringLiteral("FSealPass"));
    WhenModalOpens(next, dialog);
    Child<QLineEdit>(dialog, "NewPassphrase")->setText(QString::fromUtf8(kPassphrase));
    Child<QLineEdit>(dialog, "ConfirmPassphrase")->setText(QString::fromUtf8(kPassphrase));
    Child<QDialogButtonBox>(dialog, "Buttons")->button(QDialogButtonBox::Ok)->click();
}

// The entry dialog's date and onah, then its OK.
void EnterSeeing(QWidget* dialog, int64_t day) {
    QTEST_ASSERT(dialog->objectName() == QStringLiteral("InsertNet"));
    Child<QDateEdit>(dialog, "DateTimePicker1")->setDate(DateOfDayNumber(day));
    Child<QComboBox>(dialog, "NightDay")->setCurrentIndex(1);
    Child<QPushButton>(dialog, "OKBtn")->click();
}

}  // namespace

class TestSealedWrites : public QObject {
    Q_OBJECT

  public:
    // One command that writes her dates, as she gives it.
    struct Walk {
        const char* command;  // the window's actions (a blank between two), or its slot
        const char* how;      // the row's name beside the command
        // Gives the command through the window, answering its dialogs; yes is her answer when
        // she is told it writes in the clear.
        std::function<void(TestSealedWrites&, bool yes)> give;
        // Whether she is told first that it writes her dates in the clear.
        bool asks;
        // After her yes (or when she is not asked): the files written in the folder she chose,
        // and those of them, and of her folder, that hold her dates in the clear.
        QStringList written;
        QStringList clear;
    };

  private:
    QTemporaryDir settings_;
    std::unique_ptr<ProgramFolderForTest> folder_;
    std::unique_ptr<QTemporaryDir> away_;    // the folder she writes copies and exports to
    std::unique_ptr<QTemporaryDir> tables_;  // a table of hers to import, never searched
    std::unique_ptr<TForm1> window_;
    int64_t today_ = 0;
    bool asked_ = false;
    // A dialog no answer of the test expected: closed after a while, its text kept, so that a
    // command that asks something new fails its row rather than hangs it.
    QTimer unexpected_;
    QPointer<QWidget> openModal_;
    QElapsedTimer openFor_;
    QStringList unanswered_;

    void CloseAModalLeftOpen() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal != openModal_.data()) {
            openModal_ = modal;
            openFor_.start();
            return;
        }
        if (openFor_.elapsed() < 12000) {
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(modal);
        unanswered_ << QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(' ') +
                           modal->objectName() +
                           (box != nullptr ? QLatin1Char(' ') + box->text() : QString());
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->done(QDialog::Rejected);
        }
    }

    QString Away(const char* name) const { return away_->filePath(QLatin1String(name)); }
    void Trigger(const char* action) { Child<QAction>(window_.get(), action)->trigger(); }

    // The next message box is the question of what writes in the clear: answered yes, then
    // next on what follows, or no. Any other dialog is closed unanswered.
    void AnswerTheWarning(bool yes, std::function<void(QWidget*)> next = {}) {
        asked_ = false;
        WhenModalOpens([this, yes, next](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box == nullptr || !box->text().contains(QStringLiteral("in the clear"))) {
                static_cast<QDialog*>(modal)->reject();
                return;
            }
            asked_ = true;
            if (yes && next) {
                WhenModalOpens(next, modal);
            }
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
    }

    // Every day her record names: her seeings and what the reckoning made of them. Today and
    // the days beside it are left out: a file may carry the moment it was written.
    std::vector<int64_t> HerDays() const {
        std::set<int64_t> days;
        for (const int64_t day : HerSeeingDays(today_)) {
            days.insert(day);
        }
        const Reckoning& reckoning = window_->Reckoning;
        for (const ListDays* list : {&reckoning.SeeingList, &reckoning.FixedVestotList,
                                     &reckoning.UnfixedVestotList, &reckoning.KeepingDaysList}) {
            for (int i = 0; i < list->Count(); ++i) {
                days.insert((*list)[i].DayNumber);
            }
        }
        for (const int64_t near : {today_ - 1, today_, today_ + 1}) {
            days.erase(near);
        }
        return {days.begin(), days.end()};
    }

    // The files of her folder, of the folder she writes to and of her settings that hold one
    // of her days in the clear.
    QStringList FilesInTheClear(const std::vector<int64_t>& days) const {
        QStringList found;
        for (const auto& [folder, prefix] :
             {std::pair{folder_->Path(), QString()},
              std::pair{away_->path(), QStringLiteral("away/")},
              std::pair{settings_.path(), QStringLiteral("settings/")}}) {
            for (const QString& file : FilesUnder(folder, prefix)) {
                if (HoldsADate(folder + QLatin1Char('/') + file.mid(prefix.size()), days)) {
                    found << file;
                }
            }
        }
        return found;
    }

  private slots:
    void initTestCase() {
        IsolateUserSettings(settings_);
        connect(&unexpected_, &QTimer::timeout, this, &TestSealedWrites::CloseAModalLeftOpen);
        unexpected_.start(500);
    }

    // Her plain record of three seeings signed in, then sealed by the window's own command,
    // its recovery code printed into a PDF file beside it: from then on nothing of her folder
    // holds her dates in the clear.
    void init() {
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ZirvanDate"),
                  QStringLiteral("Seal"))
            .clear();
        folder_ = std::make_unique<ProgramFolderForTest>();
        away_ = std::make_unique<QTemporaryDir>();
        tables_ = std::make_unique<QTemporaryDir>();
        today_ = place::TodayAtHerPlace();
        WriteUser("a");
        {
            QFile file(QString::fromStdString(folder_->File("Net.ndd")));
            QVERIFY(file.open(QIODevice::Append));
            int32_t onah = 0;
            for (const int64_t day : HerSeeingDays(today_)) {
                const std::string record = RecordBytes(ClampToInt32(day), onah, 5, 0);
                file.write(record.data(), static_cast<qint64>(record.size()));
                onah = 1 - onah;
            }
        }
        QVERIFY(QFile::copy(QString::fromStdString(folder_->File("Net.ndd")),
                            QString::fromStdString(folder_->File("Net.ndd.BAK"))));
        window_ = StartSignedIn();
        QVERIFY(window_ != nullptr);
        QCOMPARE(window_->Reckoning.SeeingList.Count(), 3);
        QVERIFY(window_->Reckoning.KeepingDaysList.Count() > 0);

        const QString code = folder_->Path() + QStringLiteral("/recovery code.pdf");
        WhenModalOpens([&code](QWidget* ask) { TypeNewPassphrase(ask, PrintTheCode(code)); });
        Trigger("Tool_seal");
        QVERIFY(LooksSealed(Bytes(folder_->File("Net.ndd")).toStdString()));
        QVERIFY(LooksSealed(Bytes(folder_->File("Net.ndd.BAK")).toStdString()));
        QVERIFY(QFileInfo::exists(code));
        QCOMPARE(FilesInTheClear(HerDays()), QStringList{});
    }
    void cleanup() {
        window_.reset();
        tables_.reset();
        away_.reset();
        folder_.reset();
    }

    void noFileHoldsHerDatesInTheClearUnlessSheAllowedIt_data();
    void noFileHoldsHerDatesInTheClearUnlessSheAllowedIt();

    // Each command of the window is walked above, or is one that writes none of her dates.
    void everyCommandOfTheWindowIsWalkedOrWritesNoneOfHerDates();

    // The search above finds a date of hers in each form a file may hold it, and no other
    // date or number.
    void theSearchFindsHerDateInEachFormAFileHoldsIt();

  private:
    friend std::vector<Walk> Walks();
};

// The commands that write her dates, each as she gives it.
std::vector<TestSealedWrites::Walk> Walks() {
    using T = TestSealedWrites;
    return {
        {"Days_FileNew1",
         "a seeing added",
         [](T& t, bool) {
             WhenModalOpens([&t](QWidget* entry) { EnterSeeing(entry, t.today_ - 5); });
             t.Trigger("Days_FileNew1");
             QTEST_ASSERT(t.window_->Reckoning.SeeingList.Count() == 4);
         },
         false,
         {},
         {}},
        // The grid's double click writes the export beside a plain record after its save.
        {"DrawGrid1DblClick",
         "a seeing added on the grid",
         [](T& t, bool) {
             t.window_->GoToDay(t.today_ - 5);
             WhenModalOpens([&t](QWidget* entry) { EnterSeeing(entry, t.today_ - 5); });
             t.window_->DrawGrid1DblClick();
             QTEST_ASSERT(t.window_->Reckoning.SeeingList.Count() == 4);
         },
         false,
         {},
         {}},
        {"day_editDay",
         "a seeing changed",
         [](T& t, bool) {
             Child<QTableWidget>(t.window_.get(), "ListSee")->selectRow(0);
             WhenModalOpens([&t](QWidget* entry) { EnterSeeing(entry, t.today_ - 80); });
             t.Trigger("day_editDay");
             QTEST_ASSERT(t.window_->Reckoning.SeeingList[0].DayNumber == t.today_ - 80);
         },
         false,
         {},
         {}},
        {"days_EditDelete",
         "a seeing deleted",
         [](T& t, bool) {
             Child<QTableWidget>(t.window_.get(), "ListSee")->selectRow(0);
             Press(QMessageBox::Ok);
             t.Trigger("days_EditDelete");
             QTEST_ASSERT(t.window_->Reckoning.SeeingList.Count() == 2);
         },
         false,
         {},
         {}},
        // Three saves: the backup is then one the window wrote while sealed.
        {"Edit_undo Edit_redo",
         "a seeing added, undone and done again",
         [](T& t, bool) {
             WhenModalOpens([&t](QWidget* entry) { EnterSeeing(entry, t.today_ - 5); });
             t.Trigger("Days_FileNew1");
             t.Trigger("Edit_undo");
             QTEST_ASSERT(t.window_->Reckoning.SeeingList.Count() == 3);
             t.Trigger("Edit_redo");
             QTEST_ASSERT(t.window_->Reckoning.SeeingList.Count() == 4);
         },
         false,
         {},
         {}},
        // Her count, beside the data file: each event recorded and one deleted, and the minimum
        // days changed, all saved to the count file.
        {"Count_hefsek Count_bedikah Count_immersion Count_delete Tool_minimumDays",
         "her count recorded",
         [](T& t, bool) {
             const auto keyIn = [](QWidget* dialog, Qt::Key key) {
                 // Into the dialog's own control, once it is active: never the window behind.
                 QTEST_ASSERT(QTest::qWaitForWindowActive(dialog));
                 QWidget* focus = QApplication::focusWidget();
                 const bool inside = focus != nullptr && dialog->isAncestorOf(focus);
                 QTest::keyClick(inside ? focus : dialog, key);
             };
             t.window_->GoToDay(t.today_ - 12);
             t.Trigger("Count_hefsek");
             t.window_->GoToDay(t.today_ - 11);
             WhenModalOpens([keyIn](QWidget* bedikah) { keyIn(bedikah, Qt::Key_Return); });
             t.Trigger("Count_bedikah");
             t.window_->GoToDay(t.today_ - 4);
             t.Trigger("Count_immersion");
             QTEST_ASSERT(t.window_->HerCount.Events.size() == 3);
             t.window_->GoToDay(t.today_ - 11);
             Press(QMessageBox::Ok);
             t.Trigger("Count_delete");
             QTEST_ASSERT(t.window_->HerCount.Events.size() == 2);
             WhenModalOpens([keyIn](QWidget* minimum) {
                 keyIn(minimum, Qt::Key_Down);
                 keyIn(minimum, Qt::Key_Return);
             });
             t.Trigger("Tool_minimumDays");
             QTEST_ASSERT(t.window_->HerCount.Minimum == MinimumDays::Four);
             QTEST_ASSERT(LooksSealed(Bytes(t.folder_->File("Net.ndd.count")).toStdString()));
         },
         false,
         {},
         {}},
        // A table of seeings and of the count's events, both brought in.
        {"ImportSeeings1",
         "seeings and events of the count imported from a table",
         [](T& t, bool) {
             const QString table = t.tables_->filePath(QStringLiteral("with-events.csv"));
             ListDays seeings(1);
             auto* seeing = new NetuniDay;
             MakeSeeing(*seeing, ClampToInt32(t.today_ - 5), 1, 5);
             AddSorted(seeings, seeing);
             const std::vector<CountEvent> events{
                 {ClampToInt32(t.today_ - 12), CountEventKind::Hefsek},
                 {ClampToInt32(t.today_ - 11), CountEventKind::Bedikah}};
             QFile file(table);
             QTEST_ASSERT(file.open(QIODevice::WriteOnly));
             file.write(QByteArray::fromStdString(
                 SeeingsAndCountText(seeings, events, TableLanguage::English)));
             file.close();
             AnswerFileDialog(
                 table, [](QWidget* preview) { Child<QPushButton>(preview, "OkButton")->click(); });
             t.Trigger("ImportSeeings1");
             QTEST_ASSERT(t.window_->Reckoning.SeeingList.Count() == 4);
             QTEST_ASSERT(t.window_->HerCount.Events == events);
         },
         false,
         {},
         {}},
        {"ImportSeeings1",
         "seeings imported from a table",
         [](T& t, bool) {
             // The program's own export of a seeing, kept where she keeps it.
             const QString table = t.tables_->filePath(QStringLiteral("hers.csv"));
             ListDays seeings(1);
             auto* seeing = new NetuniDay;
             MakeSeeing(*seeing, ClampToInt32(t.today_ - 5), 1, 5);
             AddSorted(seeings, seeing);
             QFile file(table);
             QTEST_ASSERT(file.open(QIODevice::WriteOnly));
             file.write(QByteArray::fromStdString(ExportText(seeings)));
             file.close();
             AnswerFileDialog(
                 table, [](QWidget* preview) { Child<QPushButton>(preview, "OkButton")->click(); });
             t.Trigger("ImportSeeings1");
             QTEST_ASSERT(t.window_->Reckoning.SeeingList.Count() == 4);
         },
         false,
         {},
         {}},
        // The copies' own question: the table beside the sealed copy is written in the clear
        // only when she ticks it; Cancel writes nothing.
        {"FileSave1",
         "the copies with the table beside them",
         [](T& t, bool yes) {
             AnswerFileDialog(t.Away("copy.ndd"), [&t, yes](QWidget* modal) {
                 auto* box = qobject_cast<QMessageBox*>(modal);
                 QTEST_ASSERT(box != nullptr);
                 t.asked_ = true;
                 Child<QCheckBox>(box, "WriteTable")->setChecked(true);
                 box->button(yes ? QMessageBox::Ok : QMessageBox::Cancel)->click();
             });
             t.asked_ = false;
             t.Trigger("FileSave1");
         },
         true,
         {"away/copy.ndd", "away/copy.ndd.csv", "away/def.net"},
         {"away/copy.ndd.csv"}},
        {"FileSave1",
         "the copies without the table",
         [](T& t, bool) {
             AnswerFileDialog(t.Away("copy.ndd"), [](QWidget* modal) {
                 auto* box = qobject_cast<QMessageBox*>(modal);
                 QTEST_ASSERT(box != nullptr && !Child<QCheckBox>(box, "WriteTable")->isChecked());
                 box->button(QMessageBox::Ok)->click();
             });
             t.Trigger("FileSave1");
         },
         false,
         {"away/copy.ndd", "away/def.net"},
         {}},
        {"Save1",
         "the seeings saved as a file of her choice",
         [](T& t, bool) {
             AnswerFileDialog(t.Away("other.ndd"));
             t.Trigger("Save1");
         },
         false,
         {"away/other.ndd"},
         {}},
        {"ExportSeeings1",
         "the table of seeings",
         [](T& t, bool yes) {
             t.AnswerTheWarning(yes,
                                [&t](QWidget* files) { SaveAs(files, t.Away("seeings.csv")); });
             t.Trigger("ExportSeeings1");
         },
         true,
         {"away/seeings.csv"},
         {"away/seeings.csv"}},
        {"File_exportCalendar",
         "the calendar file",
         [](T& t, bool yes) {
             t.AnswerTheWarning(yes, [&t](QWidget* choices) {
                 QTEST_ASSERT(choices->objectName() == QStringLiteral("CalendarExportDialog"));
                 AnswerFileDialog(t.Away("calendar.ics"),
                                  [](QWidget* said) { AcceptMessageBox(said); });
                 Child<QPushButton>(choices, "OkButton")->click();
             });
             t.Trigger("File_exportCalendar");
         },
         true,
         {"away/calendar.ics"},
         {"away/calendar.ics"}},
        {"PrintMonth1",
         "a printed month",
         [](T& t, bool yes) {
             t.AnswerTheWarning(yes, [&t](QWidget* months) {
                 QTEST_ASSERT(months->objectName() == QStringLiteral("PrintMonthDialog"));
                 Child<QSpinBox>(months, "MonthCount")->setValue(3);
                 WhenModalOpens(
                     [&t](QWidget* preview) {
                         QTEST_ASSERT(qobject_cast<QPrintPreviewDialog*>(preview) != nullptr);
                         WhenModalOpens(
                             [&t](QWidget* chooser) { PrintInto(chooser, t.Away("month.pdf")); },
                             preview);
                         PrintFromPreview(preview);
                     },
                     months);
                 Child<QPushButton>(months, "OkButton")->click();
             });
             t.Trigger("PrintMonth1");
         },
         true,
         {"away/month.pdf"},
         {"away/month.pdf"}},
        // The list is printed as its picture: its dates are pixels no search reads.
        {"Option_print",
         "the printed list",
         [](T& t, bool yes) {
             t.AnswerTheWarning(yes,
                                [&t](QWidget* chooser) { PrintInto(chooser, t.Away("list.pdf")); });
             t.Trigger("Option_print");
         },
         true,
         {"away/list.pdf"},
         {}},
        {"Tool_passphrase",
         "a new passphrase, its code printed",
         [](T& t, bool) {
             WhenModalOpens([&t](QWidget* current) {
                 QTEST_ASSERT(current->objectName() == QStringLiteral("FCurrentPassphrase"));
                 WhenModalOpens(
                     [&t](QWidget* ask) {
                         TypeNewPassphrase(
                             ask, PrintTheCode(t.Away("new code.pdf"),
                                               [](QWidget* said) { AcceptMessageBox(said); }));
                     },
                     current);
                 Child<QLineEdit>(current, "CurrentPassphrase")
                     ->setText(QString::fromUtf8(kPassphrase));
                 Child<QDialogButtonBox>(current, "Buttons")->button(QDialogButtonBox::Ok)->click();
             });
             t.Trigger("Tool_passphrase");
         },
         false,
         {"away/new code.pdf"},
         {}},
        {"tool_NamePass",
         "her name changed",
         [](T& t, bool) {
             const QByteArray before = Bytes(t.folder_->File("Net.ndd"));
             WhenModalOpens([](QWidget* dialog) {
                 Child<QLineEdit>(dialog, "Pass")->setText(QString::fromUtf8(kPassphrase));
                 Child<QPushButton>(dialog, "OkButton")->click();
                 Child<QLineEdit>(dialog, "Name")->setText(QStringLiteral("rut"));
                 WhenModalOpens([](QWidget* said) { AcceptMessageBox(said); }, dialog);
                 Child<QPushButton>(dialog, "OkButton")->click();
             });
             t.Trigger("tool_NamePass");
             QTEST_ASSERT(Bytes(t.folder_->File("Net.ndd")) != before);
         },
         false,
         {},
         {}},
        // Closing keeps the window's state in her settings.
        {"closeEvent", "the window closed", [](T& t, bool) { t.window_->close(); }, false, {}, {}},
    };
}

void TestSealedWrites::noFileHoldsHerDatesInTheClearUnlessSheAllowedIt_data() {
    QTest::addColumn<int>("walk");
    QTest::addColumn<bool>("yes");
    const std::vector<Walk> walks = Walks();
    for (int i = 0; i < static_cast<int>(walks.size()); ++i) {
        const QString name = QString::fromLatin1("%1 (%2)").arg(walks[i].command, walks[i].how);
        if (walks[i].asks) {
            QTest::newRow(qPrintable(name + QStringLiteral(", her yes"))) << i << true;
            QTest::newRow(qPrintable(name + QStringLiteral(", her no"))) << i << false;
        } else {
            QTest::newRow(qPrintable(name)) << i << true;
        }
    }
}

void TestSealedWrites::noFileHoldsHerDatesInTheClearUnlessSheAllowedIt() {
    QFETCH(int, walk);
    QFETCH(bool, yes);
    const Walk row = Walks()[static_cast<std::size_t>(walk)];
    const QStringList before = FilesUnder(folder_->Path(), QString());
    asked_ = false;
    unanswered_.clear();
    row.give(*this, yes);
    QVERIFY2(unanswered_.isEmpty(), qPrintable(QStringLiteral("left unanswered: ") +
                                               unanswered_.join(QStringLiteral("; "))));
    const std::vector<int64_t> days = HerDays();
    QCOMPARE(asked_, row.asks);
    const QStringList written = FilesUnder(away_->path(), QStringLiteral("away/"));
    if (row.asks && !yes) {
        QVERIFY2(written.isEmpty(), qPrintable(written.join(QStringLiteral(", "))));
        QCOMPARE(FilesUnder(folder_->Path(), QString()), before);
        QVERIFY2(FilesInTheClear(days).isEmpty(),
                 qPrintable(FilesInTheClear(days).join(QStringLiteral(", "))));
        return;
    }
    for (const QString& file : row.written) {
        QVERIFY2(written.contains(file), qPrintable(file + QStringLiteral(" was not written")));
    }
    const QStringList clear = FilesInTheClear(days);
    QVERIFY2(clear == row.clear,
             qPrintable(QStringLiteral("in the clear: ") + clear.join(QStringLiteral(", "))));
    QVERIFY(LooksSealed(Bytes(folder_->File("Net.ndd")).toStdString()));
    QVERIFY(LooksSealed(Bytes(folder_->File("Net.ndd.BAK")).toStdString()));
}

void TestSealedWrites::everyCommandOfTheWindowIsWalkedOrWritesNoneOfHerDates() {
    // Commands that only show, read, or keep a setting that is no date of hers; sealing is
    // walked by every row's set-up, and Exit stores the window's state as closing does.
    const std::set<QString> writingNone = {"DaysMonthNext",
                                           "DaysMonthBef",
                                           "DaysCurrent",
                                           "OptionReplaceMain",
                                           "OptionActionShowfixed",
                                           "OptionShowNotFixed",
                                           "OptionSavDays",
                                           "Open1",
                                           "OpenOld1",
                                           "Hebrew1",
                                           "English1",
                                           "Tool_definition",
                                           "Tool_place",
                                           "Tool_lock",
                                           "Help_guide",
                                           "Count_view",
                                           "Help_about",
                                           "FileExit1",
                                           "Tool_seal"};
    std::set<QString> walked;
    for (const Walk& row : Walks()) {
        for (const QString& command : QString::fromLatin1(row.command).split(QLatin1Char(' '))) {
            walked.insert(command);
        }
    }
    std::set<QString> actions;
    QStringList unknown;
    for (const QAction* action : window_->actions()) {
        const QString name = action->objectName();
        actions.insert(name);
        if (!walked.count(name) && !writingNone.count(name)) {
            unknown << name;
        }
    }
    QVERIFY2(unknown.isEmpty(),
             qPrintable(QStringLiteral("not walked: ") + unknown.join(QStringLiteral(", "))));
    for (const QString& name : writingNone) {
        QVERIFY2(actions.count(name), qPrintable(name + QStringLiteral(" is no command now")));
    }
}

void TestSealedWrites::theSearchFindsHerDateInEachFormAFileHoldsIt() {
    const std::vector<int64_t> days = HerDays();
    const int64_t day = window_->Reckoning.KeepingDaysList[0].DayNumber;
    QVERIFY(std::find(days.begin(), days.end(), day) != days.end());
    const QDate civil = DateOfDayNumber(day);
    const auto write = [this](const char* name, const QByteArray& bytes) {
        QFile file(Away(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const auto utf16 = [](const QString& text) {
        return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    };
    write("iso.csv", civil.toString(Qt::ISODate).toUtf8() + ",night\n");
    write("calendar.ics",
          "DTSTART;VALUE=DATE:" + civil.toString(QStringLiteral("yyyyMMdd")).toUtf8() + "\r\n");
    write("english.txt", QLocale(QLocale::English).toString(civil, QLocale::LongFormat).toUtf8());
    write("hebrew civil.txt",
          QLocale(QLocale::Hebrew).toString(civil, QStringLiteral("d MMMM yyyy")).toUtf8());
    write("hebrew date.txt", QByteArray::fromStdString(TableDateText(day, NameLanguage::Hebrew)));
    write("export.txt", "\xFF\xFE" + utf16(QString::number(day) + QStringLiteral("\t29\r\n")));
    write("record.bin", QByteArray::fromStdString(RecordBytes(ClampToInt32(day), 1, 5, 0)));
    {
        // A page that holds her Hebrew date alone, drawn as the printed pages draw text.
        QPdfWriter pdf(Away("hebrew page.pdf"));
        QPainter painter(&pdf);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
        painter.drawText(QRect(0, 0, 6000, 1000), Qt::AlignRight,
                         QString::fromStdString(DateName(day, NameLanguage::Hebrew)));
    }
    // Not hers: today, a number her day is part of, a day number beside no record.
    const QDate today = DateOfDayNumber(today_);
    write("today.txt", (today.toString(Qt::ISODate) + QLatin1Char(' ') +
                        today.toString(QStringLiteral("yyyyMMdd")))
                           .toUtf8());
    write("longer number.txt", "1" + QByteArray::number(qint64{day}) + "7");
    write("sealed.bin", QByteArray::fromStdString(std::string(kSealMagic, sizeof kSealMagic) +
                                                  Le32(static_cast<uint32_t>(day))));
    QCOMPARE(FilesInTheClear(days),
             (QStringList{"away/calendar.ics", "away/english.txt", "away/export.txt",
                          "away/hebrew civil.txt", "away/hebrew date.txt", "away/hebrew page.pdf",
                          "away/iso.csv", "away/record.bin"}));
}

QTEST_MAIN(TestSealedWrites)
#include "tst_sealed_writes.moc"
