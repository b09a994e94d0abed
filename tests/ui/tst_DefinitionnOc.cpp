// The definitions dialog: the stored options shown, the customs' presets, what OK stores and
// saves, and Cancel.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QWhatsThis>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "calendar/message_table.h"
#include "definitions/definitions.h"
#include "modal.h"
#include "paint/language.h"
#include "storage/definitions_file.h"
#include "storage/program_folder.h"
#include "ui/dialogs/DefinitionnOc.h"

using zirvan::DefinitionsRecord;
using zirvan::test::Child;

namespace {

// The option boxes in the order of the Options record below.
const char* const kBoxNames[] = {
    "V_Distance",
    "OrZarua",
    "V_31",
    "V_date",
    "LastMonthV",
    "KavuaBigAfterSamll",
    "HaflagBefOnaLast",
    "haflagaFromRamban",
    "PithTauva",
    "LastHaflagaWithOutSee",
    "OnaBenonitAllDay",
};

// The option fields of a custom, as its presets give them.
struct Options {
    int HaflaghCombo, V_DistanceOff, OrZarua, V_31, V_date, LastMonthV, KavuaBigAfterSamll,
        HaflagBefOnaLast, haflagaFromRamban, PithTauva, LastHaflagaWithOutSee, OnaBenonitAllDay;
};

Options OptionsOf(const DefinitionsRecord& r) {
    return {r.HaflaghCombo,
            r.V_DistanceOff,
            r.OrZarua,
            r.V_31,
            r.V_date,
            r.LastMonthV,
            r.KavuaBigAfterSamll,
            r.HaflagBefOnaLast,
            r.haflagaFromRamban,
            r.PithTauva,
            r.LastHaflagaWithOutSee,
            r.OnaBenonitAllDay};
}

QString Describe(const Options& o) {
    return QStringLiteral(
               "Haflagh %1 DistOff %2 OrZarua %3 V31 %4 Vdate %5 LastMonth %6 "
               "Kavua %7 BefOnaLast %8 Ramban %9 Pith %10 WithOutSee %11 AllDay %12")
        .arg(o.HaflaghCombo)
        .arg(o.V_DistanceOff)
        .arg(o.OrZarua)
        .arg(o.V_31)
        .arg(o.V_date)
        .arg(o.LastMonthV)
        .arg(o.KavuaBigAfterSamll)
        .arg(o.HaflagBefOnaLast)
        .arg(o.haflagaFromRamban)
        .arg(o.PithTauva)
        .arg(o.LastHaflagaWithOutSee)
        .arg(o.OnaBenonitAllDay);
}

// Moves a drop-down list to item index with the keyboard, as a user does.
void ChooseWithKeys(QComboBox* list, int index) {
    list->setFocus();
    for (int step = 0; step < list->count() && list->currentIndex() != index; ++step) {
        QTest::keyClick(list, list->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }
    QCOMPARE(list->currentIndex(), index);
}

}  // namespace

Q_DECLARE_METATYPE(Options)

class TestDefDialog : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void choosingACustomShowsAndStoresItsPresets_data();
    void choosingACustomShowsAndStoresItsPresets();
    void openingShowsTheStoredStatesUntilACustomIsChosen();
    void cancelChangesNothing();
    void failedSaveShowsMessage7AndKeepsTheValues_data();
    void failedSaveShowsMessage7AndKeepsTheValues();
    void valuesOutsideTheListsAreKept();
    void everyCustomAndOptionIsExplainedInTheSetsLanguage_data();
    void everyCustomAndOptionIsExplainedInTheSetsLanguage();
    void cleanup() { zirvan::ui::RemoveLanguage(); }

  private:
    static void ClickAndWait(QDialog& dialog, const char* button) {
        QTest::mouseClick(Child<QPushButton>(dialog, button), Qt::LeftButton);
    }
    static void Show(QDialog& dialog) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

    std::unique_ptr<QTemporaryDir> folder_;
    // The record the dialog shows and writes, as the window hands it its reckoning's.
    DefinitionsRecord Definitions{};
};

void TestDefDialog::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    zirvan::SetProgramFolder(folder_->path().toStdString());
    zirvan::SetDefaultDefinitions(Definitions);
    zirvan::FillMessageTable(zirvan::BuiltInMessages());
}

