/*
 * Exercises the lending and returns desk. TfrmPrestiti loads a member, opens the year's register,
 * takes a due date from the calendar and records book and DVD loans. TfrmRestituzioni finds the
 * open loans of a chosen year and gives items back. Each test starts from the archives filled by
 * fillArchives and drives modal windows through Modal drivers and helpers such as
 * chooseFirstMember, pickDay and pickFirstItem. The checks go past the screen into the stored
 * records: the catalogue's Prestato and Scadenza, the register's loan records and its byte size,
 * including under injected disk faults and unreadable files.
 */
#include "CatalogueScreen.h"
#include "Clock.h"
#include "Disk.h"
#include "MessageBox.h"
#include "Modal.h"
#include "Printing.h"
#include "RecordFile.h"
#include "ResultList.h"
#include "ReturnConfirm.h"
#include "SearchWindow.h"
#include "ShortString.h"
#include "LoanDeskDrivers.h"
#include "TestFixture.h"
#include "TfrmCalendario.h"
#include "TfrmPrestiti.h"
#include "TfrmRestituzioni.h"

#include <QCalendarWidget>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The message expected whenever the register or catalogue cannot be read or written.
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
// Shown after each loan is recorded; kRemoved is shown likewise after each return.
const QString kAdded = QStringLiteral(
    "Il prestito corrente \u00E8 stato aggiunto all'elenco.\n\r\n\rE' ora possibile registrare un nuovo prestito allo "
    "stesso utente.");
const QString kRemoved = QStringLiteral(
    "Il prestito selezionato \u00E8 stato rimosso dall'elenco.\n\r\n\rE' ora possibile registrare una nuova "
    "restituzione per lo stesso utente.");

// The raw bytes of a year's register, used to compare its size or content before and after an
// operation.
QByteArray registerBytes(const TestFixture& fx, int year)
{
    return fx.readFile(QStringLiteral("%1.bib").arg(year));
}

} // namespace

class TestLoans : public QObject {
    Q_OBJECT

    std::unique_ptr<TestFixture> fx;

private slots:
    void init()
    {
        fx = std::make_unique<TestFixture>();
        // fillArchives runs after the new fixture is made and before each test body.
        fillArchives();
    }
    void cleanup() { fx.reset(); }

