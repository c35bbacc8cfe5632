/*
 * Registers returns of lent books and DVDs for a member, from the register of the year typed in
 * the year field. The view button checks the member and the year, opens that year's register and
 * lists the member's loans. Choosing a line fills the item fields and keeps the line's register
 * number in the hidden lblPosizione. Removing asks TfrmRendiLibro or TfrmRendiDVD to confirm the
 * item against its catalogue, and the confirmation calls giveBack, which writes the return and
 * reloads the list. lblFile and lblPosizione carry the register path and the record number between
 * these steps.
 */
#include "TfrmRestituzioni.h"

#include "Clock.h"
#include "Dates.h"
#include "FieldText.h"
#include "LoanRegister.h"
#include "MessageBox.h"
#include "Messages.h"
#include "Modal.h"
#include "ResultList.h"
#include "ReturnConfirm.h"
#include "SearchTable.h"
#include "ShortString.h"
#include "Texts.h"
#include "TypingRules.h"
#include "WindowParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QString kInformation
    = QStringLiteral("Servirsi di questo ambiente per registrare le restituzioni dei libri e DVD.");
const QString kReady = QStringLiteral("Pronto per registrare una nuova restituzione...");
const QString kYearLabel = QStringLiteral("Indicare l'anno solare in cui \u00E8 stato effettuato il prestito:");
const QString kSteps
    = QStringLiteral("Selezionare con un clic nell'elenco sottostante il libro o DVD da restituire e "
                     "premere il pulsante Rimuovi da elenco.");
const QString kEmptyList = QStringLiteral("Operazione non applicabile: l'elenco non contiene nessuna voce.");
const QString kNothingChosen = QStringLiteral(
    "Attenzione: selezionare un libro o DVD con un clic prima di premere il pulsante Rimuovi da elenco.");
const QString kRemoved = QStringLiteral(
    "Il prestito selezionato \u00E8 stato rimosso dall'elenco.\n\r\n\rE' ora possibile registrare una nuova "
    "restituzione per lo stesso utente.");

} // namespace

TfrmRestituzioni::TfrmRestituzioni(QWidget* parent)
    : LoanDesk(QStringLiteral("frmRestituzioni"), kInformation, kReady, QStringLiteral("reg_restituzioni"),
          returnsMembersTable(), parent)
{
    setWindowTitle(QStringLiteral(" Lettoria 3.0 - Restituzioni Libri e DVD"));
    infAnno = new QLabel(kYearLabel);
    infAnno->setObjectName(QStringLiteral("infAnno"));
    txtAnno = new QLineEdit;
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    // Four characters at most, and the typing rule keeps them to digits, so a four-digit year
    // fills the field exactly.
    txtAnno->setMaxLength(4);
    applyTypingRule(txtAnno, TypingRule::Digits);
    txtAnno->setFont(QFont(QStringLiteral("Verdana"), 14));
    txtAnno->setFixedWidth(90);
    txtAnno->setAlignment(Qt::AlignCenter);
    lblCampo010->setText(kSteps);
    heaLibro->setText(QStringLiteral("LIBRO O DVD DA RESTITUIRE"));
    btnRimuovi = pushButton(QStringLiteral("btnRimuovi"), QStringLiteral("&Rimuovi da elenco"), nullptr, QSize(190, 34));
    // This hidden label holds the register number of the chosen line as text, for giveBack.
    lblPosizione = new QLabel(this);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->hide();

    auto* year = new QWidget;
    auto* yearRow = new QHBoxLayout(year);
    yearRow->setContentsMargins(0, 0, 0, 0);
    yearRow->addStretch();
    yearRow->addWidget(infAnno);
    yearRow->addWidget(txtAnno);
    yearRow->addStretch();

    auto* card = new QVBoxLayout;
    card->addWidget(heaUtente);
    card->addLayout(fieldGrid({{QStringLiteral("Cognome e nome:"), titTesserato},
        {QStringLiteral("Tessera n."), titNumTessera}, {QStringLiteral("Recapito preferenziale:"), titRecapito}}));
    card->addWidget(lblCampo010);
    card->addWidget(heaElenco);
    card->addWidget(lstRecords, 1);
    card->addWidget(heaLibro);
    card->addLayout(fieldGrid({{QStringLiteral("Tipo:"), titTipo}, {QStringLiteral("Codice identificativo:"), titCodice},
        {QStringLiteral("Titolo:"), titTitolo}, {QStringLiteral("Data prestito:"), titData},
        {QStringLiteral("Data scadenza:"), titDataSca}, {QStringLiteral("Data restituzione:"), titDataRes}}));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnRimuovi);
    buttons->addWidget(btnStampa);
    buttons->addWidget(btnEsci);
    card->addLayout(buttons);
    // The year row is passed to build apart from the card.
    build({year}, card);
    describe(btnRimuovi, QStringLiteral("Rimuovi dall'elenco il prestito selezionato."));
    // Tab runs from the year to the import button and then to the view button.
    setTabOrder(txtAnno, btnImporta);
    setTabOrder(btnImporta, btnVisualizza);

    // Enter in the year field views nothing; it only moves the focus to the import button.
    connect(txtAnno, &QLineEdit::returnPressed, btnImporta, qOverload<>(&QWidget::setFocus));
    connect(btnVisualizza, &QPushButton::clicked, this, &TfrmRestituzioni::btnVisualizzaClick);
    connect(lstRecords, &ResultList::selectionMoved, this, &TfrmRestituzioni::lineChosen);
    connect(btnRimuovi, &QPushButton::clicked, this, &TfrmRestituzioni::btnRimuoviClick);
}

