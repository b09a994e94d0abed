// Small makers of the dialogs' controls: each control carries its system name and its place.
#pragma once

#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>
#include <Qt>

namespace zirvan::ui {

// A label with its object name and geometry, made a child of parent.
inline QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption,
                         const QRect& place) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

// A dialog laid out by fixed places, mirrored when the interface reads right to left: each of
// its own controls moves to the other side of it, so that what stood at the left stands at the
// right (the labels of the sign-in, the Hebrew date of the entry dialog, OK before Cancel). What
// a group holds inside keeps its places, which the group already lays out for Hebrew.
inline void MirrorPlacesRightToLeft(QWidget* dialog) {
    if (dialog->layoutDirection() != Qt::RightToLeft) {
        return;
    }
    for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) {
            continue;
        }
        QRect place = child->geometry();
        place.moveLeft(dialog->width() - place.left() - place.width());
        child->setGeometry(place);
    }
}

}  // namespace zirvan::ui