void TestDefDialog::choosingACustomShowsAndStoresItsPresets_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("custom");
    QTest::addColumn<Options>("expected");
    const Options defaults{1, 0, 1, 1, 1, 0, 1, 0, 0, 1, 1, 1};
    QTest::newRow("Ashkenaz and part of the East take the defaults") << 4 << 0 << defaults;
    QTest::newRow("Ashkenaz stringent: no short interval cancels, every separation kept")
        << 0 << 1 << Options{2, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1};
    QTest::newRow("part of the East: short cancels long, no Or Zarua, only V_31 and V_date")
        << 0 << 2 << Options{0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("part of the East extended: Or Zarua, within a seeing, both onot")
        << 4 << 3 << Options{0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1};
    QTest::newRow("the personal custom starts from the defaults") << 1 << 4 << defaults;
}

void TestDefDialog::choosingACustomShowsAndStoresItsPresets() {
    QFETCH(int, stored);
    QFETCH(int, custom);
    QFETCH(Options, expected);
    // Stored options unlike every custom's, and fields no control edits.
    Definitions = DefinitionsRecord{stored, 77, 0, 1, 1, 2, 0, 1, 0, 0, 5, 1, 9, 1, 0, 0, 0, 42};

    TDefDialog dialog(Definitions);
    Show(dialog);
    ChooseWithKeys(Child<QComboBox>(dialog, "DefineKind"), custom);

    // Only the personal custom opens the options; V_date never.
    for (const char* name : kBoxNames) {
        const bool enabled = custom == 4 && QByteArray(name) != "V_date";
        QVERIFY2(Child<QCheckBox>(dialog, name)->isEnabled() == enabled, name);
    }
    QCOMPARE(Child<QComboBox>(dialog, "HaflaghCombo")->isEnabled(), custom == 4);
    QCOMPARE(Child<QComboBox>(dialog, "HaflaghCombo")->currentIndex(), expected.HaflaghCombo);
    QCOMPARE(Child<QCheckBox>(dialog, "V_Distance")->isChecked(), expected.V_DistanceOff == 0);
    QCOMPARE(Child<QCheckBox>(dialog, "OrZarua")->isChecked(), expected.OrZarua == 1);

    ClickAndWait(dialog, "OKBtn");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Describe(OptionsOf(Definitions)), Describe(expected));
    QCOMPARE(Definitions.DefineKind, custom);
    QCOMPARE(Definitions.Reserved4, 77);
    QCOMPARE(Definitions.Reserved40, 5);
    QCOMPARE(Definitions.Reserved48, 9);
    QCOMPARE(Definitions.MonthInsideSeeing, 0);
    QCOMPARE(Definitions.Reserved68, 42);

    // Saved at once: def.net holds the same record.
    DefinitionsRecord saved{};
    QCOMPARE(zirvan::LoadDefinitions(saved), 1);
    QCOMPARE(QFileInfo(folder_->filePath(QStringLiteral("def.net"))).size(), qint64(72));
    QCOMPARE(Describe(OptionsOf(saved)), Describe(expected));
    QCOMPARE(saved.DefineKind, custom);
    QCOMPARE(saved.Reserved68, 42);
}

