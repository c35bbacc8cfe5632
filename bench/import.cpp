// The import of a spreadsheet of books into an empty archive: the file read and its rows checked,
// then the records appended in one operation, timed over several runs against the floor of the
// machine (reading the file's bytes, writing and syncing the archive's).
//   bench_import [books]

#include "Disk.h"
#include "ExportTables.h"
#include "Generator.h"
#include "ImportPlan.h"
#include "Memory.h"
#include "ProgramFolder.h"
#include "RecordFile.h"
#include "RecordType.h"
#include "Spreadsheet.h"
#include "Timing.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Quoted only when the text holds the separator ';' or a quote, each quote doubled: a"b;c becomes
// "a""b;c".
QString csvField(const QString& text)
{
    if (!text.contains(u';') && !text.contains(u'"'))
        return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// True only when the file opens and the single write takes every byte; the file closes as it goes
// out of scope.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[])
{
    Memory::tune();
    QCoreApplication application(argc, argv);
    const int books = argc > 1 ? std::atoi(argv[1]) : 50000;
    QTemporaryDir dir;
    ProgramFolder::setPath(dir.path());

    // The books as a librarian's spreadsheet holds them: the export's columns, saved as CSV.
    const ExportTable& exported = ExportTables::books();
    Generator generator(1);
    QStringList headers;
    QList<QStringList> rows;
    for (const ExportColumn& column : exported.columns)
        headers << column.sheetHeader;
    // Header and rows use ';' between cells and CRLF at the end of each line.
    QString csv = headers.join(u';') + QStringLiteral("\r\n");
    for (int n = 1; n <= books; ++n) {
        // Each book is encoded to its record bytes and only the first field of each export column
        // is read from them, so the cells hold what the export would show.
        const QByteArray record = encodeRecord(generator.book(n));
        QStringList row;
        for (const ExportColumn& column : exported.columns)
            row << column.fields.front().read(record.constData());
        // The same rows feed the .xls below, so both files hold the same books.
        rows << row;
        QStringList cells;
        for (const QString& value : row)
            cells << csvField(value);
        csv += cells.join(u';') + QStringLiteral("\r\n");
    }
    const QString csvPath = dir.filePath(QStringLiteral("libri.csv"));
    const QString xlsPath = dir.filePath(QStringLiteral("libri.xls"));
    QList<Spreadsheet::Column> columns;
    for (const ExportColumn& column : exported.columns)
        columns << Spreadsheet::Column {column.sheetHeader, column.width};
    // Either file failing to be written ends the bench with 1 before anything is timed.
    if (!writeFile(csvPath, csv.toUtf8())
        || !writeFile(xlsPath, Spreadsheet::content(exported.sheet, columns, rows)))
        return 1;

    // The archive path is kept so each run can delete it first.
    const RecordFile archive = booksImport().type->archive();
    const QString archivePath = archive.path();
    QByteArray archiveBytes;
    // The floor: the file's bytes read, and the archive's bytes written and synced in one go.
    const double readFloor = bestOf(5, [&] {
        QFile file(csvPath);
        if (file.open(QIODevice::ReadOnly))
            file.readAll();
    });

    // Read, check and append times per run; a run that fails the check returns before pushing the
    // last two, so those lists can be shorter than the first.
    std::vector<Timings> phases(3);
    int imported = 0;
    const Timings total = timeRuns(5, [&] {
        // Each run starts from an empty archive, as the first does; otherwise archiveCodes would
        // read the books appended by the run before.
        QFile::remove(archivePath);
        // Restarted between phases so each phase counts only its own work; total, from timeRuns,
        // also counts the deletion.
        QElapsedTimer phase;
        phase.start();
        SheetFile::Sheet sheet = SheetFile::readFile(csvPath);
        phases[0].ms.push_back(phase.nsecsElapsed() / 1e6);
        phase.start();
        ImportPlan plan(booksImport(), std::move(sheet));
        const auto codes = ImportPlan::archiveCodes(booksImport(), archive);
        // A missing code list or a failed check ends the run with nothing appended; imported then
        // keeps an earlier count, and the exit code below compares only the last run's.
        if (!codes || !plan.check(*codes))
            return;
        phases[1].ms.push_back(phase.nsecsElapsed() / 1e6);
        phase.start();
        imported = plan.append(archive).count;
        phases[2].ms.push_back(phase.nsecsElapsed() / 1e6);
    });
    {
        // Read after the runs, this is the last import's result, which the write floor then writes
        // again.
        QFile file(archivePath);
        if (file.open(QIODevice::ReadOnly))
            archiveBytes = file.readAll();
    }
    // Written to a separate file, copia.pro, so the floor never touches the archive.
    const double writeFloor = bestOf(5, [&] {
        QFile file(dir.filePath(QStringLiteral("copia.pro")));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            Disk::writeAll(file, archiveBytes) && Disk::sync(file);
    });
    int xlsRows = 0;
    // One row less for the header.
    const Timings xls = timeRuns(5, [&] { xlsRows = SheetFile::readFile(xlsPath).table.rowCount() - 1; });

    printCommand(argc, argv);
    std::printf("libri.csv: %d righe, %lld byte; Libri.pro: %lld byte\n", books,
        static_cast<long long>(QFile(csvPath).size()), static_cast<long long>(archiveBytes.size()));
    std::printf("                                  minimo  mediano  massimo\n");
    std::printf("importazione di %d libri:    %8.1f %8.1f %8.1f ms\n", imported, total.min(), total.median(),
        total.max());
    const char* names[] = {"  lettura del file CSV:         ", "  controllo delle righe:        ",
        "  aggiunta all'archivio:        "};
    for (int i = 0; i < 3; ++i)
        std::printf("%s%8.1f %8.1f %8.1f ms\n", names[i], phases[i].min(), phases[i].median(), phases[i].max());
    std::printf("lettura del file .xls (%d righe, %lld byte): %.1f %.1f %.1f ms\n", xlsRows,
        static_cast<long long>(QFile(xlsPath).size()), xls.min(), xls.median(), xls.max());
    std::printf("pavimento: lettura dei byte del CSV %.1f ms, scrittura e sync dell'archivio %.1f ms\n", readFloor,
        writeFloor);
    // The median over the sum of both floors: 120 ms against 10 + 30 ms prints 3.00.
    std::printf("rapporto importazione/pavimento: %.2f\n", total.median() / (readFloor + writeFloor));
    // Succeeds only when the last run imported every generated book.
    return imported == books ? 0 : 1;
}
