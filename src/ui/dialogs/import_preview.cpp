#include "ui/dialogs/import_preview.h"

#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

#include "calendar/civil_date.h"
#include "calendar/date_text.h"
#include "calendar/hdate.h"
#include "paint/civil_text.h"
#include "paint/language.h"
#include "place/place.h"
#include "ui/common/message_box.h"
#include "ui/window/list_view.h"

namespace {

// The tint of a row dated after today, and of a row whose onah she chooses.
constexpr unsigned kAfterTodayRgb = 0xffe0b2;
constexpr unsigned kToChooseRgb = 0xfff3b0;

QTableWidget* MakeTable(QWidget* parent, const char* name, const QStringList& titles) {
    auto* table = new QTableWidget(0, static_cast<int>(titles.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setHorizontalHeaderLabels(titles);
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setWordWrap(false);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QTableWidgetItem* Item(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setToolTip(text);
    return item;
}

QString Iso(int64_t dayNumber) {
    return QString::fromStdString(zirvan::IsoDateText(zirvan::CivilFromDayNumber(dayNumber)));
}

QString HebrewDateOf(int64_t dayNumber) {
    return zirvan::ui::Q(zirvan::TableDateText(dayNumber, zirvan::ui::InterfaceLanguage()));
}

QString OnahWord(int32_t onah) {
    return zirvan::ui::Q(zirvan::OnahName(onah, zirvan::ui::InterfaceLanguage()));
}

}  // namespace

TImportPreview::TImportPreview(const QString& fileName, const zirvan::SeeingsImport& read,
                               const zirvan::ImportPlan& plan, const zirvan::DayRange& range,
                               int64_t today, QWidget* parent)
    : TImportPreview(fileName, read, plan, range, today, Clock{}, parent) {}

TImportPreview::TImportPreview(const QString& fileName, const zirvan::SeeingsImport& read,
                               const zirvan::ImportPlan& plan, const zirvan::DayRange& range,
                               int64_t today, Clock clock, QWidget* parent)
    : QDialog(parent), seeings_(plan.New), clock_(std::move(clock)), today_(today) {
    using namespace zirvan;
    setObjectName(QStringLiteral("ImportPreview"));
    setWindowTitle(tr("Import seeings"));
    resize(760, 520);

    const int problems = static_cast<int>(read.Problems.size()) + read.MoreProblems;
    const int toAdd = static_cast<int>(plan.New.size());
    const auto afterToday = static_cast<int>(
        std::count_if(plan.New.begin(), plan.New.end(),
                      [today](const TableSeeing& seeing) { return seeing.DayNumber > today; }));
    QStringList lines;
    lines << tr("File: %1").arg(fileName);
    if (read.File != TableFileProblem::None) {
        lines << FileProblemText(read.File) << tr("Nothing will be changed.");
    } else {
        if (read.OwnExport) {
            lines << tr("This is the program's own export: it holds no length and no kind, so "
                        "each seeing is taken as a regular seeing of %1 days.")
                         .arg(kAssumedLength);
        }
        lines << tr("New seeings, to be added: %1").arg(toAdd);
        lines << tr("Already in the list (the same day and onah), skipped: %1")
                     .arg(plan.AlreadyInList);
        if (plan.RepeatedInFile > 0) {
            lines << tr("Repeated in the file, skipped: %1").arg(plan.RepeatedInFile);
        }
        if (afterToday > 0) {
            lines << tr("Of these, dated after today and so not ticked: %1. Tick such a row to "
                        "add its seeing all the same.")
                         .arg(afterToday);
        }
        const auto timed = std::count_if(
            clock_.Rows.begin(), clock_.Rows.end(),
            [](const place::RowClock& row) { return row.Answer != place::RowClock::NoTime; });
        int toChoose = 0;
        for (int i = 0; i < toAdd; ++i) {
            const place::RowClock* row = RowClockOf(i);
            toChoose += row != nullptr && row->Answer == place::RowClock::ToChoose ? 1 : 0;
        }
        if (timed > 0) {
            lines << tr(
                "A row with a time is read as the date and the time on the clock at your "
                "place: a seeing after sunset belongs to the night of the next day.");
        }
        if (toChoose > 0) {
            lines << tr("Rows whose onah the clock cannot tell, marked, not ticked until you "
                        "choose their onah: %1. Where it is close to sunset or sunrise, ask "
                        "your rabbi.")
                         .arg(toChoose);
        }
        lines << tr("Lines that could not be read: %1").arg(problems);
        if (read.Seeings.empty()) {
            lines << tr("No line of the file could be read: nothing will be changed.");
        } else if (toAdd == 0) {
            lines << tr(
                "Every seeing of the file is in the list already: nothing will be "
                "changed.");
        }
    }
    Summary = new QLabel(lines.join(QLatin1Char('\n')), this);
    Summary->setObjectName(QStringLiteral("Summary"));
    Summary->setWordWrap(true);
    Summary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    NewSeeings = MakeTable(this, "NewSeeings",
                           {tr("Line"), tr("Civil date"), tr("Hebrew date"), tr("Onah"),
                            tr("Length"), tr("Kind"), tr("From the clock"), tr("Note")});
    NewSeeings->setRowCount(toAdd);
    const NameLanguage language = ui::InterfaceLanguage();
    for (int i = 0; i < toAdd; ++i) {
        const TableSeeing& seeing = plan.New[static_cast<size_t>(i)];
        const bool future = seeing.DayNumber > today;
        QTableWidgetItem* line = Item(QString::number(seeing.Line));
        line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
        line->setCheckState(future ? Qt::Unchecked : Qt::Checked);
        NewSeeings->setItem(i, LineColumn, line);
        NewSeeings->setItem(i, CivilDateColumn, Item(Iso(seeing.DayNumber)));
        NewSeeings->setItem(i, HebrewDateColumn,
                            Item(ui::Q(TableDateText(seeing.DayNumber, language))));
        NewSeeings->setItem(i, OnahColumn, Item(ui::Q(OnahName(seeing.Onah, language))));
        NewSeeings->setItem(i, LengthColumn, Item(QString::number(seeing.SeeingLength)));
        NewSeeings->setItem(i, KindColumn, Item(ui::SeeingKindText(seeing.SeeingKind, language)));
        NewSeeings->setItem(i, NoteColumn, Item(future ? tr("after today") : QString()));
        const place::RowClock* clockRow = RowClockOf(i);
        NewSeeings->setItem(i, ClockColumn,
                            Item(clockRow != nullptr && clockRow->Answer != place::RowClock::NoTime
                                     ? ClockText(*clockRow)
                                     : QString()));
        if (clockRow != nullptr && clockRow->Answer == place::RowClock::ToChoose) {
            // The row she decides: no onah and no Hebrew date until she chooses, the mark, and
            // the choice in the onah's cell.
            line->setCheckState(Qt::Unchecked);
            NewSeeings->item(i, CivilDateColumn)->setText(Iso(clockRow->CivilDay));
            NewSeeings->item(i, HebrewDateColumn)->setText(QString());
            NewSeeings->item(i, OnahColumn)->setText(QString());
            NewSeeings->item(i, NoteColumn)->setText(tr("choose the onah"));
            NewSeeings->item(i, ClockColumn)
                ->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
            for (int column = 0; column < NewSeeingsColumnCount; ++column) {
                NewSeeings->item(i, column)->setBackground(QColor::fromRgb(kToChooseRgb));
            }
            auto* choice = new QComboBox(NewSeeings);
            choice->setObjectName(QStringLiteral("OnahChoice%1").arg(i));
            choice->addItem(tr("choose…"), -1);
            choice->addItem(OnahWord(0), 0);
            choice->addItem(OnahWord(1), 1);
            choice->setAccessibleName(tr("Onah of line %1").arg(seeing.Line));
            choice->setToolTip(NewSeeings->item(i, ClockColumn)->text());
            NewSeeings->setCellWidget(i, OnahColumn, choice);
            connect(choice, &QComboBox::currentIndexChanged, this, [this, i] { OnahChosen(i); });
            if (clockRow->TableOnah >= 0) {
                // The table's own onah is where her choice starts; the row waits for her tick.
                const QSignalBlocker quiet(choice);
                choice->setCurrentIndex(clockRow->TableOnah + 1);
                const int32_t day = place::DayOfChosenOnah(*clockRow, clockRow->TableOnah);
                NewSeeings->item(i, CivilDateColumn)->setText(Iso(day));
                NewSeeings->item(i, HebrewDateColumn)->setText(HebrewDateOf(day));
            }
            continue;
        }
        if (future) {
            // The mark: a warning sign and a tint over the row, and a tip that says why it is
            // not ticked.
            NewSeeings->item(i, NoteColumn)
                ->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
            const QString why = tr("The date %1 is after today, %2: the seeing is not added "
                                   "unless this row is ticked.")
                                    .arg(Iso(seeing.DayNumber), Iso(today));
            for (int column = 0; column < NewSeeingsColumnCount; ++column) {
                QTableWidgetItem* item = NewSeeings->item(i, column);
                item->setToolTip(why);
                item->setBackground(QColor::fromRgb(kAfterTodayRgb));
            }
        }
    }
    NewSeeings->resizeColumnsToContents();

    Problems = MakeTable(this, "Problems", {tr("Line"), tr("Why it could not be read")});
    Problems->setRowCount(static_cast<int>(read.Problems.size()) + (read.MoreProblems > 0));
    for (size_t i = 0; i < read.Problems.size(); ++i) {
        const int row = static_cast<int>(i);
        Problems->setItem(row, 0, Item(QString::number(read.Problems[i].Line)));
        Problems->setItem(row, 1, Item(ProblemText(read.Problems[i], range)));
    }
    if (read.MoreProblems > 0) {
        const int row = static_cast<int>(read.Problems.size());
        Problems->setItem(row, 0, Item(QStringLiteral("…")));
        Problems->setItem(row, 1, Item(tr("and %1 more lines").arg(read.MoreProblems)));
    }
    Problems->resizeColumnToContents(0);
    Problems->setWordWrap(true);

    // OK is there only when there is a seeing to add.
    Buttons = new QDialogButtonBox(this);
    MakeButtons(toAdd > 0);
    connect(NewSeeings, &QTableWidget::itemChanged, this, &TImportPreview::CountTicked);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    Layout = new QVBoxLayout(this);
    Layout->addWidget(Summary);
    Layout->addWidget(new QLabel(tr("Seeings to add"), this));
    Layout->addWidget(NewSeeings, 2);
    Layout->addWidget(new QLabel(tr("Lines that could not be read"), this));
    Layout->addWidget(Problems, 1);
    Layout->addWidget(Buttons);
}

void TImportPreview::MakeButtons(bool anyToAdd) {
    if (anyToAdd && OkButton == nullptr) {
        OkButton = Buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
        OkButton->setObjectName(QStringLiteral("OkButton"));
    }
    if (CancelButton == nullptr) {
        CancelButton = Buttons->addButton(QString(), QDialogButtonBox::RejectRole);
        CancelButton->setObjectName(QStringLiteral("CancelButton"));
    }
    CancelButton->setText(anyToAdd ? tr("Cancel") : tr("Close"));
    CancelButton->setDefault(!anyToAdd);
    CountTicked();
}

void TImportPreview::ShowCountEvents(const zirvan::CountEventsImport& read,
                                     std::span<const zirvan::CountEvent> recorded,
                                     const zirvan::DayRange& range) {
    using namespace zirvan;
    if (NewEvents != nullptr) {
        return;
    }
    std::vector<CountEvent> seen(recorded.begin(), recorded.end());
    std::vector<int> lines;
    std::vector<bool> repeated;
    int alreadyRecorded = 0;
    for (const TableCountEvent& row : read.Events) {
        if (std::find(recorded.begin(), recorded.end(), row.Event) != recorded.end()) {
            ++alreadyRecorded;
            continue;
        }
        // A second line of the same event in the file is shown, unticked: she may have had two
        // bedikot of one part.
        repeated.push_back(std::find(seen.begin(), seen.end(), row.Event) != seen.end());
        seen.push_back(row.Event);
        events_.push_back(row.Event);
        lines.push_back(row.Line);
    }
    const int toAdd = static_cast<int>(events_.size());
    const int problems = static_cast<int>(read.Problems.size()) + read.MoreProblems;

    QStringList summary = Summary->text().split(QLatin1Char('\n'));
    if (toAdd > 0) {
        // The seeings' table may have had nothing to add; the events have.
        summary.removeAll(tr("No line of the file could be read: nothing will be changed."));
        summary.removeAll(
            tr("Every seeing of the file is in the list already: nothing will be changed."));
    }
    summary << tr("Events of the count, to be added: %1").arg(toAdd)
            << tr("Events recorded already, skipped: %1").arg(alreadyRecorded)
            << tr("Lines of the events that could not be read: %1").arg(problems);
    Summary->setText(summary.join(QLatin1Char('\n')));

    NewEvents = MakeTable(this, "NewEvents",
                          {tr("Line"), tr("Date"), tr("Hebrew date"), tr("Event"), tr("Part"),
                           tr("Result"), tr("Note")});
    NewEvents->setRowCount(toAdd);
    const NameLanguage language = ui::InterfaceLanguage();
    const auto word = [language](const BilingualName& name) {
        return ui::Q(language == NameLanguage::Hebrew ? name.Hebrew : name.English);
    };
    for (int i = 0; i < toAdd; ++i) {
        const CountEvent& event = events_[static_cast<size_t>(i)];
        const bool immersion = event.Kind == CountEventKind::Immersion;
        // An immersion is made after nightfall, on the evening before its Hebrew day.
        const int64_t clockDay = int64_t{event.DayNumber} - (immersion ? 1 : 0);
        const bool future = clockDay > today_;
        const bool twice = repeated[static_cast<size_t>(i)];
        QTableWidgetItem* line = Item(QString::number(lines[static_cast<size_t>(i)]));
        line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
        line->setCheckState(future || twice ? Qt::Unchecked : Qt::Checked);
        NewEvents->setItem(i, EventLineColumn, line);
        NewEvents->setItem(i, EventDateColumn, Item(Iso(clockDay)));
        NewEvents->setItem(i, EventHebrewDateColumn, Item(HebrewDateOf(event.DayNumber)));
        NewEvents->setItem(i, EventColumn,
                           Item(word(kCountEventNames[static_cast<int>(event.Kind)])));
        const bool bedikah = event.Kind == CountEventKind::Bedikah;
        NewEvents->setItem(
            i, EventPartColumn,
            Item(bedikah ? word(kBedikahPartNames[static_cast<int>(event.Part)]) : QString()));
        NewEvents->setItem(
            i, EventResultColumn,
            Item(bedikah ? word(kBedikahResultNames[event.Clean ? 1 : 0]) : QString()));
        NewEvents->setItem(i, EventNoteColumn,
                           Item(future  ? tr("after today")
                                : twice ? tr("repeated in the file")
                                        : QString()));
        if (future || twice) {
            NewEvents->item(i, EventNoteColumn)
                ->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
            for (int column = 0; column < NewEventsColumnCount; ++column) {
                NewEvents->item(i, column)->setBackground(QColor::fromRgb(kAfterTodayRgb));
            }
        }
    }
    NewEvents->resizeColumnsToContents();
    connect(NewEvents, &QTableWidget::itemChanged, this, &TImportPreview::CountTicked);

    const int first = Problems->rowCount();
    Problems->setRowCount(first + static_cast<int>(read.Problems.size()) + (read.MoreProblems > 0));
    for (size_t i = 0; i < read.Problems.size(); ++i) {
        const int row = first + static_cast<int>(i);
        Problems->setItem(row, 0, Item(QString::number(read.Problems[i].Line)));
        Problems->setItem(row, 1, Item(CountProblemText(read.Problems[i], range)));
    }
    if (read.MoreProblems > 0) {
        const int row = first + static_cast<int>(read.Problems.size());
        Problems->setItem(row, 0, Item(QStringLiteral("…")));
        Problems->setItem(row, 1, Item(tr("and %1 more lines").arg(read.MoreProblems)));
    }

    // Before the problems: the label and the table of the events.
    const int at = Layout->indexOf(Problems) - 1;
    Layout->insertWidget(at, new QLabel(tr("Events of the count to add"), this));
    Layout->insertWidget(at + 1, NewEvents, 1);
    MakeButtons(!seeings_.empty() || toAdd > 0);
}

std::vector<zirvan::CountEvent> TImportPreview::ChosenEvents() const {
    std::vector<zirvan::CountEvent> chosen;
    for (int row = 0; NewEvents != nullptr && row < NewEvents->rowCount(); ++row) {
        const QTableWidgetItem* line = NewEvents->item(row, EventLineColumn);
        if (line != nullptr && line->checkState() == Qt::Checked &&
            static_cast<size_t>(row) < events_.size()) {
            chosen.push_back(events_[static_cast<size_t>(row)]);
        }
    }
    return chosen;
}

std::vector<zirvan::TableSeeing> TImportPreview::Chosen() const {
    std::vector<zirvan::TableSeeing> chosen;
    for (int row = 0; row < NewSeeings->rowCount(); ++row) {
        const QTableWidgetItem* line = NewSeeings->item(row, LineColumn);
        if (line == nullptr || line->checkState() != Qt::Checked ||
            static_cast<size_t>(row) >= seeings_.size()) {
            continue;
        }
        zirvan::TableSeeing seeing = seeings_[static_cast<size_t>(row)];
        if (const QComboBox* choice = OnahChoice(row)) {
            const int onah = choice->currentData().toInt();
            if (onah < 0) {
                continue;
            }
            seeing.Onah = onah;
            seeing.DayNumber = zirvan::place::DayOfChosenOnah(*RowClockOf(row), onah);
            seeing.OnahGiven = true;
        }
        chosen.push_back(seeing);
    }
    return chosen;
}

QComboBox* TImportPreview::OnahChoice(int row) const {
    return qobject_cast<QComboBox*>(NewSeeings->cellWidget(row, OnahColumn));
}

const zirvan::place::RowClock* TImportPreview::RowClockOf(int row) const {
    if (row < 0 || static_cast<size_t>(row) >= seeings_.size()) {
        return nullptr;
    }
    const int line = seeings_[static_cast<size_t>(row)].Line;
    for (const zirvan::place::RowClock& clock : clock_.Rows) {
        if (clock.Line == line) {
            return &clock;
        }
    }
    return nullptr;
}

void TImportPreview::OnahChosen(int row) {
    const QComboBox* choice = OnahChoice(row);
    const zirvan::place::RowClock* clock = RowClockOf(row);
    if (choice == nullptr || clock == nullptr) {
        return;
    }
    const int onah = choice->currentData().toInt();
    QTableWidgetItem* line = NewSeeings->item(row, LineColumn);
    if (onah < 0) {
        NewSeeings->item(row, CivilDateColumn)->setText(Iso(clock->CivilDay));
        NewSeeings->item(row, HebrewDateColumn)->setText(QString());
        NewSeeings->item(row, NoteColumn)->setText(tr("choose the onah"));
        line->setCheckState(Qt::Unchecked);
        return;
    }
    const int32_t day = zirvan::place::DayOfChosenOnah(*clock, onah);
    NewSeeings->item(row, CivilDateColumn)->setText(Iso(day));
    NewSeeings->item(row, HebrewDateColumn)->setText(HebrewDateOf(day));
    // The same day and onah in the list, or chosen for another row, is not added twice.
    bool taken = clock_.Taken.count({day, onah}) != 0;
    for (int other = 0; other < NewSeeings->rowCount() && !taken; ++other) {
        const QComboBox* otherChoice = OnahChoice(other);
        const QTableWidgetItem* otherLine = NewSeeings->item(other, LineColumn);
        taken = other != row && otherChoice != nullptr && otherLine != nullptr &&
                otherLine->checkState() == Qt::Checked &&
                otherChoice->currentData().toInt() == onah &&
                zirvan::place::DayOfChosenOnah(*RowClockOf(other), onah) == day;
    }
    if (taken) {
        NewSeeings->item(row, NoteColumn)->setText(tr("in the list already"));
        line->setCheckState(Qt::Unchecked);
    } else if (day > today_) {
        NewSeeings->item(row, NoteColumn)->setText(tr("after today"));
        line->setCheckState(Qt::Unchecked);
    } else {
        NewSeeings->item(row, NoteColumn)->setText(QString());
        line->setCheckState(Qt::Checked);
    }
}

QString TImportPreview::ClockText(const zirvan::place::RowClock& row) const {
    using zirvan::place::OnahProposal;
    const QString time = QTime(row.Time / 60, row.Time % 60).toString(QStringLiteral("HH:mm"));
    if (row.NoPlace || clock_.Place == nullptr) {
        return tr("%1: no place is set, so the sun cannot tell the onah. Choose it, or set your "
                  "place (Tool, Place…) and import again.")
            .arg(time);
    }
    const OnahProposal& p = row.Proposal;
    const auto clock = [this](int64_t seconds) {
        return zirvan::place::LocalTime(seconds, *clock_.Place).toString(QStringLiteral("HH:mm"));
    };
    const auto entry = [](const char* text) {
        return QCoreApplication::translate("TInsertNet", text);
    };
    switch (p.Answer) {
        case OnahProposal::Decided:
            if (row.Answer == zirvan::place::RowClock::ToChoose) {
                return tr("%1: the table says %2, but by the sun (sunrise %3, sunset %4) it is %5: "
                          "choose the onah.")
                    .arg(time, OnahWord(row.TableOnah), clock(p.Sunrise), clock(p.Sunset),
                         OnahWord(p.Onah));
            }
            if (p.Onah == 1) {
                return tr("%1: between sunrise (%2) and sunset (%3): the day.")
                    .arg(time, clock(p.Sunrise), clock(p.Sunset));
            }
            if (p.Seen < p.Sunrise) {
                return tr("%1: before sunrise (%2): the night.").arg(time, clock(p.Sunrise));
            }
            return tr("%1: after sunset (%2): the night of the next day.")
                .arg(time, clock(p.Sunset));
        case OnahProposal::NearSunset:
            return time + QStringLiteral(": ") +
                   entry("close to sunset (%1): ask your rabbi which onah").arg(clock(p.Sunset));
        case OnahProposal::NearSunrise:
            return time + QStringLiteral(": ") +
                   entry("close to sunrise (%1): ask your rabbi which onah").arg(clock(p.Sunrise));
        case OnahProposal::NoSunTimes:
            return time + QStringLiteral(": ") +
                   entry(
                       "The sun does not both rise and set at your place that "
                       "day: choose the onah yourself.");
    }
    return QString();
}

void TImportPreview::CountTicked() {
    if (OkButton == nullptr) {
        return;
    }
    // A row left to her is ticked only with an onah chosen.
    for (int row = 0; row < NewSeeings->rowCount(); ++row) {
        const QComboBox* choice = OnahChoice(row);
        QTableWidgetItem* line = NewSeeings->item(row, LineColumn);
        if (choice != nullptr && line != nullptr && choice->currentData().toInt() < 0 &&
            line->checkState() == Qt::Checked) {
            const QSignalBlocker quiet(NewSeeings);
            line->setCheckState(Qt::Unchecked);
        }
    }
    const auto ticked = static_cast<int>(Chosen().size());
    if (events_.empty()) {
        OkButton->setText(tr("Add %1 seeings").arg(ticked));
        OkButton->setEnabled(ticked > 0);
        return;
    }
    const auto events = static_cast<int>(ChosenEvents().size());
    OkButton->setText(tr("Add %1 seeings and %2 events").arg(ticked).arg(events));
    OkButton->setEnabled(ticked + events > 0);
}

void TImportPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A long reason wraps within the width the dialog gives its column.
    Problems->resizeRowsToContents();
}

QString TImportPreview::ProblemText(const zirvan::ImportProblem& problem,
                                    const zirvan::DayRange& range) {
    using zirvan::LineProblem;
    const QString value = QString::fromStdString(problem.Value);
    switch (problem.Kind) {
        case LineProblem::NotUtf8:
            return tr(
                "The line is not UTF-8 text: the file was saved in another encoding. Save "
                "it from the spreadsheet as CSV in UTF-8.");
        case LineProblem::TooFewFields:
            return tr("The line has %1 fields; a seeing needs 6: civil date, Hebrew date, day "
                      "number, onah, length and kind.")
                .arg(value);
        case LineProblem::UnclosedQuote:
            return tr("A quoted field is not closed before the end of the file.");
        case LineProblem::TextAfterQuote:
            return tr("There is text between a closing quote and the next separator.");
        case LineProblem::BadDate:
            return value.isEmpty()
                       ? tr("The line has neither a civil date nor a day number.")
                       : tr("\"%1\" is not a civil date written as YYYY-MM-DD.").arg(value);
        case LineProblem::BadDayNumber:
            return tr("\"%1\" is not a day number.").arg(value);
        case LineProblem::DayNumberMismatch:
            return tr("The day number %1 is not the day number of the civil date of the line.")
                .arg(value);
        case LineProblem::DateOutOfRange:
            return tr("The date %1 is outside the years the program reckons, from %2 to %3.")
                .arg(value, Iso(range.First), Iso(range.Last));
        case LineProblem::BadOnah:
            return tr("\"%1\" is not an onah: write night or day (לילה or יום).").arg(value);
        case LineProblem::BadLength:
            return tr("\"%1\" is not a length: write a whole number of days from %2 to %3.")
                .arg(value)
                .arg(zirvan::kMinSeeingLength)
                .arg(zirvan::kMaxSeeingLength);
        case LineProblem::BadKind:
            return tr("\"%1\" is not a kind of seeing: write regular, not for calculation or "
                      "birth (רגיל, ראיה לא לחישוב or תאריך לידה).")
                .arg(value);
        case LineProblem::BadTime:
            return tr("\"%1\" is not a time: write it as H:MM or HH:MM on a 24-hour clock, such "
                      "as 18:40.")
                .arg(value);
        case LineProblem::TooManyRows:
            return tr("Only the first %1 seeings of a file are read: this line and those after "
                      "it were not.")
                .arg(value);
    }
    return QString();
}

QString TImportPreview::CountProblemText(const zirvan::CountImportProblem& problem,
                                         const zirvan::DayRange& range) {
    using zirvan::CountLineProblem;
    const QString value = QString::fromStdString(problem.Value);
    switch (problem.Kind) {
        case CountLineProblem::NotUtf8:
            return tr(
                "The line is not UTF-8 text: the file was saved in another encoding. Save "
                "it from the spreadsheet as CSV in UTF-8.");
        case CountLineProblem::TooFewFields:
            return tr(
                "The line gives no event: an event needs its date and its event "
                "(hefsek, bedikah or immersion).");
        case CountLineProblem::UnclosedQuote:
            return tr("A quoted field is not closed before the end of the file.");
        case CountLineProblem::TextAfterQuote:
            return tr("There is text between a closing quote and the next separator.");
        case CountLineProblem::BadDate:
            return tr("\"%1\" is not a date written as YYYY-MM-DD.").arg(value);
        case CountLineProblem::DateOutOfRange:
            return tr("The date %1 is outside the years the program reckons, from %2 to %3.")
                .arg(value, Iso(range.First), Iso(range.Last));
        case CountLineProblem::BadEvent:
            return tr("\"%1\" is not an event of the count: write hefsek, bedikah or immersion "
                      "(הפסק טהרה, בדיקה or טבילה).")
                .arg(value);
        case CountLineProblem::MissingPart:
            return tr(
                "The bedikah does not say its part of the day: write morning or "
                "afternoon.");
        case CountLineProblem::BadPart:
            return tr("\"%1\" is not a part of the day: write morning or afternoon.").arg(value);
        case CountLineProblem::MissingResult:
            return tr("The bedikah does not say its result: write clean or not clean.");
        case CountLineProblem::BadResult:
            return tr("\"%1\" is not a result of a bedikah: write clean or not clean.").arg(value);
        case CountLineProblem::TooManyRows:
            return tr("Only the first %1 events of a file are read: this line and those after "
                      "it were not.")
                .arg(value);
    }
    return QString();
}

QString TImportPreview::FileProblemText(zirvan::TableFileProblem problem) {
    using zirvan::TableFileProblem;
    switch (problem) {
        case TableFileProblem::None:
            return QString();
        case TableFileProblem::Unreadable:
            return tr(
                "The file cannot be read: it is missing, cannot be opened, or is no "
                "regular file.");
        case TableFileProblem::TooLarge:
            return tr("The file is larger than %1 KiB, far more than any record of seeings: "
                      "nothing was read.")
                .arg(zirvan::kMaxTableBytes / 1024);
        case TableFileProblem::Empty:
            return tr("The file holds no line.");
        case TableFileProblem::Utf16NotExport:
            return tr(
                "The file is UTF-16 text but not the program's own export: save it as CSV "
                "in UTF-8.");
        case TableFileProblem::NotText:
            return tr("The file is not a text table (it holds NUL bytes): choose a CSV file.");
    }
    return QString();
}
