// Small makers of the dialogs' controls: each control carries its system name and its place.
#pragma once

#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

namespace zirvan::ui {

// A label with its object name and geometry, made a child of parent.
inline QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption,
                         const QRect& place) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

}  // namespace zirvan::ui
