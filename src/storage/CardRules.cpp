/*
 * Builds the ordered list of problems that stop a card from being stored: for books and DVDs,
 * missing titles, codes and authors and an unvalidated code; for members, missing fields,
 * impossible dates and dates in the wrong order. problems() chooses the checks by comparing the
 * type's address with the one instance RecordType::of keeps for each record type. Each check reads
 * fields only through the Values callback and names them with fieldOf. Each check also builds its
 * message and chooses the field that receives the focus.
 */
#include "CardRules.h"

#include "Dates.h"
#include "RecordType.h"
#include "ShortString.h"

namespace {

// The messages with %1 take the item word ("libro" or "DVD") from catalogueProblems; kIssueWrong
// and kExpiryWrong are joined to the typed date and then to kDateWrongEnd.
const QString kTitleMissing
    = QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il titolo del %1.");
const QString kCodeMissing = QStringLiteral(
    "Attenzione: per salvare la scheda \u00E8 necessario indicare il codice identificativo del %1.");
const QString kCodeNotValidated = QStringLiteral(
    "Attenzione: per salvare la scheda \u00E8 necessario convalidare il codice identificativo del "
    "%1 utilizzando il pulsante a destra del campo di testo Codice.");
const QString kAuthorMissing
    = QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare l'autore del libro.");
const QString kNameMissing
    = QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il nome delL'utente.");
const QString kCardMissing = QStringLiteral(
    "Attenzione: per salvare la scheda \u00E8 necessario indicare il numero di tessera delL'utente.");
const QString kIssueMissing = QStringLiteral(
    "Attenzione: per salvare la scheda \u00E8 necessario indicare la data di rilascio della tessera.");
const QString kExpiryMissing = QStringLiteral(
    "Attenzione: per salvare la scheda \u00E8 necessario indicare la data di scadenza della tessera.");
const QString kIssueWrong = QStringLiteral("Attenzione: la data di rilascio della tessera ");
const QString kExpiryWrong = QStringLiteral("Attenzione: la data di scadenza della tessera ");
const QString kDateWrongEnd = QStringLiteral(
    " non esiste.\n\r\n\rPer poter salvare la scheda \u00E8 necessario indicare una data valida nel formato "
    "gg/mm/aaaa.");
const QString kOrder = QStringLiteral("Attenzione: la data di scadenza (%1) non pu\u00F2 essere anteriore a "
                                      "quella di rilascio della tessera (%2).");
const QString kNoticeMissing
    = QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare i giorni di preavviso.");

// A book's or DVD's problems; a book's author is required too.
template <class R>
QList<CardRules::Problem> catalogueProblems(
    const CardRules::Values& value, const QString& item, QString R::*author = nullptr)
{
    // A field counts as filled only when something other than blanks is left after trimming, so a
    // title made only of spaces is reported as missing.
    const auto filled
        = [&](QString R::*field) { return !ShortString::trimmed(value(fieldOf(field))).isEmpty(); };
    QList<CardRules::Problem> found;
    if (!filled(&R::Titolo))
        found.append({kTitleMissing.arg(item), fieldOf(&R::Titolo)});
    if (!filled(&R::Codice))
        found.append({kCodeMissing.arg(item), fieldOf(&R::Codice)});
    // Only a flag equal to ShortString::kNo raises this; an empty flag does not. The focus goes to
    // Codice, not to the flag, and this problem can follow kCodeMissing in the same list.
    if (ShortString::trimmed(value(fieldOf(&R::Convalida))) == ShortString::kNo)
        found.append({kCodeNotValidated.arg(item), fieldOf(&R::Codice)});
    // author is null for DVDs, so they skip the author check.
    if (author && !filled(author))
        found.append({kAuthorMissing, fieldOf(author)});
    return found;
}

QList<CardRules::Problem> memberProblems(const CardRules::Values& value)
{
    using R = TSchedaTesserato;
    const auto text = [&](const FieldSpot& field) { return ShortString::trimmed(value(field)); };
    const FieldSpot issuedField = fieldOf(&R::DataRil);
    const FieldSpot expiresField = fieldOf(&R::DataScade);
    QList<CardRules::Problem> found;
    // The four required fields, in the order their messages are reported; the message references
    // point at namespace constants, which outlive this array.
    const std::pair<FieldSpot, const QString&> required[]
        = {{fieldOf(&R::Tesserato), kNameMissing}, {fieldOf(&R::NumTessera), kCardMissing},
            {issuedField, kIssueMissing}, {expiresField, kExpiryMissing}};
    for (const auto& [field, message] : required) {
        if (text(field).isEmpty())
            found.append({message, field});
    }
    const QString issued = text(issuedField);
    const QString expires = text(expiresField);
    // An empty date was already reported as missing above, so validity is checked only for a
    // filled date, and the fault is shown as a plain message.
    if (!issued.isEmpty() && !Dates::isValid(issued))
        found.append({kIssueWrong + issued + kDateWrongEnd, issuedField, true});
    if (!expires.isEmpty() && !Dates::isValid(expires))
        found.append({kExpiryWrong + expires + kDateWrongEnd, expiresField, true});
    // Compared only when both dates are valid, so a date already reported as wrong is not reported
    // again; kOrder gets the expiry text as %1 and the issue text as %2, and its empty FieldSpot
    // leaves the focus where it is.
    if (Dates::isValid(issued) && Dates::isValid(expires) && Dates::parse(issued) > Dates::parse(expires))
        found.append({kOrder.arg(expires, issued), FieldSpot(), true});
    if (text(fieldOf(&R::Preavviso)).isEmpty())
        found.append({kNoticeMissing, fieldOf(&R::Preavviso)});
    return found;
}

} // namespace

namespace CardRules {

QList<Problem> problems(const RecordType& type, const Values& value)
{
    // Identity by address works because of() returns one static instance per type. For books, R is
    // deduced from &TSchedaLibro::Autore; DVDs must name R, since the nullptr default gives
    // nothing to deduce from. Any other type, the loan record included, gets an empty list.
    if (&type == &RecordType::of<TSchedaLibro>())
        return catalogueProblems(value, QStringLiteral("libro"), &TSchedaLibro::Autore);
    if (&type == &RecordType::of<TSchedaDVD>())
        return catalogueProblems<TSchedaDVD>(value, QStringLiteral("DVD"));
    if (&type == &RecordType::of<TSchedaTesserato>())
        return memberProblems(value);
    return {};
}

} // namespace CardRules