void TfrmRestituzioni::showEvent(QShowEvent* event)
{
    LoanDesk::showEvent(event);
    // A spontaneous show keeps the year the user typed; a show by the program resets it to this
    // year.
    if (event->spontaneous())
        return;
    txtAnno->setText(QString::number(Clock::today().year()));
    txtAnno->setFocus();
}

void TfrmRestituzioni::btnVisualizzaClick()
{
    if (!memberChosen())
        return;
    const QString year = trimmed(txtAnno);
    // Only the length is checked: three digits such as 202 are refused, and any four digits are
    // taken as a year.
    if (year.size() != 4) {
        MessageBox::warning(this, Texts::yearNotFourDigits());
        txtAnno->setFocus();
        return;
    }
    lblFile->setText(LoanRegister::path(year.toInt()));
    openCard();
    // The item fields are emptied before loading, so no loan from an earlier member or year stays
    // on the card.
    clearLoan();
    // On failure the card stays hidden and the focus stays put.
    if (!loadLoans())
        return;
    showCard(true);
    lstRecords->setFocus();
}

void TfrmRestituzioni::clearLoan()
{
    for (QLineEdit* field : {titTipo, titCodice, titTitolo, titDataSca, titData})
        field->clear();
    // The return date is always today, so the card is ready whichever line is chosen next.
    titDataRes->setText(Dates::format(Clock::today()));
    // An empty position means no line is chosen until lineChosen sets it again.
    lblPosizione->clear();
}

void TfrmRestituzioni::lineChosen()
{
    // The loan of the line chosen, by a click or the arrows, read again from the register; a
    // failure, or no line chosen, changes nothing.
    const qint64 n = lstRecords->selectedRecord();
    // A number of zero or less from the list means no line is chosen.
    const auto loan = n > 0 ? LoanRegister::read(lblFile->text(), n) : std::nullopt;
    if (!loan)
        return;
    loadText(titTipo, loan->Tipo);
    loadText(titCodice, loan->Codice);
    loadText(titTitolo, loan->Titolo);
    loadText(titData, loan->Data);
    loadText(titDataSca, loan->DataSca);
    lblPosizione->setText(QString::number(n));
}

void TfrmRestituzioni::btnRimuoviClick()
{
    if (lstRecords->count() == 0)
        return MessageBox::warning(this, kEmptyList);
    // A chosen line is known by its non-empty code, which lineChosen fills and clearLoan empties.
    if (trimmed(titCodice).isEmpty())
        return MessageBox::warning(this, kNothingChosen);
    const LoanRegister::ItemKind kind = LoanRegister::kindOf(trimmed(titTipo));
    // A type that is neither book nor DVD stops here without a message.
    if (kind == LoanRegister::ItemKind::Other)
        return;
    const bool book = kind == LoanRegister::ItemKind::Book;
    // The confirmation window is owned here and destroyed when the method ends, after its modal
    // run.
    std::unique_ptr<ReturnConfirm> window;
    if (book)
        window = std::make_unique<TfrmRendiLibro>(trimmed(titCodice), this);
    else
        window = std::make_unique<TfrmRendiDVD>(trimmed(titCodice), this);
    // A catalogue that cannot be read is no catalogue without the item: nothing is returned.
    if (!window->catalogueRead())
        return MessageBox::error(this, kAccessError);
    // n is the record number that the confirmation window sends, and it is passed on with the
    // kind.
    connect(window.get(), &ReturnConfirm::confirmed, this, [this, book](qint64 n) { giveBack(book, n); });
    Modal::exec(*window);
}

void TfrmRestituzioni::giveBack(bool book, qint64 n)
{
    // The item back on the shelf and the return in the register, together or not at all.
    if (!LoanRegister::giveBack(book, n, lblFile->text(), lblPosizione->text().toLongLong(), loanOnCard()))
        return MessageBox::error(this, kAccessError);
    // After a successful return the list is loaded again, so it shows the register as written.
    reload();
}

void TfrmRestituzioni::reload()
{
    if (!loadLoans())
        return;
    clearLoan();
    MessageBox::information(this, kRemoved);
}
