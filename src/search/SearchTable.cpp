/*
 * Builds the settings of each search window and hands each out through its own accessor, which
 * builds the table on first call and returns that same object after. Books and DVDs each have one
 * builder, switched by availableOnly. The lending pickers start from an availability table and
 * replace only its name and markers, and the returns member search starts from the member table.
 * Search::run reads the filters, criteria and list line, and SearchWindow reads the names,
 * captions and labels.
 */
#include "SearchTable.h"

#include "ListLines.h"
#include "Records.h"

namespace {

// The book list line: fixed labels and separators, the code, title and author passed to pad with
// 24, 50 and 30, then city, publisher and year through trim, one blank apart.
LineBuilder bookLineBuilder()
{
    using R = TSchedaLibro;
    LineBuilder b;
    b.text("Cod. ")
        .pad(fieldOf(&R::Codice), 24)
        .text("  ")
        .pad(fieldOf(&R::Titolo), 50)
        .text("  ")
        .pad(fieldOf(&R::Autore), 30)
        .text("  ")
        .trim(fieldOf(&R::Citta))
        .text(" ")
        .trim(fieldOf(&R::Editore))
        .text(" ")
        .trim(fieldOf(&R::Anno));
    return b;
}

// The DVD list line: code, title, director and year passed to pad with 24, 46, 28 and 4 after
// their labels, and the lead actor last through trim.
LineBuilder dvdLineBuilder()
{
    using R = TSchedaDVD;
    LineBuilder b;
    b.text("Cod. ")
        .pad(fieldOf(&R::Codice), 24)
        .text("  ")
        .pad(fieldOf(&R::Titolo), 46)
        .text("  Regia: ")
        .pad(fieldOf(&R::Regia), 28)
        .text("  Anno: ")
        .pad(fieldOf(&R::Anno), 4)
        .text("  Prot. ")
        .trim(fieldOf(&R::Protagonista));
    return b;
}

// The record type of a table and the flag of its cancelled records.
template <class R> void setRecord(SearchTable& t)
{
    t.type = &RecordType::of<R>();
    // Search::run drops any record whose trimmed flag is not exactly "No" unless withCancelled is
    // set, so every table needs this field.
    t.cancelled = fieldOf(&R::Annullata);
}

SearchTable bookTable(bool availableOnly)
{
    using R = TSchedaLibro;
    SearchTable t;
    t.objectName = availableOnly ? QStringLiteral("frmTrovaDisponibili") : QStringLiteral("frmTrovaLibri");
    t.caption = availableOnly ? QStringLiteral(" Trova libri disponibili per il prestito")
                              : QStringLiteral(" Trova libri in archivio");
    t.printTitle = availableOnly ? QStringLiteral("Riepilogo libri disponibili per il prestito")
                                 : QStringLiteral("Riepilogo libri in archivio");
    setRecord<R>(t);
    // Only the availability windows set it; elsewhere it stays default, and run filters by it only
    // when it is valid, dropping records whose due date is not blank.
    if (availableOnly)
        t.lentUntil = fieldOf(&R::Scadenza);
    // Criterion i fills the window's edit i and is matched against criteria[i] in Search::run; the
    // window lays out 0-4 down the left column and 5-9 down the right.
    t.criteria = {{{"Titolo libro:", fieldOf(&R::Titolo)}, {"Codice identificativo:", fieldOf(&R::Codice)},
        {"Autore:", fieldOf(&R::Autore)}, {"Curatore:", fieldOf(&R::Curatore)},
        {"Genere:", fieldOf(&R::Genere)}, {"Casa editrice:", fieldOf(&R::Editore)},
        {"ISBN:", fieldOf(&R::Isbn)}, {"Lingua:", fieldOf(&R::Lingua)}, {"Codice Dewey:", fieldOf(&R::Dewey)},
        {"Note:", fieldOf(&R::Note)}}};
    const QList<FieldSpot> all = t.type->fields();
    // Both markers hand back every field; a double-click under any other marker returns nothing to
    // the caller.
    t.handBack = {{QStringLiteral("libri"), all}, {QStringLiteral("consulta_libri"), all}};
    t.listLine = bookLineBuilder();
    return t;
}

SearchTable dvdTable(bool availableOnly)
{
    using R = TSchedaDVD;
    SearchTable t;
    t.objectName = availableOnly ? QStringLiteral("frmTrovaDisponibiliDVD") : QStringLiteral("frmTrovaDVD");
    t.caption = availableOnly ? QStringLiteral(" Trova DVD disponibili per il prestito")
                              : QStringLiteral(" Trova DVD in archivio");
    t.printTitle = availableOnly ? QStringLiteral("Riepilogo DVD disponibili per il prestito")
                                 : QStringLiteral("Riepilogo DVD in archivio");
    setRecord<R>(t);
    if (availableOnly)
        t.lentUntil = fieldOf(&R::Scadenza);
    t.criteria = {{{"Titolo DVD:", fieldOf(&R::Titolo)}, {"Codice identificativo:", fieldOf(&R::Codice)},
        {"Regia:", fieldOf(&R::Regia)}, {"Protagonista:", fieldOf(&R::Protagonista)},
        {"Genere:", fieldOf(&R::Genere)}, {"Cast:", fieldOf(&R::Cast)}, {"Nazione:", fieldOf(&R::Nazione)},
        {"Lingua originale:", fieldOf(&R::Lingua)}, {"Contenuti:", fieldOf(&R::Contenuti)},
        {"Note:", fieldOf(&R::Note)}}};
    const QList<FieldSpot> all = t.type->fields();
    t.handBack = {{QStringLiteral("dvd"), all}, {QStringLiteral("consulta_dvd"), all}};
    t.listLine = dvdLineBuilder();
    return t;
}

// The pickers of the lending screen: the "disponibili" windows under their own names, answering
// the lending screen only.
template <class R> SearchTable pickerTable(SearchTable t, const QString& objectName, const QString& marker)
{
    // Keeps the copied table's availability filter, criteria and list line, but answers one marker
    // only, with title and code alone, e.g. "prestiti_libri" for loanBooksTable.
    t.objectName = objectName;
    t.handBack = {{marker, {fieldOf(&R::Titolo), fieldOf(&R::Codice)}}};
    return t;
}

SearchTable memberTable()
{
    using R = TSchedaTesserato;
    SearchTable t;
    t.objectName = QStringLiteral("frmTrovaAnagrafica");
    t.caption = QStringLiteral(" Trova utenti in archivio");
    t.printTitle = QStringLiteral("Riepilogo anagrafica utenti");
    setRecord<R>(t);
    t.criteria
        = {{{"Cognome e nome:", fieldOf(&R::Tesserato)}, {"Informazioni aggiuntive:", fieldOf(&R::Carica)},
            {"Tessera n.", fieldOf(&R::NumTessera)}, {"Data di rilascio:", fieldOf(&R::DataRil)},
            {"Data di scadenza:", fieldOf(&R::DataScade)}, {"Comune di nascita:", fieldOf(&R::ComuneNasc)},
            {"Comune di residenza:", fieldOf(&R::ComuneRes)}, {"Codice Fiscale:", fieldOf(&R::CodFisc)},
            {"Titolo di studio e altre qualifiche:", fieldOf(&R::Titoli)}, {"Note:", fieldOf(&R::Note)}}};
    // The loan and return register screens get the same three fields: name, card number and
    // Recapito.
    const QList<FieldSpot> contact = {fieldOf(&R::Tesserato), fieldOf(&R::NumTessera), fieldOf(&R::Recapito)};
    // "anagrafica" hands back the whole record, "tessera" the five card fields.
    t.handBack = {{QStringLiteral("anagrafica"), t.type->fields()},
        {QStringLiteral("tessera"),
            {fieldOf(&R::Tesserato), fieldOf(&R::Carica), fieldOf(&R::NumTessera), fieldOf(&R::DataRil),
                fieldOf(&R::DataScade)}},
        {QStringLiteral("reg_prestiti"), contact}, {QStringLiteral("reg_restituzioni"), contact}};
    t.listLine = memberListLine();
    return t;
}

} // namespace

