// Every writer of the program against every fault of a failing disk, and against a disk failing at
// each step of the write, once or for good: the user is never told that something was stored when it
// was not, and a failed write leaves the files as they were for whoever opens them next.
#include "CatalogueScreen.h"
#include "Disk.h"
#include "ImportWindow.h"
#include "IniFile.h"
#include "LoanDeskDrivers.h"
#include "MessageBox.h"
#include "Modal.h"
#include "Password.h"
#include "Pictures.h"
#include "ProgramFolder.h"
#include "RecordFile.h"
#include "ResultList.h"
#include "ReturnConfirm.h"
#include "Search.h"
#include "ShortString.h"
#include "TestFixture.h"
#include "TfrmAnagrafica.h"
#include "TfrmCambiaPassword.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The messages the screens show, which the tests compare word for word with what MessageBox
// recorded; kAccess is the failure message of every archive writer and also of a save refused on a
// read-only disk.
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
const QString kAdded = QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.");
const QString kSaved
    = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kDuplicateReady
    = QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                     "Al termine premere Salva per inserire la scheda in archivio.");
// The question asked before importing: its 600 is the number of rows the import writer puts in
// libri.csv, with none discarded.
const QString kAskImport = QStringLiteral(
    "Schede da aggiungere all'archivio: 600.\nRighe scartate, che non verranno importate: 0.\n\r\n\rSi vuole "
    "procedere con l'importazione?");
// Numbers 2 to 601 follow from the set-up: "Primo" already holds record 1, the partial record
// after it is written over, and the 600 rows take the next 600 numbers.
const QString kImported = QStringLiteral(
    "Importazione completata.\n\r\n\rSchede aggiunte all'archivio: 600, dalla n. 2 alla n. 601.");
const QString kLent = QStringLiteral(
    "Il prestito corrente \u00E8 stato aggiunto all'elenco.\n\r\n\rE' ora possibile registrare un nuovo prestito allo "
    "stesso utente.");
const QString kReturned = QStringLiteral(
    "Il prestito selezionato \u00E8 stato rimosso dall'elenco.\n\r\n\rE' ora possibile registrare una nuova "
    "restituzione per lo stesso utente.");
const QString kPasswordChanged = QStringLiteral("Modifica della password completata con successo.");
const QString kPasswordError = QStringLiteral(
    "Attenzione: si \u00E8 verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");
// What the writers without a screen of their own report.
const QString kStored = QStringLiteral("stored");
// Writers without a screen of their own show kStored or kFailed through MessageBox::plain, so that
// every writer's outcome is checked the same way, through the shown messages.
const QString kFailed = QStringLiteral("failed");

// Appends one validated, not cancelled book straight to the archive, before any screen opens. Its
// code is the first three letters of the title, so "Primo" gets "Pri".
void storeBook(const QString& title)
{
    TSchedaLibro b;
    b.Titolo = title;
    b.Codice = title.left(3);
    b.Convalida = ShortString::kYes;
    b.Autore = QStringLiteral("Autore");
    b.Annullata = ShortString::kNo;
    Archive<TSchedaLibro>().append(b);
}

// Shows the book screen and waits until it is exposed; if it never is, the test only logs a
// warning and goes on.
std::unique_ptr<TfrmLibri> bookScreen()
{
    auto screen = std::make_unique<TfrmLibri>();
    screen->show();
    if (!QTest::qWaitForWindowExposed(screen.get()))
        qWarning("the book screen was not shown");
    return screen;
}

// One writer of the program: what it is, the files it writes, and what it tells the user.
struct Writer {
    // Row label of the data-driven tests, and the key the fault test matches against "duplicate".
    const char* name;
    // Paths under the program folder whose bytes are compared before and after the write; a
    // missing or extra change in any other file goes unchecked.
    QStringList files;
    // Brings the screen to the moment before the write; returns the action that writes.
    std::function<std::function<void()>(std::shared_ptr<QWidget>&)> prepare;
    // Exactly one of success and failure must be the last message shown; which one depends on
    // whether the bytes were stored.
    QString success;
    QString failure;
    // The question the user answers before the write, if any.
    QString asked = QString();
};

