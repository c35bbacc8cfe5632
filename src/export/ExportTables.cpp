/*
 * Describes the five exports (books, DVDs, members, all loans and overdue loans): for each, its
 * window name, caption, help topic, sheet name, file name, record type, row source and columns,
 * each column bound to one or more record fields. Every description is built by a make function on
 * the first call to its accessor and then kept in a function-local static, so the returned
 * references stay valid for the rest of the program. Column order here is the order of both the
 * grid and the spreadsheet.
 */
#include "ExportTables.h"

namespace {

using Rows = ExportTable::Rows;

// Makes a column whose grid and sheet headers have the same text, reading one field, with grid
// width 0 so the grid derives its own width.
ExportColumn same(const char* header, int width, const FieldSpot& field)
{
    return {QString::fromUtf8(header), QString::fromUtf8(header), width, {field}};
}

// Books come from the archive file and are written to Libri.xls, one column per record field in
// this order.
ExportTable makeBooks()
{
    using R = TSchedaLibro;
    ExportTable t {QStringLiteral("frmExpLibri"),
        QStringLiteral(" Esporta archivio libri in Microsoft Excel"), QStringLiteral("esporta_libri"),
        QStringLiteral("Riepilogo Libri"), QStringLiteral("Libri.xls"), &RecordType::of<R>(), Rows::Archive,
        {}};
    // The widths here are spreadsheet widths; the grid derives its width from each, so 350 becomes
    // 350/2+40 = 215 and 100 rises to the floor of 90.
    t.columns = {same("Titolo libro", 350, fieldOf(&R::Titolo)),
        same("Codice identificativo", 250, fieldOf(&R::Codice)), same("Scaffale", 250, fieldOf(&R::Scaffale)),
        same("Autore", 280, fieldOf(&R::Autore)), same("Nazione", 250, fieldOf(&R::Nazione)),
        same("Curatore", 250, fieldOf(&R::Curatore)), same("Codice Dewey", 150, fieldOf(&R::Dewey)),
        same("Pagine", 100, fieldOf(&R::Pagine)), same("Genere", 250, fieldOf(&R::Genere)),
        same("Giudizio", 250, fieldOf(&R::Giudizio)), same("Casa editrice", 250, fieldOf(&R::Editore)),
        same("ISBN", 200, fieldOf(&R::Isbn)), same("Citt\u00E0 pubblicazione", 250, fieldOf(&R::Citta)),
        same("Anno pubblicazione", 200, fieldOf(&R::Anno)), same("Volumi", 200, fieldOf(&R::Volumi)),
        same("Prezzo", 200, fieldOf(&R::Prezzo)), same("Collana", 250, fieldOf(&R::Collana)),
        same("Formato", 250, fieldOf(&R::Formato)), same("Titolo originale", 300, fieldOf(&R::Originale)),
        same("Lingua", 250, fieldOf(&R::Lingua)), same("Prima pubblicazione", 200, fieldOf(&R::Prima)),
        same("Traduttore", 250, fieldOf(&R::Traduttore)), same("Versione", 250, fieldOf(&R::Versione)),
        same("Note", 350, fieldOf(&R::Note)), same("Scheda annullata", 150, fieldOf(&R::Annullata))};
    return t;
}

ExportTable makeDvds()
{
    using R = TSchedaDVD;
    ExportTable t {QStringLiteral("frmExpDVD"), QStringLiteral(" Esporta archivio DVD in Microsoft Excel"),
        QStringLiteral("esporta_dvd"), QStringLiteral("Riepilogo DVD"), QStringLiteral("DVD.xls"),
        &RecordType::of<R>(), Rows::Archive, {}};
    // DVD columns follow the book pattern; only the year column has different grid and sheet
    // headers.
    t.columns = {same("Titolo DVD", 350, fieldOf(&R::Titolo)),
        same("Codice identificativo", 250, fieldOf(&R::Codice)), same("Scaffale", 250, fieldOf(&R::Scaffale)),
        same("Regia", 250, fieldOf(&R::Regia)), same("Nazione", 250, fieldOf(&R::Nazione)),
        same("Protagonista", 250, fieldOf(&R::Protagonista)),
        {QStringLiteral("Anno pubblicazione"), QStringLiteral("Anno"), 150, {fieldOf(&R::Anno)}},
        same("Durata", 200, fieldOf(&R::Durata)), same("Genere", 250, fieldOf(&R::Genere)),
        same("Giudizio", 250, fieldOf(&R::Giudizio)), same("Distribuzione", 250, fieldOf(&R::Distribuzione)),
        same("Sceneggiatura", 250, fieldOf(&R::Sceneggiatura)), same("Collana", 250, fieldOf(&R::Collana)),
        same("Prezzo", 200, fieldOf(&R::Prezzo)), same("Cast", 350, fieldOf(&R::Cast)),
        same("Contenuti", 350, fieldOf(&R::Contenuti)), same("Titolo originale", 300, fieldOf(&R::Originale)),
        same("Lingua originale", 250, fieldOf(&R::Lingua)),
        same("Altre lingue", 300, fieldOf(&R::AltreLingue)),
        same("Sottotitoli", 250, fieldOf(&R::Sottotitoli)), same("Premi", 250, fieldOf(&R::Premi)),
        same("Note", 250, fieldOf(&R::Note)), same("Scheda annullata", 150, fieldOf(&R::Annullata))};
    return t;
}

ExportTable makeMembers()
{
    using R = TSchedaTesserato;
    // Members come from their archive and go to Tesserati.xls.
    ExportTable t {QStringLiteral("frmExpAnagrafica"),
        QStringLiteral(" Esporta archivio anagrafico utenti in Microsoft Excel"),
        QStringLiteral("esporta_anagrafica"), QStringLiteral("Riepilogo Anagrafica Utenti"),
        QStringLiteral("Tesserati.xls"), &RecordType::of<R>(), Rows::Archive, {}};
    t.columns = {same("Cognome e nome", 250, fieldOf(&R::Tesserato)),
        same("Informazioni aggiuntive", 250, fieldOf(&R::Carica)),
        same("Tessera n.", 250, fieldOf(&R::NumTessera)), same("Data di rilascio", 200, fieldOf(&R::DataRil)),
        same("Data di scadenza", 200, fieldOf(&R::DataScade)),
        same("Data di nascita", 200, fieldOf(&R::DataNasc)),
        {QStringLiteral("Comune di nascita"), QStringLiteral("Comune di nascita"), 250,
            {fieldOf(&R::ComuneNasc), fieldOf(&R::ProvNasc)}},
        same("Sesso", 100, fieldOf(&R::Sesso)),
        {QStringLiteral("Comune di residenza"), QStringLiteral("Comune di residenza"), 250,
            {fieldOf(&R::CapRes), fieldOf(&R::ComuneRes), fieldOf(&R::ProvRes)}},
        same("Via e numero civico", 300, fieldOf(&R::IndirizzoRes)),
        {QStringLiteral("Titolo di studio e altre qualifiche"),
            QStringLiteral("Titoli di studio e altre qualifiche"), 300, {fieldOf(&R::Titoli)}},
        same("Tel. casa", 200, fieldOf(&R::TelCasa)), same("Tel. ufficio", 200, fieldOf(&R::TelUff)),
        same("Tel. cellulare", 200, fieldOf(&R::TelCel)),
        same("Recapito preferenziale", 250, fieldOf(&R::Recapito)), same("Fax", 200, fieldOf(&R::Fax)),
        same("E-mail", 250, fieldOf(&R::Email)),
        {QStringLiteral("Codice Fiscale"), QStringLiteral("Codice fiscale"), 250, {fieldOf(&R::CodFisc)}},
        same("Carta di credito n.", 250, fieldOf(&R::Carta)),
        same("Scadenza carta di credito", 220, fieldOf(&R::ScadeCarta)),
        same("Partita IVA", 250, fieldOf(&R::PartitaIva)), same("IBAN", 280, fieldOf(&R::Iban)),
        same("Intestatario C/C", 250, fieldOf(&R::Intestatario)), same("Note", 350, fieldOf(&R::Note)),
        same("Tessera annullata", 150, fieldOf(&R::Annullata))};
    return t;
}

// The two loan exports share every column; overdue only changes the names, the file and the row
// source, Overdue instead of Register.
ExportTable makeLoans(bool overdue)
{
    using R = TSchedaPrestito;
    ExportTable t {overdue ? QStringLiteral("frmExpPrestitiSca") : QStringLiteral("frmExpPrestiti"),
        overdue ? QStringLiteral(" Riepilogo prestiti scaduti in Microsoft Excel")
                : QStringLiteral(" Esporta archivio prestiti libri e DVD in Microsoft Excel"),
        overdue ? QStringLiteral("esporta_scaduti") : QStringLiteral("esporta_prestiti"),
        overdue ? QStringLiteral("Prestiti Scaduti") : QStringLiteral("Registro Prestiti"),
        overdue ? QStringLiteral("Prestiti_Scaduti.xls") : QStringLiteral("Registro_Prestiti.xls"),
        &RecordType::of<R>(), overdue ? Rows::Overdue : Rows::Register, {}};
    // Sets an explicit grid width that overrides the derived one: "Tipo" has sheet width 180 but
    // grid width 100, while the derived width would be 130.
    const auto column = [](const char* header, int width, const FieldSpot& field, int gridWidth) {
        ExportColumn c = same(header, width, field);
        c.gridWidth = gridWidth;
        return c;
    };
    t.columns
        = {column("Data prestito", 180, fieldOf(&R::Data), 150), column("Tipo", 180, fieldOf(&R::Tipo), 100),
            column("Codice identificativo", 200, fieldOf(&R::Codice), 180),
            column("Titolo", 350, fieldOf(&R::Titolo), 350),
            column("Data scadenza", 180, fieldOf(&R::DataSca), 150),
            column("Data restituzione", 180, fieldOf(&R::DataRes), 150),
            column("Cognome e nome utente", 250, fieldOf(&R::Tesserato), 250),
            column("Tessera n.", 200, fieldOf(&R::NumTessera), 200),
            column("Recapito preferenziale", 250, fieldOf(&R::Recapito), 200)};
    return t;
}

} // namespace

namespace ExportTables {

// Function-local statics are built once, on first use, and C++ makes that first build safe across
// threads.
const ExportTable& books()
{
    static const ExportTable table = makeBooks();
    return table;
}

const ExportTable& dvds()
{
    static const ExportTable table = makeDvds();
    return table;
}

const ExportTable& members()
{
    static const ExportTable table = makeMembers();
    return table;
}

// The full loan register.
const ExportTable& loans()
{
    static const ExportTable table = makeLoans(false);
    return table;
}

// Only overdue loans, filtered when the window reads the rows.
const ExportTable& overdue()
{
    static const ExportTable table = makeLoans(true);
    return table;
}

} // namespace ExportTables
