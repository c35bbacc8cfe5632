#include "SafetyCopy.h"

#include "ArchiveLock.h"
#include "CopyData.h"
#include "Disk.h"
#include "IniFile.h"
#include "Journal.h"
#include "ProgramFolder.h"
#include "Retention.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString kFolder = QStringLiteral("Copie_di_sicurezza");
const QString kSettings = QStringLiteral("Copie_di_sicurezza.ini");
const QString kSection = QStringLiteral("Copie di sicurezza");
const QString kSecondKey = QStringLiteral("Seconda cartella");
const QString kNameFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");
const QString kPartial = QStringLiteral(".temporanea");
const QString kRestoring = QStringLiteral("Ripristino_in_corso.txt");
const QString kNoteNow = QStringLiteral("Copia adesso");
const QString kNoteBefore = QStringLiteral("Prima del ripristino della copia del %1");
// The program's version, as the main menu shows it.
const QString kVersion = QStringLiteral("3.0");

// Copies are read and written a block at a time.
constexpr qint64 kBlock = 1 << 20;
// A lock held for long shows that it is alive this often; another computer takes over a lock only
// after 30 seconds without a sign.
constexpr qint64 kRefreshMs = 5000;
// The list of a copy is a small file.
constexpr qint64 kMaxManifest = 64 << 20;

// The locks a long job holds, kept alive, and the flag that stops it.
class Work {
public:
    explicit Work(const std::atomic<bool>* stop = nullptr)
        : m_stop(stop)
    {
        m_since.start();
    }

    void hold(ArchiveLock* lock) { m_locks.push_back(lock); }
    void letGo(ArchiveLock* lock)
    {
        m_locks.erase(std::remove(m_locks.begin(), m_locks.end(), lock), m_locks.end());
    }

    // Called between blocks: false when the job must stop.
    bool go()
    {
        if (m_since.elapsed() > kRefreshMs) {
            for (ArchiveLock* lock : m_locks)
                lock->refresh();
            m_since.restart();
        }
        return !m_stop || !*m_stop;
    }
    bool stopped() const { return m_stop && *m_stop; }

private:
    const std::atomic<bool>* m_stop;
    std::vector<ArchiveLock*> m_locks;
    QElapsedTimer m_since;
};

// The archives' locks, taken in one order and held together.
class Locks {
public:
    Locks(const QStringList& archives, Work& work)
        : m_work(work)
    {
        for (const QString& archive : archives) {
            m_locks.push_back(std::make_unique<ArchiveLock>(archive));
            if (!m_locks.back()->held()) {
                m_held = false;
                return;
            }
            m_paths << archive;
            work.hold(m_locks.back().get());
        }
    }
    ~Locks()
    {
        for (const auto& lock : m_locks)
            m_work.letGo(lock.get());
    }

    bool held() const { return m_held; }
    // What an interrupted write left in the archives is put back first.
    bool settle() const
    {
        return std::all_of(m_paths.begin(), m_paths.end(), [this](const QString& path) {
            return !Journal::pending(path) || (Journal::settle(path, m_paths) && !Journal::pending(path));
        });
    }

private:
    Work& m_work;
    std::vector<std::unique_ptr<ArchiveLock>> m_locks;
    QStringList m_paths;
    bool m_held = true;
};

QString programPath(const QString& path)
{
    return ProgramFolder::file(path);
}

QStringList inProgramFolder(const QStringList& paths)
{
    QStringList full;
    for (const QString& path : paths)
        full << programPath(path);
    return full;
}

// The hash of each block of a file, as it was copied: what the copy is checked against.
using Blocks = QList<size_t>;

// Reads a file block by block from where it stands, handing each block to use; false when the job
// must stop, the file cannot be read, or use says so.
bool eachBlock(QFile& file, Work& work, const std::function<bool(const QByteArray&)>& use)
{
    for (;;) {
        const QByteArray block = file.read(kBlock);
        if (!work.go() || file.error() != QFileDevice::NoError)
            return false;
        if (block.isEmpty())
            return true;
        if (!use(block))
            return false;
    }
}

