/*
 * Builds the book, DVD and member import tables, each once on first use, from the export tables of
 * the same archives. make lays out the targets: every export column, a joined one as a whole, then
 * the extra single-field targets. It also fills the header map that ImportTable::match consults.
 * There the first target given a key keeps it, so export headers win over labels and field names,
 * and those win over the synonym lists. Every header passes through headerKey before it is stored
 * or looked up. Each table also carries its cancelled flag, its fixed values, the function giving
 * a new card's values and, for the catalogues, the code field.
 */
#include "ImportTables.h"

#include "Clock.h"
#include "Dates.h"
#include "ExportTables.h"
#include "RecordType.h"
#include "Rules.h"
#include "ShortString.h"

namespace {

// Gives a record member's field name, so the word lists can be keyed by name and not by field
// spot.
template <class R> QString name(QString R::*member)
{
    return fieldOf(member).name();
}

// The words spreadsheets usually head a column with, by the name of the record field it holds: a
// book's and a DVD's fields of one name share their words.
const QHash<QString, QStringList>& synonyms()
{
    using B = TSchedaLibro;
    using D = TSchedaDVD;
    using M = TSchedaTesserato;
    // Every word goes through headerKey in make, so case, accents, blanks and punctuation do not
    // matter: "N. Inventario" and "n inventario" both give "ninventario", and "Città" gives
    // "citta". Keys are field names, so the entries written with book members also serve the DVD
    // fields of the same name. A table only looks up its own fields, so a word listed under fields
    // of two record types, such as "genere", meets just one of them per table.
    static const QHash<QString, QStringList> words = {
        {name(&B::Titolo),
            {"titolo", "title", "titolo del libro", "titolo film", "titolo del film", "opera"}},
        {name(&B::Codice),
            {"codice", "code", "id", "inventario", "n. inventario", "numero inventario",
                "numero di inventario", "codice libro", "codice dvd", "codice a barre", "barcode",
                "inventory", "item code"}},
        {name(&B::Scaffale),
            {"scaffale", "collocazione", "posizione", "segnatura", "shelf", "location", "call number"}},
        {name(&B::Autore), {"autore", "autori", "autore/i", "author", "authors", "scrittore"}},
        {name(&B::Nazione), {"nazione", "paese", "nazionalit\u00E0", "country"}},
        {name(&B::Curatore), {"curatore", "a cura di", "curatela", "editor"}},
        {name(&B::Dewey),
            {"dewey", "cdd", "ddc", "classe dewey", "classificazione", "classificazione dewey"}},
        {name(&B::Pagine),
            {"pagine", "pag.", "pp.", "numero pagine", "numero di pagine", "n. pagine", "pages"}},
        {name(&B::Genere), {"genere", "categoria", "genre", "category"}},
        {name(&B::Giudizio), {"giudizio", "valutazione", "voto", "rating"}},
        {name(&B::Editore), {"editore", "casa editrice", "edizioni", "publisher"}},
        {name(&B::Isbn), {"isbn", "isbn 10", "isbn 13", "isbn-10", "isbn-13", "ean"}},
        {name(&B::Citta),
            {"citt\u00E0", "luogo", "luogo di pubblicazione", "luogo di edizione", "city", "place"}},
        {name(&B::Anno),
            {"anno", "anno di pubblicazione", "anno di edizione", "anno edizione", "data di pubblicazione",
                "year", "publication year"}},
        {name(&B::Volumi), {"volumi", "volume", "vol.", "volumes"}},
        {name(&B::Prezzo), {"prezzo", "costo", "valore", "price"}},
        {name(&B::Collana), {"collana", "serie", "series"}},
        {name(&B::Formato), {"formato", "supporto", "format"}},
        {name(&B::Originale), {"titolo originale", "original title"}},
        {name(&B::Lingua), {"lingua", "lingua originale", "language"}},
        {name(&B::Prima),
            {"prima pubblicazione", "prima edizione", "1^ pubbl.", "first published", "first edition"}},
        {name(&B::Traduttore), {"traduttore", "traduttrice", "traduzione", "tradotto da", "translator"}},
        {name(&B::Versione), {"versione", "edizione", "edition"}},
        {name(&B::Note), {"note", "nota", "annotazioni", "osservazioni", "notes", "remarks"}},
        {name(&B::Annullata),
            {"annullata", "annullato", "scheda annullata", "tessera annullata", "cancelled"}},
        {name(&D::Regia), {"regia", "regista", "director", "directed by"}},
        {name(&D::Protagonista), {"protagonista", "protagonisti", "interprete principale", "starring"}},
        {name(&D::Durata), {"durata", "minuti", "durata (minuti)", "running time", "runtime", "length"}},
        {name(&D::Distribuzione), {"distribuzione", "distributore", "casa di distribuzione", "distributor"}},
        {name(&D::Sceneggiatura),
            {"sceneggiatura", "sceneggiatore", "sceneggiatori", "screenplay", "writer"}},
        {name(&D::Cast), {"cast", "interpreti", "attori", "actors"}},
        {name(&D::Contenuti), {"contenuti", "contenuto", "trama", "descrizione", "plot", "description"}},
        {name(&D::AltreLingue), {"altre lingue", "lingue", "lingue audio", "audio"}},
        {name(&D::Sottotitoli), {"sottotitoli", "subtitles"}},
        {name(&D::Premi), {"premi", "riconoscimenti", "awards"}},
        {name(&M::Tesserato),
            {"cognome e nome", "nome e cognome", "nominativo", "utente", "tesserato", "iscritto", "socio",
                "lettore", "name", "full name"}},
        {name(&M::Carica), {"informazioni aggiuntive", "carica", "ruolo", "classe", "qualifica"}},
        {name(&M::NumTessera),
            {"tessera", "tessera n.", "numero tessera", "numero di tessera", "n. tessera", "matricola",
                "card", "card number"}},
        {name(&M::DataRil),
            {"data di rilascio", "data rilascio", "rilascio", "data di iscrizione", "data iscrizione",
                "iscrizione", "issue date"}},
        {name(&M::DataScade),
            {"data di scadenza", "data scadenza", "scadenza", "scadenza tessera", "expiry date", "expires"}},
        {name(&M::DataNasc),
            {"data di nascita", "nato il", "nata il", "nascita", "date of birth", "birth date", "birthday"}},
        {name(&M::Sesso), {"sesso", "genere", "m/f", "sex", "gender"}},
        {name(&M::ComuneRes), {"comune", "citt\u00E0", "localit\u00E0", "city", "town"}},
        {name(&M::ProvRes), {"provincia", "prov.", "sigla provincia", "province"}},
        {name(&M::CapRes), {"cap", "c.a.p.", "codice postale", "zip", "zip code", "postal code", "postcode"}},
        {name(&M::IndirizzoRes), {"via e numero civico", "indirizzo", "via", "address", "street"}},
        {name(&M::Preavviso), {"preavviso", "giorni di preavviso"}},
        {name(&M::Titoli),
            {"titolo di studio", "titoli di studio", "titolo di studio e altre qualifiche", "qualifiche",
                "studi", "education"}},
        {name(&M::TelCasa),
            {"tel. casa", "telefono", "telefono casa", "telefono di casa", "tel.", "phone", "home phone"}},
        {name(&M::TelUff),
            {"tel. ufficio", "telefono ufficio", "telefono lavoro", "office phone", "work phone"}},
        {name(&M::TelCel),
            {"tel. cellulare", "cellulare", "cell.", "telefono cellulare", "mobile", "mobile phone"}},
        {name(&M::Recapito), {"recapito", "recapito preferenziale", "contatto"}},
        {name(&M::Fax), {"fax"}},
        {name(&M::Email),
            {"e-mail", "email", "mail", "posta elettronica", "indirizzo e-mail", "indirizzo email"}},
        {name(&M::CodFisc), {"codice fiscale", "cod. fiscale", "c.f.", "cf", "tax code"}},
        {name(&M::Carta), {"carta di credito", "carta di credito n.", "numero carta", "credit card"}},
        {name(&M::ScadeCarta), {"scadenza carta", "scadenza carta di credito", "card expiry"}},
        {name(&M::PartitaIva), {"partita iva", "p. iva", "p.iva", "piva", "vat", "vat number"}},
        {name(&M::Iban), {"iban", "conto corrente", "c/c"}},
        {name(&M::Intestatario),
            {"intestatario", "intestatario c/c", "intestatario conto", "account holder"}},
    };
    return words;
}

// The words for the cells the member export joins, by the export's header.
const QHash<QString, QStringList>& joinedSynonyms()
{
    // Used only for multi-field targets, and looked up by their export column's grid header.
    static const QHash<QString, QStringList> words = {
        {"Comune di nascita", {"luogo di nascita", "nato a", "nata a", "place of birth", "birthplace"}},
        {"Comune di residenza", {"residenza", "luogo di residenza", "residente a"}},
    };
    return words;
}

// The targets of an archive's import: every export column (a joined one as a whole), then the
// fields the export holds only inside a joined cell or not at all, each with its own label.
ImportTable make(ImportTable t, const QList<std::pair<FieldSpot, QString>>& ownFields,
    const QHash<QString, QString>& joinedLabels)
{
    // The first target given a header keeps it: export headers, then labels and names, then words.
    const auto add = [&t](const QString& header, int target) {
        // A header with no letters or digits has an empty key and is never registered.
        const QString key = ImportTable::headerKey(header);
        if (!key.isEmpty() && !t.headers.contains(key))
            t.headers.insert(key, target);
    };
    for (const ExportColumn& column : t.exported->columns) {
        const int target = int(t.targets.size());
        // A joined column gets its own label from joinedLabels; any other column is labelled by
        // its grid header.
        t.targets.append({joinedLabels.value(column.gridHeader, column.gridHeader), column.fields});
        if (column.fields.size() == 1)
            t.labels.insert(column.fields.front().name(), column.gridHeader);
        add(column.gridHeader, target);
        add(column.sheetHeader, target);
    }
    // Own fields follow the export columns, so every target below the number of export columns is
    // one of those columns.
    for (const auto& [field, label] : ownFields) {
        t.targets.append({label, {field}});
        t.labels.insert(field.name(), label);
    }
    for (int target = 0; target < t.targets.size(); ++target) {
        const ImportTarget& it = t.targets.at(target);
        add(it.label, target);
        if (it.fields.size() == 1)
            add(it.fields.front().name(), target);
    }
    // The synonyms come last, so a word never takes a key an export header, label or field name
    // already holds. For members, a sheet header "Comune di nascita" matches the joined export
    // column, not the own target "Comune di nascita (solo il comune)".
    for (int target = 0; target < t.targets.size(); ++target) {
        const ImportTarget& it = t.targets.at(target);
        // Only export columns can have more than one field, and they come first, so target is also
        // their index in exported->columns.
        const QStringList words = it.fields.size() == 1
            ? synonyms().value(it.fields.front().name())
            : joinedSynonyms().value(t.exported->columns.at(target).gridHeader);
        for (const QString& word : words)
            add(word, target);
    }
    return t;
}

template <class R> QHash<QString, QString> catalogueStart()
{
    // A new catalogue card starts only with the cancelled flag at No.
    return {{name(&R::Annullata), ShortString::kNo}};
}

QHash<QString, QString> memberStart()
{
    using R = TSchedaTesserato;
    // The issue date is read from the clock each time starting is called, not when the table is
    // built.
    return {{name(&R::Annullata), ShortString::kNo}, {name(&R::Preavviso), QStringLiteral("0")},
        {name(&R::DataRil), Dates::format(Clock::today())}};
}

// The import of an archive: the table of its export, and the record type that export reads.
template <class R>
ImportTable importOf(
    const QString& objectName, const QString& caption, const QString& rejects, const ExportTable& exported)
{
    // The code field is left unset here; catalogue sets it, and membersImport does not.
    ImportTable t;
    t.objectName = objectName;
    t.caption = caption;
    t.rejectsFile = rejects;
    t.exported = &exported;
    t.type = &RecordType::of<R>();
    t.cancelled = fieldOf(&R::Annullata);
    return t;
}

template <class R>
ImportTable catalogue(const QString& objectName, const QString& caption, const QString& rejects,
    const ExportTable& exported, const QString& available)
{
    ImportTable t = importOf<R>(objectName, caption, rejects, exported);
    t.code = fieldOf(&R::Codice);
    // Checked unique by the import itself; ready for loan as a new card is.
    t.fixed = {{name(&R::Convalida), ShortString::kYes}, {name(&R::Prestato), available},
        {name(&R::Scadenza), QString()}};
    t.starting = catalogueStart<R>;
    // Catalogues pass no own fields and no joined labels, so their targets are exactly the export
    // columns.
    return make(t, {}, {});
}

} // namespace