void TestDefDialog::openingShowsTheStoredStatesUntilACustomIsChosen() {
    // Custom 1 stored with options its presets would not give; V_date 0 and an option of 2
    // from a hand-made file.
    Definitions.DefineKind = 1;
    Definitions.HaflaghCombo = 0;
    Definitions.V_DistanceOff = 1;
    Definitions.OrZarua = 2;
    Definitions.V_date = 0;
    Definitions.LastMonthV = 1;
    Definitions.haflagaFromRamban = 0;

    TDefDialog dialog(Definitions);
    Show(dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Definition"));
    QCOMPARE(dialog.size(), QSize(568, 462));
    QCOMPARE(Child<QComboBox>(dialog, "DefineKind")->currentIndex(), 1);
    QCOMPARE(Child<QComboBox>(dialog, "HaflaghCombo")->currentIndex(), 0);
    QVERIFY(!Child<QComboBox>(dialog, "HaflaghCombo")->isEnabled());
    QVERIFY(!Child<QCheckBox>(dialog, "V_Distance")->isChecked());
    QVERIFY(Child<QCheckBox>(dialog, "OrZarua")->isChecked());
    QVERIFY(!Child<QCheckBox>(dialog, "V_date")->isChecked());
    QVERIFY(Child<QCheckBox>(dialog, "LastMonthV")->isChecked());
    QVERIFY(!Child<QCheckBox>(dialog, "haflagaFromRamban")->isChecked());
    for (const char* name : kBoxNames) {
        QVERIFY2(!Child<QCheckBox>(dialog, name)->isEnabled(), name);
    }
    QVERIFY(!Child<QPushButton>(dialog, "DefButton1")->isVisible());
    QVERIFY(!Child<QPushButton>(dialog, "HelpBtn")->isVisible());

    // OK stores what is shown: the box's 1 for the 2, and V_date always 1.
    ClickAndWait(dialog, "OKBtn");
    QCOMPARE(Describe(OptionsOf(Definitions)),
             Describe(Options{0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1}));
}

void TestDefDialog::cancelChangesNothing() {
    Definitions.DefineKind = 4;
    const auto before = zirvan::EncodeDefinitions(Definitions);
    TDefDialog dialog(Definitions);
    Show(dialog);
    ChooseWithKeys(Child<QComboBox>(dialog, "DefineKind"), 2);
    Child<QCheckBox>(dialog, "V_31")->setChecked(false);
    ClickAndWait(dialog, "Button1");
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(zirvan::EncodeDefinitions(Definitions) == before);
    QVERIFY(!QFile::exists(folder_->filePath(QStringLiteral("def.net"))));
}

void TestDefDialog::failedSaveShowsMessage7AndKeepsTheValues_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("a folder that does not exist") << false;
    QTest::newRow("a read-only def.net, left as it is") << true;
}

void TestDefDialog::failedSaveShowsMessage7AndKeepsTheValues() {
    QFETCH(bool, readOnly);
    const QString file = folder_->filePath(QStringLiteral("def.net"));
    if (readOnly) {
        QFile stale(file);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray(72, '\0'));
        stale.close();
        QVERIFY(stale.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else {
        zirvan::SetProgramFolder(folder_->filePath(QStringLiteral("missing/")).toStdString());
    }
    Definitions.DefineKind = 0;
    TDefDialog dialog(Definitions);
    Show(dialog);
    ChooseWithKeys(Child<QComboBox>(dialog, "DefineKind"), 2);

    QString shown;
    zirvan::test::WhenModalOpens(
        [&shown](QWidget* box) { shown = zirvan::test::AcceptMessageBox(box); });
    ClickAndWait(dialog, "OKBtn");
    QCOMPARE(shown, QString::fromStdString(zirvan::MessageText(7)));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Definitions.DefineKind, 2);
    QCOMPARE(Definitions.OrZarua, 0);
    if (readOnly) {
        QFile stale(file);
        QVERIFY(stale.open(QIODevice::ReadOnly));
        QCOMPARE(stale.readAll(), QByteArray(72, '\0'));
    }
}

void TestDefDialog::valuesOutsideTheListsAreKept() {
    // A hand-made def.net can hold a custom and an interval choice the lists do not offer:
    // they show no item, open no option, and OK writes them back rather than -1.
    Definitions.DefineKind = 9;
    Definitions.HaflaghCombo = -7;
    TDefDialog dialog(Definitions);
    Show(dialog);
    QCOMPARE(Child<QComboBox>(dialog, "DefineKind")->currentIndex(), -1);
    QCOMPARE(Child<QComboBox>(dialog, "HaflaghCombo")->currentIndex(), -1);
    QVERIFY(!Child<QCheckBox>(dialog, "OrZarua")->isEnabled());
    ClickAndWait(dialog, "OKBtn");
    QCOMPARE(Definitions.DefineKind, 9);
    QCOMPARE(Definitions.HaflaghCombo, -7);
}

namespace {

bool HasHebrewLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x05D0 && c.unicode() <= 0x05EA; });
}

}  // namespace

