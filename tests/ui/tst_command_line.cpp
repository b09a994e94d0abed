// The command line of the window program, tried on the program itself: --help and --version are
// answered on a machine without any display (a build machine making the manual page, a terminal
// over ssh), before the application would need one.
#include <sys/resource.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

namespace {

struct Run {
    bool finished;
    QProcess::ExitStatus status;
    int exitCode;
    QString out;
    QString err;
};

// Runs the program with the arguments in an environment that names no display of any kind.
Run RunWithoutDisplay(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    // A program that aborts for want of a display leaves no core file behind.
    process.setChildProcessModifier([] {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
    });
    process.start(QStringLiteral(ZIRVAN_WINDOW_PROGRAM), arguments);
    const bool finished = process.waitForFinished(60000);
    return {finished, process.exitStatus(), process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

  private slots:
    void informationIsAnsweredWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        const QString help = QStringLiteral("Usage: zirvandate [QT-OPTION]...\n");
        const QString version = QStringLiteral("zirvandate (ZirvanDate) " ZIRVAN_VERSION "\n");
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << help;
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << help;
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << version;
        QTest::newRow("after an option of Qt")
            << QStringList{QStringLiteral("-reverse"), QStringLiteral("--version")} << version;
    }
    void informationIsAnsweredWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const Run run = RunWithoutDisplay(arguments);
        QVERIFY(run.finished);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(expected), qPrintable(run.out));
        QCOMPARE(run.err, QString());
    }

    // The help names every option it answers, so that the manual page made from it is whole.
    void theHelpNamesItsOptions() {
        const Run run = RunWithoutDisplay({QStringLiteral("--help")});
        for (const char* option : {"-h, --help", "--version"}) {
            QVERIFY2(run.out.contains(QString::fromLatin1(option)), option);
        }
    }

    // Without those options the same environment does not start the program: the tests above
    // really ran without a display.
    void anOrdinaryStartNeedsADisplay() {
        const Run run = RunWithoutDisplay({});
        QVERIFY(run.finished);
        QVERIFY(run.status == QProcess::CrashExit || run.exitCode != 0);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
