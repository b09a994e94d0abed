#include "views/month_grid.h"

#include <algorithm>
#include <string>

#include "calendar/date_text.h"

namespace zirvan::ui {

int64_t CellOffset(int column, int row, int weekdayOfFirst) {
    return 7 * static_cast<int64_t>(row) - column - weekdayOfFirst;
}

GridCell CellOfOffset(int64_t offset, int weekdayOfFirst) {
    // GoToDay passes offsets of -1..28; wider values are clamped so the cell fits an int.
    const int64_t e = offset < -1000 ? -1000 : (offset > 1000 ? 1000 : offset);
    const int64_t i = e + weekdayOfFirst - 1;
    GridCell cell;
    cell.Column = static_cast<int>(6 - i % 7);  // C++ remainder takes the sign of i
    cell.Row = static_cast<int>(i / 7 + 1);     // and the quotient truncates toward zero
    return cell;
}

int WeekdayOfFirst(const HDate& shownMonth) {
    return Weekday(shownMonth.DayNumber);
}

int64_t CellDayNumber(const HDate& shownMonth, int column, int row) {
    return shownMonth.DayNumber + CellOffset(column, row, WeekdayOfFirst(shownMonth));
}

void MonthOfDay(int64_t dayNumber, HDate& shownMonth, int64_t& offset) {
    shownMonth.SetFromDayNumber(dayNumber, true);
    offset = dayNumber - shownMonth.DayNumber;
    if (offset >= 29) {
        // The 30th: the grid of its own month may not hold it, so it is shown as the cell
        // before the 1st of the next month.
        shownMonth.SetFromDayNumber(dayNumber + 10, true);
        offset = dayNumber - shownMonth.DayNumber;
    }
}

CellMarks GatherCellMarks(const MPointerArray& keeping, const DefinitionsRecord& definitions,
                          int64_t dayNumber) {
    CellMarks marks;
    for (const KeptOnah& onah : KeptOnotOfDay(keeping, definitions, dayNumber)) {
        const bool own = !onah.OrZaruaOnly();
        const bool before = std::any_of(onah.Keepers.begin(), onah.Keepers.end(),
                                        [](const OnahKeeper& k) { return k.OrZarua; });
        (onah.Onah == 0 ? marks.NightKept : marks.DayKept) = own;
        (onah.Onah == 0 ? marks.NightBeforeDay : marks.DayBeforeNight) = before;
        marks.Concern = marks.Concern || onah.Concern();
    }
    return marks;
}

int FirstSeeingOf(const MPointerArray& seeings, int64_t dayNumber) {
    if (dayNumber < INT32_MIN || dayNumber > INT32_MAX) {
        return -1;  // no stored seeing can carry such a date
    }
    NetuniDay key;
    MakeSeeing(key, static_cast<int32_t>(dayNumber), -1, 5);
    int index = -1;
    return FindDay(seeings, key, index) ? index : -1;
}

CellContent CellContentOf(const HDate& shownMonth, const MPointerArray& seeings,
                          const MPointerArray& keeping, const DefinitionsRecord& definitions,
                          int column, int row) {
    CellContent content;
    if (row == 0) {
        content.Header = true;
        const int entry = 6 - column;  // Sunday at the right
        if (entry >= 0 && entry < 7 && WeekdayNames != nullptr) {
            content.Weekday = WeekdayNames[entry];
        }
        return content;
    }
    const int64_t offset = CellOffset(column, row, WeekdayOfFirst(shownMonth));
    content.DayNumber = shownMonth.DayNumber + offset;
    content.HebrewText = GridDayText(shownMonth, static_cast<int32_t>(offset));
    const int seeing = FirstSeeingOf(seeings, content.DayNumber);
    if (seeing >= 0 && (seeings[seeing].Onah == 0 || seeings[seeing].Onah == 1)) {
        content.SeeingMark = seeings[seeing].Onah;
    }
    const CellMarks marks = GatherCellMarks(keeping, definitions, content.DayNumber);
    content.Right = marks.NightKept ? KeptMark : (marks.NightBeforeDay ? OrZaruaMark : NoHalfMark);
    content.Left = marks.DayKept ? KeptMark : (marks.DayBeforeNight ? OrZaruaMark : NoHalfMark);
    content.Concern = marks.Concern;
    return content;
}

std::vector<DayDetailKeeper> DayDetailKeepers(const MPointerArray& keeping,
                                              const DefinitionsRecord& definitions,
                                              int64_t dayNumber) {
    std::vector<DayDetailKeeper> rows;
    for (const KeptOnah& onah : KeptOnotOfDay(keeping, definitions, dayNumber)) {
        for (const OnahKeeper& keeper : onah.Deciding()) {
            rows.push_back({onah.Onah, keeper});
        }
    }
    return rows;
}

std::vector<DetailRow> DayDetailsRows(const MPointerArray& keeping,
                                      const DefinitionsRecord& definitions, int64_t dayNumber) {
    std::vector<DetailRow> rows;
    for (const DayDetailKeeper& row : DayDetailKeepers(keeping, definitions, dayNumber)) {
        if (row.Keeper.OrZarua) {
            rows.push_back({row.Onah == 0 ? "אור זרוע מהיום" : "אור זרוע מלילה הבא",
                            OnahName(row.Onah), "", ""});
            continue;
        }
        const NetuniDay& k = keeping[row.Keeper.Entry];
        const int32_t onah = KeepsWholeDay(k, definitions) ? row.Onah : k.Onah;
        rows.push_back({KindName(k.VesetKind), OnahName(onah), StatusText(k.Status),
                        std::to_string(k.Interval)});
    }
    return rows;
}

}  // namespace zirvan::ui