    void theRoadOfALoan()
    {
        auto screen = std::make_unique<TfrmPrestiti>();
        screen->show();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        QVERIFY(screen->panSelezione->isVisible());
        // The member must be imported first, so the window opens with the focus on btnImporta.
        QCOMPARE(QApplication::focusWidget(), screen->btnImporta);
        chooseFirstMember();
        screen->btnImporta->click();
        QCOMPARE(screen->txtTesserato->text(), QStringLiteral("Rossi Mario"));
        QCOMPARE(screen->txtRecapito->text(), QStringLiteral("0544 123456"));
        // Loaded texts show their beginning.
        QCOMPARE(screen->txtTesserato->cursorPosition(), 0);
        QCOMPARE(screen->txtRecapito->cursorPosition(), 0);
        // Choosing a member does not create the year's register; only btnVisualizza does.
        QVERIFY(!QFile::exists(fx->file("2015.bib")));
        screen->btnVisualizza->click();
        QVERIFY(screen->panContainer->isVisible());
        QVERIFY(QFile::exists(fx->file("2015.bib")));
        QCOMPARE(screen->lblFile->text(), fx->file("2015.bib"));
        // The loan date shown is 10/06/2015, and the focus moves on to the due date.
        QCOMPARE(screen->titData->text(), QStringLiteral("10/06/2015"));
        QCOMPARE(screen->lstRecords->count(), 0);
        QCOMPARE(QApplication::focusWidget(), screen->titDataSca);

        screen->btnImportaLibro->click();
        QCOMPARE(TestFixture::messages(),
            QStringList({"Attenzione: indicare la data di scadenza del prestito prima di importare il libro."}));
        // Only the calendar fills the due date; Backspace empties it.
        pickDay(QDate(2015, 6, 20));
        // A typed digit changes nothing: the due date keeps the day set through the calendar.
        QTest::keyClick(screen->titDataSca, Qt::Key_5);
        QCOMPARE(screen->titDataSca->text(), QStringLiteral("20/06/2015"));
        QTest::keyClick(screen->titDataSca, Qt::Key_Backspace);
        QCOMPARE(screen->titDataSca->text(), QString());
        // The calendar offers no day before today; a due date that is past all the same (the day
        // changed while the card was open) is refused.
        Modal::setDriver("frmCalendario", [](QDialog& d) {
            auto& calendar = static_cast<TfrmCalendario&>(d);
            QCalendarWidget* days = calendar.calAppuntamenti;
            // The calendar's lowest date is the loan date, and earlier days are drawn in the
            // disabled text colour. Selecting 09/06 is clamped to 10/06, and cancelling leaves the
            // due date empty.
            QCOMPARE(days->minimumDate(), QDate(2015, 6, 10));
            const QColor greyed = days->palette().color(QPalette::Disabled, QPalette::Text);
            QCOMPARE(days->dateTextFormat(QDate(2015, 6, 1)).foreground().color(), greyed);
            QCOMPARE(days->dateTextFormat(QDate(2015, 6, 9)).foreground().color(), greyed);
            QVERIFY(days->dateTextFormat(QDate(2015, 6, 10)).foreground().color() != greyed);
            calendar.calAppuntamenti->setSelectedDate(QDate(2015, 6, 9));
            QCOMPARE(calendar.calAppuntamenti->selectedDate(), QDate(2015, 6, 10));
            calendar.btnAnnulla->click();
        });
        screen->btnDataSca->click();
        QCOMPARE(screen->titDataSca->text(), QString());
        // Setting the text directly goes around the calendar, so the check at import time must
        // still refuse a date before the loan date.
        screen->titDataSca->setText(QStringLiteral("09/06/2015"));
        MessageBox::clearShown();
        screen->btnImportaLibro->click();
        QCOMPARE(TestFixture::messages(),
            QStringList({"Attenzione: la data di scadenza (09/06/2015) non pu\u00F2 essere anteriore a quella del "
                         "prestito (10/06/2015).\n\r\n\rPer poter compilare la scheda \u00E8 necessario indicare "
                         "una data di scadenza valida."}));

        // Due today is accepted; the picker lists available books only.
        pickDay(QDate(2015, 6, 10));
        screen->btnDataSca->click();
        QStringList listed;
        // The picker's lines are kept in listed for the checks after the import.
        pickFirstItem("frmTrovaPrestitiLibri", &listed);
        MessageBox::clearShown();
        screen->btnImportaLibro->click();
        // One item line, for L1, followed by the count line stating 1 record.
        QCOMPARE(listed.size(), 3);
        QVERIFY(listed.at(0).startsWith("Cod. L1 "));
        QCOMPARE(listed.at(1), QStringLiteral("Il presente riepilogo contiene 1 schede."));
        QCOMPARE(listed.at(2), QStringLiteral("prestiti_libri"));
        QCOMPARE(TestFixture::messages(), QStringList({kAdded}));
        // Catalogue record 1 is now lent to card 27 with the chosen due date.
        const auto lent = Archive<TSchedaLibro>().read(1);
        QCOMPARE(lent->Prestato, QStringLiteral("Tessera n. 27"));
        QCOMPARE(lent->Scadenza, QStringLiteral("10/06/2015"));
        QCOMPARE(lent->Titolo, QStringLiteral("Il nome della rosa"));
        // One loan record takes 272 bytes in the register; after the DVD loan it holds two, 544
        // bytes.
        QCOMPARE(registerBytes(*fx, 2015).size(), 272);
        const auto loan = Archive<TSchedaPrestito>(fx->file("2015.bib")).read(1);
        QCOMPARE(QStringList({loan->Tesserato, loan->NumTessera, loan->Recapito, loan->Tipo, loan->Codice,
                     loan->Titolo, loan->Data, loan->DataSca, loan->DataRes}),
            QStringList({"Rossi Mario", "27", "0544 123456", "Libro", "L1", "Il nome della rosa", "10/06/2015",
                "10/06/2015", ""}));
        // The new loan appears in the list at once, and the due date and type fields are emptied
        // for the next loan.
        QCOMPARE(screen->lstRecords->count(), 1);
        QVERIFY(screen->lstRecords->lines().at(0).endsWith("  Data: 10/06/2015  Scad. 10/06/2015"));
        QVERIFY(screen->lstRecords->lines().at(0).startsWith("Libro  Cod. L1      "));
        QCOMPARE(screen->titDataSca->text(), QString());
        QCOMPARE(screen->titTipo->text(), QString());

        // A second loan in a row needs a new due date.
        MessageBox::clearShown();
        // The due date was emptied after the book, so the DVD import is refused until a new date
        // is picked.
        screen->btnImportaDVD->click();
        QCOMPARE(TestFixture::messages(),
            QStringList({"Attenzione: indicare la data di scadenza del prestito prima di importare il DVD."}));
        pickDay(QDate(2015, 6, 30));
        screen->btnDataSca->click();
        pickFirstItem("frmTrovaPrestitiDVD");
        screen->btnImportaDVD->click();
        QCOMPARE(registerBytes(*fx, 2015).size(), 544);
        QCOMPARE(Archive<TSchedaDVD>().read(1)->Scadenza, QStringLiteral("30/06/2015"));
        QCOMPARE(Archive<TSchedaPrestito>(fx->file("2015.bib")).read(2)->Tipo, QStringLiteral("DVD"));

        // Printed, after the question, under the member's title.
        screen->btnStampa->click();
        QCOMPARE(Printing::printed().size(), 1);
        QCOMPARE(Printing::printed().at(0).report.object("txtTitolo")->text,
            QStringLiteral("Prestiti dell'utente Rossi Mario - Tessera n. 27"));

        // Opened again, the card reads the loans back from the register.
        screen->btnEsci->click();
        // Reopened, the card reads both loans back from the register, the book first and the DVD
        // second, as they were stored.
        auto again = openLendingCard();
        QCOMPARE(again->lstRecords->count(), 2);
        QVERIFY(again->lstRecords->lines().at(0).endsWith("  Scad: 10/06/2015"));
        QVERIFY(again->lstRecords->lines().at(1).startsWith("DVD    Cod. D1"));

        // The book card shows the loan.
        TfrmLibri books;
        books.show();
        books.cmdPrimo->click();
        QCOMPARE(TestFixture::fieldText(books, "Prestato"), QStringLiteral("Tessera n. 27"));
        QCOMPARE(TestFixture::fieldText(books, "Scadenza"), QStringLiteral("10/06/2015"));
    }

