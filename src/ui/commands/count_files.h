// Her count's file as the window keeps it: read at the start (a file that does not read told to
// her, and its backup offered as the data file's is), written at each change of her count, and
// the events an import brings added to it.
#pragma once

#include <QString>
#include <span>

#include "engine/count.h"
#include "storage/count_file.h"
#include "storage/record/record.h"

class QWidget;

namespace zirvan::ui {

// At the start, once her record opens (after the sign-in when it is sealed): her count file
// into count. A missing file is an older record: count stays as it is. A file that does not
// read (changed, cut, another file in its place, larger than any count file, sealed under other
// keys, or unreadable) is never taken in part: she is told which file and why; when its backup
// reads, she is asked whether to put it back (the file there kept aside first, the backup
// left as it is). Without a backup, or on No, she goes on without the events of her count; the
// file stays as it is until her count is next saved, which keeps it aside. Returns the fault
// of the file as it was found.
CountFileFault LoadHerCount(QWidget* parent, Record& record, CountRecord& count);

// Writes count as her record's count file (SaveCount); a failure is shown to her, naming the
// file and why, and a file kept aside is said. False when it was not written.
bool SaveHerCount(QWidget* parent, Record& record, const CountRecord& count);

// count with events added after those it holds, in their order (an import's ticked events).
CountRecord WithEvents(const CountRecord& count, std::span<const CountEvent> events);

// Why a count file does not read, in words that follow its name.
QString CountFileFaultText(CountFileFault fault);

}  // namespace zirvan::ui
