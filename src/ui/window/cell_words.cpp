/*
 * Puts one calendar cell into words, as a single line for its name and as several lines for its
 * tool tip. Both start from the same list of parts, so they give the day's facts in the same
 * order; the tip then adds what the painted marks mean. Nothing is kept between calls: the words
 * follow the content, lists and language passed in.
 */
#include "ui/window/cell_words.h"

#include <QCoreApplication>
#include <QLocale>
#include <string>
#include <vector>

#include "calendar/hdate.h"
#include "paint/core_text.h"
#include "place/day_date.h"
#include "ui/window/count_view.h"

namespace zirvan::ui {

// The dates and weekday follow the language argument, while the translated phrases follow the
// translators installed in the application, so the two need to agree for a cell to read in one
// language.
QStringList CellParts(const CellContent& content, const MPointerArray& keeping,
                      const DefinitionsRecord& definitions, NameLanguage language,
                      const QStringList& countWords) {
    if (content.Header) {
        return {Q(content.Weekday)};
    }
    const int64_t day = content.DayNumber;
    const QLocale civil(language == NameLanguage::Hebrew ? QLocale::Hebrew : QLocale::English);
    QStringList parts;
    parts << Q(WeekdayName(Weekday(day), language)) << Q(TableDateText(day, language))
          << civil.toString(DateOfDayNumber(day), QLocale::LongFormat);
    if (content.SeeingMark == 0) {
        parts << QCoreApplication::translate("TForm1", "seen at night");
    } else if (content.SeeingMark == 1) {
        parts << QCoreApplication::translate("TForm1", "seen by day");
    }
    // One part is made for each detail row, its blank fields dropped before joining: a row with an
    // empty second field reads "first, third", with no doubled comma.
    const std::vector<DetailRow> rows = DayDetailsRows(keeping, definitions, day, language);
    for (const DetailRow& detail : rows) {
        QStringList words;
        for (const std::string& word : {detail.Ona, detail.Kind, detail.Status}) {
            const QString trimmed = Q(word).trimmed();
            if (!trimmed.isEmpty()) {
                words << trimmed;
            }
        }
        parts << words.join(QStringLiteral(", "));
    }
    if (rows.empty()) {
        parts << QCoreApplication::translate("TForm1", "no onah to keep");
    }
    parts << countWords;
    return parts;
}

// Semicolons separate the parts because commas already separate the words within a detail row.
QString CellName(const CellContent& content, const MPointerArray& keeping,
                 const DefinitionsRecord& definitions, NameLanguage language,
                 const QStringList& countWords) {
    return CellParts(content, keeping, definitions, language, countWords)
        .join(QStringLiteral("; "));
}

QString CellTip(const CellContent& content, const MPointerArray& keeping,
                const DefinitionsRecord& definitions, NameLanguage language,
                const QStringList& countWords) {
    // Leaves before the parts are built, since a header's parts hold its weekday, which would
    // otherwise become a tip.
    if (content.Header) {
        return QString();
    }
    QStringList lines = CellParts(content, keeping, definitions, language, countWords);
    // A half with neither of these two marks adds no line.
    const auto explain = [&lines](HalfMark mark, const QString& kept, const QString& orZarua) {
        if (mark == KeptMark) {
            lines << kept;
        } else if (mark == OrZaruaMark) {
            lines << orZarua;
        }
    };
    explain(
        content.Right,
        QCoreApplication::translate("TForm1",
                                    "Grey dot in the right half: the night is an onah to keep"),
        QCoreApplication::translate(
            "TForm1", "Red dot in the right half: the night is the Or Zarua of the onah after it"));
    explain(
        content.Left,
        QCoreApplication::translate("TForm1",
                                    "Grey dot in the left half: the day is an onah to keep"),
        QCoreApplication::translate(
            "TForm1", "Red dot in the left half: the day is the Or Zarua of the night after it"));
    // Mark 0 or 1 adds this line besides the part that says night or day; a negative mark adds
    // neither.
    if (content.SeeingMark >= 0) {
        lines << QCoreApplication::translate(
            "TForm1", "Red letters: the onah of the seeing (right half night, left half day)");
    }
    if (content.Concern) {
        lines << QCoreApplication::translate("TForm1",
                                             "Question marks: another concern, ask a rabbi");
    }
    lines << CountTipLines(content.CountMark);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace zirvan::ui