    void selectionChecksAndEmptyPrint()
    {
        TfrmPrestiti screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        // btnVisualizza without a member is refused, and the focus returns to btnImporta.
        screen.btnVisualizza->click();
        QCOMPARE(TestFixture::messages().last(),
            QStringLiteral("Attenzione: per visualizzare la scheda prestito \u00E8 necessario indicare il nome "
                           "dell'utente importandolo dall'archivio anagrafico."));
        QCOMPARE(QApplication::focusWidget(), screen.btnImporta);
        auto card = openLendingCard();
        MessageBox::clearShown();
        // The card opened for the member has no loans yet, so printing is refused.
        card->btnStampa->click();
        QCOMPARE(TestFixture::messages(),
            QStringList({"Operazione di stampa non applicabile: l'elenco non contiene nessuna voce."}));
    }

    // One loan marks one item: taken by another desk between the list and the double-click, the
    // item is not lent twice.
    void anItemLentMeanwhileIsNotLentAgain()
    {
        auto screen = openLendingCard();
        pickDay(QDate(2015, 6, 20));
        screen->btnDataSca->click();
        const QByteArray books = fx->readFile("Libri.pro");
        // The callback runs after the list is shown and before the item is chosen. It lends book 1
        // to card 31, as another desk would.
        pickFirstItem("frmTrovaPrestitiLibri", nullptr, [] {
            TSchedaLibro taken = *Archive<TSchedaLibro>().read(1);
            taken.Prestato = QStringLiteral("Tessera n. 31");
            taken.Scadenza = QStringLiteral("15/06/2015");
            Archive<TSchedaLibro>().write(1, taken);
        });
        screen->btnImportaLibro->click();
        // The import finds the book already lent and refuses. Book 1 stays with card 31, and no
        // loan record is written.
        QCOMPARE(TestFixture::messages(),
            QStringList({"Attenzione: il libro selezionato non \u00E8 pi\u00F9 disponibile per il prestito."}));
        QCOMPARE(Archive<TSchedaLibro>().read(1)->Prestato, QStringLiteral("Tessera n. 31"));
        QCOMPARE(registerBytes(*fx, 2015).size(), 0);
        QCOMPARE(screen->lstRecords->count(), 0);
    }

