/*
 * Registers new loans of books and DVDs for a member in the register of the current year. After a
 * member is chosen, the view button opens that year's register, dates the loan today and lists the
 * member's loans. The due date is then picked from a calendar and checked before a search window
 * over the lendable books or DVDs opens. Choosing a record there calls lend, which writes the loan
 * through LoanRegister, appends it to the list and empties the item fields for the next loan to
 * the same member. lblFile carries the register path from the view step to the lend step.
 */
#include "TfrmPrestiti.h"

#include "Clock.h"
#include "Dates.h"
#include "FieldHighlight.h"
#include "FieldText.h"
#include "ListLines.h"
#include "LoanRegister.h"
#include "MessageBox.h"
#include "Messages.h"
#include "Modal.h"
#include "ResultList.h"
#include "SearchTable.h"
#include "SearchWindow.h"
#include "ShortString.h"
#include "TfrmCalendario.h"
#include "WindowParts.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QKeyEvent>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral(" Lettoria 3.0 - Prestiti Libri e DVD anno ");
const QString kInformation = QStringLiteral("Servirsi di questo ambiente per registrare i prestiti dei libri e DVD.");
const QString kReady = QStringLiteral("Pronto per registrare un nuovo prestito...");
const QString kSteps = QStringLiteral(
    "Indicare la data di scadenza del prestito da registrare (1) e importare il libro o DVD (2).");
const QString kDueMissing = QStringLiteral("Attenzione: indicare la data di scadenza del prestito prima di importare il %1.");
const QString kDueWrong = QStringLiteral(
    "Attenzione: la data di scadenza del prestito %1 non esiste.\n\r\n\rPer poter compilare la scheda \u00E8 "
    "necessario indicare una data valida nel formato gg/mm/aaaa.");
// %1 is the due date and %2 the loan date, in the order importItem passes them.
const QString kDueEarly = QStringLiteral(
    "Attenzione: la data di scadenza (%1) non pu\u00F2 essere anteriore a quella del prestito (%2).\n\r\n\rPer poter "
    "compilare la scheda \u00E8 necessario indicare una data di scadenza valida.");
const QString kNoLongerAvailable
    = QStringLiteral("Attenzione: %1 selezionato non \u00E8 pi\u00F9 disponibile per il prestito.");
const QString kAdded = QStringLiteral(
    "Il prestito corrente \u00E8 stato aggiunto all'elenco.\n\r\n\rE' ora possibile registrare un nuovo prestito allo "
    "stesso utente.");

} // namespace

TfrmPrestiti::TfrmPrestiti(QWidget* parent)
    : LoanDesk(QStringLiteral("frmPrestiti"), kInformation, kReady, QStringLiteral("reg_prestiti"), membersTable(),
          parent)
{
    lblCampo010->setText(kSteps);
    heaLibro->setText(QStringLiteral("LIBRO O DVD DA PRESTARE"));
    btnDataSca = pushButton(QStringLiteral("btnDataSca"), QStringLiteral("Importa &data"), nullptr, QSize(140, 32));
    btnImportaLibro = pushButton(QStringLiteral("btnImportaLibro"), QStringLiteral("Importa &libro"), nullptr, QSize(140, 32));
    btnImportaDVD = pushButton(QStringLiteral("btnImportaDVD"), QStringLiteral("Importa D&VD"), nullptr, QSize(140, 32));
    titDataSca->setFixedWidth(150);
    // The return date of a new loan is always empty: a hidden field.
    titDataRes->setParent(this);
    titDataRes->hide();
    // Sends the due date's key presses to eventFilter below.
    titDataSca->installEventFilter(this);

    auto* card = new QVBoxLayout;
    card->addWidget(heaUtente);
    card->addLayout(fieldGrid({{QStringLiteral("Cognome e nome:"), titTesserato},
        {QStringLiteral("Tessera n."), titNumTessera}, {QStringLiteral("Recapito preferenziale:"), titRecapito}}));
    card->addWidget(lblCampo010);
    auto* due = new QHBoxLayout;
    auto* dueLabel = new QLabel(QStringLiteral("Data scadenza:"));
    QFont bold = dueLabel->font();
    bold.setBold(true);
    dueLabel->setFont(bold);
    due->addWidget(dueLabel);
    due->addWidget(titDataSca);
    due->addWidget(btnDataSca);
    due->addSpacing(20);
    due->addWidget(btnImportaLibro);
    due->addWidget(btnImportaDVD);
    due->addStretch();
    card->addLayout(due);
    card->addWidget(heaLibro);
    card->addLayout(fieldGrid({{QStringLiteral("Tipo:"), titTipo}, {QStringLiteral("Codice identificativo:"), titCodice},
        {QStringLiteral("Titolo:"), titTitolo}, {QStringLiteral("Data prestito:"), titData}}));
    card->addWidget(heaElenco);
    card->addWidget(lstRecords, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnStampa);
    buttons->addWidget(btnEsci);
    card->addLayout(buttons);
    build({}, card);
    // The highlight is keyed by the field's object name without its first three characters.
    FieldHighlight::attach(titDataSca, titDataSca->objectName().mid(3));

    describe(btnDataSca, QStringLiteral("Importa una data dal calendario."));
    describe(btnImportaLibro, QStringLiteral("Importa i dati dall'Archivio Libri."));
    describe(btnImportaDVD, QStringLiteral("Importa i dati dall'Archivio DVD."));
    // Tab runs from the due date through the calendar button to the two import buttons, in the
    // order the row shows them.
    setTabOrder(titDataSca, btnDataSca);
    setTabOrder(btnDataSca, btnImportaLibro);
    setTabOrder(btnImportaLibro, btnImportaDVD);

    connect(btnVisualizza, &QPushButton::clicked, this, &TfrmPrestiti::btnVisualizzaClick);
    connect(btnDataSca, &QPushButton::clicked, this, &TfrmPrestiti::btnDataScaClick);
    // Both import buttons share importItem; the flag is true for books and false for DVDs, and it
    // chooses the messages, the search table and the lending.
    connect(btnImportaLibro, &QPushButton::clicked, this, [this] { importItem(true); });
    connect(btnImportaDVD, &QPushButton::clicked, this, [this] { importItem(false); });
}

