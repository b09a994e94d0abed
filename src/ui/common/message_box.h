// The plain message box of the system: one text, an OK button, the application's title.
#pragma once

#include <QString>

#include "paint/core_text.h"  // Q, which the users of the message box write with

class QWidget;

namespace zirvan::ui {

// The title of every message box: the application's own title.
QString ApplicationTitle();

// Shows text in a modal message box with an OK button.
void ShowMessage(QWidget* parent, const QString& text);
// Shows entry index of the message table.
void ShowTableMessage(QWidget* parent, int index);
// A question with Yes and No, No the default; true for Yes.
bool Ask(QWidget* parent, const QString& text);

}  // namespace zirvan::ui