    // No item lent to nobody: when the register cannot take the loan, the item is put back.
    void aFailedRegisterLeavesTheItemAvailable()
    {
        auto screen = openLendingCard();
        pickDay(QDate(2015, 6, 20));
        screen->btnDataSca->click();
        const QByteArray books = fx->readFile("Libri.pro");
        pickFirstItem("frmTrovaPrestitiLibri");
        // The journals take the first two writes, the book the third; the fourth is the register's.
        Disk::inject(Disk::Fault::Half, 4);
        screen->btnImportaLibro->click();
        Disk::clearFaults();
        QCOMPARE(TestFixture::messages(), QStringList({kAccess}));
        // The catalogue file is byte for byte as before: the book was marked as lent and then put
        // back.
        QCOMPARE(fx->readFile("Libri.pro"), books);
        QCOMPARE(registerBytes(*fx, 2015).size(), 0);
        QCOMPARE(screen->lstRecords->count(), 0);
    }

    // A loan of 30/12/2014 given back on 02/01/2015, found by typing the old year.
    void aReturnAcrossTheNewYear()
    {
        // Book 2 is lent to card 27, due 20/01/2015.
        TSchedaLibro lent = book("L2", "Gia prestato", "20/01/2015");
        lent.Prestato = QStringLiteral("Tessera n. 27");
        Archive<TSchedaLibro>().write(2, lent);
        TSchedaPrestito loan;
        loan.Tesserato = QStringLiteral("Rossi Mario");
        loan.NumTessera = QStringLiteral("27");
        loan.Tipo = QStringLiteral("Libro");
        loan.Codice = QStringLiteral("L2");
        loan.Titolo = QStringLiteral("Gia prestato");
        loan.Data = QStringLiteral("30/12/2014");
        loan.DataSca = QStringLiteral("20/01/2015");
        // The 2014 register holds card 28's loan as record 1 and card 27's loan as record 2, both
        // with code L2. The return must update record 2, not the first record with that code.
        Archive<TSchedaPrestito> register2014(fx->file("2014.bib"));
        TSchedaPrestito other = loan;
        other.NumTessera = QStringLiteral("28");
        register2014.append(other);
        register2014.append(loan);
        // Today is fixed at 02/01/2015, so the year field defaults to 2015 and the return date
        // becomes 02/01/2015.
        Clock::setFixed(QDateTime(QDate(2015, 1, 2), QTime(9, 0)));

        TfrmRestituzioni screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QCOMPARE(screen.txtAnno->text(), QStringLiteral("2015"));
        QCOMPARE(QApplication::focusWidget(), screen.txtAnno);
        chooseFirstMember();
        screen.btnImporta->click();
        screen.txtAnno->clear();
        // The x is dropped, leaving 201, which is refused. The focus stays on the year, so typing
        // 4 makes 2014.
        QTest::keyClicks(screen.txtAnno, "2x01");
        QCOMPARE(screen.txtAnno->text(), QStringLiteral("201"));
        screen.btnVisualizza->click();
        QCOMPARE(TestFixture::messages(), QStringList({"Attenzione: indicare l'anno solare utilizzando quattro cifre."}));
        QCOMPARE(QApplication::focusWidget(), screen.txtAnno);
        QTest::keyClicks(screen.txtAnno, "4");
        screen.btnVisualizza->click();
        QVERIFY(screen.panContainer->isVisible());
        // Only card 27's loan is listed; card 28's loan in the same register is not.
        QCOMPARE(screen.lstRecords->count(), 1);
        QCOMPARE(screen.titDataRes->text(), QStringLiteral("02/01/2015"));

        MessageBox::clearShown();
        screen.btnRimuovi->click();
        QCOMPARE(TestFixture::messages(),
            QStringList({"Attenzione: selezionare un libro o DVD con un clic prima di premere il pulsante Rimuovi "
                         "da elenco."}));
        // A mouse click in the centre of the first line selects it.
        const QRect line = screen.lstRecords->visualRect(screen.lstRecords->model()->index(0, 0));
        QTest::mouseClick(screen.lstRecords->viewport(), Qt::LeftButton, {}, line.center());
        QCOMPARE(screen.titCodice->text(), QStringLiteral("L2"));
        QCOMPARE(screen.titData->text(), QStringLiteral("30/12/2014"));
        // lblPosizione shows the loan's record number in the register, 2, not its place in the
        // list.
        QCOMPARE(screen.lblPosizione->text(), QStringLiteral("2"));
        QCOMPARE(screen.titTitolo->cursorPosition(), 0);

        QString shown;
        // The confirmation dialog's title, shelf and position are read before it is confirmed.
        Modal::setDriver("frmRendiLibro", [&](QDialog& d) {
            auto& confirm = static_cast<ReturnConfirm&>(d);
            QCOMPARE(confirm.txtTitolo->cursorPosition(), 0);
            shown = confirm.txtTitolo->text() + '|' + confirm.txtScaffale->text() + '|' + confirm.lblPosizione->text();
            confirm.btnConferma->click();
        });
        // The register's size is kept to show that the return rewrites record 2 in place and
        // appends nothing.
        const qint64 size = registerBytes(*fx, 2014).size();
        MessageBox::clearShown();
        screen.btnRimuovi->click();
        QCOMPARE(shown, QStringLiteral("Gia prestato|A1|2"));
        QCOMPARE(TestFixture::messages(), QStringList({kRemoved}));
        QCOMPARE(Archive<TSchedaLibro>().read(2)->Prestato, QStringLiteral("Libro disponibile per il prestito"));
        QCOMPARE(Archive<TSchedaLibro>().read(2)->Scadenza, QString());
        QCOMPARE(registerBytes(*fx, 2014).size(), size);
        QCOMPARE(register2014.read(2)->DataRes, QStringLiteral("02/01/2015"));
        // Record 1, with the same book code but card 28, is left unreturned.
        QCOMPARE(register2014.read(1)->DataRes, QString());
        QCOMPARE(screen.lstRecords->count(), 0);
        MessageBox::clearShown();
        screen.btnStampa->click();
        QCOMPARE(TestFixture::messages(),
            QStringList({"Operazione di stampa non applicabile: l'elenco non contiene nessuna voce."}));
        // With the list empty, btnRimuovi gives its own message, different from the one for no
        // selection.
        screen.btnRimuovi->click();
        QCOMPARE(TestFixture::messages().last(),
            QStringLiteral("Operazione non applicabile: l'elenco non contiene nessuna voce."));
    }