int ImportTable::match(const QString& header) const
{
    // Gives -1 for a header no target claimed.
    return headers.value(headerKey(header), -1);
}

QString ImportTable::fieldLabel(const FieldSpot& field) const
{
    // A field with no label is shown by its raw name.
    return labels.value(field.name(), field.name());
}

QString ImportTable::headerKey(const QString& header)
{
    QString key;
    // NFD splits an accented letter into its base and a combining mark, and the mark is dropped
    // for not being a letter or digit. For example, "Tel. Casa" gives "telcasa" and "Città" gives
    // "citta".
    for (const QChar c : header.normalized(QString::NormalizationForm_D)) {
        if (c.isLetterOrNumber())
            key += c.toLower();
    }
    return key;
}

const ImportTable& booksImport()
{
    // The table is built on the first call and shared by every later one.
    static const ImportTable table = catalogue<TSchedaLibro>(QStringLiteral("frmImpLibri"),
        QStringLiteral(" Importa archivio libri da un foglio di calcolo"),
        QStringLiteral("Libri_scartati.csv"), ExportTables::books(), Rules::kBookAvailable);
    return table;
}

const ImportTable& dvdsImport()
{
    static const ImportTable table = catalogue<TSchedaDVD>(QStringLiteral("frmImpDVD"),
        QStringLiteral(" Importa archivio DVD da un foglio di calcolo"), QStringLiteral("DVD_scartati.csv"),
        ExportTables::dvds(), Rules::kDvdAvailable);
    return table;
}

