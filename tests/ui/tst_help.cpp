// The Help menu: F1 opens the guide in the set's language, and it explains what the issue of a
// new user needs (the grid's marks, a seeing's entry, the customs, the sealed record and its
// recovery code, the calendar export, the report); About names the version, the licence and the
// folder of her record. The guide's pages are also the files the package installs.
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>
#include <memory>

#include "paint/language.h"
#include "storage/program_folder.h"
#include "ui/window/help_window.h"
#include "window_fixture.h"

using namespace zirvan;
using namespace zirvan::test;
using namespace zirvan::ui;

class HelpTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;

  private slots:
    void initTestCase() { IsolateUserSettings(settings_); }
    void cleanup() { RemoveLanguage(); }

    void f1OpensTheGuideInTheSetsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("English") << QString::fromLatin1(kEnglishValue) << "A short guide"
                                 << QStringList{"Red letters",       "Or Zarua",
                                                "Entering a seeing", "Definition",
                                                "recovery code",     "Export to calendar",
                                                "zirvandate-report"};
        QTest::newRow("Hebrew") << QString::fromLatin1(kHebrewValue) << "מדריך קצר"
                                << QStringList{"אותיות אדומות",    "אור זרוע",  "הזנת ראיה",
                                               "הגדרות",           "קוד שחזור", "ייצוא ללוח שנה",
                                               "zirvandate-report"};
    }
    void f1OpensTheGuideInTheSetsLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QStringList, parts);
        ProgramFolderForTest folder;
        InstallLanguage(language);
        std::unique_ptr<TForm1> window = StartSignedIn();
        QVERIFY(window != nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F1);
        auto* guide = window->findChild<QDialog*>(QStringLiteral("HelpGuide"));
        QVERIFY(guide != nullptr && guide->isVisible());
        auto* text = Child<QTextBrowser>(guide, "GuideText");
        const QString plain = text->toPlainText();
        QVERIFY2(plain.startsWith(title), qPrintable(plain.left(40)));
        for (const QString& part : parts) {
            QVERIFY2(plain.contains(part), qPrintable(part));
        }
        QCOMPARE(guide->isRightToLeft(), language == QLatin1String(kHebrewValue));
        // Within the screen, and made once: F1 again raises the same window.
        QVERIFY(window->screen()->availableGeometry().contains(guide->frameGeometry()));
        QTest::keyClick(window.get(), Qt::Key_F1);
        QCOMPARE(window->findChildren<QDialog*>(QStringLiteral("HelpGuide")).size(), 1);
        // The Help menu has its mnemonic and holds the guide and About.
        auto* help = Child<QMenu>(window.get(), "Help1");
        QVERIFY(help->title().contains(QLatin1Char('&')));
    }

    void aboutNamesTheVersionTheLicenceAndHerFolder() {
        ProgramFolderForTest folder;
        const QString text = AboutText();
        QVERIFY(text.contains(QStringLiteral("ZirvanDate " ZIRVAN_VERSION)));
        QVERIFY(text.contains(QStringLiteral("all rights are reserved")));
        QVERIFY(text.contains(QString::fromStdString(ProgramFolder()).toHtmlEscaped()));
    }

    // The package installs the very pages the program shows.
    void theInstalledGuideIsTheOneShown() {
        for (const bool hebrew : {false, true}) {
            QFile shown(GuidePage(hebrew));
            QVERIFY(shown.open(QIODevice::ReadOnly));
            QFile source(
                QStringLiteral(ZIRVAN_SOURCE_DIR "/src/ui/help/") +
                (hebrew ? QStringLiteral("guide_he.html") : QStringLiteral("guide_en.html")));
            QVERIFY(source.open(QIODevice::ReadOnly));
            QCOMPARE(shown.readAll(), source.readAll());
        }
    }
};

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
