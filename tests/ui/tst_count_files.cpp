// Her count's file and the spreadsheet that carries her count, driven offscreen in a temporary
// folder: the CSV written and read back through the preview in each language, the preview's
// rows of events and its problems with nothing written before she confirms, and a count file
// that does not read at the start, its backup offered.
#include <unistd.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <map>

#include "calendar/hdate.h"
#include "engine/netuni_day.h"
#include "paint/language.h"
#include "storage/count_file.h"
#include "storage/count_table.h"
#include "storage/record/record.h"
#include "storage/sealed_file.h"
#include "ui/commands/count_files.h"
#include "ui/commands/seeings_files.h"
#include "ui/dialogs/import_preview.h"
#include "window_fixture.h"

using namespace zirvan;
using namespace zirvan::test;
using namespace zirvan::ui;

namespace {

const int32_t kSunday = static_cast<int32_t>(DayNumberOf(5785, 3, 7));  // 8 December 2024

const std::vector<CountEvent> kEvents = {
    {kSunday + 4, CountEventKind::Hefsek},
    {kSunday + 5, CountEventKind::Bedikah, BedikahPart::Morning, true},
    {kSunday + 5, CountEventKind::Bedikah, BedikahPart::Afternoon, false},
    {kSunday + 6, CountEventKind::Hefsek},
    {kSunday + 13, CountEventKind::Immersion},
};

// Every file of folder and its bytes.
std::map<std::string, QByteArray> Snapshot(const QString& folder) {
    std::map<std::string, QByteArray> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.toStdString())) {
        files[entry.path().filename().string()] = Bytes(entry.path().string());
    }
    return files;
}

// The text of the next message box, answered by the button given.
void AnswerNextBox(QString& text, QMessageBox::StandardButton button) {
    WhenModalOpens([&text, button](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QTEST_ASSERT(box != nullptr);
        text = box->text();
        if (box->button(button) != nullptr) {
            box->button(button)->click();
        } else {
            box->accept();
        }
    });
}

}  // namespace

class CountFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QTemporaryDir settings_;

    QString InFolder(const char* name) const { return dir_->filePath(QLatin1String(name)); }
    std::string DataPath() const { return InFolder("Net.ndd").toStdString(); }

    // The preview of path against seeings and recorded, doing inside on it.
    TableImport Preview(const QString& path, const ListDays& seeings,
                        std::span<const CountEvent> recorded,
                        const std::function<void(QDialog*)>& inside) {
        bool seen = false;
        WhenModalOpens([&seen, inside](QWidget* modal) {
            seen = true;
            auto* preview = qobject_cast<QDialog*>(modal);
            QTEST_ASSERT(preview != nullptr && preview->objectName() == "ImportPreview");
            inside(preview);
        });
        const TableImport chosen =
            PreviewTableImport(nullptr, path, seeings, RecordedEvents{recorded});
        QTEST_ASSERT(seen);
        return chosen;
    }

  private slots:
    void initTestCase() { IsolateUserSettings(settings_); }
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    // A record of hers in the test's folder, which no table is written over.
    Record Here() const { return Record(InFolder("Net.ndd").toStdString()); }
    void cleanup() { RemoveLanguage(); }

    // ---- The spreadsheet ----

    // Export then import, in each language: the same seeings and the same events come back,
    // and an export without events is the table of seeings alone.
    void theSpreadsheetCarriesTheEventsBackInEitherLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("ENG");
        QTest::newRow("Hebrew") << QString::fromLatin1(kHebrewValue);
    }
    void theSpreadsheetCarriesTheEventsBackInEitherLanguage() {
        QFETCH(QString, language);
        QCOMPARE(InstallLanguage(language), language != QLatin1String("ENG"));
        ListDays seeings(4);
        auto* seeing = new NetuniDay;
        MakeSeeing(*seeing, kSunday, 0, 5);
        AddSorted(seeings, seeing);
        const QString path = InFolder("out.csv");
        QVERIFY(WriteSeeingsTable(nullptr, path, Here(), seeings, Here().Path(), kEvents));
        const QByteArray written = Bytes(path.toStdString());
        QVERIFY(written.contains(language == QLatin1String("ENG")
                                     ? QByteArray("date,event,part,result\r\n")
                                     : QByteArray("תאריך,אירוע,חלק,תוצאה\r\n")));
        // The immersion on the evening before its Hebrew day.
        QVERIFY(written.contains("2024-12-20,"));

        ListDays none(2);
        const TableImport back = Preview(path, none, {}, [](QDialog* preview) {
            QCOMPARE(Child<QTableWidget>(preview, "NewEvents")->rowCount(), 5);
            QCOMPARE(Child<QTableWidget>(preview, "Problems")->rowCount(), 0);
            Child<QPushButton>(preview, "OkButton")->click();
        });
        QCOMPARE(back.Events, kEvents);
        QCOMPARE(back.Seeings.size(), std::size_t{1});
        QCOMPARE(back.Seeings[0].DayNumber, kSunday);

        QVERIFY(WriteSeeingsTable(nullptr, path, Here(), seeings, Here().Path()));
        QVERIFY(!Bytes(path.toStdString()).contains("hefsek"));
    }

    // A file of seeings and events against her list and her count: the new events as rows, those
    // recorded skipped, each bad line of the events a problem with its words; one after today
    // or repeated unticked; cancel or OK, nothing of the folder is written by the preview.
    void thePreviewShowsTheEventsAndTheirProblemsAndWritesNothing() {
        const QString path = InFolder("in.csv");
        const std::string seeingsTable =
            "civil date,Hebrew date,day number,onah,length,kind\r\n"
            "2024-12-08,x,,night,5,regular\r\n";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            QByteArray::fromStdString(seeingsTable +
                                      "\r\n"
                                      "date,event,part,result\r\n"
                                      "2024-12-12,hefsek,,\r\n"  // recorded already: skipped
                                      "2024-12-13,bedikah,morning,clean\r\n"  // new
                                      "2024-12-13,bedikah,morning,clean\r\n"  // repeated: unticked
                                      "2099-12-13,hefsek,,\r\n"               // out of the years
                                      "2024-12-14,bath,,\r\n"                 // an unknown word
                                      "2024-12-15,bedikah,,clean\r\n"         // no part
                                      "2024-12-16\r\n"                        // no event
                                      "2024-12-20,immersion,,\r\n"));         // new
        file.close();
        ListDays seeings(2);
        const std::vector<CountEvent> recorded = {kEvents[0]};
        const auto before = Snapshot(dir_->path());

        QStringList problems;
        QString summary;
        QString okText;
        QList<Qt::CheckState> ticks;
        const TableImport cancelled = Preview(path, seeings, recorded, [&](QDialog* preview) {
            summary = Child<QLabel>(preview, "Summary")->text();
            auto* rows = Child<QTableWidget>(preview, "NewEvents");
            for (int row = 0; row < rows->rowCount(); ++row) {
                ticks << rows->item(row, TImportPreview::EventLineColumn)->checkState();
            }
            auto* table = Child<QTableWidget>(preview, "Problems");
            for (int row = 0; row < table->rowCount(); ++row) {
                problems << table->item(row, 0)->text() + QLatin1Char(' ') +
                                table->item(row, 1)->text();
            }
            okText = Child<QPushButton>(preview, "OkButton")->text();
            Child<QPushButton>(preview, "CancelButton")->click();
        });
        QVERIFY(cancelled.Empty());
        QVERIFY2(summary.contains(QStringLiteral("Events of the count, to be added: 3")),
                 qPrintable(summary));
        QVERIFY(summary.contains(QStringLiteral("Events recorded already, skipped: 1")));
        QVERIFY(summary.contains(QStringLiteral("Lines of the events that could not be read: 4")));
        QCOMPARE(ticks, (QList<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::Checked}));
        QCOMPARE(okText, QStringLiteral("Add 1 seeings and 2 events"));
        QCOMPARE(problems.size(), 4);
        QVERIFY2(problems[0].startsWith(QStringLiteral("8 The date 2099-12-13 is outside")),
                 qPrintable(problems[0]));
        QVERIFY2(problems[1].startsWith(QStringLiteral("9 \"bath\" is not an event of the count")),
                 qPrintable(problems[1]));
        QVERIFY(problems[2].startsWith(QStringLiteral("10 The bedikah does not say its part")));
        QVERIFY(problems[3].startsWith(QStringLiteral("11 The line gives no event")));

        const TableImport chosen = Preview(path, seeings, recorded, [](QDialog* preview) {
            Child<QPushButton>(preview, "OkButton")->click();
        });
        QCOMPARE(chosen.Events, (std::vector<CountEvent>{kEvents[1], kEvents[4]}));
        QCOMPARE(Snapshot(dir_->path()), before);
    }

    // Events alone (the seeings all in her list already) are something to add: OK is offered.
    void eventsAloneAreOfferedToAdd() {
        ListDays seeings(2);
        auto* seeing = new NetuniDay;
        MakeSeeing(*seeing, kSunday, 0, 5);
        AddSorted(seeings, seeing);
        const QString path = InFolder("again.csv");
        QVERIFY(WriteSeeingsTable(nullptr, path, Here(), seeings, Here().Path(), kEvents));
        const TableImport chosen = Preview(path, seeings, {}, [](QDialog* preview) {
            const QString summary = Child<QLabel>(preview, "Summary")->text();
            QVERIFY2(!summary.contains(QStringLiteral("nothing will be changed")),
                     qPrintable(summary));
            Child<QPushButton>(preview, "OkButton")->click();
        });
        QVERIFY(chosen.Seeings.empty());
        QCOMPARE(chosen.Events, kEvents);
    }

    // ---- The count file at the start ----

    // A count file that does not read, of any content or size: she is told which and why; its
    // backup, when it reads, is offered, and Yes puts it back with the file kept aside.
    void aCountFileThatDoesNotReadIsRefusedAndItsBackupOffered_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("size");  // a file grown sparse to this size, when not 0
        QTest::addColumn<QString>("why");
        QTest::newRow("text") << QByteArray("date,event\r\n") << qint64{0}
                              << QStringLiteral("damaged, cut short, or another file");
        QTest::newRow("empty") << QByteArray() << qint64{0}
                               << QStringLiteral("damaged, cut short, or another file");
        QTest::newRow("four gigabytes")
            << QByteArray("x") << (qint64{1} << 32) << QStringLiteral("larger than any count file");
    }
    void aCountFileThatDoesNotReadIsRefusedAndItsBackupOffered() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        QFETCH(QString, why);
        Record record(DataPath());
        const CountRecord first{MinimumDays::Four, {kEvents[0]}};
        QVERIFY(SaveCount(record, first));
        QVERIFY(SaveCount(record, CountRecord{MinimumDays::Five, kEvents}));
        const std::string countPath = DataPath() + ".count";
        const QByteArray backup = Bytes(countPath + ".BAK");
        QFile file(QString::fromStdString(countPath));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        if (size > 0) {
            QCOMPARE(truncate(countPath.c_str(), size), 0);
        }

        // No: she goes on without her events; nothing is written.
        const auto before = Snapshot(dir_->path());
        QString asked;
        AnswerNextBox(asked, QMessageBox::No);
        CountRecord count;
        QCOMPARE(LoadHerCount(nullptr, record, count),
                 size > 0 ? CountFileFault::TooLarge : CountFileFault::NotACountFile);
        QVERIFY2(asked.contains(QString::fromStdString(countPath)), qPrintable(asked));
        QVERIFY2(asked.contains(why), qPrintable(asked));
        QVERIFY(asked.contains(QStringLiteral("holds 1 events of your count")));
        QCOMPARE(count, CountRecord{});
        QCOMPARE(Snapshot(dir_->path()), before);

        // Yes: the backup's count, the file kept aside, the backup as it was.
        AnswerNextBox(asked, QMessageBox::Yes);
        LoadHerCount(nullptr, record, count);
        QCOMPARE(count, first);
        QCOMPARE(Bytes(countPath + ".BAK"), backup);
        QVERIFY(QFileInfo::exists(QString::fromStdString(countPath + ".damaged")) ==
                (size > 0 || !bytes.isEmpty()));
        CountRecord again;
        QCOMPARE(LoadCount(record, again), CountFileFault::None);
        QCOMPARE(again, first);
    }

    // Without a backup that reads she is told, and goes on without her events; an old record
    // without a count file says nothing.
    void withoutABackupSheIsToldAndGoesOn() {
        Record record(DataPath());
        CountRecord count;
        QCOMPARE(LoadHerCount(nullptr, record, count), CountFileFault::Missing);

        RecordSeal seal;
        std::string code;
        QVERIFY(seal.Create("a long passphrase of her own", LightestLimits(), code));
        QFile file(QString::fromStdString(DataPath() + ".count"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            QByteArray::fromStdString(seal.Seal(CountFileBytes({MinimumDays::Five, kEvents}))));
        file.close();
        QString told;
        AnswerNextBox(told, QMessageBox::Ok);
        QCOMPARE(LoadHerCount(nullptr, record, count), CountFileFault::Locked);
        QVERIFY2(told.contains(QStringLiteral("It has no backup that can be read")),
                 qPrintable(told));
        QVERIFY(told.contains(QStringLiteral("is sealed")));
        QCOMPARE(count, CountRecord{});
    }

    // A count that cannot be saved is said, naming the file.
    void aFailedSaveIsShownNamingTheFile() {
        Record record(InFolder("missing-folder/Net.ndd").toStdString());
        QString told;
        AnswerNextBox(told, QMessageBox::Ok);
        QVERIFY(!SaveHerCount(nullptr, record, CountRecord{MinimumDays::Five, kEvents}));
        QVERIFY2(told.contains(InFolder("missing-folder/Net.ndd.count")), qPrintable(told));
        Record here(DataPath());
        QVERIFY(SaveHerCount(nullptr, here, CountRecord{MinimumDays::Five, kEvents}));
    }
};

QTEST_MAIN(CountFilesTest)
#include "tst_count_files.moc"