void TfrmPrestiti::showEvent(QShowEvent* event)
{
    // The year of the register the loans go into, the year of today.
    setWindowTitle(kCaption + QString::number(Clock::today().year()));
    LoanDesk::showEvent(event);
    // Only a show asked for by the program moves the focus to the inherited import button; a
    // spontaneous show, such as one from the window system, leaves the focus where it was.
    if (!event->spontaneous())
        btnImporta->setFocus();
}

bool TfrmPrestiti::eventFilter(QObject* watched, QEvent* event)
{
    // The due date comes from the calendar only; Backspace and Delete empty it.
    if (watched == titDataSca && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Tab and Shift+Tab pass through, so the field can still be left with the keyboard.
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            return false;
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete)
            titDataSca->clear();
        else
            btnDataScaClick();
        // Every other key is consumed, so no character ever reaches the field; typing 5, for
        // example, opens the calendar instead.
        return true;
    }
    return LoanDesk::eventFilter(watched, event);
}

void TfrmPrestiti::btnVisualizzaClick()
{
    if (!memberChosen())
        return;
    // The register is always this year's; lblFile keeps its path for lend.
    lblFile->setText(LoanRegister::path(Clock::today().year()));
    openCard();
    // The loan date is today, in the text format Dates uses, and importItem later compares it with
    // the due date.
    titData->setText(Dates::format(Clock::today()));
    // If the loans cannot be loaded, the card is not shown and the focus does not move.
    if (!loadLoans())
        return;
    showCard(true);
    titDataSca->setFocus();
}

void TfrmPrestiti::btnDataScaClick()
{
    TfrmCalendario calendar(this);
    // A cancelled calendar leaves the due date as it was.
    if (Modal::exec(calendar) == QDialog::Accepted)
        titDataSca->setText(Dates::format(calendar.calAppuntamenti->selectedDate()));
}

void TfrmPrestiti::importItem(bool book)
{
    const QString word = book ? QStringLiteral("libro") : QStringLiteral("DVD");
    // The checks run in order: empty, not a real date, then earlier than the loan date.
    const QString due = trimmed(titDataSca);
    if (due.isEmpty()) {
        MessageBox::warning(this, kDueMissing.arg(word));
    } else if (!Dates::isValid(due)) {
        MessageBox::plain(this, kDueWrong.arg(due));
    } else if (Dates::parse(trimmed(titData)) > Dates::parse(due)) {
        MessageBox::plain(this, kDueEarly.arg(due, trimmed(titData)));
    } else {
        SearchWindow picker(book ? loanBooksTable() : loanDvdsTable(), this);
        picker.lblMemory->setText(book ? QStringLiteral("prestiti_libri") : QStringLiteral("prestiti_dvd"));
        connect(&picker, &SearchWindow::recordChosen, this, [this, book](qint64 n) { lend(book, n); });
        Modal::exec(picker);
        // Returning here leaves the focus wherever the picker left it; only the three refusals
        // send it back to the due date.
        return;
    }
    titDataSca->setFocus();
}

void TfrmPrestiti::lend(bool book, qint64 n)
{
    // LoanRegister gets the kind, the item's record number, the register path and the loan built
    // from the card. It reports an access error, an item no longer available, or the new loan with
    // its register number.
    const LoanRegister::Lending lending = LoanRegister::lend(book, n, lblFile->text(), loanOnCard());
    if (lending.outcome == LoanRegister::Lending::Outcome::AccessError)
        return MessageBox::error(this, kAccessError);
    if (lending.outcome == LoanRegister::Lending::Outcome::Unavailable)
        return MessageBox::warning(
            this, kNoLongerAvailable.arg(book ? QStringLiteral("il libro") : QStringLiteral("il DVD")));
    lstRecords->selectIndex(0);
    lstRecords->appendLine(addedLoanLine().line(encodeRecord(lending.loan).constData()), lending.number);
    // The item fields and the due date are emptied but the member is kept, so the next loan goes
    // to the same member; the hidden return date is emptied too.
    for (QLineEdit* field : {titTipo, titCodice, titTitolo, titDataSca, titDataRes})
        field->clear();
    // The loan date is read again from the clock for the next loan.
    titData->setText(Dates::format(Clock::today()));
    titDataSca->setFocus();
    MessageBox::information(this, kAdded);
}
