/*
 * Decides which files of a folder belong to the program's data, and sorts them into kinds. A
 * top-level name passes when it is one of the three archive file names taken from RecordLayout, a
 * four-digit ".bib" register, a digits-only ".jpg" photo, or one of three fixed names. Any file at
 * any depth under the attachments folder also passes. filesIn lists a folder's files by these
 * rules. isDataFile applies the same rules to a relative path. kindOf and recordSize map a path to
 * its kind and record size, and archivesIn orders the archives for locking.
 */
#include "CopyData.h"

#include "Records.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

namespace {

// The names the card printing, the password and the attachments give their files.
const QString kCardSettings = QStringLiteral("Tesserini.ini");
const QString kLogo = QStringLiteral("Logo.jpg");
const QString kPassword = QStringLiteral("unins000.dll");
const QString kAttachments = QStringLiteral("Documenti_Allegati");

const QRegularExpression& registerName()
{
    // Compiled once. Exactly four digits: "0042.bib" matches, "42.bib" does not.
    static const QRegularExpression name(QStringLiteral("^[0-9]{4}\\.bib$"));
    return name;
}

const QRegularExpression& photoName()
{
    // One to ten digits: "7.jpg" passes; "7.JPG" does not, since the match is case-sensitive.
    static const QRegularExpression name(QStringLiteral("^[0-9]{1,10}\\.jpg$"));
    return name;
}

template <class R> QString fileOf()
{
    return QString::fromLatin1(RecordLayout<R>::fileName);
}

QStringList archiveNames()
{
    return {fileOf<TSchedaLibro>(), fileOf<TSchedaDVD>(), fileOf<TSchedaTesserato>()};
}

bool isTopLevelDataFile(const QString& name)
{
    return archiveNames().contains(name) || registerName().match(name).hasMatch()
        || photoName().match(name).hasMatch() || name == kCardSettings || name == kLogo || name == kPassword;
}

} // namespace

namespace CopyData {

QStringList filesIn(const QString& folder)
{
    QStringList files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (isTopLevelDataFile(name))
            files << name;
    }
    // The attachments are walked at any depth; relativeFilePath turns each one into a
    // "Documenti_Allegati/..." path relative to the folder. A folder without attachments adds
    // nothing.
    QDirIterator attached(
        dir.filePath(kAttachments), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (attached.hasNext())
        files << dir.relativeFilePath(attached.next());
    files.sort();
    return files;
}

bool isDataFile(const QString& path)
{
    // Backslashes and colons are refused before splitting on "/", so no other separator or
    // drive-style prefix can slip past the part checks.
    if (path.contains(QLatin1Char('\\')) || path.contains(QLatin1Char(':')))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() == 1)
        return isTopLevelDataFile(path);
    // "Documenti_Allegati/a/b.pdf" passes. "Documenti_Allegati/../x" and "Documenti_Allegati//x"
    // fail on their ".." and empty parts. "Documenti_Allegati" alone has one part, goes to the
    // top-level check and fails it.
    return parts.first() == kAttachments
        && std::none_of(parts.begin() + 1, parts.end(), [](const QString& part) {
               return part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..");
           });
}

int recordSize(const QString& path)
{
    switch (kindOf(path)) {
    case Kind::Books:
        return RecordLayout<TSchedaLibro>::size;
    case Kind::Dvds:
        return RecordLayout<TSchedaDVD>::size;
    case Kind::Members:
        return RecordLayout<TSchedaTesserato>::size;
    case Kind::Loans:
        return RecordLayout<TSchedaPrestito>::size;
    case Kind::Other:
        break;
    }
    return 0;
}

QStringList archivesIn(const QString& folder)
{
    QStringList archives;
    QStringList registers;
    for (const QString& path : filesIn(folder)) {
        if (kindOf(path) == Kind::Loans)
            registers << path;
        else if (kindOf(path) != Kind::Other)
            archives << path;
    }
    // Archives are ordered by their place in archiveNames: books, DVDs, members. The registers
    // keep filesIn's sorted order, which for four-digit names is numeric order.
    std::sort(archives.begin(), archives.end(), [](const QString& a, const QString& b) {
        return archiveNames().indexOf(a) < archiveNames().indexOf(b);
    });
    return archives + registers;
}

Kind kindOf(const QString& path)
{
    if (path == fileOf<TSchedaLibro>())
        return Kind::Books;
    if (path == fileOf<TSchedaDVD>())
        return Kind::Dvds;
    if (path == fileOf<TSchedaTesserato>())
        return Kind::Members;
    if (registerName().match(path).hasMatch())
        return Kind::Loans;
    return Kind::Other;
}

} // namespace CopyData