    // The loan on display is the line chosen, however it was chosen: arrows move it along.
    void returnFieldsFollowTheChosenLine()
    {
        // twoOpenLoans and openReturnsCard leave the returns card showing two loans with none
        // chosen, so the fields start empty.
        twoOpenLoans();
        auto screen = openReturnsCard();
        QCOMPARE(screen->lstRecords->count(), 2);
        QCOMPARE(screen->titCodice->text(), QString());
        screen->lstRecords->selectIndex(0);
        QCOMPARE(screen->titCodice->text(), QStringLiteral("L2"));
        screen->lstRecords->setFocus();
        QTest::keyClick(screen->lstRecords, Qt::Key_Down);
        QCOMPARE(screen->lstRecords->selectedIndex(), 1);
        QCOMPARE(screen->titCodice->text(), QStringLiteral("D1"));
        QCOMPARE(screen->titTipo->text(), QStringLiteral("DVD"));
        QCOMPARE(screen->lblPosizione->text(), QStringLiteral("2"));

        QString confirmed;
        Modal::setDriver("frmRendiDVD", [&](QDialog& d) {
            auto& confirm = static_cast<ReturnConfirm&>(d);
            confirmed = confirm.txtCodice->text();
            confirm.btnConferma->click();
        });
        // The DVD confirmation names D1, so the return acts on the line reached with the keyboard.
        screen->btnRimuovi->click();
        QCOMPARE(confirmed, QStringLiteral("D1"));
        Archive<TSchedaPrestito> loans(fx->file("2015.bib"));
        // Only register record 2 gets the return date, and the book of record 1 stays lent to card
        // 27.
        QCOMPARE(loans.read(1)->DataRes, QString());
        QCOMPARE(loans.read(2)->DataRes, QStringLiteral("10/06/2015"));
        QCOMPARE(Archive<TSchedaDVD>().read(1)->Prestato, QStringLiteral("DVD disponibile per il prestito"));
        QCOMPARE(Archive<TSchedaLibro>().read(2)->Prestato, QStringLiteral("Tessera n. 27"));
    }

