#include "ui/window/onah_times_view.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

#include "calendar/date_text.h"
#include "calendar/sun_times.h"
#include "paint/language.h"
#include "paint/time_range.h"
#include "ui/common/message_box.h"
#include "ui/window/list_view.h"

namespace zirvan::ui {

namespace {

QString Translate(const char* text) {
    return QCoreApplication::translate("OnahTimes", text);
}

// Left-to-right embedding: digits and slashes keep their order inside Hebrew text.
QString LeftToRight(const QString& text) {
    return QChar(0x202A) + text + QChar(0x202C);
}

// A text that reads in the direction of the interface, whatever its first letter: a weekday
// name of the other script than the interface's, or a digit, does not turn it.
QString InInterfaceDirection(const QString& text) {
    const QChar mark(QGuiApplication::layoutDirection() == Qt::RightToLeft ? 0x200F : 0x200E);
    return mark + text;
}

}  // namespace

QString LocalTimeText(int64_t seconds, const place::Place& at) {
    const QDateTime local = place::LocalTime(seconds, at);
    const QDate date = local.date();
    const int dayOfWeek = date.dayOfWeek() % 7 + 1;  // Qt counts Monday 1 .. Sunday 7
    const QString weekday = Q(WeekdayName(dayOfWeek, InterfaceLanguage()));
    const QString civil = CivilDateText(DayNumberOfDate(date));
    return weekday + QLatin1Char(' ') +
           LeftToRight(civil + QLatin1Char(' ') + local.time().toString(QStringLiteral("HH:mm")));
}

QString OnahTimesText(int64_t dayNumber, int32_t onah, const std::optional<place::Place>& at) {
    if (!at) {
        return QString();
    }
    const OnahSpan span = OnahTimes(dayNumber, onah, place::SunPlaceOf(*at));
    const QString none = Translate("no time");
    return TimeRangeText(span.HasStart ? LocalTimeText(span.Start, *at) : none,
                         span.HasEnd ? LocalTimeText(span.End, *at) : none,
                         QGuiApplication::layoutDirection() == Qt::RightToLeft);
}

QString NextSunsetText(int64_t now, const std::optional<place::Place>& at) {
    if (!at) {
        return QString();
    }
    const SunTimes next = NextSunset(now, place::DayNumberAt(now, &*at), place::SunPlaceOf(*at));
    if (!next.Known) {
        return Translate("No sunset in the coming days");
    }
    return InInterfaceDirection(Translate("Next sunset: %1").arg(LocalTimeText(next.Sunset, *at)));
}

}  // namespace zirvan::ui
