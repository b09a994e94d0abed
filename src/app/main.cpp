// The entry point: sets up the application and runs the main window.
#include <QApplication>
#include <exception>

#include "ui/message_box.h"
#include "ui/startup.h"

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

}  // namespace

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    return zirvan::ui::RunApplication(app);
}
