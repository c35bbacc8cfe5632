#pragma once

#include <QString>
#include <QStringList>

// What a safety copy holds: everything the program keeps in its folder. The three archives, the
// loan register of every year, the member photos, the attached documents, the card settings and
// logo, and the password file. Paths are relative to the program folder, with "/".
namespace CopyData {

// The files of the program's data in a folder (the program folder, or a copy), sorted.
QStringList filesIn(const QString& folder);

// Whether a relative path names a file of the program's data: the check that keeps a restore from
// writing anywhere else, whatever a hand-edited list of a copy says.
bool isDataFile(const QString& path);

// The record size of an archive (0 for any other file): the archives are copied under their locks
// and their records counted.
int recordSize(const QString& path);

// Every archive of a folder, the archives first and then the registers by year: the one order in
// which a copy and a restore take their locks, the order the loan desk takes them in.
QStringList archivesIn(const QString& folder);

// What the records of a copy are, from its files' paths and record counts.
enum class Kind { Books, Dvds, Members, Loans, Other };
Kind kindOf(const QString& path);

} // namespace CopyData
