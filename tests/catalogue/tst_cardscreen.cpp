/*
 * Drives the book and DVD catalogue screens and the visitors' consultation screens through clicks
 * and keystrokes, then checks what they show, which messages they raise and what reaches the
 * archive files. Each test function gets a fresh fixture from init and loses it in cleanup. Modal
 * windows are answered by drivers that Modal::setDriver registers by window name before the click
 * that opens them. Records are seeded through Archive, and results are read back either as whole
 * records or as raw file bytes at fixed offsets. Messages, launched commands and printouts are
 * collected by MessageBox, TMisc and Printing, and the assertions read them from there.
 */
#include "CatalogueScreen.h"
#include "CodeValidation.h"
#include "Dialogs.h"
#include "LinuxTools.h"
#include "PdfWords.h"
#include "Printing.h"
#include "TfrmAllegaCartella.h"
#include "ClickableLabel.h"
#include "HelpTopic.h"
#include "MessageBox.h"
#include "Modal.h"
#include "RecordFile.h"
#include "ResultList.h"
#include "SearchWindow.h"
#include "ShortString.h"
#include "TMisc.h"
#include "TestFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// Builds a TfrmLibri when books is true and a TfrmDVD otherwise, shows it and waits for it to
// become the active window. The screen is returned either way, so focus checks run even after the
// timeout warning.
std::unique_ptr<CatalogueScreen> openScreen(bool books)
{
    // Held through the common base, so each test can call the shared buttons and fields on either
    // kind of screen.
    std::unique_ptr<CatalogueScreen> screen;
    if (books)
        screen = std::make_unique<TfrmLibri>();
    else
        screen = std::make_unique<TfrmDVD>();
    screen->show();
    // qWaitForWindowActive returns false on timeout. That only logs a warning here and does not
    // fail the test.
    if (!QTest::qWaitForWindowActive(screen.get()))
        qWarning("the card screen did not become active");
    return screen;
}

// Returns nullptr when the named field is not a QLineEdit, such as a combo box. Callers
// dereference the result at once, so use it only for plain text fields.
QLineEdit* edit(CatalogueScreen& screen, const QString& field)
{
    return qobject_cast<QLineEdit*>(TestFixture::field(screen, field));
}

// Goes through the fixture's typing helper rather than QTest::keyClicks, so callers never have to
// move the focus first.
void typeInto(CatalogueScreen& screen, const QString& field, const QString& text)
{
    TestFixture::type(TestFixture::field(screen, field), text);
}

// A validation that answers OK, as the librarian would after reading the verdict.
void validateWithOk(const QString& window)
{
    // The driver stays registered under the window name, so every later opening of that window in
    // the same test is also answered OK. Books use frmConvalida and DVDs use frmConvalidaDVD.
    Modal::setDriver(window, [](QDialog& d) { d.findChild<QPushButton*>("btnOK")->click(); });
}

// Appends count book records at positions 1 to count. Their titles and codes are "Volume i" and
// "Vi", each code is validated and not cancelled, and each carries one attachment. Every record is
// lent, which searchHitLoadsIntoTheCard relies on to get an empty list of available books.
void storeBooks(int count)
{
    // Counting from 1 makes the number in each title and code equal to the record's position on
    // the screen, e.g. the third call stores "Volume 3" and "V3", shown at position 3.
    for (int i = 1; i <= count; ++i) {
        TSchedaLibro b;
        b.Titolo = QStringLiteral("Volume %1").arg(i);
        b.Codice = QStringLiteral("V%1").arg(i);
        b.Convalida = ShortString::kYes;
        b.Autore = QStringLiteral("Autore");
        b.Prestato = QStringLiteral("Tessera n. 27");
        b.Scadenza = QStringLiteral("30/06/2015");
        b.Annullata = ShortString::kNo;
        // Fills the first attachment slot, which the attachment tests expect to find in slot 0 and
        // on lblFile01.
        b.File01 = QStringLiteral("copertina.jpg");
        Archive<TSchedaLibro>().append(b);
    }
}

// Message texts are compared literally with what the screens show, so any change in wording or
// accents must be made here as well.
const QString kBookTitleMissing
    = QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il titolo del libro.");
const QString kBookCodeMissing = QStringLiteral(
    "Attenzione: per salvare la scheda \u00E8 necessario indicare il codice identificativo del libro.");
const QString kBookNotValidated = QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario "
                                                 "convalidare il codice identificativo del libro utilizzando "
                                                 "il pulsante a destra del campo di testo Codice.");
const QString kBookAuthorMissing
    = QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare l'autore del libro.");
// kAdded is expected on the first save of a card, and kSaved on each later save of a card already
// in the archive.
const QString kAdded = QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.");
const QString kSaved
    = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

} // namespace

// Each private slot is one Qt Test function. Functions with a _data twin run once per row added
// there.
class TestCardScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<TestFixture> fx;