size_t hashOf(const QByteArray& block)
{
    return qHashBits(block.constData(), size_t(block.size()));
}

// Copies a file into target, block by block; with onlyChanged, writes only the blocks whose hash
// differs from the one remembered. The target ends as long as the source.
bool copyBlocks(const QString& source, const QString& target, Blocks& blocks, Work& work, bool onlyChanged)
{
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly) || !QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    QFile to(target);
    if (!Disk::openForWriting(to))
        return false;
    qsizetype i = 0;
    bool copied = eachBlock(from, work, [&](const QByteArray& block) {
        const size_t hash = hashOf(block);
        if (!onlyChanged || i >= blocks.size() || blocks.at(i) != hash) {
            if (!to.seek(i * kBlock) || !Disk::writeAll(to, block))
                return false;
        }
        if (i < blocks.size())
            blocks[i] = hash;
        else
            blocks.append(hash);
        ++i;
        return true;
    });
    if (copied) {
        blocks.resize(i);
        if (to.size() != from.pos())
            copied = Disk::resize(to, from.pos());
    }
    return Disk::close(to) && copied;
}

// Syncs a copied file and reads it back: it must hold the blocks the source had. Its entry in the
// list of the copy, when it does.
std::optional<Manifest::File> readBack(
    const QString& root, const QString& path, const Blocks& blocks, Work& work)
{
    QFile file(root + path);
    if (!Disk::openForWriting(file))
        return std::nullopt;
    QCryptographicHash sha(Manifest::kChecksum);
    qsizetype i = 0;
    const bool same = Disk::sync(file) && file.seek(0) && eachBlock(file, work, [&](const QByteArray& block) {
        sha.addData(block);
        return i < blocks.size() && blocks.at(i++) == hashOf(block);
    });
    Manifest::File entry;
    entry.path = path;
    entry.size = file.size();
    entry.checksum = sha.result();
    if (const int size = CopyData::recordSize(path))
        entry.records = entry.size / size;
    if (!Disk::close(file) || !same || i != blocks.size())
        return std::nullopt;
    return entry;
}

// The hash of a whole file; nothing when it cannot be read.
std::optional<QByteArray> checksumOf(const QString& path, Work& work)
{
    QFile file(path);
    QCryptographicHash sha(Manifest::kChecksum);
    if (!file.open(QIODevice::ReadOnly) || !eachBlock(file, work, [&](const QByteArray& block) {
            sha.addData(block);
            return true;
        }))
        return std::nullopt;
    return sha.result();
}

std::optional<QByteArray> readSmall(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxManifest)
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// Writes a new file of the copy, synced, and reads it back.
bool writeNew(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!Disk::openForWriting(file))
        return false;
    const bool written = Disk::writeAll(file, bytes) && Disk::sync(file);
    return Disk::close(file) && written && readSmall(path) == bytes;
}

// Puts on the disk the list of files of a copy's folder and of each of its subfolders.
bool syncFolders(const QString& root, const QList<Manifest::File>& files)
{
    QSet<QString> folders {root + Manifest::kFileName};
    for (const Manifest::File& file : files)
        folders.insert(root + file.path);
    QSet<QString> synced;
    for (const QString& path : std::as_const(folders)) {
        const QString folder = QFileInfo(path).absolutePath();
        if (!synced.contains(folder) && !Disk::syncFolder(path))
            return false;
        synced.insert(folder);
    }
    return true;
}

// Turns a finished temporary folder into the copy.
bool finish(const QString& temporary, const QString& final, const Manifest& manifest)
{
    const QString root = temporary + QLatin1Char('/');
    if (!writeNew(root + Manifest::kFileName, manifest.encode()) || !syncFolders(root, manifest.files)
        || !Disk::rename(temporary, final))
        return false;
    // A rename that may not be on the disk is no copy: it could be gone after a power cut.
    if (Disk::syncFolder(final))
        return true;
    QDir(final).removeRecursively();
    return false;
}

