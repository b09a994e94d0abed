/*
 * Wraps QMessageBox so that callers pass only a parent and a text or table index; each call blocks
 * until the box is closed.
 */
#include "ui/common/message_box.h"

#include <QMessageBox>

#include "calendar/message_table.h"

namespace zirvan::ui {

// Also the application name RunApplication sets, so changing it moves the per-user data folder.
QString ApplicationTitle() {
    return QStringLiteral("ZirvanDate");
}

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

bool Ask(QWidget* parent, const QString& text) {
    QMessageBox question(QMessageBox::Question, ApplicationTitle(), text,
                         QMessageBox::Yes | QMessageBox::No, parent);
    question.setObjectName(QStringLiteral("MessageBox"));
    question.setDefaultButton(QMessageBox::No);
    // Escape counts as No.
    return question.exec() == QMessageBox::Yes;
}

void ShowTableMessage(QWidget* parent, int index) {
    ShowMessage(parent, Q(MessageText(index)));
}

}  // namespace zirvan::ui