private slots:
    // Qt Test calls init before every test function and cleanup after it, so no archive content,
    // script or recorded message carries over between tests.
    void init() { fx = std::make_unique<TestFixture>(); }
    void cleanup() { fx.reset(); }

    // Follows one new book card from its first display to its first save and a second save. It
    // then checks the stored bytes at fixed offsets in the single record.
    void newBookTypedValidatedAndSaved()
    {
        auto screen = openScreen(true);
        QCOMPARE(screen->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        QCOMPARE(QApplication::focusWidget(), TestFixture::field(*screen, "Titolo"));
        // A new book card already shows the available-for-loan text in the read-only loan field,
        // before anything is typed.
        QCOMPARE(edit(*screen, "Prestato")->text(), QStringLiteral("Libro disponibile per il prestito"));
        // The two leading spaces are dropped on saving: the stored title below is the 18
        // characters that follow them.
        QTest::keyClicks(TestFixture::field(*screen, "Titolo"), "  Il nome della rosa");
        QTest::keyClick(TestFixture::field(*screen, "Titolo"), Qt::Key_Return);
        QTest::keyClicks(TestFixture::field(*screen, "Codice"), "ab-12");
        QTest::keyClick(TestFixture::field(*screen, "Codice"), Qt::Key_Return);
        // Return moves the focus along the field chain, from Titolo to Codice and then to
        // Scaffale, as enterChain checks for the whole chain.
        QCOMPARE(QApplication::focusWidget(), TestFixture::field(*screen, "Scaffale"));
        typeInto(*screen, "Autore", QStringLiteral("Umberto Eco"));
        typeInto(*screen, "Citta", QStringLiteral("Milano \u20AC"));
        typeInto(*screen, "Genere", QStringLiteral("Romanzo storico"));

        QString shownCode;
        // Captures the label text of the validation window and then confirms. The label shows the
        // typed code after a fixed prefix and two spaces.
        Modal::setDriver("frmConvalida", [&](QDialog& d) {
            shownCode = d.findChild<QLabel*>("txtCodice")->text();
            d.findChild<QPushButton*>("btnOK")->click();
        });
        screen->btnCodice->click();
        QCOMPARE(shownCode, QStringLiteral("CODICE DA CONVALIDARE:  ab-12"));
        // Only an OK in the validation window sets the flag. annullaKeepsTheCodeUnvalidated covers
        // the Annulla answer.
        QCOMPARE(screen->txtConvalida->text(), ShortString::kYes);

        screen->cmdSalva->click();
        QCOMPARE(TestFixture::messages(), QStringList({kAdded}));
        // The new card takes position 1, because it is the first record in an empty archive.
        QCOMPARE(screen->lblPosizione->text(), QStringLiteral("1"));
        const QByteArray bytes = fx->readFile("Libri.pro");
        // A single record gives a file of 3237 bytes. anEmptyCancelledFlagLeavesTheBoxAsItWas also
        // uses 3237 as the start of the second record.
        QCOMPARE(bytes.size(), 3237);
        // Each stored text begins with a byte giving its length. 0x12 is 18, the length of the
        // title once its leading spaces are gone, and 0x05 below is the length of "ab-12". The
        // code keeps its lower-case letters.
        QCOMPARE(bytes.mid(0, 19), QByteArray("\x12Il nome della rosa"));
        QCOMPARE(bytes.mid(251, 6),
            QByteArray("\x05"
                       "ab-12"));
        QCOMPARE(bytes.mid(276, 3), QByteArray("\x02S\xEC"));
        QCOMPARE(bytes.mid(330, 12), QByteArray("\x0BUmberto Eco"));
        QCOMPARE(bytes.mid(500, 16), QByteArray("\x0FRomanzo storico"));
        // The euro sign is written as the single byte 0x80, so the length byte counts 8 characters
        // for "Milano" plus a space and the sign.
        QCOMPARE(bytes.mid(704, 9), QByteArray("\x08Milano \x80"));
        QCOMPARE(bytes.mid(1345, 34), QByteArray("\x21Libro disponibile per il prestito"));
        QCOMPARE(bytes.at(1466), '\0');
        // The cancelled flag of a card that was never cancelled is stored as the two-character
        // text No.
        QCOMPARE(bytes.mid(1728, 3), QByteArray("\x02No"));

        // Saved again: overwritten in place.
        MessageBox::clearShown();
        // The second save of the same card must report kSaved and leave the size at 3237, i.e. it
        // rewrites record 1 instead of appending a second record.
        screen->cmdSalva->click();
        QCOMPARE(TestFixture::messages(), QStringList({kSaved}));
        QCOMPARE(fx->readFile("Libri.pro").size(), 3237);
    }

    // Each row lists the fields to fill, the single message the save must raise and the field that
    // must then hold the focus. An empty focus marks a save that succeeds.
    void saveChecksInOrder_data()
    {
        QTest::addColumn<bool>("books");
        QTest::addColumn<QStringList>("filled"); // fields typed; "Convalida" marks a validated code
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Row by row the checks are title, code, validation and, for books only, author. Each row
        // leaves one check unmet while any check before it is met, so the message shows which
        // check runs first.
        QTest::newRow("book: title") << true << QStringList() << kBookTitleMissing << "Titolo";
        QTest::newRow("book: code") << true << QStringList({"Titolo", "Autore"}) << kBookCodeMissing
                                    << "Codice";
        QTest::newRow("book: validation")
            << true << QStringList({"Titolo", "Codice", "Autore"}) << kBookNotValidated << "Codice";
        QTest::newRow("book: author")
            << true << QStringList({"Titolo", "Codice", "Convalida"}) << kBookAuthorMissing << "Autore";
        // The DVD title row types only a code that is not validated, and still expects the title
        // message, so the title is checked before the code.
        QTest::newRow("dvd: title") << false << QStringList({"Codice"})
                                    << QStringLiteral(
                                           "Attenzione: per salvare la scheda \u00E8 necessario indicare il "
                                           "titolo del DVD.")
                                    << "Titolo";
        QTest::newRow("dvd: code") << false << QStringList({"Titolo"})
                                   << QStringLiteral(
                                          "Attenzione: per salvare la scheda \u00E8 necessario indicare il "
                                          "codice identificativo del DVD.")
                                   << "Codice";
        QTest::newRow("dvd: validation")
            << false << QStringList({"Titolo", "Codice"})
            << QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario "
                              "convalidare il codice identificativo del DVD utilizzando "
                              "il pulsante a destra del campo di testo Codice.")
            << "Codice";
        // With title and a validated code, a DVD saves without any author field and reports
        // kAdded.
        QTest::newRow("dvd: no author needed")
            << false << QStringList({"Titolo", "Codice", "Convalida"}) << kAdded << "";
    }

    // Fills the fields of one row and saves. On failure it checks the warning, the focus and that
    // nothing was written. On success it checks that one DVD record was stored.
    void saveChecksInOrder()
    {
        QFETCH(bool, books);
        QFETCH(QStringList, filled);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        auto screen = openScreen(books);
        for (const QString& field : filled) {
            // "Convalida" is not a field. It stands for a click on the validation button, answered
            // OK, which validates the code typed so far.
            if (field == "Convalida") {
                validateWithOk(books ? "frmConvalida" : "frmConvalidaDVD");
                screen->btnCodice->click();
            } else {
                // The two leading spaces and the x prefix make every filled field non-empty, e.g.
                // "  xTitolo".
                typeInto(*screen, field, "  x" + field);
            }
        }
        // Parking the focus on Note first means the focus check below proves that the failed save
        // moved it to the missing field.
        TestFixture::field(*screen, "Note")->setFocus();
        screen->cmdSalva->click();
        QCOMPARE(TestFixture::messages(), QStringList({message}));
        if (focus.isEmpty()) {
            QCOMPARE(Archive<TSchedaDVD>().count(), std::optional<qint64>(1));
            return;
        }
        QCOMPARE(MessageBox::shown().at(0).kind, MessageBox::Kind::Warning);
        QCOMPARE(QApplication::focusWidget(), TestFixture::field(*screen, focus));
        // A refused save leaves the archive file reading as empty.
        QCOMPARE(fx->readFile(books ? "Libri.pro" : "DVD.pro").size(), 0);
    }

    // Browses to a stored card, edits it and saves it. Only that record changes, the fields not on
    // screen survive, and showing the screen again starts from a blank card.
    void storedCardBrowsedEditedAndSavedInPlace()
    {
        storeBooks(3);
        auto screen = openScreen(true);
        screen->cmdUltimo->click();
        // Ultimo goes to position 3 and Indietro steps back one, so record 2 is loaded, "Volume
        // 2".
        screen->cmdIndietro->click();
        QCOMPARE(screen->lblPosizione->text(), QStringLiteral("2"));
        QCOMPARE(edit(*screen, "Titolo")->text(), QStringLiteral("Volume 2"));
        QCOMPARE(edit(*screen, "Prestato")->text(), QStringLiteral("Tessera n. 27"));
        QCOMPARE(screen->lblFile01->text(), QStringLiteral("copertina.jpg"));
        typeInto(*screen, "Note", "Rilegato");
        screen->chkAnnullata->setChecked(true);
        screen->cmdSalva->click();
        QCOMPARE(TestFixture::messages(), QStringList({kSaved}));
        // Saving a loaded card rewrites its own record: the count stays 3.
        QCOMPARE(Archive<TSchedaLibro>().count(), std::optional<qint64>(3));
        const TSchedaLibro saved = *Archive<TSchedaLibro>().read(2);
        QCOMPARE(saved.Note, QStringLiteral("Rilegato"));
        QCOMPARE(saved.Codice, QStringLiteral("V2"));
        QCOMPARE(saved.Annullata, ShortString::kYes);
        // The loan expiry and the attachment name are kept from the stored record, even though the
        // test never touches them on screen.
        QCOMPARE(saved.Scadenza, QStringLiteral("30/06/2015"));
        QCOMPARE(saved.File01, QStringLiteral("copertina.jpg"));
        // Record 3 is read back to show that the note written to record 2 went nowhere else.
        QCOMPARE(Archive<TSchedaLibro>().read(3)->Note, QString());

        // Showing the screen again starts from a new card.
        screen->hide();
        screen->show();
        QCOMPARE(screen->lblPosizione->text(), QString());
        QCOMPARE(edit(*screen, "Titolo")->text(), QString());
        QVERIFY(!screen->chkAnnullata->isChecked());
    }

    // Checks the length limit of the DVD Premi field. It is 30 on a new card, is never lowered
    // below the length of a loaded value, and can only shrink as that value is shortened.
    void awardsLongerThanMayBeTypedSurviveASave()
    {
        TSchedaDVD dvd;
        dvd.Titolo = "Amarcord";
        dvd.Codice = "D1";
        dvd.Convalida = ShortString::kYes;
        dvd.Premi = QString(45, 'p');
        dvd.Annullata = ShortString::kNo;
        Archive<TSchedaDVD>().append(dvd);
        auto screen = openScreen(false);
        QLineEdit* awards = edit(*screen, "Premi");
        // Forty characters typed into a new card stop at 30, the field's maxLength.
        QTest::keyClicks(awards, QString(40, 'n'));
        QCOMPARE(awards->text(), QString(30, 'n'));

        screen->cmdPrimo->click();
        QCOMPARE(awards->text(), QString(45, 'p'));
        // Typing at the end of a loaded 45-character value adds nothing, but the value itself is
        // not cut to 30.
        awards->setFocus();
        awards->end(false);
        QTest::keyClicks(awards, "xy");
        QCOMPARE(awards->text(), QString(45, 'p'));
        screen->cmdSalva->click();
        // The save writes back all 45 characters unchanged.
        QCOMPARE(Archive<TSchedaDVD>().read(1)->Premi, QString(45, 'p'));

        // Shortened, it never grows back past what it holds, nor past 30 once below 30.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(awards, Qt::Key_Backspace);
        // Worked through: five Backspaces take 45 characters to 40, and "xy" is then refused, so
        // the limit has followed the text down to 40.
        QTest::keyClicks(awards, "xy");
        QCOMPARE(awards->text(), QString(40, 'p'));
        for (int i = 0; i < 15; ++i)
            QTest::keyClick(awards, Qt::Key_Backspace);
        // Fifteen more Backspaces leave 25 characters. Of the ten z typed, only five fit before
        // the limit of 30 is reached again.
        QTest::keyClicks(awards, QString(10, 'z'));
        QCOMPARE(awards->text(), QString(25, 'p') + QString(5, 'z'));

        // A new card puts the limit back to 30, whatever the last loaded value was.
        screen->cmdNuovo->click();
        QTest::keyClicks(awards, QString(40, 'n'));
        QCOMPARE(awards->text(), QString(30, 'n'));
    }

    // The sheet prints what the screen shows, saved or not, each value in its row.
    void sheetPrintsTheScreen()
    {
        // Skips the test where the pdftotext tool is not available, since the second half reads
        // words back from the produced PDF.
        SKIP_WITHOUT_LINUX_TOOL("pdftotext");
        auto screen = openScreen(true);
        typeInto(*screen, "Titolo", "Il nome della rosa");
        typeInto(*screen, "Autore", "Umberto Eco");
        // The print window is answered with its Stampa button after its title, with the leading
        // space, has been checked.
        Modal::setDriver("frmStampaLibro", [](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral(" Stampa scheda libro"));
            d.findChild<QPushButton*>("btnStampa")->click();
        });
        screen->cmdStampa->click();
        // Exactly one printout is recorded, and its report is inspected object by object before
        // the PDF itself.
        QCOMPARE(Printing::printed().size(), 1);
        const Report& sheet = Printing::printed().at(0).report;
        QCOMPARE(sheet.orientation, QPageLayout::Portrait);
        QCOMPARE(sheet.object("titArcataSup")->text, QStringLiteral("SCHEDA INFORMATIVA LIBRO"));
        QCOMPARE(sheet.object("txtTitolo")->text, QStringLiteral("Il nome della rosa"));
        QCOMPARE(sheet.object("txtPrestato")->text, QStringLiteral("Libro disponibile per il prestito"));
        QCOMPARE(sheet.object("txtScadenza")->text, QString());
        // Value rows are 5.0 apart from a first row at 7.5. The expiry sits in row 25, at a top of
        // 132.5, with the same left edge and width as the title value.
        QCOMPARE(sheet.object("txtScadenza")->geometry, QRectF(44.0, 7.5 + 5.0 * 25, 144.0, 3.5));
        QCOMPARE(sheet.object("titScadenza")->text, QStringLiteral("Scadenza prestito:"));
        QCOMPARE(sheet.object("txtCalce")->text, QStringLiteral("Stampa eseguita in data 10/06/2015 alle ore 10:30:00"));
        // The footer is placed at 140 on the sheet.
        QCOMPARE(sheet.object("txtCalce")->geometry.top(), 140.0);
        // The cancelled flag has no object on the book sheet, so object() returns a null result
        // for it.
        QVERIFY(!sheet.object("txtAnnullata"));

        // End to end: the words where their boxes put them on the page.
        const QList<PdfWord> words = pdfWords(Printing::printed().at(0).pdf);
        // Finds the first word of the PDF with exactly this text and returns its box. A missing
        // word gives an empty rectangle.
        const auto at = [&](const QString& text) {
            for (const PdfWord& w : words) {
                if (w.text == text)
                    return w.box;
            }
            return QRectF();
        };
        // The 10 added to each coordinate is the offset between report coordinates and the page.
        // The box is widened by 0.5 to each side and 0.8 up and down to allow for the font's glyph
        // extents.
        QVERIFY(QRectF(10 + 44.0, 10 + 7.5, 144.0, 3.5).adjusted(-0.5, -0.8, 0.5, 0.8).contains(at("Il")));
        // Prestato is the caption in row 24, at a left edge of 2.0, next to its value column.
        QVERIFY(QRectF(10 + 2.0, 10 + 7.5 + 5.0 * 24, 37.8, 3.5).adjusted(-0.5, -0.8, 0.5, 0.8).contains(at("Prestato")));

        // A cancelled print dialog closes the window too; the consultation has a window of its own.
        Printing::cancelNextPrint();
        TfrmConsultaDVD dvds;
        dvds.show();
        bool shown = false;
        Modal::setDriver("frmStampaDVD02", [&](QDialog& d) {
            shown = true;
            d.findChild<QPushButton*>("btnStampa")->click();
            // Clicking Stampa accepts the window regardless of the print being cancelled
            // afterwards.
            QCOMPARE(d.result(), int(QDialog::Accepted));
        });
        dvds.cmdStampa->click();
        QVERIFY(shown);
        QCOMPARE(Printing::printed().size(), 1);
    }

    // Attached files are copied into the shared folder at once; the card keeps names and
    // descriptions, stored when it is saved.
    void attachmentsCopiedAndHandedBack()
    {
        // One stored book, whose slot 0 already names copertina.jpg.
        storeBooks(1);
        auto screen = openScreen(true);
        screen->cmdPrimo->click();
        fx->writeFile("copertina.jpg", "vecchia copertina");
        QDir(fx->folder()).mkdir("scansioni");
        fx->writeFile("scansioni/copertina.jpg", "nuova copertina");
        fx->writeFile("scansioni/indice.pdf", "indice");
        // The attachment window works on copies in the Documenti_Allegati folder under the fixture
        // folder. Each choice is copied at once, and only the names and descriptions go back to
        // the card on Applica.
        Modal::setDriver("frmAllegaCartella", [&](QDialog& d) {
            auto& window = static_cast<TfrmAllegaCartella&>(d);
            QCOMPARE(window.lblMemory->text(), QStringLiteral("libri"));
            QCOMPARE(window.txtFile[0]->text(), QStringLiteral("copertina.jpg"));
            QVERIFY(window.btnApri[0]->isEnabled());
            // The open button is enabled only for a slot that holds a file name. Slot 1 is empty,
            // so its button is disabled.
            QVERIFY(!window.btnApri[1]->isEnabled());
            // The folder is made; the same name asks before replacing, No keeps the old file.
            Dialogs::scriptFile(fx->file("scansioni/indice.pdf"));
            window.btnSfoglia[1]->click();
            QCOMPARE(window.txtFile[1]->text(), QStringLiteral("indice.pdf"));
            // The choice for slot 1 is already copied, and the folder made, before Applica is
            // pressed.
            QCOMPARE(fx->readFile("Documenti_Allegati/indice.pdf"), QByteArray("indice"));
            fx->writeFile("Documenti_Allegati/copertina.jpg", "vecchia");
            // The next overwrite question is answered No, so the file already in the folder with
            // that name keeps its content.
            MessageBox::scriptAnswer(MessageBox::Answer::No);
            Dialogs::scriptFile(fx->file("scansioni/copertina.jpg"));
            window.btnSfoglia[0]->click();
            QCOMPARE(fx->readFile("Documenti_Allegati/copertina.jpg"), QByteArray("vecchia"));
            // Choosing the same file again, with no scripted answer this time, replaces the copy
            // in the folder.
            Dialogs::scriptFile(fx->file("scansioni/copertina.jpg"));
            window.btnSfoglia[0]->click();
            QCOMPARE(fx->readFile("Documenti_Allegati/copertina.jpg"), QByteArray("nuova copertina"));
            window.btnApri[0]->click();
            // Opening a slot hands its full path in the folder, wrapped in double quotes, to
            // TMisc, which records it.
            QCOMPARE(TMisc::recorded().last(), "\"" + fx->file("Documenti_Allegati/copertina.jpg") + "\"");
            // The description is trimmed when applied: "  L'indice  " comes back to the card as
            // "L'indice".
            window.txtDesc[1]->setText("  L'indice  ");
            // Clearing slot 2, which is empty, must not disturb the other two slots.
            window.imgCancella[2]->clicked();
            window.btnApplica->click();
        });
        screen->cmdFile->click();
        QCOMPARE(screen->lblFile02->text(), QStringLiteral("indice.pdf"));
        QCOMPARE(screen->lblDesc02->text(), QStringLiteral("L'indice"));
        screen->cmdSalva->click();
        // The new slot reaches the archive only through the card's own save.
        QCOMPARE(Archive<TSchedaLibro>().read(1)->File02, QStringLiteral("indice.pdf"));

        // "Annulla" leaves the card's labels as they were, the copied file in the folder.
        Modal::setDriver("frmAllegaCartella", [&](QDialog& d) {
            auto& window = static_cast<TfrmAllegaCartella&>(d);
            window.imgCancella[0]->clicked();
            window.btnAnnulla->click();
        });
        screen->cmdFile->click();
        QCOMPARE(screen->lblFile01->text(), QStringLiteral("copertina.jpg"));
        // Annulla takes back nothing from the folder: the earlier copy stays there.
        QVERIFY(QFile::exists(fx->file("Documenti_Allegati/indice.pdf")));
    }

    // The copy itself chosen again stays; a name that points outside the folder opens nothing.
    void attachmentsStayInTheirFolder()
    {
        // Puts a file outside the attachment folder and points two card labels at it, one by a
        // relative path and one by an absolute path.
        auto screen = openScreen(true);
        QDir(fx->folder()).mkdir("Documenti_Allegati");
        fx->writeFile("Documenti_Allegati/indice.pdf", "indice");
        fx->writeFile("segreto.txt", "fuori");
        screen->lblFile01->setText("../segreto.txt");
        screen->lblFile02->setText(fx->file("segreto.txt"));
        Modal::setDriver("frmAllegaCartella", [&](QDialog& d) {
            auto& window = static_cast<TfrmAllegaCartella&>(d);
            window.btnApri[0]->click();
            window.btnApri[1]->click();
            Dialogs::scriptFile(fx->file("Documenti_Allegati/indice.pdf"));
            // Choosing the file that is already in the folder still asks before overwriting, and
            // the copy onto itself leaves its content as it was.
            window.btnSfoglia[2]->click();
        });
        screen->cmdFile->click();
        // Neither outside name reached TMisc, so nothing was opened for them.
        QVERIFY(TMisc::recorded().isEmpty());
        QCOMPARE(TestFixture::messages().size(), 1); // the overwrite question, answered Yes
        QCOMPARE(fx->readFile("Documenti_Allegati/indice.pdf"), QByteArray("indice"));
    }

    // The visitors' screens: the same card, looked at and found, never changed.
    void consultationIsReadOnly()
    {
        // The visitors' screen loads the same records as the card screen, with record 2 marked
        // cancelled beforehand. The file bytes are kept to show at the end that nothing was
        // written.
        storeBooks(2);
        TSchedaLibro cancelled = *Archive<TSchedaLibro>().read(2);
        cancelled.Annullata = ShortString::kYes;
        Archive<TSchedaLibro>().write(2, cancelled);
        const QByteArray before = fx->readFile("Libri.pro");
        TfrmConsultaLibri screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QCOMPARE(screen.windowTitle(), QStringLiteral(" Lettoria 3.0 - Consultazione Catalogo Libri"));
        QCOMPARE(screen.panInfo->text(), QStringLiteral("Pronto per consultare una nuova scheda..."));
        // Unlike the card screen, a new consultation card shows an empty loan field.
        QCOMPARE(TestFixture::fieldText(screen, "Prestato"), QString());
        QCOMPARE(QApplication::focusWidget(), TestFixture::field(screen, "Titolo"));
        // The visitors' screen has none of the commands that change or add cards, nor the
        // validation, Dewey and web-search buttons.
        for (const char* absent : {"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdFile", "cmdEsporta", "cmdGuida", "btnCodice",
                 "btnDewey", "btnGoogle"})
            QVERIFY2(!screen.findChild<QWidget*>(absent), absent);
        screen.cmdUltimo->click();
        QCOMPARE(TestFixture::fieldText(screen, "Titolo"), QStringLiteral("Volume 2"));
        QVERIFY(screen.chkAnnullata->isChecked());
        // Typing is ignored on the read-only title and on the Genere combo alike.
        QTest::keyClicks(TestFixture::field(screen, "Titolo"), "abc");
        QCOMPARE(TestFixture::fieldText(screen, "Titolo"), QStringLiteral("Volume 2"));
        QTest::keyClicks(TestFixture::field(screen, "Genere"), "x");
        QCOMPARE(TestFixture::fieldText(screen, "Genere"), QString());
        // Clicking the checkbox may change it on screen, but browsing away and back shows the
        // stored flag again and the file stays byte for byte the same.
        screen.chkAnnullata->click();
        screen.cmdPrimo->click();
        screen.cmdUltimo->click();
        QVERIFY(screen.chkAnnullata->isChecked());
        QCOMPARE(fx->readFile("Libri.pro"), before);
        // Return still walks the field chain on read-only fields.
        QTest::keyClick(TestFixture::field(screen, "Titolo"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), TestFixture::field(screen, "Codice"));
        // The cancelled box does not show the pointing-hand cursor here.
        QVERIFY(screen.chkAnnullata->cursor().shape() != Qt::PointingHandCursor);

        QString marker;
        // The search windows of the visitors' screens carry their own marker texts, different from
        // the "libri" that the card screen's search windows show.
        Modal::setDriver("frmTrovaLibri", [&](QDialog& d) { marker = static_cast<SearchWindow&>(d).lblMemory->text(); });
        screen.cmdTrova->click();
        QCOMPARE(marker, QStringLiteral("consulta_libri"));
        TfrmConsultaDVD dvds;
        Modal::setDriver("frmTrovaDisponibiliDVD", [&](QDialog& d) { marker = static_cast<SearchWindow&>(d).lblMemory->text(); });
        dvds.cmdDisponibili->click();
        QCOMPARE(marker, QStringLiteral("consulta_dvd"));
    }

    // Fields that cannot be typed in look alike and unlike those that can: the loan fields of
    // the card screens and every field of the visitors' screens.
    void readOnlyFieldsLookReadOnly()
    {
        // Compares the Base palette colour of editable and read-only fields. Neither screen is
        // shown, so the colours are set when the screens are built.
        TfrmLibri card;
        TfrmConsultaLibri visitors;
        const QColor editable = TestFixture::field(card, "Titolo")->palette().color(QPalette::Base);
        const QColor readOnly = TestFixture::field(card, "Prestato")->palette().color(QPalette::Base);
        QVERIFY(readOnly != editable);
        QCOMPARE(TestFixture::field(card, "Scadenza")->palette().color(QPalette::Base), readOnly);
        for (const char* field : {"Titolo", "Codice", "Genere", "Lingua", "Note", "Prestato", "Scadenza"}) {
            QWidget* control = TestFixture::field(visitors, field);
            QCOMPARE(control->palette().color(QPalette::Base), readOnly);
            // For a combo box the embedded line edit is checked too, since it paints the typed
            // text.
            if (auto* combo = qobject_cast<QComboBox*>(control))
                QCOMPARE(combo->lineEdit()->palette().color(QPalette::Base), readOnly);
        }
        // The loan field's text colour on the card screen is reused by the visitors' loan field,
        // and differs from the visitors' title text.
        const QColor crimson = TestFixture::field(card, "Prestato")->palette().color(QPalette::Text);
        QCOMPARE(TestFixture::field(visitors, "Prestato")->palette().color(QPalette::Text), crimson);
        QVERIFY(TestFixture::field(visitors, "Titolo")->palette().color(QPalette::Text) != crimson);
    }

    // A record's long texts show their beginning, on the card and on the visitors' card alike.
    void loadedTextsShowTheirBeginning()
    {
        // Every text is long enough to overflow its field, which is how the test can tell whether
        // the start is in view.
        TSchedaLibro b;
        b.Titolo = QStringLiteral("Storia della letteratura italiana dalle origini ai giorni nostri, con "
                                  "antologia dei testi, note di commento e un ampio apparato critico");
        b.Codice = QStringLiteral("LIB-2015-000127");
        b.Genere = QStringLiteral("Storia della letteratura italiana e delle sue scuole regionali");
        b.Prestato = QStringLiteral("Tessera n. 2015/000127-BIBLIOTECA-COMUNALE-DI-CASTELNUOVO");
        b.Annullata = ShortString::kNo;
        Archive<TSchedaLibro>().append(b);
        TfrmLibri card;
        TfrmConsultaLibri visitors;
        // Both screens are walked through the shared base pointer, shown, loaded with record 1 and
        // hidden again before the next one.
        for (CardScreen* screen : std::initializer_list<CardScreen*> {&card, &visitors}) {
            screen->show();
            QVERIFY(QTest::qWaitForWindowExposed(screen));
            screen->cmdPrimo->click();
            for (const char* field : {"Titolo", "Codice", "Genere", "Prestato"}) {
                QWidget* control = TestFixture::field(*screen, field);
                auto* line = qobject_cast<QLineEdit*>(control);
                if (auto* combo = qobject_cast<QComboBox*>(control))
                    line = combo->lineEdit();
                QVERIFY2(!line->text().isEmpty(), field);
                // A cursor at position 0 makes the line edit scroll to the start of the text
                // rather than to its end.
                QCOMPARE(line->cursorPosition(), 0);
            }
            screen->hide();
        }
    }

    // The lists are typing aids: what is typed is what is stored, never a completed item.
    void combosNeverCompleteTheTypedText()
    {
        // Runs on both kinds of screen, and on both combo boxes of each.
        for (bool books : {true, false}) {
            auto screen = openScreen(books);
            for (const char* field : {"Genere", "Lingua"}) {
                QWidget* combo = TestFixture::field(*screen, field);
                combo->setFocus();
                QTest::keyClicks(combo, field == QByteArray("Genere") ? "Romanzo" : "Ital");
                // Leaving the box with Tab must keep the prefix as it was typed, with no item of
                // the list filled in.
                QTest::keyClick(combo, Qt::Key_Tab);
                QCOMPARE(TestFixture::fieldText(*screen, field),
                    QString(field == QByteArray("Genere") ? "Romanzo" : "Ital"));
            }
        }
    }

    // Builds two records whose cancelled flags are changed in the file: record 1 gets the yes flag
    // and record 2 an empty one. Loading an empty flag must not touch the checkbox at all.
    void anEmptyCancelledFlagLeavesTheBoxAsItWas()
    {
        storeBooks(2);
        QByteArray bytes = fx->readFile("Libri.pro");
        // Offset 1728 is the cancelled flag of record 1, and 3237 + 1728 the same flag in record
        // 2, since each record is 3237 bytes.
        bytes.replace(1728, 3, QByteArray("\x02S\xEC"));
        // Three zero bytes give a length byte of zero, i.e. an empty flag.
        bytes.replace(3237 + 1728, 3, QByteArray(3, '\0'));
        fx->writeFile("Libri.pro", bytes);
        auto screen = openScreen(true);
        screen->cmdPrimo->click();
        QVERIFY(screen->chkAnnullata->isChecked());
        screen->cmdAvanti->click();
        QCOMPARE(screen->lblPosizione->text(), QStringLiteral("2"));
        // Record 2 has an empty flag, so the box keeps the checked state left by record 1.
        QVERIFY(screen->chkAnnullata->isChecked());
        screen->cmdPrimo->click();
        screen->chkAnnullata->setChecked(false);
        screen->cmdUltimo->click();
        // The same holds the other way: unchecked by hand, it stays unchecked when record 2 is
        // loaded.
        QVERIFY(!screen->chkAnnullata->isChecked());
    }

    void duplicate()
    {
        storeBooks(1);
        auto screen = openScreen(true);
        // Duplicating a card that is not yet stored only raises a message.
        screen->cmdDuplica->click();
        QCOMPARE(TestFixture::messages(),
            QStringList({QStringLiteral(
                "Attenzione: la duplicazione di una scheda pu\u00F2 avvenire soltanto dopo che "
                "questa \u00E8 stata inserita in archivio.")}));
        MessageBox::clearShown();

        screen->cmdPrimo->click();
        screen->chkAnnullata->setChecked(true);
        // Duplicating a stored card keeps its descriptive fields but drops everything that belongs
        // to one copy. Position, code, validation, loan, expiry, attachments and the cancelled
        // flag are reset, and the focus goes to Codice for the new code.
        screen->cmdDuplica->click();
        QCOMPARE(screen->lblPosizione->text(), QString());
        QCOMPARE(edit(*screen, "Codice")->text(), QString());
        QCOMPARE(edit(*screen, "Titolo")->text(), QStringLiteral("Volume 1"));
        QCOMPARE(edit(*screen, "Autore")->text(), QStringLiteral("Autore"));
        QCOMPARE(edit(*screen, "Prestato")->text(), QStringLiteral("Libro disponibile per il prestito"));
        QCOMPARE(edit(*screen, "Scadenza")->text(), QString());
        QCOMPARE(screen->txtConvalida->text(), ShortString::kNo);
        QCOMPARE(screen->lblFile01->text(), QString());
        QVERIFY(!screen->chkAnnullata->isChecked());
        QCOMPARE(QApplication::focusWidget(), TestFixture::field(*screen, "Codice"));
        MessageBox::clearShown();

        typeInto(*screen, "Codice", "V2");
        screen->cmdSalva->click();
        // A duplicate with a new but not validated code is refused, so the archive still holds one
        // card.
        QCOMPARE(TestFixture::messages(), QStringList({kBookNotValidated}));
        QCOMPARE(Archive<TSchedaLibro>().count(), std::optional<qint64>(1));
    }

    void codeOfAStoredCardCannotChange()
    {
        storeBooks(1);
        auto screen = openScreen(true);
        QLineEdit* code = edit(*screen, "Codice");
        // On a new card every key is taken.
        QTest::keyClicks(code, "N1");
        QCOMPARE(code->text(), QStringLiteral("N1"));

        screen->cmdPrimo->click();
        code->setFocus();
        code->setCursorPosition(2);
        // On a loaded card a typed key, Backspace and Delete all leave the code unchanged, while
        // the cursor keys still move. Return still moves on to Scaffale.
        QTest::keyClicks(code, "x");
        QTest::keyClick(code, Qt::Key_Backspace);
        QTest::keyClick(code, Qt::Key_Delete);
        QCOMPARE(code->text(), QStringLiteral("V1"));
        QTest::keyClick(code, Qt::Key_Left);
        QCOMPARE(code->cursorPosition(), 1);
        QTest::keyClick(code, Qt::Key_Right);
        QCOMPARE(code->cursorPosition(), 2);
        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), TestFixture::field(*screen, "Scaffale"));

        // A stored card's code counts as validated. The button only shows an information message
        // and puts the focus back on Codice, without opening the validation window.
        screen->btnCodice->click();
        QCOMPARE(TestFixture::messages(),
            QStringList(
                {QStringLiteral("Il codice identificativo del libro \u00E8 gi\u00E0 stato convalidato.")}));
        QCOMPARE(MessageBox::shown().at(0).kind, MessageBox::Kind::Information);
        QCOMPARE(QApplication::focusWidget(), TestFixture::field(*screen, "Codice"));
        QVERIFY(Modal::opened().isEmpty());
    }

    void codeCheckNeedsACode()
    {
        auto screen = openScreen(false);
        // A code of spaces only counts as no code: the message asks for one and no window opens.
        typeInto(*screen, "Codice", "   ");
        screen->btnCodice->click();
        QCOMPARE(TestFixture::messages(),
            QStringList({QStringLiteral("Indicare il codice identificativo da assegnare al DVD prima "
                                        "di premere il pulsante di convalida.")}));
        QVERIFY(Modal::opened().isEmpty());
    }

    // Runs the same test on books and on DVDs.
    void aCodeChangedAfterItsCheckMustBeCheckedAgain_data()
    {
        QTest::addColumn<bool>("books");
        QTest::newRow("libro") << true;
        QTest::newRow("DVD") << false;
    }

    // A free code checked, then retyped as a stored one: the save asks for a new check instead
    // of storing two equal codes.
    void aCodeChangedAfterItsCheckMustBeCheckedAgain()
    {
        QFETCH(bool, books);
        if (books) {
            storeBooks(1);
        } else {
            // The stored DVD uses the same code V1 that storeBooks gives the first book, so both
            // rows retype the same code.
            TSchedaDVD stored;
            stored.Titolo = "Amarcord";
            stored.Codice = "V1";
            stored.Convalida = ShortString::kYes;
            stored.Annullata = ShortString::kNo;
            Archive<TSchedaDVD>().append(stored);
        }
        auto screen = openScreen(books);
        typeInto(*screen, "Titolo", "Nuovo");
        typeInto(*screen, books ? "Autore" : "Regia", "Qualcuno");
        typeInto(*screen, "Codice", "X9");
        validateWithOk(books ? "frmConvalida" : "frmConvalidaDVD");
        screen->btnCodice->click();
        QCOMPARE(screen->txtConvalida->text(), ShortString::kYes);

        QLineEdit* code = edit(*screen, "Codice");
        code->setFocus();
        code->selectAll();
        QTest::keyClick(code, Qt::Key_Backspace);
        QTest::keyClicks(code, "v1");
        // Any edit of the code after its check resets the flag to No. Here the field is cleared
        // and retyped as "v1".
        QCOMPARE(screen->txtConvalida->text(), ShortString::kNo);
        MessageBox::clearShown();
        screen->cmdSalva->click();
        QCOMPARE(TestFixture::messages().size(), 1);
        QVERIFY(TestFixture::messages().first().contains("convalidare il codice identificativo"));
        QCOMPARE(QApplication::focusWidget(), TestFixture::field(*screen, "Codice"));
        const QString file = books ? "Libri.pro" : "DVD.pro";
        // The file still holds only the stored record: 3237 bytes for books and 3634 for DVDs.
        QCOMPARE(fx->readFile(file).size(), books ? 3237 : 3634);

        // A code loaded from the archive is not an edit: browsing keeps its stored flag.
        screen->cmdPrimo->click();
        QCOMPARE(screen->txtConvalida->text(), ShortString::kYes);
    }

    // The loan fields belong to the loan desk: a card saved on one computer keeps the loan that
    // another computer made after the card was loaded.
    void savingACardKeepsTheLoanTheFileHolds()
    {
        TSchedaLibro book;
        book.Titolo = "Il Gattopardo";
        book.Codice = "L-2";
        book.Convalida = ShortString::kYes;
        book.Autore = "Tomasi di Lampedusa";
        book.Prestato = "Libro disponibile per il prestito";
        book.Annullata = ShortString::kNo;
        Archive<TSchedaLibro>().append(book);
        auto screen = openScreen(true);
        screen->cmdPrimo->click();
        QCOMPARE(
            TestFixture::fieldText(*screen, "Prestato"), QStringLiteral("Libro disponibile per il prestito"));

        // The loan is written straight to the archive after the card was loaded, so the screen
        // still shows the old loan fields.
        TSchedaLibro lent = book;
        lent.Prestato = "Tessera n. 5";
        lent.Scadenza = "20/06/2015";
        QVERIFY(Archive<TSchedaLibro>().write(1, lent));

        typeInto(*screen, "Note", "Copertina rigida");
        // The save stores the screen's note but keeps the loan fields that the file holds at that
        // moment, and then reloads them into the card.
        screen->cmdSalva->click();
        QCOMPARE(TestFixture::messages(), QStringList({kSaved}));
        const TSchedaLibro saved = *Archive<TSchedaLibro>().read(1);
        QCOMPARE(saved.Note, QStringLiteral("Copertina rigida"));
        QCOMPARE(saved.Prestato, QStringLiteral("Tessera n. 5"));
        QCOMPARE(saved.Scadenza, QStringLiteral("20/06/2015"));
        // The card shows what was stored.
        QCOMPARE(TestFixture::fieldText(*screen, "Prestato"), QStringLiteral("Tessera n. 5"));
        QCOMPARE(TestFixture::fieldText(*screen, "Scadenza"), QStringLiteral("20/06/2015"));
        QCOMPARE(TestFixture::fieldText(*screen, "Note"), QStringLiteral("Copertina rigida"));
    }

    // Two ways a copy can fail: a plain file stands where the folder must be made, or the chosen
    // file does not exist.
    void anAttachmentThatCannotBeCopiedLeavesTheSlotAsItWas_data()
    {
        QTest::addColumn<bool>("folderBlocked");
        QTest::newRow("the folder cannot be made") << true;
        QTest::newRow("the copy fails") << false;
    }

    void anAttachmentThatCannotBeCopiedLeavesTheSlotAsItWas()
    {
        QFETCH(bool, folderBlocked);
        storeBooks(1);
        auto screen = openScreen(true);
        screen->cmdPrimo->click();
        fx->writeFile("indice.pdf", "indice");
        // A file where the folder should be: the folder cannot be made.
        if (folderBlocked)
            fx->writeFile("Documenti_Allegati", "un file");
        // With the folder blocked, an existing file is chosen. Otherwise a name that was never
        // written is chosen, so the copy itself fails.
        const QString chosen = fx->file(folderBlocked ? "indice.pdf" : "sparito.pdf");
        QString name0, name1;
        // open1 starts true so that a driver which never ran would fail the check on it.
        bool open0 = false, open1 = true;
        Modal::setDriver("frmAllegaCartella", [&](QDialog& d) {
            auto& window = static_cast<TfrmAllegaCartella&>(d);
            // The same failing file is tried in slot 0, which already holds a name, and in slot 1,
            // which is empty. Each try raises its own message.
            for (int slot : {0, 1}) {
                Dialogs::scriptFile(chosen);
                window.btnSfoglia[size_t(slot)]->click();
            }
            name0 = window.txtFile[0]->text();
            name1 = window.txtFile[1]->text();
            open0 = window.btnApri[0]->isEnabled();
            open1 = window.btnApri[1]->isEnabled();
            window.btnApplica->click();
        });
        screen->cmdFile->click();
        const QString failed = QStringLiteral(
            "Attenzione: il sistema non permette di copiare il file nella cartella dei documenti allegati.\n\r\n\r"
            "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
        // Two failures give the same message twice. Its text separates the two sentences with
        // "\n\r\n\r".
        QCOMPARE(TestFixture::messages(), QStringList({failed, failed}));
        QCOMPARE(name0, QStringLiteral("copertina.jpg"));
        QCOMPARE(name1, QString());
        QVERIFY(open0);
        QVERIFY(!open1);
        // Both failed slots keep their earlier state, the card's labels included, after Applica.
        QCOMPARE(screen->lblFile01->text(), QStringLiteral("copertina.jpg"));
        QCOMPARE(screen->lblFile02->text(), QString());
    }

    void annullaKeepsTheCodeUnvalidated()
    {
        auto screen = openScreen(true);
        typeInto(*screen, "Codice", "C1");
        // Annulla in the validation window leaves the flag at No.
        Modal::setDriver(
            "frmConvalida", [](QDialog& d) { d.findChild<QPushButton*>("btnAnnulla")->click(); });
        screen->btnCodice->click();
        QCOMPARE(screen->txtConvalida->text(), ShortString::kNo);
    }

    void isbnTurnsToUpperCaseOnKeyRelease()
    {
        auto screen = openScreen(true);
        QLineEdit* isbn = edit(*screen, "Isbn");
        isbn->setFocus();
        // The leading space typed does not stay in the text, and the lower-case key is shown as
        // upper case.
        QTest::keyClicks(isbn, " 88-04-3");
        QTest::keyClick(isbn, Qt::Key_X, Qt::NoModifier);
        QCOMPARE(isbn->text(), QStringLiteral("88-04-3X"));
        isbn->setText(QStringLiteral("\u00E0bc"));
        // A key release alone, with no text typed, upper-cases the whole field, including accented
        // letters set directly.
        QTest::keyRelease(isbn, Qt::Key_Shift);
        QCOMPARE(isbn->text(), QStringLiteral("\u00E0BC"));
    }

    // Each chain starts with the focused field of a new screen and ends with Titolo again, so the
    // last Return wraps around.
    void enterChain_data()
    {
        QTest::addColumn<bool>("books");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("books") << true
                               << QStringList({"Titolo", "Codice", "Scaffale", "Autore", "Nazione",
                                      "Curatore", "Dewey", "Pagine", "Genere", "Giudizio", "Editore", "Isbn",
                                      "Citta", "Anno", "Volumi", "Prezzo", "Collana", "Formato", "Originale",
                                      "Lingua", "Prima", "Traduttore", "Versione", "Note", "Prestato",
                                      "Scadenza", "Titolo"});
        QTest::newRow("dvds") << false
                              << QStringList({"Titolo", "Codice", "Scaffale", "Regia", "Nazione",
                                     "Protagonista", "Anno", "Durata", "Genere", "Giudizio", "Distribuzione",
                                     "Sceneggiatura", "Collana", "Prezzo", "Cast", "Contenuti", "Originale",
                                     "Lingua", "AltreLingue", "Sottotitoli", "Premi", "Note", "Prestato",
                                     "Scadenza", "Titolo"});
    }

    void enterChain()
    {
        QFETCH(bool, books);
        QFETCH(QStringList, chain);
        auto screen = openScreen(books);
        QStringList walked;
        for (int i = 0; i < chain.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            // The field name is the focused widget's object name without its first three
            // characters. It must also name a visible frame "eff" followed by that name.
            walked << focus->objectName().mid(3);
            QVERIFY(screen->findChild<QFrame*>("eff" + walked.last())->isVisible());
            QTest::keyClick(focus, Qt::Key_Return);
        }
        // The names are recorded before each Return, so a chain of n entries takes n - 1 moves and
        // ends back at Titolo.
        QCOMPARE(walked, chain);
    }

    void fieldsAndLists()
    {
        auto books = openScreen(true);
        auto* genre = qobject_cast<QComboBox*>(TestFixture::field(*books, "Genere"));
        auto* language = qobject_cast<QComboBox*>(TestFixture::field(*books, "Lingua"));
        // The book genre list has 120 items and the language list 213, the same count the DVD
        // screen uses.
        QCOMPARE(genre->count(), 120);
        QCOMPARE(genre->itemText(0), QStringLiteral("Agricoltura"));
        QCOMPARE(genre->itemText(119), QStringLiteral("Usi e costumi, etichetta, folclore"));
        QCOMPARE(language->count(), 213);
        QCOMPARE(language->itemText(212), QStringLiteral("Zulu"));
        QCOMPARE(edit(*books, "Dewey")->maxLength(), 3);
        QCOMPARE(edit(*books, "Titolo")->maxLength(), 250);
        QVERIFY(edit(*books, "Prestato")->isReadOnly());

        // A chosen item does not stay chosen when the box takes the focus again; its text stays.
        genre->setCurrentIndex(5);
        TestFixture::field(*books, "Note")->setFocus();
        genre->setFocus();
        QCOMPARE(genre->currentIndex(), -1);
        QCOMPARE(genre->currentText(), QStringLiteral("Arti grafiche"));

        auto dvds = openScreen(false);
        QCOMPARE(qobject_cast<QComboBox*>(TestFixture::field(*dvds, "Genere"))->count(), 31);
        QCOMPARE(qobject_cast<QComboBox*>(TestFixture::field(*dvds, "Lingua"))->count(), 213);
        QCOMPARE(edit(*dvds, "Premi")->maxLength(), 30);
        QCOMPARE(edit(*dvds, "Anno")->maxLength(), 4);
        // The DVD screen has no Dewey button at all, so the pointer is null.
        QVERIFY(!dvds->btnDewey);
        QVERIFY(books->cmdStampa->isEnabled() && books->cmdEsporta->isEnabled() && books->cmdFile->isEnabled());
        QVERIFY(books->btnDewey->isEnabled());
    }

    void webSearch_data()
    {
        QTest::addColumn<bool>("books");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("missing");
        // Each row gives the field a search is based on, the text typed into it, the command TMisc
        // must record and the message for an empty field.
        QTest::newRow("books by ISBN")
            << true << "Isbn"
            << " 88-04-3x"
            << "\"https://www.google.com/search?q=ISBN:88-04-3X\""
            << "Attenzione: per poter effettuare una ricerca sul Web \u00E8 necessario "
               "compilare il campo relativo all'ISBN del libro.";
        QTest::newRow("dvds by title")
            << false << "Titolo"
            << "  La dolce vita "
            << "\"https://www.google.com/search?q=La dolce vita\""
            << "Attenzione: per poter effettuare una ricerca sul Web \u00E8 necessario "
               "compilare il campo relativo al titolo del DVD.";
    }

    void webSearch()
    {
        QFETCH(bool, books);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, command);
        QFETCH(QString, missing);
        auto screen = openScreen(books);
        // With the field empty, the search only warns, puts the focus on the field and launches
        // nothing.
        screen->btnGoogle->click();
        QCOMPARE(TestFixture::messages(), QStringList({missing}));
        QCOMPARE(QApplication::focusWidget(), TestFixture::field(*screen, field));
        QVERIFY(TMisc::recorded().isEmpty());
        MessageBox::clearShown();

        // The typed text is trimmed, and an ISBN is upper-cased, before it goes into the quoted
        // search command.
        typeInto(*screen, field, typed);
        screen->btnGoogle->click();
        QCOMPARE(TMisc::recorded(), QStringList({command}));
        QVERIFY(MessageBox::shown().isEmpty());

        // When TMisc refuses the next launch, the screen reports that it cannot reach the search
        // engine.
        TMisc::refuseNext();
        screen->btnGoogle->click();
        QCOMPARE(TestFixture::messages(),
            QStringList({QStringLiteral(
                "Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google."
                "\n\r\n\rAccertarsi che la propria connessione a Internet funzioni correttamente.")}));
    }

    void searchHitLoadsIntoTheCard()
    {
        storeBooks(3);
        auto screen = openScreen(true);
        QString marker;
        // The available-books search finds nothing, because every book stored by storeBooks is
        // lent.
        Modal::setDriver("frmTrovaDisponibili", [&](QDialog& d) {
            auto& w = static_cast<SearchWindow&>(d);
            marker = w.lblMemory->text();
            w.criterion(0)->setText("volume");
            w.btnCerca->click();
            // Every book is lent: none is listed.
            QCOMPARE(w.lstRecords->count(), 0);
            w.btnChiudi->click();
        });
        screen->cmdDisponibili->click();
        QCOMPARE(marker, QStringLiteral("libri"));

        Modal::setDriver("frmTrovaLibri", [&](QDialog& d) {
            auto& w = static_cast<SearchWindow&>(d);
            marker = w.lblMemory->text();
            w.criterion(0)->setText("volume 3");
            w.btnCerca->click();
            w.lstRecords->selectIndex(0);
            // A double-click on the first hit loads that record into the card, here record 3.
            emit w.lstRecords->listDoubleClicked();
        });
        screen->cmdTrova->click();
        QCOMPARE(marker, QStringLiteral("libri"));
        QCOMPARE(screen->lblPosizione->text(), QStringLiteral("3"));
        QCOMPARE(edit(*screen, "Titolo")->text(), QStringLiteral("Volume 3"));
        QCOMPARE(edit(*screen, "Codice")->text(), QStringLiteral("V3"));
        // The loaded card has the stored validation flag, and its code can no longer be typed
        // over.
        QCOMPARE(screen->txtConvalida->text(), ShortString::kYes);
        // A stored card now: its code is fixed.
        edit(*screen, "Codice")->setFocus();
        QTest::keyClicks(edit(*screen, "Codice"), "9");
        QCOMPARE(edit(*screen, "Codice")->text(), QStringLiteral("V3"));
    }

    void statusLineAndHelp()
    {
        auto screen = openScreen(false);
        // Sends a mouse move at the point 2,2 of the widget, which is what makes the screen update
        // its status line.
        const auto moveOver = [](QWidget* widget) {
            QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &move);
        };
        QCOMPARE(screen->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        moveOver(screen->cmdDisponibili);
        QCOMPARE(screen->panInfo->text(),
            QStringLiteral("Trova un DVD in archivio fra quelli disponibili per il prestito. (Alt+B)"));
        // A widget without a text of its own clears the status line.
        moveOver(TestFixture::field(*screen, "Titolo")); // a field without a text of its own
        QCOMPARE(screen->panInfo->text(), QString());
        moveOver(TestFixture::field(*screen, "Scadenza"));
        QCOMPARE(screen->panInfo->text(),
            QStringLiteral("Campo di testo di sola lettura che si autocompila in fase "
                           "di emissione di una scheda prestito."));
        moveOver(screen.get());
        QCOMPARE(screen->panInfo->text(), QString());
        moveOver(screen->btnGoogle);
        QCOMPARE(screen->panInfo->text(),
            QStringLiteral("Cerca sul Web, tramite Google, informazioni relative al DVD "
                           "con il titolo indicato. (F4 nel campo)"));

        QString title;
        int paragraphs = 0;
        // Counts the paragraphs of the help window by splitting its text at blank lines. The count
        // must equal what HelpTopic loads for the same topic.
        Modal::setDriver("frmGuida", [&](QDialog& d) {
            title = d.findChild<QLabel*>("lblTitolo")->text();
            paragraphs = int(d.findChild<QPlainTextEdit*>("txtGuida")->toPlainText().split("\n\n").size());
        });
        screen->cmdGuida->click();
        QCOMPARE(title, QStringLiteral("Archivio DVD."));
        QCOMPARE(paragraphs, HelpTopic::load("dvd").paragraphs.size());
        QVERIFY(HelpTopic::load("dvd").paragraphs.first().startsWith(
            "L'ambiente per la gestione dei DVD presenta una serie di campi di testo in cui bisogna inserire "
            "le "
            "informazioni riguardanti ciascun film o documentario."));
        const HelpTopic books = HelpTopic::load("libri");
        QCOMPARE(books.title, QStringLiteral("Archivio Libri."));
        // The books topic is loaded straight from HelpTopic without opening its window, and holds
        // 7 paragraphs.
        QCOMPARE(books.paragraphs.size(), 7);
        QVERIFY(books.paragraphs.first().startsWith("L'ambiente per la gestione dei libri presenta una serie "
                                                    "di campi di testo in cui bisogna inserire le "
                                                    "informazioni riguardanti ciascuna opera."));
    }

    void closingSaysSo()
    {
        auto screen = openScreen(true);
        // The spy counts emissions of the closed signal declared on CardScreen.
        QSignalSpy closed(screen.get(), &CardScreen::closed);
        screen->cmdEsci->click();
        // Esci emits closed exactly once and leaves the screen hidden.
        QCOMPARE(closed.count(), 1);
        QVERIFY(!screen->isVisible());
    }
};

// QTEST_MAIN supplies main. The moc include is needed because a class with Q_OBJECT is defined in
// this .cpp.
QTEST_MAIN(TestCardScreen)
#include "tst_cardscreen.moc"
