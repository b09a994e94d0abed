// PENDING: this rule is not built yet; its issue replaces this file.
#include "engine/rules.h"

namespace zirvan {

void MonthlyDateVestot(ListDays&, int, int) {}
int MonthsToNext(int, const ListDays&, int) { return -1; }
int FindMonthMatch(const HDate&, int, int, const ListDays&, int, int&, int, int) { return -1; }

int MonthsToRecord(const NetuniDay& record, const HDate& fromDate) {
    HDate date;
    date.SetFromDayNumber(record.DayNumber, false);
    return fromDate.MonthsBetween(date);
}

}  // namespace zirvan