const SearchTable& booksTable()
{
    // Built on first call and kept to program end: SearchWindow stores a reference to the table,
    // not a copy.
    static const SearchTable table = bookTable(false);
    return table;
}

const SearchTable& availableBooksTable()
{
    static const SearchTable table = bookTable(true);
    return table;
}

const SearchTable& dvdsTable()
{
    static const SearchTable table = dvdTable(false);
    return table;
}

const SearchTable& availableDvdsTable()
{
    static const SearchTable table = dvdTable(true);
    return table;
}

const SearchTable& loanBooksTable()
{
    // The same filter as availableBooksTable, but a separate object with its own name and marker.
    static const SearchTable table = pickerTable<TSchedaLibro>(
        bookTable(true), QStringLiteral("frmTrovaPrestitiLibri"), QStringLiteral("prestiti_libri"));
    return table;
}

const SearchTable& loanDvdsTable()
{
    static const SearchTable table = pickerTable<TSchedaDVD>(
        dvdTable(true), QStringLiteral("frmTrovaPrestitiDVD"), QStringLiteral("prestiti_dvd"));
    return table;
}

const SearchTable& membersTable()
{
    static const SearchTable table = memberTable();
    return table;
}

const SearchTable& returnsMembersTable()
{
    static const SearchTable table = [] {
        SearchTable t = memberTable();
        // Lets run keep records whose flag is not "No", the cancelled members, which the marked
        // list line sets apart.
        t.withCancelled = true;
        t.listLine = markedMemberListLine();
        return t;
    }();
    return table;
}