// Builds a fresh list on each call. The data functions store only an index into it and each test
// function calls it again, so the order of the entries must stay the same across calls. Every
// prepare runs inside a fresh TestFixture, before any fault is set, so its own set-up writes
// always succeed.
QList<Writer> writers()
{
    QList<Writer> list;
    // The first book is stored first, so the new card is appended as record 2. The frmConvalida
    // driver, which clicks the dialog's OK button, is set before btnCodice is clicked.
    list << Writer {"new card", {"Libri.pro"},
        [](std::shared_ptr<QWidget>& keep) -> std::function<void()> {
            storeBook(QStringLiteral("Primo"));
            auto screen = std::shared_ptr<TfrmLibri>(bookScreen());
            keep = screen;
            TestFixture::type(TestFixture::field(*screen, "Titolo"), QStringLiteral("Secondo"));
            TestFixture::type(TestFixture::field(*screen, "Codice"), QStringLiteral("S-2"));
            TestFixture::type(TestFixture::field(*screen, "Autore"), QStringLiteral("Autrice"));
            Modal::setDriver("frmConvalida", [](QDialog& d) { d.findChild<QPushButton*>("btnOK")->click(); });
            screen->btnCodice->click();
            return [screen] { screen->cmdSalva->click(); };
        },
        kAdded, kAccess};
    // Two books are stored and the screen moves to the last one, so saving overwrites record 2 in
    // place instead of appending.
    list << Writer {"stored card", {"Libri.pro"},
        [](std::shared_ptr<QWidget>& keep) -> std::function<void()> {
            storeBook(QStringLiteral("Primo"));
            storeBook(QStringLiteral("Secondo"));
            auto screen = std::shared_ptr<TfrmLibri>(bookScreen());
            keep = screen;
            screen->cmdUltimo->click();
            auto* title = qobject_cast<QLineEdit*>(TestFixture::field(*screen, "Titolo"));
            title->clear();
            TestFixture::type(title, QStringLiteral("Secondo, riveduto"));
            return [screen] { screen->cmdSalva->click(); };
        },
        kSaved, kAccess};
    // Duplicating only prepares the card on screen, so the fault test expects success under every
    // fault except ReadOnly.
    list << Writer {"duplicate", {"Libri.pro"},
        [](std::shared_ptr<QWidget>& keep) -> std::function<void()> {
            storeBook(QStringLiteral("Primo"));
            auto screen = std::shared_ptr<TfrmLibri>(bookScreen());
            keep = screen;
            screen->cmdPrimo->click();
            return [screen] { screen->cmdDuplica->click(); };
        },
        kDuplicateReady, kAccess};
    list << Writer {"import", {"Libri.pro"},
        [](std::shared_ptr<QWidget>& keep) -> std::function<void()> {
            storeBook(QStringLiteral("Primo"));
            // A partial record at the end, which the import writes over.
            QFile archive(ProgramFolder::file("Libri.pro"));
            // Forty stray bytes after the stored record leave a partial record at the end of
            // Libri.pro.
            if (archive.open(QIODevice::Append))
                archive.write(QByteArray(40, 'x'));
            archive.close();
            QFile csv(ProgramFolder::file("libri.csv"));
            if (csv.open(QIODevice::WriteOnly)) {
                csv.write("Titolo;Codice;Autore\n");
                // Writes 600 data rows under a header line, "Libro 1;L-1;Rossi" to "Libro
                // 600;L-600;Rossi", matching the counts in kAskImport and kImported.
                for (int i = 1; i <= 600; ++i)
                    csv.write(QStringLiteral("Libro %1;L-%1;Rossi\n").arg(i).toUtf8());
            }
            csv.close();
            // The import window is never shown; openFile loads the CSV, and the action only clicks
            // Import.
            auto window = std::make_shared<TfrmImpLibri>(nullptr);
            keep = window;
            window->openFile(ProgramFolder::file("libri.csv"));
            return [window] { window->cmdImporta->click(); };
        },
        kImported, kAccess, kAskImport};
    list << Writer {"password change", {"unins000.dll"},
        [](std::shared_ptr<QWidget>& keep) -> std::function<void()> {
            // The old password is stored before any fault, so unins000.dll has known bytes that a
            // failed change must leave as they are.
            Password::writeStored(QStringLiteral("vecchia"));
            auto window = std::make_shared<TfrmCambiaPassword>();
            keep = window;
            window->show();
            TestFixture::type(window->txtPasswordOld, QStringLiteral("vecchia"));
            TestFixture::type(window->txtPasswordNew, QStringLiteral("nuova"));
            TestFixture::type(window->txtConferma, QStringLiteral("nuova"));
            return [window] { window->cmdOK->click(); };
        },
        kPasswordChanged, kPasswordError};
    list << Writer {"card settings", {"Tesserini.ini"},
        [](std::shared_ptr<QWidget>&) -> std::function<void()> {
            // A first key is written during set-up, so Tesserini.ini already exists and a failed
            // second write must leave exactly this content.
            IniFile(ProgramFolder::file("Tesserini.ini"))
                .write(QStringLiteral("Margini Stampa"), QStringLiteral("Sinistro"), QStringLiteral("5"));
            return [] {
                const bool ok = IniFile(ProgramFolder::file("Tesserini.ini"))
                                    .write(QStringLiteral("Dati Ente"), QStringLiteral("Riga1"),
                                        QStringLiteral("Biblioteca civica"));
                MessageBox::plain(nullptr, ok ? kStored : kFailed);
            };
        },
        kStored, kFailed};
    list << Writer {"attachment copy", {"Documenti_Allegati/copia.txt"},
        [](std::shared_ptr<QWidget>&) -> std::function<void()> {
            QDir(ProgramFolder::path()).mkdir("Documenti_Allegati");
            // An earlier copy with known content exists, so a failed copy must leave "la copia
            // precedente" in place rather than a truncated or missing file.
            QFile old(ProgramFolder::file("Documenti_Allegati/copia.txt"));
            if (old.open(QIODevice::WriteOnly))
                old.write("la copia precedente");
            old.close();
            QFile source(ProgramFolder::file("originale.txt"));
            if (source.open(QIODevice::WriteOnly))
                source.write(QByteArray(3 << 20, 'a'));
            source.close();
            return [] {
                const bool ok = Disk::copyFile(ProgramFolder::file("originale.txt"),
                    ProgramFolder::file("Documenti_Allegati/copia.txt"));
                MessageBox::plain(nullptr, ok ? kStored : kFailed);
            };
        },
        kStored, kFailed};
    list << Writer {"lending", {"Libri.pro", "2015.bib"},
        [](std::shared_ptr<QWidget>& keep) -> std::function<void()> {
            fillArchives();
            auto screen = std::shared_ptr<TfrmPrestiti>(openLendingCard());
            keep = screen;
            // The loan's due date is picked before btnDataSca is clicked, and the first item is
            // chosen in frmTrovaPrestitiLibri; the lending writes both Libri.pro and 2015.bib.
            pickDay(QDate(2015, 6, 20));
            screen->btnDataSca->click();
            pickFirstItem("frmTrovaPrestitiLibri");
            return [screen] { screen->btnImportaLibro->click(); };
        },
        kLent, kAccess};
    list << Writer {"return", {"Libri.pro", "2015.bib"},
        [](std::shared_ptr<QWidget>& keep) -> std::function<void()> {
            fillArchives();
            twoOpenLoans();
            auto screen = std::shared_ptr<TfrmRestituzioni>(openReturnsCard());
            keep = screen;
            // Selects the first open loan in code and also emits clicked on its index by hand, so
            // the screen acts on the row as if the user had clicked it.
            screen->lstRecords->selectIndex(0);
            emit screen->lstRecords->clicked(screen->lstRecords->model()->index(0, 0));
            // The frmRendiLibro dialog is answered by its confirm button; without a driver the
            // removal would wait for a user.
            Modal::setDriver(
                "frmRendiLibro", [](QDialog& d) { static_cast<ReturnConfirm&>(d).btnConferma->click(); });
            return [screen] { screen->btnRimuovi->click(); };
        },
        kReturned, kAccess};
    list << Writer {"picture", {"1.jpg"},
        [](std::shared_ptr<QWidget>&) -> std::function<void()> {
            const QString path = ProgramFolder::file("1.jpg");
            // A 40×50 blue photo is saved during set-up; the action writes an 80×100 red one over
            // the same path, so a failed save must leave the blue bytes.
            QImage old(40, 50, QImage::Format_RGB32);
            old.fill(Qt::blue);
            Pictures::saveJpeg(old, path);
            return [path] {
                QImage photo(80, 100, QImage::Format_RGB32);
                photo.fill(Qt::red);
                MessageBox::plain(nullptr, Pictures::saveJpeg(photo, path) ? kStored : kFailed);
            };
        },
        kStored, kFailed};
    return list;
}