QString nameFor(const QDateTime& when)
{
    return when.toString(kNameFormat);
}

// A name of its own for a copy made now, in both places.
QString freeName(const QDateTime& now)
{
    QDateTime when = now;
    for (;;) {
        const QString name = nameFor(when);
        const QString second = SafetyCopy::secondPlace();
        if (!QFileInfo::exists(SafetyCopy::copiesFolder(ProgramFolder::path()) + name)
            && (second.isEmpty() || !QFileInfo::exists(SafetyCopy::copiesFolder(second) + name)))
            return name;
        when = when.addSecs(1);
    }
}

// The copies of a folder by their names.
QStringList copyNames(const QString& folder)
{
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (SafetyCopy::dateOf(name).isValid())
            names << name;
    }
    return names;
}

// What a copy that stopped half-way left: its temporary folder. Only under the copies lock.
void removeLeftovers(const QString& folder)
{
    for (const QString& name : QDir(folder).entryList({QLatin1Char('*') + kPartial}, QDir::Dirs))
        QDir(folder + name).removeRecursively();
}

void prune(const QString& folder, const QDateTime& now)
{
    QList<QDateTime> dates;
    for (const QString& name : copyNames(folder))
        dates << SafetyCopy::dateOf(name);
    for (const QDateTime& date : copiesToRemove(dates, now))
        QDir(folder + nameFor(date)).removeRecursively();
}

// Copies the program's data into the copies folder as the copy `name`, whose list is left in
// `manifest`. With `locks`, the archives' locks are left held there (a restore replaces the archives
// under them).
bool makeCopy(
    const QString& name, const QString& note, Work& work, Manifest& manifest, std::unique_ptr<Locks>* locks)
{
    const QString folder = SafetyCopy::copiesFolder(ProgramFolder::path());
    const QString temporary = folder + name + kPartial;
    const QString root = temporary + QLatin1Char('/');
    QHash<QString, Blocks> blocks;
    auto failed = [&] {
        QDir(temporary).removeRecursively();
        return false;
    };
    if (!QDir().mkpath(temporary))
        return failed();
    // Unlocked: everything, the archives as they are while others may write.
    const QStringList files = CopyData::filesIn(ProgramFolder::path());
    for (const QString& path : files) {
        if (!copyBlocks(programPath(path), root + path, blocks[path], work, false))
            return failed();
    }
    // Under the locks of all the archives: what changed in them meanwhile.
    auto held = std::make_unique<Locks>(inProgramFolder(CopyData::archivesIn(ProgramFolder::path())), work);
    if (!held->held() || !held->settle())
        return failed();
    const QStringList archives = CopyData::archivesIn(ProgramFolder::path());
    for (const QString& path : archives) {
        if (!copyBlocks(programPath(path), root + path, blocks[path], work, true))
            return failed();
    }
    if (locks)
        *locks = std::move(held);
    else
        held.reset();

    manifest = Manifest();
    manifest.version = kVersion;
    manifest.made = SafetyCopy::dateOf(name);
    manifest.note = note;
    QStringList all = files;
    for (const QString& path : archives) {
        if (!all.contains(path))
            all << path;
    }
    all.sort();
    for (const QString& path : std::as_const(all)) {
        const auto entry = readBack(root, path, blocks.value(path), work);
        if (!entry)
            return failed();
        manifest.files << *entry;
    }
    return finish(temporary, folder + name, manifest) || failed();
}