void TestDefDialog::everyCustomAndOptionIsExplainedInTheSetsLanguage_data() {
    QTest::addColumn<bool>("hebrew");
    QTest::newRow("the Hebrew set") << true;
    QTest::newRow("the English set") << false;
}

// Each custom and each option says, as its tool tip and in What's This, what it changes, in the
// language of the set: Hebrew in the Hebrew set, English (no Hebrew letter) in the English one;
// each item of the two lists has a text of its own, and the list's tip follows the item chosen.
// The captions stay the Hebrew ones in both sets.
void TestDefDialog::everyCustomAndOptionIsExplainedInTheSetsLanguage() {
    QFETCH(bool, hebrew);
    if (hebrew) {
        QVERIFY(zirvan::ui::InstallLanguage(QString::fromLatin1(zirvan::ui::kHebrewValue)));
    }
    TDefDialog dialog(Definitions);
    Show(dialog);
    const auto explained = [hebrew](const QString& text, const QString& what) {
        QVERIFY2(!QTextDocumentFragment::fromHtml(text).toPlainText().trimmed().isEmpty(),
                 qPrintable(what));
        QVERIFY2(HasHebrewLetter(text) == hebrew, qPrintable(what + QStringLiteral(": ") + text));
    };
    for (const char* name : kBoxNames) {
        auto* box = Child<QCheckBox>(dialog, name);
        explained(box->toolTip(), QString::fromLatin1(name));
        explained(box->whatsThis(), QString::fromLatin1(name));
        QVERIFY2(HasHebrewLetter(box->text()), name);  // the fixed caption
        QVERIFY2(box->toolTip() != Child<QCheckBox>(dialog, "OrZarua")->toolTip() ||
                     QByteArray(name) == "OrZarua",
                 name);
    }
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
        QVERIFY2(HasHebrewLetter(Child<QLabel>(dialog, name)->text()), name);
    }
    for (const char* name : {"DefineKind", "HaflaghCombo"}) {
        auto* list = Child<QComboBox>(dialog, name);
        explained(list->whatsThis(), QString::fromLatin1(name));
        QStringList items;
        for (int i = 0; i < list->count(); ++i) {
            const QString what = QStringLiteral("%1 item %2").arg(QLatin1String(name)).arg(i);
            const QString tip = list->itemData(i, Qt::ToolTipRole).toString();
            explained(tip, what);
            explained(list->itemData(i, Qt::WhatsThisRole).toString(), what);
            QVERIFY2(HasHebrewLetter(list->itemText(i)), qPrintable(what));  // the fixed item
            QVERIFY2(!items.contains(tip), qPrintable(what));
            items << tip;
        }
        QCOMPARE(items.size(), QByteArray(name) == "DefineKind" ? zirvan::kCustomCount : 3);
        if (QByteArray(name) == "HaflaghCombo") {
            // The list opens with the personal custom.
            ChooseWithKeys(Child<QComboBox>(dialog, "DefineKind"), 4);
        }
        ChooseWithKeys(list, 2);
        explained(list->toolTip(), QString::fromLatin1(name));
        const QString chosen = QTextDocumentFragment::fromHtml(items[2]).toPlainText();
        QVERIFY2(QTextDocumentFragment::fromHtml(list->toolTip()).toPlainText().contains(chosen),
                 qPrintable(list->toolTip()));
        // A screen reader reads the chosen item's explanation as plain text.
        QVERIFY2(list->accessibleDescription().contains(chosen),
                 qPrintable(list->accessibleDescription()));
    }
    // What a screen reader reads of each control is plain text, never the tip's markup.
    for (const char* name : kBoxNames) {
        const QString read = Child<QCheckBox>(dialog, name)->accessibleDescription();
        QVERIFY2(!read.trimmed().isEmpty() && !read.contains(QLatin1Char('<')), name);
        QCOMPARE(read, QTextDocumentFragment::fromHtml(Child<QCheckBox>(dialog, name)->toolTip())
                           .toPlainText());
    }
    // Shift+F1 asks What's This of the next control clicked, a disabled option too.
    QTest::keyClick(&dialog, Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(QWhatsThis::inWhatsThisMode());
    QWhatsThis::leaveWhatsThisMode();
}

QTEST_MAIN(TestDefDialog)
#include "tst_DefinitionnOc.moc"
