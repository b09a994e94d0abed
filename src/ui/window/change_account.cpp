#include "ui/window/change_account.h"

#include <QCoreApplication>
#include <tuple>

#include "paint/core_text.h"

namespace zirvan::ui {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("ChangeAccount", text);
}

// The index of the entry of vestot that stands for v (the same kind, date, onah, level,
// interval and status), or -1.
int IndexOf(const ListDays& vestot, const NetuniDay& v) {
    for (int i = 0; i < vestot.Count(); ++i) {
        const NetuniDay& e = vestot[i];
        if (std::tie(e.VesetKind, e.DayNumber, e.Onah, e.Level, e.Interval, e.Status) ==
            std::tie(v.VesetKind, v.DayNumber, v.Onah, v.Level, v.Interval, v.Status)) {
            return i;
        }
    }
    return -1;
}

// A fixed veset's reason from the reckoning that holds it, or its rule when none does.
QString VesetReason(const Reckoning& holder, const NetuniDay& v, ReasonLanguage language) {
    const int index = IndexOf(holder.FixedVestotList, v);
    if (index < 0) {
        return Q(RuleName(v, language));
    }
    return Q(ExplainFixedVesetAlone(holder, index, language).Text);
}

QString KeptLine(const NetuniDay& kept, ReasonLanguage language) {
    return Q(SeeingName(kept, language)) + QStringLiteral(" — ") + Q(RuleName(kept, language));
}

// The next day to keep, on or after the veset's seeing, that one of its kind and interval
// gives.
int64_t NextDayOf(const Reckoning& reckoning, const NetuniDay& v) {
    for (int i = 0; i < reckoning.KeepingDaysList.Count(); ++i) {
        const NetuniDay& k = reckoning.KeepingDaysList[i];
        if (k.VesetKind == v.VesetKind && k.Interval == v.Interval && k.DayNumber >= v.DayNumber &&
            (k.Status & (StFixed | StFixedOpen | StFixedDisputed)) != 0) {
            return k.DayNumber;
        }
    }
    return -1;
}

}  // namespace

ChangeReckoned ReckonChange(const Reckoning& before, const SeeingChange& change) {
    ChangeReckoned reckoned;
    reckoned.After = ReckonChanged(before, change, reckoned.Fault);
    if (reckoned.After) {
        reckoned.Change = CompareReckonings(before, *reckoned.After);
    }
    return reckoned;
}

QString ChangeAccountText(const Reckoning& before, const ChangeReckoned& reckoned,
                          ReasonLanguage language) {
    if (reckoned.Fault == ChangeFault::AlreadyThere) {
        return Tr("A seeing of this date and onah is recorded already.");
    }
    if (reckoned.Fault == ChangeFault::NoSuchSeeing || !reckoned.After) {
        return Tr("The seeing to change is no longer in the record.");
    }
    const ReckoningChange& change = reckoned.Change;
    if (change.Empty()) {
        return Tr("No onah to keep and no veset would change.");
    }
    QStringList lines;
    const auto section = [&](const char* heading, const std::vector<NetuniDay>& records,
                             const auto& line) {
        if (records.empty()) {
            return;
        }
        lines << Tr(heading);
        for (const NetuniDay& record : records) {
            lines << QStringLiteral("  • ") + line(record);
        }
    };
    const auto kept = [&](const NetuniDay& k) { return KeptLine(k, language); };
    const auto after = [&](const NetuniDay& v) {
        return VesetReason(*reckoned.After, v, language);
    };
    const auto beforeOrAfter = [&](const NetuniDay& v) {
        return IndexOf(reckoned.After->FixedVestotList, v) >= 0
                   ? VesetReason(*reckoned.After, v, language)
                   : VesetReason(before, v, language);
    };
    section(QT_TRANSLATE_NOOP("ChangeAccount", "A veset would become fixed:"), change.Fixed, after);
    section(QT_TRANSLATE_NOOP("ChangeAccount", "A veset would be uprooted:"), change.Uprooted,
            beforeOrAfter);
    section(QT_TRANSLATE_NOOP("ChangeAccount", "A veset would be cancelled:"), change.Cancelled,
            after);
    section(QT_TRANSLATE_NOOP("ChangeAccount", "Onot to keep it would add:"), change.Added, kept);
    section(QT_TRANSLATE_NOOP("ChangeAccount", "Onot to keep it would lift:"), change.Lifted, kept);
    return lines.join(QLatin1Char('\n'));
}

QStringList LengthLines(const Reckoning& before, const SeeingChange& change,
                        const ChangeReckoned& reckoned, ReasonLanguage language) {
    QStringList lines;
    if (!reckoned.After || !change.Add || change.Add->SeeingLength <= 1) {
        return lines;
    }
    SeeingChange oneDay = change;
    oneDay.Add->SeeingLength = 1;
    ChangeFault fault = ChangeFault::None;
    const std::unique_ptr<Reckoning> shorter = ReckonChanged(before, oneDay, fault);
    if (!shorter) {
        return lines;
    }
    // From the seeing of one day to the seeing as long as she says.
    const ReckoningChange byLength = CompareReckonings(*shorter, *reckoned.After);
    const int32_t length = change.Add->SeeingLength;
    const auto fixedBefore = [&before](const NetuniDay& v) {
        for (int i = 0; i < before.FixedVestotList.Count(); ++i) {
            const NetuniDay& e = before.FixedVestotList[i];
            if (std::tie(e.VesetKind, e.DayNumber, e.Onah, e.Level, e.Interval) ==
                    std::tie(v.VesetKind, v.DayNumber, v.Onah, v.Level, v.Interval) &&
                (e.Status & (StFixed | StFixedOpen | StFixedDisputed)) != 0) {
                return true;
            }
        }
        return false;
    };
    for (const NetuniDay& v : byLength.Fixed) {
        const QString rule = Q(RuleName(v, language));
        lines << (fixedBefore(v)
                      ? Tr("kept because the flow of %1 days covers its day: if it lasted fewer "
                           "days, this veset would be uprooted (%2)")
                      : Tr("fixed because the flow of %1 days covers its day: if it lasted "
                           "fewer days, this veset would not be fixed (%2)"))
                     .arg(length)
                     .arg(rule);
    }
    for (const NetuniDay& v : byLength.Uprooted) {
        lines << Tr("uprooted because the flow lasted %1 days: if it lasted fewer days, this "
                    "veset would stay fixed (%2)")
                     .arg(length)
                     .arg(Q(RuleName(v, language)));
    }
    return lines;
}

std::vector<VesetNotice> VesetNotices(const ChangeReckoned& reckoned, ReasonLanguage language) {
    std::vector<VesetNotice> notices;
    if (!reckoned.After) {
        return notices;
    }
    for (const NetuniDay& v : reckoned.Change.Fixed) {
        notices.push_back(
            {Tr("A veset became fixed: %1").arg(VesetReason(*reckoned.After, v, language)),
             NextDayOf(*reckoned.After, v)});
    }
    for (const NetuniDay& v : reckoned.Change.Uprooted) {
        notices.push_back({Tr("A veset was uprooted: %1").arg(Q(RuleName(v, language))), -1});
    }
    return notices;
}

QString SeeingWords(int32_t dayNumber, int32_t onah, ReasonLanguage language) {
    NetuniDay seeing;
    MakeSeeing(seeing, dayNumber, onah, 5);
    return Q(SeeingName(seeing, language));
}

}  // namespace zirvan::ui