// Copies a finished copy of the program folder into the second place, checked the same way.
SafetyCopy::Second mirror(const QString& name, const Manifest& manifest, const QDateTime& now, Work& work)
{
    const QString second = SafetyCopy::secondPlace();
    if (second.isEmpty())
        return SafetyCopy::Second::None;
    if (!QFileInfo(second).isDir())
        return SafetyCopy::Second::Missing;
    const QString source = SafetyCopy::copiesFolder(ProgramFolder::path()) + name + QLatin1Char('/');
    const QString folder = SafetyCopy::copiesFolder(second);
    const QString temporary = folder + name + kPartial;
    const QString root = temporary + QLatin1Char('/');
    removeLeftovers(folder);
    bool copied = QDir().mkpath(temporary);
    for (const Manifest::File& file : manifest.files) {
        Blocks blocks;
        copied = copied && copyBlocks(source + file.path, root + file.path, blocks, work, false);
        const auto entry = copied ? readBack(root, file.path, blocks, work) : std::nullopt;
        copied = entry && entry->checksum == file.checksum;
    }
    if (!copied || !finish(temporary, folder + name, manifest)) {
        QDir(temporary).removeRecursively();
        return SafetyCopy::Second::Failed;
    }
    prune(folder, now);
    return SafetyCopy::Second::Written;
}

// The copy of `name` made under the copies lock, then the second place and the old copies.
SafetyCopy::Made makeLocked(const QString& name, const QString& note, const QDateTime& now, Work& work)
{
    SafetyCopy::Made made;
    Manifest manifest;
    if (!makeCopy(name, note, work, manifest, nullptr)) {
        made.outcome = work.stopped() ? SafetyCopy::Outcome::Stopped : SafetyCopy::Outcome::Failed;
        return made;
    }
    made.outcome = SafetyCopy::Outcome::Done;
    made.name = name;
    made.second = mirror(name, manifest, now, work);
    prune(SafetyCopy::copiesFolder(ProgramFolder::path()), now);
    return made;
}

// The copies lock of the program folder, held by the caller while it makes or restores a copy.
QString copiesLockPath()
{
    return ProgramFolder::file(kFolder);
}

SafetyCopy::Made make(const QDateTime& now, const std::atomic<bool>& stop, bool daily)
{
    Work work(&stop);
    const QString folder = SafetyCopy::copiesFolder(ProgramFolder::path());
    ArchiveLock lock(copiesLockPath());
    if (!lock.held())
        return {SafetyCopy::Outcome::Busy, QString(), SafetyCopy::Second::None};
    work.hold(&lock);
    removeLeftovers(folder);
    if (daily) {
        // Looked at once the lock is held: another computer may have made it meanwhile.
        const QStringList names = copyNames(folder);
        const bool today = std::any_of(names.begin(), names.end(),
            [&](const QString& name) { return SafetyCopy::dateOf(name).date() >= now.date(); });
        if (today || QFileInfo::exists(folder + kRestoring))
            return {SafetyCopy::Outcome::NotNeeded, QString(), SafetyCopy::Second::None};
    }
    return makeLocked(freeName(now), daily ? QString() : kNoteNow, now, work);
}

// Replaces the program's data by the files of a checked copy: each file through a temporary file,
// synced and renamed, then the data files the copy does not have removed. The paths changed, in
// order, even when it fails.
bool apply(const QString& from, const Manifest& manifest, QStringList& changed)
{
    QStringList kept;
    for (const Manifest::File& file : manifest.files) {
        kept << file.path;
        const QString target = programPath(file.path);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return false;
        changed << file.path;
        if (!Disk::copyFile(from + file.path, target))
            return false;
    }
    for (const QString& path : CopyData::filesIn(ProgramFolder::path())) {
        if (kept.contains(path))
            continue;
        changed << path;
        if (!Disk::remove(programPath(path)))
            return false;
    }
    return true;
}

// Puts the changed paths back as the copy of the state before has them.
bool putBack(const QString& before, const Manifest& manifest, const QStringList& changed)
{
    QSet<QString> had;
    for (const Manifest::File& file : manifest.files)
        had.insert(file.path);
    bool back = true;
    for (const QString& path : changed) {
        if (had.contains(path))
            back = Disk::copyFile(before + path, programPath(path)) && back;
        else
            back = Disk::remove(programPath(path)) && back;
    }
    return back;
}

QString copyFolderOf(const QString& place, const QString& name)
{
    return SafetyCopy::copiesFolder(place) + name + QLatin1Char('/');
}

