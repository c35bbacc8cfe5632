// Time of a safety copy of large archives, against the floor of the same bytes read, and of the
// same files copied by hand (read, written, synced) with no check; the time of the check of a copy
// and of a restore (which first copies the state before); and the disk space a copy takes.
//   bench_copies [books] [members] [loans] [runs]

#include "CopyData.h"
#include "Generator.h"
#include "ProgramFolder.h"
#include "SafetyCopy.h"
#include "Timing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Block size for both the floor read and the hand copy: 1 << 20 = 1,048,576 bytes, so the two
// loops move the same chunks.
constexpr qint64 kBlock = 1 << 20;

// An empty read ends the loop both at the end of the file and on a read error, so the device's
// error state is checked afterwards to tell the two apart; false also when the file cannot be
// opened.
bool readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.read(kBlock).isEmpty()) { }
    return file.error() == QFileDevice::NoError;
}

// Any earlier target is truncated, and a short write stops the copy at once with false; the result
// is true only when the final flush, and on Unix the fsync, succeed.
bool copySynced(const QString& from, const QString& to)
{
    QFile source(from);
    QFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (QByteArray block = source.read(kBlock); !block.isEmpty(); block = source.read(kBlock)) {
        if (target.write(block) != block.size())
            return false;
    }
    // The flush moves Qt's buffered bytes to the system first; without it, fsync would sync a file
    // still missing its last buffered block.
    bool synced = target.flush();
#ifdef Q_OS_UNIX
    synced = synced && ::fsync(target.handle()) == 0;
#endif
    return synced;
}

// Only regular files directly in the folder are summed; subfolders are neither entered nor
// counted.
qint64 bytesIn(const QString& folder)
{
    qint64 bytes = 0;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
        bytes += file.size();
    return bytes;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int books = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int members = argc > 2 ? std::atoi(argv[2]) : 20000;
    const int loans = argc > 3 ? std::atoi(argv[3]) : 100000;
    const int runs = argc > 4 ? std::atoi(argv[4]) : 3;
    // The hand copies go to their own folder, byHand, so they never overwrite the archives read
    // from dir.
    QTemporaryDir dir;
    QTemporaryDir byHand;
    // Set before the archives are written, so every ProgramFolder::file call below resolves inside
    // dir.
    ProgramFolder::setPath(dir.path());
    if (!Generator(1).writeArchives(dir.path(), books, 0, members, loans, 2015))
        return 1;
    const QStringList files = CopyData::filesIn(dir.path());
    const QString copies = SafetyCopy::copiesFolder(dir.path());
    const std::atomic<bool> never {false};
    // Each copy and restore moves this clock one minute on (9:00, 9:01, ...), so no two calls get
    // the same time.
    QDateTime now(QDate(2015, 6, 10), QTime(9, 0));
    bool failed = false;
    QString kept;
    qint64 copyBytes = 0;

    // Five tasks per round; names[] below follows this order, and the ratios use indices 0 to 2.
    const std::vector<Timings> t = timeRounds(runs,
        {
            [&] {
                for (const QString& path : files)
                    failed |= !readAll(ProgramFolder::file(path));
            },
            [&] {
                for (const QString& path : files)
                    failed |= !copySynced(ProgramFolder::file(path), byHand.filePath(path));
            },
            [&] {
                now = now.addSecs(60);
                const SafetyCopy::Made made = SafetyCopy::makeNow(now, never);
                failed |= made.outcome != SafetyCopy::Outcome::Done;
                // Empty on the first run; afterwards the previous run's copy is deleted, so only
                // one copy stays on disk and the check and restore work on the latest.
                if (!kept.isEmpty())
                    QDir(copies + kept).removeRecursively();
                kept = made.name;
                copyBytes = bytesIn(copies + kept);
            },
            [&] { failed |= SafetyCopy::check(copies + kept) != SafetyCopy::Check::Good; },
            [&] {
                now = now.addSecs(60);
                const SafetyCopy::Restored restored = SafetyCopy::restore(kept, now);
                failed |= restored.outcome != SafetyCopy::Restored::Outcome::Done;
                // restored.safetyName names the copy of the state before the restore; it is
                // removed so those copies do not pile up over the runs.
                QDir(copies + restored.safetyName).removeRecursively();
            },
        });
    // One failed step in any run exits with 1 and prints no figures.
    if (failed)
        return 1;

    printCommand(argc, argv);
    std::printf("%d libri, %d tesserati, %d prestiti; %d prove, mediana (minimo - massimo) in ms\n", books,
        members, loans, runs);
    const char* names[] = {"lettura dei file (pavimento)", "copia a mano, sincronizzata, senza controllo",
        "copia di sicurezza (blocchi, riletta, indice)", "controllo di una copia",
        "ripristino (con la copia prima)"};
    static_assert(std::size(names) == 5);
    for (size_t i = 0; i < t.size(); ++i)
        std::printf("%-48s %9.1f (%9.1f - %9.1f)\n", names[i], t[i].median(), t[i].min(), t[i].max());
    // For example, a 300 ms safety copy against a 200 ms hand copy prints 1.50.
    std::printf("rapporto copia di sicurezza/copia a mano: %.2f; /lettura: %.2f\n",
        t[2].median() / t[1].median(), t[2].median() / t[0].median());
    // Decimal units: 150,000,000 bytes prints 150.0 MB, and 26 copies of it print 3.9 GB.
    std::printf("spazio di una copia: %.1f MB; al massimo 26 copie tenute (14 giorni, 12 mesi): %.1f GB\n",
        copyBytes / 1e6, 26 * copyBytes / 1e9);
    return 0;
}
