// The plain message box of the system: one text, an OK button, the application's title.
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace zirvan::ui {

// A core text (UTF-8) as a QString.
inline QString Q(const std::string& text) { return QString::fromStdString(text); }

// The title of every message box: the application's own title.
QString ApplicationTitle();

// Shows text in a modal message box with an OK button.
void ShowMessage(QWidget* parent, const QString& text);
// Shows entry index of the message table.
void ShowTableMessage(QWidget* parent, int index);

}  // namespace zirvan::ui
