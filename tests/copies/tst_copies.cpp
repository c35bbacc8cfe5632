/*
 * Tests the safety copies of a program folder: making them, restoring them, keeping them over
 * time, and refusing damaged ones. Each test builds a fresh TestFixture folder with writeData. It
 * compares whole folders through filesOf, a map from each relative path to its bytes that leaves
 * out copies and locks. SafetyCopy is driven directly or through a CopyKeeper. Disk faults are
 * injected by count or by step and cleared in init and cleanup, so none carries into the next
 * test. Crash and concurrency tests run separate worker processes, named by the STORAGE_WORKER and
 * COPIES_WORKER macros, and check the folder after each one ends.
 */
#include "CopyKeeper.h"
#include "Disk.h"
#include "Journal.h"
#include "Manifest.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "RecordFile.h"
#include "Retention.h"
#include "SafetyCopy.h"
#include "TestFixture.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Files = QMap<QString, QByteArray>;

// Name of the subfolder that holds the copies, both in the program folder and in a second place;
// filesOf skips it and copyFolders lists it.
const QString kCopies = QStringLiteral("Copie_di_sicurezza");

// Every file of the program folder but the copies, their settings and the locks.
Files filesOf(const QString& folder)
{
    Files files;
    const QDir dir(folder);
    // Hidden files and every subfolder are walked; keys are relative to the folder, so two folders
    // with the same content compare equal as QMaps whatever the walk order.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = dir.relativeFilePath(it.next());
        // Skipped by prefix, so any path under Copie_di_sicurezza is ignored, as are lock files;
        // comparing the program folder before and after a copy or restore then ignores the copies
        // made in between.
        if (path.startsWith(kCopies) || path.endsWith(QLatin1String(".lock")))
            continue;
        QFile file(it.filePath());
        file.open(QIODevice::ReadOnly);
        files.insert(path, file.readAll());
    }
    return files;
}

TSchedaLibro book(const QString& title)
{
    TSchedaLibro b;
    b.Titolo = title;
    // The code is the title's first three characters upper-cased, so "Il nome della rosa" gets "IL
    // " with its space.
    b.Codice = title.left(3).toUpper();
    b.Annullata = QStringLiteral("No");
    return b;
}

TSchedaPrestito loan(const QString& member)
{
    TSchedaPrestito l;
    l.Tesserato = member;
    l.Tipo = QStringLiteral("Libro");
    return l;
}

// A program folder holding every kind of file the program keeps, and some it does not.
void writeData(const TestFixture& fixture)
{
    const Archive<TSchedaLibro> books(fixture.file("Libri.pro"));
    for (const char* title : {"Il nome della rosa", "La coscienza di Zeno", "Città invisibili"})
        QVERIFY(books.append(book(QString::fromUtf8(title))));
    TSchedaDVD dvd;
    dvd.Titolo = QStringLiteral("La dolce vita");
    QVERIFY(Archive<TSchedaDVD>(fixture.file("DVD.pro")).append(dvd));
    TSchedaTesserato member;
    member.Tesserato = QStringLiteral("Rossi Maria");
    const Archive<TSchedaTesserato> members(fixture.file("Tesserati.pro"));
    QVERIFY(members.append(member));
    // The same member is appended twice, so the listing of a copy counts 2 members.
    QVERIFY(members.append(member));
    // Two loans go to 2014.bib and one to 2015.bib, so a copy's listing counts 3 loans across the
    // registers.
    for (const char* name : {"Rossi Maria", "Bianchi Luca"})
        QVERIFY(Archive<TSchedaPrestito>(fixture.file("2014.bib")).append(loan(QLatin1String(name))));
    QVERIFY(Archive<TSchedaPrestito>(fixture.file("2015.bib")).append(loan(QStringLiteral("Verdi Anna"))));
    fixture.writeFile("1.jpg", QByteArray("\xFF\xD8 photo one", 12));
    fixture.writeFile("2.jpg", QByteArray(5000, 'p'));
    QDir(fixture.folder()).mkpath(QStringLiteral("Documenti_Allegati/scansioni"));
    // One MiB of 'c' followed by "fine": byte 1<<20 is the 'f', the byte the damaged-copy test
    // overwrites.
    fixture.writeFile("Documenti_Allegati/copertina.pdf", QByteArray(1 << 20, 'c') + "fine");
    fixture.writeFile(QString::fromUtf8("Documenti_Allegati/scansioni/lettera à Zoë.txt"), "cara biblioteca");
    fixture.writeFile("Tesserini.ini", "[Dati Ente]\r\nDenominazione=Biblioteca civica\r\n");
    fixture.writeFile("Logo.jpg", QByteArray("\xFF\xD8 logo", 7));
    fixture.writeFile("unins000.dll", "[Accesso]\r\nValore=0A1B\r\n");
    // Not program data: the first test expects the copy to leave Guida.pdf out.
    fixture.writeFile("Guida.pdf", "not data");
}

