#include "paint/time_range.h"

namespace zirvan::ui {

namespace {

constexpr QChar kLeftToRightIsolate(0x2066);
constexpr QChar kRightToLeftIsolate(0x2067);
constexpr QChar kPopIsolate(0x2069);

}  // namespace

QString TimeRangeText(const QString& start, const QString& end, bool rightToLeft) {
    const QChar isolate = rightToLeft ? kRightToLeftIsolate : kLeftToRightIsolate;
    QString text(isolate);
    text += isolate + start + kPopIsolate;
    text += QStringLiteral(" – ");
    text += isolate + end + kPopIsolate;
    text += kPopIsolate;
    return text;
}

}  // namespace zirvan::ui
