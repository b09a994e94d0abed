// The language the program starts in, and Qt's own texts in the Hebrew set.
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <memory>

#include "calendar/message_table.h"
#include "engine/recompute.h"
#include "paint/language.h"
#include "place/place.h"
#include "storage/program_folder.h"
#include "storage/record/record.h"
#include "ui/commands/sign_in.h"
#include "ui/dialogs/DialogDate.h"
#include "ui/dialogs/NamePass.h"
#include "ui/window/day_details.h"
#include "ui/window/draw_grid.h"
#include "ui/window/list_view.h"
#include "ui/window_fixture.h"

using namespace zirvan::ui;

namespace {

bool HasHebrewLetter(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x05D0 && c.unicode() <= 0x05EA) {
            return true;
        }
    }
    return false;
}

// Sets or, for nullptr, unsets an environment variable for the life of the object.
class Environment {
  public:
    Environment(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        if (had_) {
            old_ = old;
        }
        Set(value);
    }
    ~Environment() { Set(had_ ? old_.constData() : nullptr); }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

  private:
    void Set(const char* value) {
        if (value == nullptr) {
            qunsetenv(name_);
        } else {
            qputenv(name_, value);
        }
    }
    const char* name_;
    bool had_ = false;
    QByteArray old_;
};

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { zirvan::test::IsolateUserSettings(settings_); }
    void cleanup() { RemoveLanguage(); }

    // The locale's name decides the first start: Hebrew for "he" and the older "iw", English for
    // any other; LC_ALL before LC_MESSAGES before LANG, an empty value not counting.
    void aLocaleNamesItsLanguage_data() {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("language");
        const QString heb = QString::fromLatin1(kHebrewValue);
        const QString eng = QString::fromLatin1(kEnglishValue);
        QTest::newRow("he_IL.UTF-8")
            << QByteArray() << QByteArray() << QByteArray("he_IL.UTF-8") << heb;
        QTest::newRow("iw_IL") << QByteArray() << QByteArray() << QByteArray("iw_IL") << heb;
        QTest::newRow("he alone") << QByteArray() << QByteArray() << QByteArray("he") << heb;
        QTest::newRow("he@modifier") << QByteArray() << QByteArray() << QByteArray("he@x") << heb;
        QTest::newRow("en_US.UTF-8")
            << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8") << eng;
        QTest::newRow("C") << QByteArray() << QByteArray() << QByteArray("C") << eng;
        QTest::newRow("none") << QByteArray() << QByteArray() << QByteArray() << eng;
        QTest::newRow("hr_HR is not Hebrew")
            << QByteArray() << QByteArray() << QByteArray("hr_HR.UTF-8") << eng;
        QTest::newRow("hebrew is no locale name")
            << QByteArray() << QByteArray() << QByteArray("hebrew") << eng;
        QTest::newRow("LC_MESSAGES before LANG")
            << QByteArray() << QByteArray("he_IL.UTF-8") << QByteArray("en_US.UTF-8") << heb;
        QTest::newRow("LC_ALL before both")
            << QByteArray("en_GB.UTF-8") << QByteArray("iw_IL") << QByteArray("he_IL") << eng;
    }
    void aLocaleNamesItsLanguage() {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QByteArray, lang);
        QFETCH(QString, language);
        const auto text = [](const QByteArray& value) {
            return value.isEmpty() ? nullptr : value.constData();
        };
        QCOMPARE(LanguageOfLocale(text(lcAll), text(lcMessages), text(lang)), language);
        // An empty value counts as unset.
        QCOMPARE(LanguageOfLocale("", text(lcMessages), text(lang)),
                 LanguageOfLocale(nullptr, text(lcMessages), text(lang)));
    }

    // Without a stored choice the program starts in the locale's language and stores nothing; a
    // stored choice outweighs the locale.
    void aStoredChoiceOutweighsTheLocale() {
        const Environment all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr);
        const Environment lang("LANG", "he_IL.UTF-8");
        QVERIFY(StoredLanguage().isEmpty());
        QCOMPARE(StartingLanguage(), QString::fromLatin1(kHebrewValue));
        QVERIFY(StoredLanguage().isEmpty());
        QVERIFY(StoreLanguage(QString::fromLatin1(kEnglishValue)));
        QCOMPARE(StartingLanguage(), QString::fromLatin1(kEnglishValue));
        {
            const Environment english("LANG", "en_US.UTF-8");
            QVERIFY(StoreLanguage(QString::fromLatin1(kHebrewValue)));
            QCOMPARE(StartingLanguage(), QString::fromLatin1(kHebrewValue));
        }
    }

    // In the Hebrew set the standard buttons of Qt's own dialogs are Hebrew; back in the English
    // set they are English again.
    void qtsOwnTextsFollowTheSet() {
        const auto buttons = [] {
            QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
            return QStringList{box.button(QDialogButtonBox::Ok)->text(),
                               box.button(QDialogButtonBox::Cancel)->text()};
        };
        const QStringList english = buttons();
        QCOMPARE(english, (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));
        QVERIFY(InstallLanguage(QString::fromLatin1(kHebrewValue)));
        const QStringList hebrew = buttons();
        for (const QString& text : hebrew) {
            QVERIFY2(HasHebrewLetter(text),
                     qPrintable(text + " (Qt's Hebrew texts come from qt6-translations-l10n)"));
        }
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                        QMessageBox::Yes | QMessageBox::No);
        QVERIFY(HasHebrewLetter(box.button(QMessageBox::Yes)->text()));
        RemoveLanguage();
        QCOMPARE(buttons(), english);
    }

    // The sign-in and the entry dialog read in the set's direction: in the Hebrew set each label
    // stands right of its field, the Hebrew date right of the civil date and OK right of Cancel;
    // the civil date is written in the set's language.
    void theSignInAndEntryDialogsFollowTheSetsDirection_data() {
        QTest::addColumn<bool>("hebrew");
        QTest::addColumn<QString>("civilDate");
        QTest::newRow("Hebrew") << true << QStringLiteral("11 דצמבר 2024");
        QTest::newRow("English") << false << QStringLiteral("11 December 2024");
    }
    void theSignInAndEntryDialogsFollowTheSetsDirection() {
        QFETCH(bool, hebrew);
        QFETCH(QString, civilDate);
        if (hebrew) {
            QVERIFY(InstallLanguage(QString::fromLatin1(kHebrewValue)));
        }
        const auto rightOf = [](QWidget* a, QWidget* b) {
            return a->mapTo(a->window(), a->rect().center()).x() >
                   b->mapTo(b->window(), b->rect().center()).x();
        };
        zirvan::test::ProgramFolderForTest folder;
        zirvan::test::WriteUser("a");
        zirvan::Record record(zirvan::ProgramFile(zirvan::kDataFileName));
        zirvan::ui::RecordSignIn steps(record);
        TFNamePas signIn(steps, false, nullptr);
        using zirvan::test::Child;
        QCOMPARE(rightOf(Child<QLabel>(signIn, "Label1"), Child<QLineEdit>(signIn, "Name")),
                 hebrew);
        QCOMPARE(rightOf(Child<QLabel>(signIn, "Label2"), Child<QLineEdit>(signIn, "Pass")),
                 hebrew);
        QCOMPARE(
            rightOf(Child<QPushButton>(signIn, "OkButton"), Child<QPushButton>(signIn, "Button2")),
            hebrew);
        for (QWidget* control : signIn.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY(signIn.rect().contains(control->geometry()));
        }

        TInsertNet entry(static_cast<int32_t>(zirvan::DayNumberOf(5785, 3, 10)), 1, 5, nullptr);
        auto* picker = Child<QDateEdit>(entry, "DateTimePicker1");
        QCOMPARE(rightOf(Child<QWidget>(entry, "GroupBox1"), picker), hebrew);
        QCOMPARE(
            rightOf(Child<QPushButton>(entry, "OKBtn"), Child<QPushButton>(entry, "CancelBtn")),
            hebrew);
        // Inside the Hebrew date's group each label stands right of its field in both sets.
        QVERIFY(rightOf(Child<QLabel>(entry, "Label1"), Child<QWidget>(entry, "YearC")));
        QCOMPARE(picker->text(), civilDate);
    }

    // Each set names what the window shows in its own language: in the English set no kind,
    // onah, weekday, Hebrew date or status of the lists and the day details holds a Hebrew
    // letter, nor the reasons, the times or the grid's words for a screen reader and its tool
    // tips; in the Hebrew set the same cells are Hebrew. The built-in texts stay as they are in
    // both: the title of the seeings view is message 5.
    void theNamesOfTheWindowAreThoseOfTheSet_data() {
        QTest::addColumn<bool>("hebrew");
        QTest::newRow("the Hebrew set") << true;
        QTest::newRow("the English set") << false;
    }
    void theNamesOfTheWindowAreThoseOfTheSet() {
        QFETCH(bool, hebrew);
        using zirvan::test::Child;
        if (hebrew) {
            QVERIFY(InstallLanguage(QString::fromLatin1(kHebrewValue)));
        }
        QVERIFY(zirvan::place::StorePlace(
            zirvan::place::PlaceOfCity(*zirvan::place::FindCity(QStringLiteral("Jerusalem")))));
        zirvan::test::ProgramFolderForTest folder;
        std::unique_ptr<TForm1> window = zirvan::test::StartSignedIn();
        QVERIFY(window != nullptr);

        // Four seeings 28 days apart fix a haflagah; a seeing by day, one not for the reckoning
        // and a birth give every kind of seeing; the days to keep take Or Zarua.
        const int32_t first = static_cast<int32_t>(zirvan::DayNumberOf(5786, 8, 1));
        zirvan::ListDays& seeings = window->Reckoning.SeeingList;
        const auto add = [&seeings](int32_t day, int32_t onah, int32_t kind) {
            auto* seeing = new zirvan::NetuniDay;
            zirvan::MakeSeeing(*seeing, day, onah, 5);
            seeing->SeeingKind = kind;
            zirvan::AddSorted(seeings, seeing);
        };
        add(first - 120, 0, zirvan::KindBirth);
        add(first - 61, 1, zirvan::KindRegular);
        for (int k = 0; k < 4; ++k) {
            add(first + 28 * k, 0, zirvan::KindRegular);
        }
        add(first + 28 * 3 + 10, 1, zirvan::KindNotForCalculation);
        zirvan::Recompute(window->Reckoning);
        QVERIFY(window->Reckoning.FixedVestotList.Count() > 0);

        // A text of the set's language: Hebrew letters in the Hebrew set, none in the English.
        int named = 0;
        const auto check = [&named, hebrew](const QString& text, const QString& where) {
            QVERIFY2(HasHebrewLetter(text) == hebrew,
                     qPrintable(where + QStringLiteral(": ") + text));
            ++named;
        };
        auto* list = Child<QTableWidget>(window.get(), "ListSee");
        const auto views = {&TForm1::ReplaceView, &TForm1::ShowFixed,
                            &TForm1::ShowNoFixedHflaga1Click, &TForm1::ShowNeedSaveNest1Click};
        for (const auto view : views) {
            (window.get()->*view)();
            QVERIFY(list->rowCount() > 0);
            for (int row = 0; row < list->rowCount(); ++row) {
                for (const int column : {ColHebrewDate, ColDay, ColOna, ColKind}) {
                    check(list->item(row, column)->text(),
                          QStringLiteral("list %1/%2").arg(row).arg(column));
                }
                if (view == &TForm1::ShowNeedSaveNest1Click) {
                    check(list->item(row, ColKind)->toolTip(), QStringLiteral("records"));
                }
            }
        }
        window->ReplaceView();
        QCOMPARE(Child<QLabel>(window.get(), "CotertPenR")->text(),
                 QString::fromStdString(zirvan::MessageText(5)));

        // The kept night after the last seeing, and the day before it with its Or Zarua.
        const int64_t kept = first + 28 * 4;
        auto* details = Child<QTableWidget>(window.get(), "ListNetuniDay");
        for (const int64_t day : {kept - 1, kept}) {
            window->GoToDay(day);
            QVERIFY(details->rowCount() > 0);
            for (int row = 0; row < details->rowCount(); ++row) {
                for (const int column :
                     {DetailsKind, DetailsOna, DetailsStatus, DetailsTimes, DetailsReason}) {
                    const QString text = details->item(row, column)->text();
                    if (!text.trimmed().isEmpty() || column == DetailsKind) {
                        check(text, QStringLiteral("details %1/%2").arg(row).arg(column));
                    }
                }
            }
            const GridCell cell = Child<TDrawGrid>(window.get(), "DrawGrid1")->Selection();
            check(window->DrawGrid1CellName(cell.Column, cell.Row), QStringLiteral("cell name"));
            check(window->DrawGrid1CellTip(cell.Column, cell.Row), QStringLiteral("cell tip"));
        }
        for (int column = 0; column < 7; ++column) {
            check(window->DrawGrid1CellName(column, 0), QStringLiteral("weekday"));
        }
        QVERIFY(named > 50);
        QVERIFY(zirvan::place::StorePlace(std::nullopt));
    }

  private:
    QTemporaryDir settings_;
};

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
