#pragma once

#include "Manifest.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <atomic>
#include <optional>

// Safety copies of the program's data: dated folders "Copie_di_sicurezza/<yyyy-MM-dd_HH-mm-ss>/" in
// the program folder, and in a second folder the librarian may choose (another disk, a stick, a
// share). A copy is made in a temporary folder beside its final one, every file synced and read
// back against the source, its list (Manifest) written and read back, and only then renamed: a copy
// is whole or it is not there.
//
// The archives are copied once without their locks, then once more under all of them, where only
// the blocks that changed meanwhile are written again: the copy holds whole records, and the loans
// written to an archive and to a register together are in both or in neither, while the locks are
// held for one read of the archives only. One copy at a time is made from all the computers sharing
// the folder: the copies folder has its lock too.
//
// No widget and no message here: every call returns its outcome, and runs on any thread.
namespace SafetyCopy {

QString folderName();
// The copies folder of a place (the program folder, or the second place), ending with "/".
QString copiesFolder(const QString& place);

// The second place, as the librarian chose it; empty when there is none. It is kept in
// "Copie_di_sicurezza.ini" of the program folder.
QString secondPlace();
bool setSecondPlace(const QString& folder);

struct Listed {
    QString name;
    QDateTime made;
    QString note;
    qint64 bytes = 0;
    qint64 books = 0;
    qint64 dvds = 0;
    qint64 members = 0;
    qint64 loans = 0;
    bool here = false;
    bool there = false;
};
// The copies of both places whose lists can be read, newest first.
QList<Listed> list();

enum class Outcome {
    Done,
    NotNeeded, // the daily copy: there is one of today already
    Busy, // another computer is copying, or holds an archive for long
    Failed, // a step failed: no copy is left and the archives are as they were
    Stopped, // the program is closing
};
enum class Second { None, Written, Missing, Failed };
struct Made {
    Outcome outcome = Outcome::Failed;
    QString name;
    Second second = Second::None;
};

// The daily copy, made when the newest copy is of an earlier day than now.
Made makeDaily(const QDateTime& now, const std::atomic<bool>& stop);
// A copy made now, whatever there is.
Made makeNow(const QDateTime& now, const std::atomic<bool>& stop);

enum class Check { Good, Missing, Damaged };
// The whole check of a copy folder: its list sealed, every file in it a file of the program's data,
// there, of its size, records and checksum. The list, when good.
Check check(const QString& copyFolder, Manifest* manifest = nullptr);

struct Restored {
    enum class Outcome {
        Done,
        Missing, // the copy is in neither place
        Damaged, // it failed its check: nothing changed
        Busy,
        SafetyCopyFailed, // the copy of the state before could not be made: nothing changed
        Failed, // a file could not be replaced: every file was put back as it was
        Mixed, // nor could every file be put back: the next start tries again
    } outcome
        = Outcome::Failed;
    // The copy of the state before the restore, which undoes it.
    QString safetyName;
};
// Puts the data of the copy back in the program folder, after copying the state before.
Restored restore(const QString& name, const QDateTime& now);

// A restore interrupted by a crash or a power cut left the program's data part old, part new: the
// next start puts back the state before it, from the copy the restore made first.
struct Recovered {
    enum class Outcome { Nothing, Undone, Failed } outcome = Outcome::Nothing;
    QString restoredName;
    QString safetyName;
};
Recovered recoverInterruptedRestore();

// The date and time a copy's name stands for; invalid for any other name.
QDateTime dateOf(const QString& name);

} // namespace SafetyCopy
