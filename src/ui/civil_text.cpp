#include "ui/civil_text.h"

#include <QDate>
#include <QLocale>

namespace zirvan::ui {

namespace {

QDate DateOf(int64_t dayNumber) {
    // Day number 0 is 30 December 1899.
    return QDate(1899, 12, 30).addDays(dayNumber);
}

}  // namespace

QString CivilDateText(int64_t dayNumber) {
    return QLocale::system().toString(DateOf(dayNumber), QLocale::ShortFormat);
}

QString CivilMonthsText(int64_t firstDay, int64_t lastDay) {
    const QLocale locale = QLocale::system();
    const QDate first = DateOf(firstDay);
    const QDate last = DateOf(lastDay);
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
