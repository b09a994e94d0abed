// The entry point: sets up the application and runs the main window.
#include <QApplication>

#include "ui/main.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZirvanDate"));
    TForm1 window;
    window.show();
    return QApplication::exec();
}
