// The program's memory settings (Memory.h) against the system's defaults: the same searches of the
// same books, once in a process with the settings and once in one without, since they hold for a
// whole process. Each search gives up the previous list first, as the search window does.
//   bench_memory          100,000 books
//   bench_memory N        N books

#include "Memory.h"
#include "Generator.h"
#include "ProgramFolder.h"
#include "Search.h"
#include "Timing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>
#include <unistd.h>

namespace {

constexpr int kRuns = 7;
const QString kTuned = QStringLiteral("--impostazioni");
const QString kPlain = QStringLiteral("--predefinite");

// One side of the comparison, run in this process: prints its figures on one line.
int measure(int books)
{
    QTemporaryDir dir;
    ProgramFolder::setPath(dir.path());
    if (!Generator(1).writeArchives(dir.path(), books, 0, 0, 0, 2015))
        return 1;
    sync();
    const SearchTable& table = booksTable();
    QElapsedTimer timer;
    timer.start();
    RecordLines all = Search::run(table, Search::Criteria()).value_or(RecordLines());
    const double firstMs = timer.nsecsElapsed() / 1e6;
    const Timings again = timeRuns(kRuns, [&] {
        all = RecordLines();
        all = Search::run(table, Search::Criteria()).value_or(RecordLines());
    });
    std::printf("%.2f %.2f %.2f %lld\n", firstMs, again.min(), again.median(), qlonglong(all.lines.size()));
    return 0;
}

struct Side {
    double firstMs = 0;
    double minMs = 0;
    double medianMs = 0;
    qlonglong lines = 0;
};

std::optional<Side> runSide(const QString& setting, int books)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {setting, QString::number(books)});
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return std::nullopt;
    const QStringList figures = QString::fromLatin1(process.readAllStandardOutput()).split(QLatin1Char(' '));
    if (figures.size() != 4)
        return std::nullopt;
    return Side {
        figures[0].toDouble(), figures[1].toDouble(), figures[2].toDouble(), figures[3].toLongLong()};
}

} // namespace

int main(int argc, char* argv[])
{
    const QString side = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    if (side == kTuned)
        Memory::tune();
    QCoreApplication application(argc, argv);
    if (side == kTuned || side == kPlain)
        return measure(argc > 2 ? std::atoi(argv[2]) : 0);

    printCommand(argc, argv);
    const int books = argc > 1 ? std::atoi(argv[1]) : 100000;
    const auto tuned = runSide(kTuned, books);
    const auto plain = runSide(kPlain, books);
    if (!tuned || !plain)
        return 1;
    std::printf("\n%d libri, ricerca senza criteri (%lld righe), %d esecuzioni dopo la prima\n", books,
        tuned->lines, kRuns);
    std::printf("  %-34s %12s %12s %12s\n", "", "prima (ms)", "min (ms)", "mediana (ms)");
    std::printf("  %-34s %12.2f %12.2f %12.2f\n", "con le impostazioni di Memory.h", tuned->firstMs,
        tuned->minMs, tuned->medianMs);
    std::printf("  %-34s %12.2f %12.2f %12.2f\n", "con quelle del sistema", plain->firstMs, plain->minMs,
        plain->medianMs);
    std::printf("summary %d books: first %.2fx, again %.2fx (system / settings)\n", books,
        plain->firstMs / tuned->firstMs, plain->medianMs / tuned->medianMs);
    return tuned->lines == plain->lines ? 0 : 1;
}