// The changes a day of work makes: a record changed, a new register, a photo added, an attachment
// gone, the logo and the password changed.
void changeData(const TestFixture& fixture)
{
    // Record 2 of the books is rewritten and a fourth book appended, so Libri.pro differs both in
    // a record and in length.
    QVERIFY(Archive<TSchedaLibro>(fixture.file("Libri.pro")).write(2, book(QStringLiteral("Cambiato"))));
    QVERIFY(Archive<TSchedaLibro>(fixture.file("Libri.pro")).append(book(QStringLiteral("Nuovo"))));
    // A register that did not exist when the copy was made; a restore must remove it to match the
    // copied state.
    QVERIFY(Archive<TSchedaPrestito>(fixture.file("2016.bib")).append(loan(QStringLiteral("Neri Ugo"))));
    fixture.writeFile("3.jpg", "photo three");
    // The removed attachment must come back when the copy is restored.
    QVERIFY(QFile::remove(fixture.file("Documenti_Allegati/copertina.pdf")));
    fixture.writeFile("Logo.jpg", "another logo");
    fixture.writeFile("unins000.dll", "[Accesso]\r\nValore=FFFF\r\n");
}

QStringList copyFolders(const QString& place)
{
    // Folder names only, sorted by name; the date-time names make this oldest first.
    return QDir(place + QLatin1Char('/') + kCopies).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

SafetyCopy::Made copyNow(const QDateTime& when = TestFixture::fixedNow())
{
    // A stop flag that is never raised, so the copy runs to its end.
    const std::atomic<bool> never {false};
    return SafetyCopy::makeNow(when, never);
}

// Rewrites the list of a copy, sealed again, as a hand that knows the format would.
void rewriteManifest(const QString& copyFolder, const std::function<void(Manifest&)>& edit)
{
    QFile file(copyFolder + QStringLiteral("/Indice_copia.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Decoding yields something tested as a boolean; the helper fails the test if the list cannot
    // be read.
    auto manifest = Manifest::decode(file.readAll());
    file.close();
    QVERIFY(manifest);
    edit(*manifest);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The edited list is written back through encode; a failing QVERIFY in this helper returns
    // from the helper only, though the test is still marked failed.
    file.write(manifest->encode());
}

} // namespace

class TestCopies : public QObject {
    Q_OBJECT

private slots:
    // Faults are cleared before and after each test, so a fault left by a failing test cannot
    // strike the next one.
    void init() { Disk::clearFaults(); }
    void cleanup() { Disk::clearFaults(); }

    void copyAndRestoreRoundTripByteForByte()
    {
        TestFixture fixture;
        writeData(fixture);
        const Files original = filesOf(fixture.folder());
        const SafetyCopy::Made made = copyNow();
        QCOMPARE(made.outcome, SafetyCopy::Outcome::Done);
        // fixedNow is 10 June 2015 10:30:00, and the copy folder is named by that moment.
        QCOMPARE(copyFolders(fixture.folder()), QStringList {"2015-06-10_10-30-00"});
        // The copy holds exactly the program's data, byte for byte.
        Files copied = filesOf(fixture.file(kCopies + "/" + made.name));
        // The list is the copy's own file; with it removed, what is left must equal the original
        // files minus Guida.pdf.
        QVERIFY(copied.remove("Indice_copia.txt"));
        Files data = original;
        data.remove("Guida.pdf");
        QCOMPARE(copied, data);
        const QList<SafetyCopy::Listed> listed = SafetyCopy::list();
        QCOMPARE(listed.size(), 1);
        // Counts from writeData: 3 books, 1 DVD, the member appended twice, and 2 + 1 loans over
        // two registers.
        QCOMPARE(listed.first().books, 3);
        QCOMPARE(listed.first().dvds, 1);
        QCOMPARE(listed.first().members, 2);
        QCOMPARE(listed.first().loans, 3);
        // Only here is set: no second place was chosen, so the copy exists in the program folder
        // alone.
        QVERIFY(listed.first().here && !listed.first().there);

        changeData(fixture);
        const Files changed = filesOf(fixture.folder());
        // An hour later, so the copy of the state before the restore gets its own name, 11-30-00.
        const SafetyCopy::Restored restored
            = SafetyCopy::restore(made.name, TestFixture::fixedNow().addSecs(3600));
        QCOMPARE(restored.outcome, SafetyCopy::Restored::Outcome::Done);
        QCOMPARE(filesOf(fixture.folder()), original);
        // The state before the restore was copied first: restoring it undoes the restore.
        QCOMPARE(restored.safetyName, QString("2015-06-10_11-30-00"));
        QCOMPARE(SafetyCopy::list().first().note,
            QString("Prima del ripristino della copia del 10/06/2015 10:30"));
        // Restoring that safety copy two hours later brings back the changed state, new register
        // and removed attachment included.
        QCOMPARE(SafetyCopy::restore(restored.safetyName, TestFixture::fixedNow().addSecs(7200)).outcome,
            SafetyCopy::Restored::Outcome::Done);
        QCOMPARE(filesOf(fixture.folder()), changed);
    }

    void aPendingJournalIsSettledBeforeTheCopy()
    {
        TestFixture fixture;
        writeData(fixture);
        const QByteArray before = fixture.readFile("Libri.pro");
        // A write that stopped half-way: its journal holds the old bytes of record 2.
        Journal::Entry entry;
        // The entry describes a write at offset 3237, the start of record 2 with 3237-byte book
        // records, keeping the 3237 old bytes and the file's old size.
        entry.oldSize = before.size();
        entry.offset = 3237;
        entry.old = before.mid(3237, 3237);
        QVERIFY(Journal::write(fixture.file("Libri.pro"), entry));
        QByteArray torn = before;
        // The first 100 bytes of record 2 are overwritten, as a write stopped half-way would leave
        // them.
        torn.replace(3237, 100, QByteArray(100, 'x'));
        fixture.writeFile("Libri.pro", torn);
        const SafetyCopy::Made made = copyNow();
        QCOMPARE(made.outcome, SafetyCopy::Outcome::Done);
        // The copy holds the bytes from before the torn write, and afterwards no journal is
        // pending for the live file.
        QCOMPARE(fixture.readFile(kCopies + "/" + made.name + "/Libri.pro"), before);
        QVERIFY(!Journal::pending(fixture.file("Libri.pro")));
    }

    void theDailyCopyIsMadeOnceADay()
    {
        TestFixture fixture;
        writeData(fixture);
        const std::atomic<bool> never {false};
        const QDateTime morning = TestFixture::fixedNow();
        QCOMPARE(SafetyCopy::makeDaily(morning, never).outcome, SafetyCopy::Outcome::Done);
        QCOMPARE(
            SafetyCopy::makeDaily(morning.addSecs(5 * 3600), never).outcome, SafetyCopy::Outcome::NotNeeded);
        // The next day, even before 24 hours have passed.
        QCOMPARE(SafetyCopy::makeDaily(morning.addSecs(16 * 3600), never).outcome, SafetyCopy::Outcome::Done);
        // Two folders, the second named by the 02:30 moment of the next day.
        QCOMPARE(copyFolders(fixture.folder()), (QStringList {"2015-06-10_10-30-00", "2015-06-11_02-30-00"}));
    }

    void theKeeperMakesTheDailyCopyOnItsWorker()
    {
        TestFixture fixture;
        writeData(fixture);
        CopyKeeper keeper;
        QStringList notes;
        connect(&keeper, &CopyKeeper::noteChanged, this, [&](const QString& note) { notes << note; });
        keeper.startDay(nullptr);
        // startDay returns while the copy still runs, so busy is already true; QTRY_VERIFY then
        // waits for the worker to finish.
        QVERIFY(keeper.busy());
        QTRY_VERIFY(!keeper.busy());
        // The notes arrive in order: no copy yet, a copy in progress, then the time of the copy
        // just made.
        QCOMPARE(notes,
            (QStringList {"Nessuna copia di sicurezza", "Copia di sicurezza in corso\u2026",
                "Ultima copia di sicurezza: 10/06/2015 10:30"}));
        // A second start on the same day makes no second copy and shows no message.
        keeper.startDay(nullptr);
        QTRY_VERIFY(!keeper.busy());
        QCOMPARE(copyFolders(fixture.folder()).size(), 1);
        QVERIFY(TestFixture::messages().isEmpty());
    }

    // A full disk: no copy, the main menu's note says so, and one message tells what to do.
    void aFailedDailyCopyIsNotedAndSaid()
    {
        TestFixture fixture;
        writeData(fixture);
        CopyKeeper keeper;
        QString note;
        connect(&keeper, &CopyKeeper::noteChanged, this, [&](const QString& text) { note = text; });
        // A full-disk fault is injected before the keeper starts; the note must end on the failure
        // text and exactly one message be shown.
        Disk::inject(Disk::Fault::Full, 3);
        keeper.startDay(nullptr);
        QTRY_VERIFY(!keeper.busy());
        Disk::clearFaults();
        QCOMPARE(note, QString("Copia di sicurezza non riuscita"));
        QCOMPARE(TestFixture::messages().size(), 1);
        QVERIFY(TestFixture::messages().first().startsWith(
            "Attenzione: non \u00E8 stato possibile completare la copia di sicurezza"));
        // No partial copy folder is left behind.
        QVERIFY(QDir(fixture.file(kCopies)).isEmpty());
    }

    void aCopyStoppedByTheProgramsEndLeavesNothing()
    {
        TestFixture fixture;
        writeData(fixture);
        // A 64 MiB attachment makes the copy last long enough that stop arrives while it is
        // running.
        fixture.writeFile("Documenti_Allegati/film.mkv", QByteArray(64 << 20, 'f'));
        CopyKeeper keeper;
        QVERIFY(keeper.copyNow(nullptr));
        keeper.stop();
        // Checked right after stop without waiting, so stop returns only once the keeper is idle.
        QVERIFY(!keeper.busy());
        QVERIFY(copyFolders(fixture.folder()).isEmpty());
    }

    void retentionOverAYearOfDays()
    {
        // A copy every morning of 2015; what is kept at the end of the year, and a day later.
        QList<QDateTime> copies;
        for (QDate day(2015, 1, 1); day.year() == 2015; day = day.addDays(1)) {
            const QDateTime now(day, QTime(9, 0));
            copies << now;
            // Each day's copy is added, then whatever copiesToRemove names for that moment is
            // dropped, as after each copy in the program.
            for (const QDateTime& gone : copiesToRemove(copies, now))
                copies.removeOne(gone);
        }
        QList<QDateTime> expected;
        // Expected at 31 December: the last day of each month from January to November, at 09:00.
        for (int month = 1; month <= 11; ++month) {
            const QDate first(2015, month, 1);
            expected << QDateTime(first.addDays(first.daysInMonth() - 1), QTime(9, 0));
        }
        // Plus every one of the last 15 days, 17 to 31 December.
        for (int day = 17; day <= 31; ++day)
            expected << QDateTime(QDate(2015, 12, day), QTime(9, 0));
        QCOMPARE(copies, expected);
        const QDateTime newYear(QDate(2016, 1, 1), QTime(9, 0));
        copies << newYear;
        // January leaves the year; of December's older days only the newest stays.
        QCOMPARE(copiesToRemove(copies, newYear),
            (QList<QDateTime> {
                QDateTime(QDate(2015, 1, 31), QTime(9, 0)), QDateTime(QDate(2015, 12, 17), QTime(9, 0))}));
    }

    void retentionNeverRemovesTheNewest()
    {
        // Both copies are over a year older than 10 June 2015, yet only the 2012 one is named: the
        // newest stays whatever its age.
        const QList<QDateTime> old
            = {QDateTime(QDate(2012, 3, 1), QTime(9, 0)), QDateTime(QDate(2013, 5, 2), QTime(9, 0))};
        QCOMPARE(
            copiesToRemove(old, QDateTime(QDate(2015, 6, 10), QTime(9, 0))), QList<QDateTime> {old.first()});
    }

    void retentionRemovesOldCopyFolders()
    {
        TestFixture fixture;
        writeData(fixture);
        // Copies of 5 March 2014, 1 and 20 May 2015, then 10 June 2015; after the last only 20 May
        // and 10 June remain, so making a copy also deletes the folders that retention drops.
        QCOMPARE(copyNow(QDateTime(QDate(2014, 3, 5), QTime(9, 0))).outcome, SafetyCopy::Outcome::Done);
        QCOMPARE(copyNow(QDateTime(QDate(2015, 5, 1), QTime(9, 0))).outcome, SafetyCopy::Outcome::Done);
        QCOMPARE(copyNow(QDateTime(QDate(2015, 5, 20), QTime(9, 0))).outcome, SafetyCopy::Outcome::Done);
        QCOMPARE(copyNow().outcome, SafetyCopy::Outcome::Done);
        QCOMPARE(copyFolders(fixture.folder()), (QStringList {"2015-05-20_09-00-00", "2015-06-10_10-30-00"}));
    }

    void aCopyHoldsWholeRecordsWhileAnotherProcessAppends()
    {
        TestFixture fixture;
        writeData(fixture);
        const QString path = fixture.file("2015.bib");
        QProcess other;
        // A second process appends to the loans register through STORAGE_WORKER, given the file,
        // the member name "altro" and a count of 3000.
        other.start(QStringLiteral(STORAGE_WORKER), {"append", path, "altro", "3000"});
        // Waits up to 30 s until the register holds at least 50 records of 272 bytes, so the
        // appends are under way.
        QTRY_VERIFY_WITH_TIMEOUT(QFile(path).size() >= 272 * 50, 30000);
        QStringList names;
        for (int i = 0; i < 8 && other.state() == QProcess::Running; ++i) {
            // Each copy is one second later than the last, so every copy gets its own folder name;
            // at most 8 are made, and only while the other process still runs.
            const SafetyCopy::Made made = copyNow(TestFixture::fixedNow().addSecs(i));
            QCOMPARE(made.outcome, SafetyCopy::Outcome::Done);
            names << made.name;
        }
        QVERIFY(other.waitForFinished(120000));
        QVERIFY(names.size() >= 2);
        for (const QString& name : std::as_const(names)) {
            QCOMPARE(SafetyCopy::check(fixture.file(kCopies + "/" + name)), SafetyCopy::Check::Good);
            const QByteArray loans = fixture.readFile(kCopies + "/" + name + "/2015.bib");
            // A whole number of 272-byte records: no copy caught a record half written.
            QCOMPARE(loans.size() % 272, 0);
            // The first record is the loan from writeData; every later one must be a complete
            // appended record.
            for (qsizetype at = 272; at < loans.size(); at += 272)
                QCOMPARE(decodeRecord<TSchedaPrestito>(loans.constData() + at).Tesserato, QString("altro"));
        }
    }

    void everyFailedStepOfACopyLeavesNoCopy_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("failing");
        TestFixture fixture;
        writeData(fixture);
        // Faults are cleared right before this copy, so stepsTaken is read after one copy run
        // without faults; each of those steps then gets its rows.
        Disk::clearFaults();
        QCOMPARE(copyNow().outcome, SafetyCopy::Outcome::Done);
        const int steps = Disk::stepsTaken();
        QVERIFY(steps > 30);
        for (int step = 1; step <= steps; ++step) {
            // Each step fails once in one row and for good in another.
            QTest::addRow("once %d", step) << step << int(Disk::Failing::Once);
            QTest::addRow("for good %d", step) << step << int(Disk::Failing::ForGood);
        }
    }
    void everyFailedStepOfACopyLeavesNoCopy()
    {
        QFETCH(int, step);
        QFETCH(int, failing);
        TestFixture fixture;
        writeData(fixture);
        const Files before = filesOf(fixture.folder());
        // The chosen step fails once or from then on, as the row says.
        Disk::failStep(step, Disk::Failing(failing));
        const SafetyCopy::Made made = copyNow();
        Disk::clearFaults();
        QCOMPARE(made.outcome, SafetyCopy::Outcome::Failed);
        // No copy folder, complete or partial, and the program's own files as they were.
        QVERIFY(QDir(fixture.file(kCopies)).isEmpty());
        QCOMPARE(filesOf(fixture.folder()), before);
        // The listing shows no copy either.
        QVERIFY(SafetyCopy::list().isEmpty());
    }

    void aFullOrWriteProtectedDiskLeavesNoCopy_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("nth");
        QTest::newRow("full from the start") << int(Disk::Fault::Full) << 1;
        QTest::newRow("full in the attachments") << int(Disk::Fault::Full) << 12;
        QTest::newRow("write protected") << int(Disk::Fault::ReadOnly) << 1;
        QTest::newRow("sync") << int(Disk::Fault::Sync) << 4;
        QTest::newRow("close") << int(Disk::Fault::Close) << 7;
    }
    void aFullOrWriteProtectedDiskLeavesNoCopy()
    {
        QFETCH(int, fault);
        QFETCH(int, nth);
        TestFixture fixture;
        writeData(fixture);
        const Files before = filesOf(fixture.folder());
        // Whatever the injected fault strikes, the outcome must be Failed, with no copy left and
        // the program folder unchanged.
        Disk::inject(Disk::Fault(fault), nth);
        const SafetyCopy::Made made = copyNow();
        Disk::clearFaults();
        QCOMPARE(made.outcome, SafetyCopy::Outcome::Failed);
        QVERIFY(QDir(fixture.file(kCopies)).isEmpty());
        QCOMPARE(filesOf(fixture.folder()), before);
    }

    void everyFailedStepOfARestoreLeavesTheDataAsTheyWere_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("failing");
        TestFixture fixture;
        writeData(fixture);
        const QString name = copyNow().name;
        changeData(fixture);
        // The copy of the state before comes first: a failure there ends the restore at once, so
        // failures that also strike the putting back matter only from the replacing on.
        Disk::clearFaults();
        // A copy made only to count the steps a copy takes in this state, since a restore starts
        // with such a copy; it is then removed so only the copy to restore is left.
        const QString before = copyNow(TestFixture::fixedNow().addSecs(30)).name;
        const int copySteps = Disk::stepsTaken();
        QVERIFY(QDir(fixture.file(kCopies + "/" + before)).removeRecursively());
        Disk::clearFaults();
        QCOMPARE(SafetyCopy::restore(name, TestFixture::fixedNow().addSecs(60)).outcome,
            SafetyCopy::Restored::Outcome::Done);
        const int steps = Disk::stepsTaken();
        // The restore must take more than ten steps beyond its first copy, for replacing the
        // files.
        QVERIFY(steps > copySteps + 10);
        for (int step = 1; step <= steps; ++step) {
            QTest::addRow("once %d", step) << step << int(Disk::Failing::Once);
            // Rows failing alternately or for good start five steps before the end of the copy's
            // step count; earlier steps get a single failure only.
            if (step > copySteps - 5) {
                QTest::addRow("alternately %d", step) << step << int(Disk::Failing::Alternately);
                QTest::addRow("for good %d", step) << step << int(Disk::Failing::ForGood);
            }
        }
    }
    void everyFailedStepOfARestoreLeavesTheDataAsTheyWere()
    {
        QFETCH(int, step);
        QFETCH(int, failing);
        TestFixture fixture;
        writeData(fixture);
        // The state held by the copy, which a completed restore must bring back.
        const Files copied = filesOf(fixture.folder());
        const QString name = copyNow().name;
        changeData(fixture);
        // The state after the day's changes, which any failed restore must leave or put back.
        const Files before = filesOf(fixture.folder());
        Disk::failStep(step, Disk::Failing(failing));
        const SafetyCopy::Restored restored = SafetyCopy::restore(name, TestFixture::fixedNow().addSecs(60));
        Disk::clearFaults();
        // A restore that could not even put back what it changed is finished at the next start.
        if (restored.outcome == SafetyCopy::Restored::Outcome::Mixed)
            QCOMPARE(SafetyCopy::recoverInterruptedRestore().outcome, SafetyCopy::Recovered::Outcome::Undone);
        QCOMPARE(SafetyCopy::recoverInterruptedRestore().outcome, SafetyCopy::Recovered::Outcome::Nothing);
        // Only the sync of a folder after a file was in place may fail unseen: then the restore is whole.
        QCOMPARE(filesOf(fixture.folder()),
            restored.outcome == SafetyCopy::Restored::Outcome::Done ? copied : before);
        // The marker of a restore in progress is gone in every case.
        QVERIFY(!QFileInfo::exists(fixture.file(kCopies + "/Ripristino_in_corso.txt")));
    }

    void aCrashDuringARestoreIsUndoneAtTheNextStart()
    {
        TestFixture fixture;
        writeData(fixture);
        const QString name = copyNow().name;
        changeData(fixture);
        const Files before = filesOf(fixture.folder());
        // The restore's time, one minute after the copy, is passed to the worker as ISO text.
        const QString later = TestFixture::fixedNow().addSecs(60).toString(Qt::ISODate);
        int crashes = 0;
        // Each run is given a step, three more than the last; a run exiting with
        // Disk::kCrashExitCode counts as a crash, and the first run that does not ends the loop.
        for (int step = 1;; step += 3) {
            QProcess worker;
            worker.start(QStringLiteral(COPIES_WORKER),
                {"restore", fixture.folder(), name, later, QString::number(step)});
            QVERIFY(worker.waitForFinished(60000));
            if (worker.exitCode() != Disk::kCrashExitCode)
                break;
            ++crashes;
            // Recovery must not fail and must leave the changed state exactly as before the
            // restore, so every run starts from the same files.
            const auto recovered = SafetyCopy::recoverInterruptedRestore();
            QVERIFY(recovered.outcome != SafetyCopy::Recovered::Outcome::Failed);
            QCOMPARE(filesOf(fixture.folder()), before);
        }
        // More than 20 crash points were reached before a run got through.
        QVERIFY(crashes > 20);
    }

    void aCrashDuringACopyLeavesNoCopy()
    {
        TestFixture fixture;
        writeData(fixture);
        const QString now = TestFixture::fixedNow().toString(Qt::ISODate);
        // Each run is given a step, two more than the last, until a run no longer exits with the
        // crash code.
        for (int step = 1;; step += 2) {
            QProcess worker;
            worker.start(
                QStringLiteral(COPIES_WORKER), {"copy", fixture.folder(), now, "0", QString::number(step)});
            QVERIFY(worker.waitForFinished(60000));
            if (worker.exitCode() != Disk::kCrashExitCode)
                break;
            // Only a copy whose rename was done is there; the next copy removes what was left.
            QVERIFY(SafetyCopy::list().isEmpty() || SafetyCopy::list().first().name == "2015-06-10_10-30-00");
            // Each copy left is checked whole, then removed so the next run starts with no copy.
            for (const SafetyCopy::Listed& copy : SafetyCopy::list()) {
                QCOMPARE(SafetyCopy::check(fixture.file(kCopies + "/" + copy.name)), SafetyCopy::Check::Good);
                QVERIFY(QDir(fixture.file(kCopies + "/" + copy.name)).removeRecursively());
            }
        }
        // The run that did not crash made the copy, and removed what the others had left.
        QCOMPARE(copyFolders(fixture.folder()), QStringList {"2015-06-10_10-30-00"});
        QCOMPARE(SafetyCopy::check(fixture.file(kCopies + "/2015-06-10_10-30-00")), SafetyCopy::Check::Good);
    }

    void aDamagedCopyIsRefused_data()
    {
        QTest::addColumn<std::function<void(const QString&)>>("damage");
        QTest::newRow("a file missing") << std::function<void(const QString&)>(
            [](const QString& copy) { QVERIFY(QFile::remove(copy + "/1.jpg")); });
        QTest::newRow("a byte changed") << std::function<void(const QString&)>([](const QString& copy) {
            QFile file(copy + "/Documenti_Allegati/copertina.pdf");
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Offset 1<<20 is the 'f' of the trailing "fine" in writeData's attachment; one byte
            // becomes 'X' and the size stays the same.
            file.seek(1 << 20);
            file.write("X");
        });
        QTest::newRow("a truncated archive") << std::function<void(const QString&)>([](const QString& copy) {
            QFile file(copy + "/Libri.pro");
            // Libri.pro cut to two of its three 3237-byte records.
            QVERIFY(file.resize(3237 * 2));
        });
        QTest::newRow("a list edited by hand")
            << std::function<void(const QString&)>([](const QString& copy) {
                   QFile file(copy + "/Indice_copia.txt");
                   QVERIFY(file.open(QIODevice::Append));
                   // An entry for 4.jpg is appended to the list without sealing it again; the copy
                   // holds no such file.
                   file.write(
                       "file 1 - 0000000000000000000000000000000000000000000000000000000000000000 4.jpg\n");
               });
        QTest::newRow("a list that lies about the records")
            << std::function<void(const QString&)>([](const QString& copy) {
                   rewriteManifest(copy, [](Manifest& m) {
                       for (Manifest::File& file : m.files) {
                           if (file.path == "Libri.pro")
                               file.records = 30;
                       }
                   });
               });
        QTest::newRow("a list that lies about a size")
            << std::function<void(const QString&)>([](const QString& copy) {
                   // The first listed file's size is off by one in a list sealed again.
                   rewriteManifest(copy, [](Manifest& m) { m.files.first().size += 1; });
               });
        QTest::newRow("a list naming a file outside the program's data")
            << std::function<void(const QString&)>([](const QString& copy) {
                   // A real file is placed under the attachments, and the added entry reuses the
                   // first file's details with a path whose .. parts climb out of the program
                   // folder.
                   QFile::copy(copy + "/1.jpg", copy + "/Documenti_Allegati/x");
                   rewriteManifest(copy, [](Manifest& m) {
                       Manifest::File outside = m.files.first();
                       outside.path = "Documenti_Allegati/../../fuori.jpg";
                       m.files << outside;
                   });
               });
        QTest::newRow("no list") << std::function<void(const QString&)>(
            [](const QString& copy) { QVERIFY(QFile::remove(copy + "/Indice_copia.txt")); });
    }
    void aDamagedCopyIsRefused()
    {
        QFETCH(std::function<void(const QString&)>, damage);
        TestFixture fixture;
        writeData(fixture);
        const QString name = copyNow().name;
        changeData(fixture);
        // The damage comes after the day's changes, so a refused restore must leave the changed
        // files in place.
        damage(fixture.file(kCopies + "/" + name));
        const Files before = filesOf(fixture.folder());
        QCOMPARE(SafetyCopy::restore(name, TestFixture::fixedNow().addSecs(60)).outcome,
            SafetyCopy::Restored::Outcome::Damaged);
        QCOMPARE(filesOf(fixture.folder()), before);
        // Nothing was done: no copy of the state before either.
        QCOMPARE(copyFolders(fixture.folder()), QStringList {name});
    }

    void everyCopyIsWrittenInTheSecondPlaceToo()
    {
        TestFixture fixture;
        writeData(fixture);
        QTemporaryDir stick;
        // A temporary folder is set as second place; setSecondPlace must accept it.
        QVERIFY(SafetyCopy::setSecondPlace(stick.path()));
        const SafetyCopy::Made made = copyNow();
        QCOMPARE(made.second, SafetyCopy::Second::Written);
        // The second place gets its own Copie_di_sicurezza folder with the same copy name.
        QCOMPARE(copyFolders(stick.path()), QStringList {made.name});
        QCOMPARE(SafetyCopy::check(stick.path() + "/" + kCopies + "/" + made.name), SafetyCopy::Check::Good);
        QVERIFY(SafetyCopy::list().first().here && SafetyCopy::list().first().there);
        // The program folder's copy lost: the stick's is restored.
        const Files original = filesOf(fixture.folder());
        QVERIFY(QDir(fixture.file(kCopies + "/" + made.name)).removeRecursively());
        changeData(fixture);
        // With the program folder's copy gone, restoring by name uses the second place's copy.
        QCOMPARE(SafetyCopy::restore(made.name, TestFixture::fixedNow().addSecs(60)).outcome,
            SafetyCopy::Restored::Outcome::Done);
        QCOMPARE(filesOf(fixture.folder()), original);
    }

    void aMissingSecondPlaceIsSaidOnceAndTheCopyIsMade()
    {
        TestFixture fixture;
        writeData(fixture);
        // A folder that does not exist is set as second place.
        QVERIFY(SafetyCopy::setSecondPlace(fixture.file("chiavetta_non_inserita")));
        CopyKeeper keeper;
        // The window is told of the copy before the message is shown over it.
        QList<qsizetype> messagesWhenFinished;
        connect(&keeper, &CopyKeeper::copyFinished, this,
            [&] { messagesWhenFinished << TestFixture::messages().size(); });
        for (int i = 0; i < 2; ++i) {
            QVERIFY(keeper.copyNow(nullptr));
            QTRY_VERIFY(!keeper.busy());
        }
        QCOMPARE(copyFolders(fixture.folder()).size(), 2);
        // 0 at the first finish, so the signal comes before the message; 1 at the second, as the
        // message is not shown again.
        QCOMPARE(messagesWhenFinished, (QList<qsizetype> {0, 1}));
        QCOMPARE(TestFixture::messages().size(), 1);
        QVERIFY(TestFixture::messages().first().contains("non \u00E8 raggiungibile"));
    }

    void twoComputersStartingTogetherMakeOneCopy()
    {
        TestFixture fixture;
        writeData(fixture);
        // A 40 MiB attachment keeps the first copy running while the second process starts.
        fixture.writeFile("Documenti_Allegati/film.mkv", QByteArray(40 << 20, 'f'));
        const QString now = TestFixture::fixedNow().toString(Qt::ISODate);
        QProcess first, second;
        for (QProcess* process : {&first, &second})
            process->start(QStringLiteral(COPIES_WORKER), {"copy", fixture.folder(), now, "1", "0"});
        QStringList outcomes;
        for (QProcess* process : {&first, &second}) {
            QVERIFY(process->waitForFinished(120000));
            // Only the first space-separated word of each worker's standard output is kept: the
            // number of its outcome.
            outcomes << QString::fromUtf8(process->readAllStandardOutput()).section(' ', 0, 0);
        }
        outcomes.sort();
        // One made the copy and the other found it not needed; sorting makes the order in which
        // they finished irrelevant.
        QCOMPARE(outcomes,
            (QStringList {QString::number(int(SafetyCopy::Outcome::Done)),
                QString::number(int(SafetyCopy::Outcome::NotNeeded))}));
        QCOMPARE(copyFolders(fixture.folder()), QStringList {"2015-06-10_10-30-00"});
    }
};

QTEST_MAIN(TestCopies)
#include "tst_copies.moc"
