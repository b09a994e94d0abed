#include "paint/civil_text.h"

#include <QDate>
#include <QLocale>

namespace zirvan::ui {

QString CivilDateText(int64_t dayNumber) {
    return QLocale::system().toString(DateOfDayNumber(dayNumber), QLocale::ShortFormat);
}

QString CivilMonthsText(int64_t firstDay, int64_t lastDay) {
    const QLocale locale = QLocale::system();
    const QDate first = DateOfDayNumber(firstDay);
    const QDate last = DateOfDayNumber(lastDay);
    const QString firstMonth = locale.standaloneMonthName(first.month());
    const QString lastMonth = locale.standaloneMonthName(last.month());
    if (first.year() == last.year() && first.month() == last.month()) {
        return QStringLiteral("%1 %2").arg(firstMonth).arg(first.year());
    }
    if (first.year() == last.year()) {
        return QStringLiteral("%1 – %2 %3").arg(firstMonth, lastMonth).arg(first.year());
    }
    return QStringLiteral("%1 %2 – %3 %4")
        .arg(firstMonth)
        .arg(first.year())
        .arg(lastMonth)
        .arg(last.year());
}

}  // namespace zirvan::ui