    // A member cancelled with a book still out can still give it back: the returns screen finds
    // cancelled members, marked as such; the lending screen does not.
    void aCancelledMemberCanStillReturn()
    {
        twoOpenLoans();
        // Member record 1 is marked as cancelled with ShortString::kYes.
        TSchedaTesserato member = *Archive<TSchedaTesserato>().read(1);
        member.Annullata = ShortString::kYes;
        Archive<TSchedaTesserato>().write(1, member);

        QStringList returnsLines, lendingLines;
        // Sets a driver for the member search that runs the search, keeps the listed lines in
        // *lines, selects the first line and signals a double-click on it.
        const auto listing = [](QStringList* lines) {
            Modal::setDriver("frmTrovaAnagrafica", [lines](QDialog& d) {
                auto& window = static_cast<SearchWindow&>(d);
                window.btnCerca->click();
                *lines = window.lstRecords->lines();
                window.lstRecords->selectIndex(0);
                emit window.lstRecords->listDoubleClicked();
            });
        };
        TfrmPrestiti lending;
        lending.show();
        listing(&lendingLines);
        lending.btnImporta->click();
        // The lending search lists nothing, so no member is loaded.
        QCOMPARE(lendingLines, QStringList());
        QCOMPARE(lending.txtTesserato->text(), QString());

        TfrmRestituzioni returns;
        returns.show();
        listing(&returnsLines);
        returns.btnImporta->click();
        // The returns search lists the one member, flagged SCHEDA ANNULLATA, and loads card 27.
        QCOMPARE(returnsLines.size(), 1);
        QVERIFY(returnsLines.at(0).startsWith("Rossi Mario "));
        QVERIFY2(returnsLines.at(0).contains("SCHEDA ANNULLATA"), qPrintable(returnsLines.at(0)));
        QCOMPARE(returns.txtNumTessera->text(), QStringLiteral("27"));
        returns.btnVisualizza->click();
        QCOMPARE(returns.lstRecords->count(), 2);
        returns.lstRecords->selectIndex(0);
        Modal::setDriver("frmRendiLibro", [](QDialog& d) { static_cast<ReturnConfirm&>(d).btnConferma->click(); });
        returns.btnRimuovi->click();
        QCOMPARE(Archive<TSchedaLibro>().read(2)->Prestato, QStringLiteral("Libro disponibile per il prestito"));
        // The return goes through for the cancelled member, and one loan is left.
        QCOMPARE(returns.lstRecords->count(), 1);
    }

