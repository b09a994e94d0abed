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

int WeeksOfMonth(const HDate& shownMonth) {
    const int64_t last = shownMonth.MonthLength(shownMonth.Month) - 1;
    return last > 35 - WeekdayOfFirst(shownMonth) ? 6 : 5;
}

int GridRowsOf(const HDate& shownMonth) {
    return WeeksOfMonth(shownMonth) + 1;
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

void MonthShowingDay(int64_t dayNumber, HDate& shownMonth, int64_t& offset) {
    shownMonth.SetFromDayNumber(dayNumber, true);
    offset = dayNumber - shownMonth.DayNumber;
    if (offset >= 29 && WeeksOfMonth(shownMonth) == 6) {
        return;  // the 30th stands in the sixth week of its own month
    }
    MonthOfDay(dayNumber, shownMonth, offset);
    if (CellOfOffset(offset, WeekdayOfFirst(shownMonth)).Column >= kGridColumns) {
        shownMonth.SetFromDayNumber(dayNumber, true);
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

namespace {

std::string KindWords(int32_t vesetKind, ReasonLanguage language) {
    const char* name = KindName(vesetKind, language);
    // A kind the table does not name (a damaged record) is named by its number.
    return *name != '\0' ? std::string(name) : std::to_string(vesetKind);
}

// The kind column of an Or Zarua row on onah: the night is the Or Zarua of the day onah of its
// date, the day onah that of the next night.
std::string OrZaruaRowKind(int32_t onah, ReasonLanguage language) {
    if (language == ReasonLanguage::Hebrew) {
        return onah == 0 ? "אור זרוע מהיום" : "אור זרוע מלילה הבא";
    }
    return onah == 0 ? "Or Zarua of the day" : "Or Zarua of the next night";
}

DetailRow RowOf(const MPointerArray& keeping, const DefinitionsRecord& definitions,
                int64_t dayNumber, int32_t onah, const OnahKeeper& keeper,
                ReasonLanguage language) {
    const NetuniDay& k = keeping[keeper.Entry];
    if (keeper.OrZarua) {
        return {OrZaruaRowKind(onah, language), OnahName(onah, language),
                OrZaruaOfText(dayNumber, onah, k.VesetKind, language), "", onah};
    }
    const int32_t shown = KeepsWholeDay(k, definitions) ? onah : k.Onah;
    return {KindName(k.VesetKind, language), OnahName(shown, language),
            StatusText(k.Status, language), std::to_string(k.Interval), shown};
}

}  // namespace

std::string OrZaruaOfText(int64_t dayNumber, int32_t onah, int32_t vesetKind,
                          ReasonLanguage language) {
    // The onah after this one: the day onah of the same date after its night, else the night
    // of the date after.
    const bool beforeDay = onah == 0;
    const int64_t keptDay = beforeDay ? dayNumber : dayNumber + 1;
    const std::string date = DateName(keptDay, language);
    const std::string kind = KindWords(vesetKind, language);
    if (language == ReasonLanguage::Hebrew) {
        return std::string("אור זרוע של ") + (beforeDay ? "עונת היום" : "עונת הלילה") + " של " +
               date + " (" + kind + ")";
    }
    return std::string("Or Zarua of ") + (beforeDay ? "the day onah" : "the night") + " of " +
           date + " (" + kind + ")";
}

std::vector<DayDetailKeeper> DayDetailKeepers(const MPointerArray& keeping,
                                              const DefinitionsRecord& definitions,
                                              int64_t dayNumber) {
    std::vector<DayDetailKeeper> rows;
    std::vector<DetailRow> texts;  // the text of each row, to find the rows that read the same
    for (const KeptOnah& onah : KeptOnotOfDay(keeping, definitions, dayNumber)) {
        const size_t firstOfOnah = rows.size();
        for (const OnahKeeper& keeper : onah.Deciding()) {
            const DetailRow text =
                RowOf(keeping, definitions, dayNumber, onah.Onah, keeper, ReasonLanguage::Hebrew);
            const auto same = std::find(texts.begin() + static_cast<std::ptrdiff_t>(firstOfOnah),
                                        texts.end(), text);
            if (same != texts.end()) {
                rows[static_cast<size_t>(same - texts.begin())].Keepers.push_back(keeper);
                continue;
            }
            rows.push_back({onah.Onah, {keeper}});
            texts.push_back(text);
        }
    }
    return rows;
}

std::vector<DetailRow> DayDetailsRows(const MPointerArray& keeping,
                                      const DefinitionsRecord& definitions, int64_t dayNumber,
                                      ReasonLanguage language) {
    std::vector<DetailRow> rows;
    for (const DayDetailKeeper& row : DayDetailKeepers(keeping, definitions, dayNumber)) {
        rows.push_back(
            RowOf(keeping, definitions, dayNumber, row.Onah, row.Keepers.front(), language));
    }
    return rows;
}

}  // namespace zirvan::ui
