/*
 * Turns the outcome of a card button into what the user sees. Each outcome but Quiet opens one
 * message box over the card's window: information for an empty archive, saved changes, an added
 * card and a duplicate ready to edit; a warning for a refused or unreachable duplicate; an error
 * for an access error.
 */
#include "CardMessages.h"

#include "MessageBox.h"
#include "Messages.h"

namespace {

const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kChangesSaved
    = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kCardAdded = QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.");
const QString kDuplicateRefused = QStringLiteral(
    "Attenzione: la duplicazione di una scheda pu\u00F2 avvenire soltanto dopo che questa \u00E8 stata "
    "inserita in archivio.");
const QString kDuplicateReady
    = QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                     "Al termine premere Salva per inserire la scheda in archivio.");

} // namespace

void tellCardOutcome(QWidget* card, RecordCard::Outcome outcome)
{
    using Outcome = RecordCard::Outcome;
    switch (outcome) {
    case Outcome::Quiet:
        break;
    case Outcome::EmptyArchive:
        MessageBox::information(card, kEmptyArchive);
        break;
    case Outcome::AccessError:
        MessageBox::error(card, kAccessError);
        break;
    case Outcome::ChangesSaved:
        MessageBox::information(card, kChangesSaved);
        break;
    case Outcome::CardAdded:
        MessageBox::information(card, kCardAdded);
        break;
    case Outcome::DuplicateRefused:
        MessageBox::warning(card, kDuplicateRefused);
        break;
    // Shows the same access text as AccessError, but as a warning rather than an error.
    case Outcome::DuplicateUnreachable:
        MessageBox::warning(card, kAccessError);
        break;
    case Outcome::DuplicateReady:
        MessageBox::information(card, kDuplicateReady);
        break;
    }
}