    // A catalogue that cannot be read is an access error: no confirmation, nothing written.
    void aReturnWithAnUnreadableCatalogueWritesNothing()
    {
        twoOpenLoans();
        auto screen = openReturnsCard();
        screen->lstRecords->selectIndex(0);
        const QByteArray before = registerBytes(*fx, 2015);
        // The catalogue is moved aside and a directory takes its name, so Libri.pro exists but
        // cannot be read.
        QVERIFY(QFile::rename(fx->file("Libri.pro"), fx->file("Libri.bak")));
        QVERIFY(QDir(fx->folder()).mkdir("Libri.pro"));
        MessageBox::clearShown();
        screen->btnRimuovi->click();
        QCOMPARE(TestFixture::messages(), QStringList({kAccess}));
        // The failure comes before the confirmation dialog opens.
        QVERIFY(!Modal::opened().contains("frmRendiLibro"));
        QCOMPARE(registerBytes(*fx, 2015), before);
        // The list and the chosen line are kept as they were.
        QCOMPARE(screen->lstRecords->count(), 2);
        QCOMPARE(screen->titCodice->text(), QStringLiteral("L2"));
    }

    // The due date shows its highlight while it has the focus, as every data field does.
    void theDueDateHasItsHighlight()
    {
        auto screen = openLendingCard();
        // The window is activated and awaited before the focus is moved, so the focus changes
        // below take effect.
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        // effDataSca is the frame whose visibility follows the focus of the due date.
        auto* highlight = screen->findChild<QFrame*>("effDataSca");
        QVERIFY(highlight);
        screen->titDataSca->setFocus();
        QVERIFY(highlight->isVisible());
        screen->btnDataSca->setFocus();
        QVERIFY(!highlight->isVisible());
    }

    // When the register cannot take the return, the item goes back to its lent state; a type that
    // names neither a book nor a DVD does nothing.
    void returnsLeaveNothingHalfDone()
    {
        // The register gets an open loan for book L2, stored as catalogue record 2, and one of
        // type Rivista for R1.
        TSchedaLibro lent = book("L2", "Gia prestato", "20/06/2015");
        Archive<TSchedaLibro>().write(2, lent);
        Archive<TSchedaPrestito> loans(fx->file("2015.bib"));
        loans.append(openLoan("Libro", "L2", QString(), QString()));
        loans.append(openLoan("Rivista", "R1", QString(), QString()));

        TfrmRestituzioni screen;
        screen.show();
        chooseFirstMember();
        screen.btnImporta->click();
        screen.btnVisualizza->click();
        QCOMPARE(screen.lstRecords->count(), 2);
        const QByteArray books = fx->readFile("Libri.pro");
        const QByteArray before = registerBytes(*fx, 2015);

        screen.lstRecords->selectIndex(1);
        emit screen.lstRecords->clicked(screen.lstRecords->model()->index(1, 0));
        QCOMPARE(screen.titCodice->text(), QStringLiteral("R1"));
        screen.btnRimuovi->click();
        // For the Rivista line no confirmation opens and no message is shown; the only window
        // opened is the member search.
        QCOMPARE(Modal::opened(), QStringList({"frmTrovaAnagrafica"}));
        QVERIFY(TestFixture::messages().isEmpty());

        screen.lstRecords->selectIndex(0);
        emit screen.lstRecords->clicked(screen.lstRecords->model()->index(0, 0));
        Modal::setDriver("frmRendiLibro", [](QDialog& d) { static_cast<ReturnConfirm&>(d).btnConferma->click(); });
        // The journals take the first two writes, the book the third; the fourth is the register's.
        Disk::inject(Disk::Fault::Error, 4);
        screen.btnRimuovi->click();
        Disk::clearFaults();
        QCOMPARE(TestFixture::messages(), QStringList({kAccess}));
        // Both the catalogue and the register are byte for byte as they were before the return.
        QCOMPARE(fx->readFile("Libri.pro"), books);
        QCOMPARE(registerBytes(*fx, 2015), before);
    }
};

QTEST_MAIN(TestLoans)
#include "tst_loans.moc"
