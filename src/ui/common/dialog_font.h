// The window font of the dialogs: the platform's sans-serif family at the size the form asks.
#pragma once

#include <QFont>
#include <QFontDatabase>

namespace zirvan::ui {

// The platform's general font family (a sans-serif), at a size in pixels.
inline QFont DialogFontPixels(int pixelSize) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

// The same at a size in points.
inline QFont DialogFontPoints(int pointSize) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pointSize);
    return font;
}

}  // namespace zirvan::ui