// A writer's files and what it showed, around a write.
struct Files {
    // Contents of the writer's files as a reader finds them, before and after the action.
    QMap<QString, QByteArray> before;
    QMap<QString, QByteArray> after;
    // Names of the plain files in the fixture folder before the action, to catch temporary files
    // or locks left behind.
    QStringList folder;
    QStringList shown;
    // Disk steps the action took; only the run without faults uses this count, to know how many
    // steps to strike.
    int steps = 0;
};

// The writer's files as whoever opens them next finds them: a reader of an archive first puts back
// what an interrupted write left (the record size plays no part in that).
QMap<QString, QByteArray> filesOf(const TestFixture& fx, const Writer& w)
{
    QMap<QString, QByteArray> files;
    // Files ending in .pro or .bib are treated as archives and repaired by opening them before
    // reading; any other file is read as it lies on disk.
    for (const QString& name : w.files) {
        if (name.endsWith(QLatin1String(".pro")) || name.endsWith(QLatin1String(".bib")))
            RecordFile(fx.file(name), 1).count();
        files.insert(name, fx.readFile(name));
    }
    return files;
}

} // namespace

// Each test builds its own TestFixture, sets faults only around the single action under test, and
// clears them before checking, so reading back the files is never faulted.
class TestWriteFaults : public QObject {
    Q_OBJECT
private slots:
    // One row for each writer and fault: with the ten writers and six faults that makes 60 rows,
    // each carrying whether the write is expected to succeed.
    void everyWriterThroughEveryFault_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("stored");
        const std::pair<const char*, Disk::Fault> faults[] = {{"write error", Disk::Fault::Error},
            {"half write", Disk::Fault::Half}, {"full disk", Disk::Fault::Full},
            {"failed sync", Disk::Fault::Sync}, {"failed close", Disk::Fault::Close},
            {"read-only", Disk::Fault::ReadOnly}};
        const QList<Writer> all = writers();
        for (int w = 0; w < all.size(); ++w) {
            // For example, "duplicate, read-only" gets stored false and "duplicate, full disk"
            // gets stored true; every other writer gets false for all six faults.
            for (const auto& [name, fault] : faults) {
                const QByteArray writer(all.at(w).name);
                // Every archive write needs room for its journal; a duplicate writes nothing and only
                // needs the archive to be writable.
                const bool stored = writer == "duplicate" && fault != Disk::Fault::ReadOnly;
                QTest::addRow("%s, %s", writer.constData(), name) << w << int(fault) << stored;
            }
        }
    }

    void everyWriterThroughEveryFault()
    {
        QFETCH(int, writer);
        QFETCH(int, fault);
        QFETCH(bool, stored);
        TestFixture fx;
        const Writer w = writers().at(writer);
        std::shared_ptr<QWidget> screen;
        // Prepare runs before the snapshot and before the fault is set, so its set-up writes land
        // and become the "before" state.
        const auto act = w.prepare(screen);
        QMap<QString, QByteArray> before;
        for (const QString& name : w.files)
            before.insert(name, fx.readFile(name));
        const QStringList folderBefore = QDir(fx.folder()).entryList(QDir::Files);
        MessageBox::clearShown();

        // The fault is set just around the action and cleared at once, so the reads made by the
        // checks below are not faulted.
        Disk::inject(Disk::Fault(fault));
        act();
        Disk::clearFaults();

        const QStringList shown = TestFixture::messages();
        // Expected messages: the writer's question, if it has one, then a single outcome message.
        // For "import, full disk" that is kAskImport followed by kAccess.
        QCOMPARE(shown,
            (w.asked.isEmpty() ? QStringList() : QStringList({w.asked}))
                + QStringList({stored ? w.success : w.failure}));
        // Files are compared only when nothing was stored; a duplicate that succeeds writes
        // nothing, so there is nothing else to check for it.
        if (!stored) {
            for (const QString& name : w.files)
                QVERIFY2(fx.readFile(name) == before.value(name), qPrintable(name + " changed"));
            // No temporary file and no lock is left behind.
            QCOMPARE(QDir(fx.folder()).entryList(QDir::Files), folderBefore);
            // The attachment folder may hold at most copia.txt, and holds it only when that file
            // has content, so no temporary copy is left beside it.
            QCOMPARE(QDir(fx.file("Documenti_Allegati")).entryList(QDir::Files).size(),
                int(fx.readFile("Documenti_Allegati/copia.txt").isEmpty() ? 0 : 1));
        }
    }

    // Each step of each write fails, once or for good (a pulled stick): the message says stored
    // exactly when the files, as whoever opens them next finds them, hold the new bytes.
    void everyWriterThroughEveryStepFault_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<bool>("forGood");
        const QList<Writer> all = writers();
        for (int w = 0; w < all.size(); ++w) {
            // Two rows per writer: the failing step recovers after one failure, or keeps failing
            // from then on.
            QTest::addRow("%s, once", all.at(w).name) << w << false;
            QTest::addRow("%s, for good", all.at(w).name) << w << true;
        }
    }

    void everyWriterThroughEveryStepFault()
    {
        QFETCH(int, writer);
        QFETCH(bool, forGood);
        const Writer w = writers().at(writer);
        // One complete run in its own fixture: prepare, snapshot, arm the fault, act, then read
        // back. Step 0 arms nothing; step n makes the nth disk step fail. The step count is read
        // before the faults are cleared.
        const auto run = [&](const TestFixture& fx, int step) {
            std::shared_ptr<QWidget> screen;
            const auto act = w.prepare(screen);
            Files files;
            files.before = filesOf(fx, w);
            files.folder = QDir(fx.folder()).entryList(QDir::Files);
            MessageBox::clearShown();
            if (step > 0)
                Disk::failStep(step, forGood ? Disk::Failing::ForGood : Disk::Failing::Once);
            else
                Disk::clearFaults();
            act();
            files.steps = Disk::stepsTaken();
            Disk::clearFaults();
            files.shown = TestFixture::messages();
            files.after = filesOf(fx, w);
            return files;
        };
        // The run without faults happens in its own scope, so its fixture is gone before each
        // struck run creates a fresh one.
        Files sound;
        {
            TestFixture fx;
            sound = run(fx, 0);
        }
        // A writer that asks first asks every time; then one message says how it went.
        const QStringList asked = w.asked.isEmpty() ? QStringList() : QStringList({w.asked});
        // The sound run must succeed; its messages and final files are the reference for every
        // struck run.
        QCOMPARE(sound.shown, asked + QStringList({w.success}));
        // At least one step is needed, otherwise the loop below would check nothing.
        QVERIFY(sound.steps > 0);
        // If the sound write took 5 steps, five fresh runs fail step 1 through step 5 in turn.
        // Comparing bytes across fixtures relies on prepare producing the same files each time.
        for (int step = 1; step <= sound.steps; ++step) {
            TestFixture fx;
            const Files struck = run(fx, step);
            const QByteArray at = QByteArray("at step ") + QByteArray::number(step);
            // Each struck run shows the same question, if any, followed by exactly one more
            // message.
            QVERIFY2(struck.shown.size() == asked.size() + 1 && struck.shown.mid(0, asked.size()) == asked, at);
            const bool stored = struck.shown.last() == w.success;
            QVERIFY2(stored || struck.shown.last() == w.failure, at);
            // All or nothing as a reader sees it: when success is reported the files equal the
            // sound result, otherwise they equal what was there before the action.
            QVERIFY2(struck.after == (stored ? sound.after : struck.before), at);
            QVERIFY2(QDir(fx.folder()).entryList(QDir::Files) == struck.folder, at);
        }
    }

    // The member photo is written after the record: its failure leaves the old photo file as it
    // was and the silhouette on display, while the record is stored and said to be.
    void memberPhotoThroughEveryFault_data()
    {
        // The faults of the first test except ReadOnly, so the record write can succeed while the
        // photo write fails.
        QTest::addColumn<int>("fault");
        for (const auto& [name, fault] : {std::pair("write error", Disk::Fault::Error),
                 std::pair("half write", Disk::Fault::Half), std::pair("full disk", Disk::Fault::Full),
                 std::pair("failed sync", Disk::Fault::Sync), std::pair("failed close", Disk::Fault::Close)})
            QTest::newRow(name) << int(fault);
    }

    void memberPhotoThroughEveryFault()
    {
        QFETCH(int, fault);
        TestFixture fx;
        TSchedaTesserato m;
        m.Tesserato = QStringLiteral("Rossi Mario");
        m.NumTessera = QStringLiteral("27");
        m.DataRil = QStringLiteral("01/01/2015");
        m.DataScade = QStringLiteral("31/12/2015");
        m.Preavviso = QStringLiteral("0");
        m.Annullata = ShortString::kNo;
        Archive<TSchedaTesserato>().append(m);
        QImage old(40, 50, QImage::Format_RGB32);
        old.fill(Qt::blue);
        // The old photo is saved before the screen opens, so displaying record 1 loads it and its
        // bytes are known.
        QVERIFY(Pictures::saveJpeg(old, ProgramFolder::file("1.jpg")));
        const QByteArray oldPhoto = fx.readFile("1.jpg");
        TfrmAnagrafica screen;
        screen.show();
        screen.cmdPrimo->click();
        // The loaded photo must differ from the blank image, so the final comparison proves the
        // silhouette replaced it.
        QVERIFY(screen.photo() != screen.imgBianco->pixmap().toImage());
        auto* name = screen.findChild<QLineEdit*>("txtTesserato");
        name->setText(QStringLiteral("Rossi Maria"));

        // The first two writes, syncs and closes are the record's journal's and the record's; the
        // third are the photo's.
        Disk::inject(Disk::Fault(fault), 3);
        screen.cmdSalva->click();
        Disk::clearFaults();
        // The record's save is reported as saved even though the photo write failed.
        QCOMPARE(TestFixture::messages(), QStringList({kSaved}));
        QCOMPARE(Archive<TSchedaTesserato>().read(1)->Tesserato, QStringLiteral("Rossi Maria"));
        QCOMPARE(fx.readFile("1.jpg"), oldPhoto);
        QCOMPARE(screen.photo(), screen.imgBianco->pixmap().toImage());
        // Only the photo and the member archive remain, so neither a journal nor a temporary photo
        // is left behind.
        QCOMPARE(QDir(fx.folder()).entryList(QDir::Files), QStringList({"1.jpg", "Tesserati.pro"}));
    }

    void passwordChangeOnAFullDiskKeepsTheOldPassword()
    {
        TestFixture fx;
        // Storing the old password runs before any fault and must succeed.
        QVERIFY(Password::writeStored(QStringLiteral("vendralopiskun")));
        TfrmCambiaPassword window;
        window.show();
        TestFixture::type(window.txtPasswordOld, QStringLiteral("vendralopiskun"));
        TestFixture::type(window.txtPasswordNew, QStringLiteral("biblioteca"));
        TestFixture::type(window.txtConferma, QStringLiteral("biblioteca"));
        Disk::inject(Disk::Fault::Full);
        window.cmdOK->click();
        Disk::clearFaults();
        QCOMPARE(TestFixture::messages(), QStringList({kPasswordError}));
        // readStored gives back the old password in upper case, as the expected value shows; the
        // new one must not have replaced it.
        QCOMPARE(Password::readStored(), std::optional<QString>(QStringLiteral("VENDRALOPISKUN")));
    }

    // An archive on a write-protected stick can be browsed and searched; saving is refused.
    void readOnlyArchiveCanBeBrowsed()
    {
        TestFixture fx;
        storeBook(QStringLiteral("Primo"));
        storeBook(QStringLiteral("Secondo"));
        const QByteArray before = fx.readFile("Libri.pro");
        // The fault is set before the screen opens, so opening, browsing and searching all run on
        // a read-only disk.
        Disk::inject(Disk::Fault::ReadOnly);
        auto screen = bookScreen();
        screen->cmdUltimo->click();
        QCOMPARE(TestFixture::fieldText(*screen, "Titolo"), QStringLiteral("Secondo"));
        screen->cmdIndietro->click();
        QCOMPARE(TestFixture::fieldText(*screen, "Titolo"), QStringLiteral("Primo"));
        QVERIFY(TestFixture::messages().isEmpty());
        // Searching with default criteria must return both stored books without writing anything.
        const auto lines = Search::run(booksTable(), Search::Criteria());
        QVERIFY(lines && lines->lines.size() == 2);
        // Saving is the only action that must be refused, with a single kAccess, leaving Libri.pro
        // byte for byte as it was.
        screen->cmdSalva->click();
        Disk::clearFaults();
        QCOMPARE(TestFixture::messages(), QStringList({kAccess}));
        QCOMPARE(fx.readFile("Libri.pro"), before);
    }
};

QTEST_MAIN(TestWriteFaults)
#include "tst_writefaults.moc"
