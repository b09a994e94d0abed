// The entry point: answers --help and --version, sets up the application and runs the main
// window.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <exception>

#include "paint/icons.h"
#include "ui/commands/startup.h"
#include "ui/common/message_box.h"

namespace {

// The application's error display: an error escaping the handling of an event is shown in a
// message box and the application goes on.
class TApplication : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            zirvan::ui::ShowMessage(nullptr, QString::fromLocal8Bit(error.what()));
        } catch (...) {
            zirvan::ui::ShowMessage(nullptr, QString());
        }
        return false;
    }
};

const char kHelp[] =
    "Usage: zirvandate [QT-OPTION]...\n"
    "  or:  zirvandate --help | --version\n"
    "Keeps a woman's record of seeings and computes from it, by the laws of family purity\n"
    "and the custom she follows, the coming days and onot on which separation is due.\n"
    "\n"
    "The first start asks for the definitions (the custom and the rule options), then sets\n"
    "up a name and password, which every later start asks for.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Qt's own options, such as -platform NAME or -reverse, are accepted as well.\n";

// The answer to --help or --version, or -1 when neither is asked for. Read before the
// application object is made, since that needs a display.
int AnswerInformationOptions(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kHelp, stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("zirvandate (ZirvanDate) " ZIRVAN_VERSION "\n", stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (const int answered = AnswerInformationOptions(argc, argv); answered >= 0) {
        return answered;
    }
    TApplication app(argc, argv);
    // The desktop entry of this name lets the desktop match the windows to it and its icon.
    QApplication::setDesktopFileName(QStringLiteral(ZIRVAN_APP_ID));
    QApplication::setWindowIcon(zirvan::ui::ApplicationIcon());
    return zirvan::ui::RunApplication(app);
}