QString formatted(const QDateTime& when)
{
    return when.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

} // namespace

namespace SafetyCopy {

QString folderName()
{
    return kFolder;
}

QString copiesFolder(const QString& place)
{
    QString folder = QDir::fromNativeSeparators(place);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + kFolder + QLatin1Char('/');
}

QString secondPlace()
{
    return IniFile(ProgramFolder::file(kSettings)).read(kSection, kSecondKey).value_or(QString());
}

bool setSecondPlace(const QString& folder)
{
    return IniFile(ProgramFolder::file(kSettings))
        .write(kSection, kSecondKey, QDir::toNativeSeparators(folder));
}

QDateTime dateOf(const QString& name)
{
    static const QRegularExpression form(
        QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}$"));
    if (!form.match(name).hasMatch())
        return QDateTime();
    return QDateTime::fromString(name, kNameFormat);
}

QList<Listed> list()
{
    QMap<QString, Listed> copies;
    const QString second = secondPlace();
    QStringList places {ProgramFolder::path()};
    if (!second.isEmpty())
        places << second;
    for (const QString& place : std::as_const(places)) {
        const bool here = place == places.first();
        for (const QString& name : copyNames(copiesFolder(place))) {
            Listed& listed = copies[name];
            (here ? listed.here : listed.there) = true;
            if (!listed.name.isEmpty())
                continue;
            const auto bytes = readSmall(copyFolderOf(place, name) + Manifest::kFileName);
            const auto manifest = bytes ? Manifest::decode(*bytes) : std::nullopt;
            if (!manifest) {
                (here ? listed.here : listed.there) = false;
                continue;
            }
            listed.name = name;
            listed.made = dateOf(name);
            listed.note = manifest->note;
            for (const Manifest::File& file : manifest->files) {
                listed.bytes += file.size;
                const qint64 records = std::max<qint64>(file.records, 0);
                switch (CopyData::kindOf(file.path)) {
                case CopyData::Kind::Books:
                    listed.books += records;
                    break;
                case CopyData::Kind::Dvds:
                    listed.dvds += records;
                    break;
                case CopyData::Kind::Members:
                    listed.members += records;
                    break;
                case CopyData::Kind::Loans:
                    listed.loans += records;
                    break;
                case CopyData::Kind::Other:
                    break;
                }
            }
        }
    }
    QList<Listed> listed;
    for (const Listed& copy : std::as_const(copies)) {
        if (copy.here || copy.there)
            listed.prepend(copy);
    }
    return listed;
}

Made makeDaily(const QDateTime& now, const std::atomic<bool>& stop)
{
    return make(now, stop, true);
}

Made makeNow(const QDateTime& now, const std::atomic<bool>& stop)
{
    return make(now, stop, false);
}

Check check(const QString& copyFolder, Manifest* manifest)
{
    const QString root = QDir::fromNativeSeparators(copyFolder) + QLatin1Char('/');
    if (!QFileInfo(root).isDir())
        return Check::Missing;
    const auto bytes = readSmall(root + Manifest::kFileName);
    const auto read = bytes ? Manifest::decode(*bytes) : std::nullopt;
    if (!read)
        return Check::Damaged;
    Work work;
    QSet<QString> paths;
    for (const Manifest::File& file : read->files) {
        const int size = CopyData::recordSize(file.path);
        const bool counted = size > 0 ? file.records == file.size / size : file.records == -1;
        if (!CopyData::isDataFile(file.path) || !counted || paths.contains(file.path)
            || QFileInfo(root + file.path).size() != file.size
            || checksumOf(root + file.path, work) != file.checksum)
            return Check::Damaged;
        paths.insert(file.path);
    }
    if (manifest)
        *manifest = *read;
    return Check::Good;
}

Restored restore(const QString& name, const QDateTime& now)
{
    Restored restored;
    Work work;
    ArchiveLock lock(copiesLockPath());
    if (!lock.held()) {
        restored.outcome = Restored::Outcome::Busy;
        return restored;
    }
    work.hold(&lock);
    // The copy as it is here, or else in the second place.
    Manifest manifest;
    QString from;
    Check checked = Check::Missing;
    QStringList places {ProgramFolder::path()};
    if (!secondPlace().isEmpty())
        places << secondPlace();
    for (const QString& place : std::as_const(places)) {
        const Check check = SafetyCopy::check(copyFolderOf(place, name), &manifest);
        if (check == Check::Good) {
            from = copyFolderOf(place, name);
            checked = check;
            break;
        }
        if (check == Check::Damaged)
            checked = check;
    }
    if (checked != Check::Good) {
        restored.outcome
            = checked == Check::Missing ? Restored::Outcome::Missing : Restored::Outcome::Damaged;
        return restored;
    }

    // The state before, copied under the archives' locks, which stay held until the end.
    const QString folder = copiesFolder(ProgramFolder::path());
    removeLeftovers(folder);
    restored.safetyName = freeName(now);
    std::unique_ptr<Locks> locks;
    Manifest before;
    if (!makeCopy(restored.safetyName, kNoteBefore.arg(formatted(dateOf(name))), work, before, &locks)) {
        restored.outcome = Restored::Outcome::SafetyCopyFailed;
        restored.safetyName.clear();
        return restored;
    }
    // The registers the copy has and the folder has not are new files: locked as the others.
    QStringList more;
    for (const Manifest::File& file : std::as_const(manifest.files)) {
        if (CopyData::recordSize(file.path) > 0 && !QFileInfo::exists(programPath(file.path)))
            more << programPath(file.path);
    }
    const Locks moreLocks(more, work);
    const QString beforeFolder = folder + restored.safetyName + QLatin1Char('/');
    if (!moreLocks.held()
        || !Disk::replaceFile(folder + kRestoring,
            (QStringLiteral("copia ") + name + QStringLiteral("\nprima ") + restored.safetyName
                + QLatin1Char('\n'))
                .toUtf8())) {
        restored.outcome = Restored::Outcome::Failed;
        return restored;
    }
    QStringList changed;
    if (apply(from, manifest, changed) && Disk::remove(folder + kRestoring)) {
        restored.outcome = Restored::Outcome::Done;
        return restored;
    }
    // Undone at once when it can be; otherwise the list of the restore stays, for the next start.
    const bool back = putBack(beforeFolder, before, changed) && Disk::remove(folder + kRestoring);
    restored.outcome = back ? Restored::Outcome::Failed : Restored::Outcome::Mixed;
    return restored;
}

Recovered recoverInterruptedRestore()
{
    Recovered recovered;
    const QString folder = copiesFolder(ProgramFolder::path());
    if (!QFileInfo::exists(folder + kRestoring))
        return recovered;
    recovered.outcome = Recovered::Outcome::Failed;
    Work work;
    ArchiveLock lock(copiesLockPath());
    const auto said = readSmall(folder + kRestoring);
    if (!lock.held() || !said)
        return recovered;
    work.hold(&lock);
    for (const QString& line : QString::fromUtf8(*said).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("copia ")))
            recovered.restoredName = line.mid(6);
        else if (line.startsWith(QLatin1String("prima ")))
            recovered.safetyName = line.mid(6);
    }
    Manifest before;
    const QString beforeFolder = folder + recovered.safetyName + QLatin1Char('/');
    if (!dateOf(recovered.safetyName).isValid() || check(beforeFolder, &before) != Check::Good)
        return recovered;
    QStringList archives = CopyData::archivesIn(ProgramFolder::path());
    for (const Manifest::File& file : std::as_const(before.files)) {
        if (CopyData::recordSize(file.path) > 0 && !archives.contains(file.path))
            archives << file.path;
    }
    const Locks locks(inProgramFolder(archives), work);
    QStringList changed;
    if (locks.held() && locks.settle() && apply(beforeFolder, before, changed)
        && Disk::remove(folder + kRestoring))
        recovered.outcome = Recovered::Outcome::Undone;
    return recovered;
}

} // namespace SafetyCopy