const ImportTable& membersImport()
{
    // The lambda runs once, on the first call, to add the member import's own fields.
    static const ImportTable table = [] {
        using R = TSchedaTesserato;
        ImportTable t = importOf<R>(QStringLiteral("frmImpAnagrafica"),
            QStringLiteral(" Importa archivio anagrafico utenti da un foglio di calcolo"),
            QStringLiteral("Tesserati_scartati.csv"), ExportTables::members());
        t.starting = memberStart;
        // The own fields are the parts of the two joined cells, each importable alone, plus the
        // notice period. The second list relabels the joined targets so that their labels name the
        // parts they hold.
        return make(t,
            {{fieldOf(&R::ComuneNasc), "Comune di nascita (solo il comune)"},
                {fieldOf(&R::ProvNasc), "Provincia di nascita"}, {fieldOf(&R::CapRes), "CAP di residenza"},
                {fieldOf(&R::ComuneRes), "Comune di residenza (solo il comune)"},
                {fieldOf(&R::ProvRes), "Provincia di residenza"},
                {fieldOf(&R::Preavviso), "Giorni di preavviso"}},
            {{"Comune di nascita", "Comune di nascita (comune e provincia)"},
                {"Comune di residenza", "Comune di residenza (CAP, comune e provincia)"}});
    }();
    return table;
}
