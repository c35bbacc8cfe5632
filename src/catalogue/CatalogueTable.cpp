/*
 * Builds the four CatalogueTable descriptions that drive CatalogueScreen: the book card screen,
 * the DVD card screen and a read-only consultation variant of each. makeBooks and makeDvds fill a
 * table from the members of their record type, and set the form layout, print sheet, search
 * tables, code validation, web search and archive transfer windows. consultation copies a finished
 * card table and strips it down. Each table is built once, on first request, in a function-local
 * static and returned by reference, so a screen can keep that reference for its whole life. The
 * consultation accessors call the card accessors, so a card table always exists before its
 * consultation copy.
 */
#include "CatalogueTable.h"

#include "BarButton.h"
#include "CodeValidation.h"
#include "ComboLists.h"
#include "ExportWindow.h"
#include "ImportWindow.h"
#include "Modal.h"
#include "Rules.h"
#include "SearchTable.h"

namespace {

using Kind = CardField::Kind;
using Place = CardField::Place;
using Typing = CardField::Typing;
using Symbol = Artwork::Symbol;

// Both loan fields share this status text; they are filled when a loan is issued, never typed in
// on the card.
const QString kReadOnly = QStringLiteral(
    "Campo di testo di sola lettura che si autocompila in fase di emissione di una scheda prestito.");

// The texts the two screens share; each adds its own.
QHash<QString, QString> commonStatusTexts()
{
    // Keys are control object names and values are the status bar texts shown for them.
    QHash<QString, QString> texts = {
        {"cmdNuovo", "Predispone la schermata per l'inserimento di una nuova scheda."},
        {"cmdDuplica",
            "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdImporta", "Importa in archivio le schede di un foglio di calcolo."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"txtPrestato", kReadOnly},
        {"txtScadenza", kReadOnly},
    };
    // Inserting another hash overwrites any key the two share with the browsing value.
    texts.insert(browsingStatusTexts());
    return texts;
}

// The button bar of both screens.
std::vector<std::vector<BarButton>> buttonBar()
{
    // Each inner list is one group of buttons. The object names must match the names
    // CatalogueScreen looks up with barButton, or the buttons stay unconnected.
    return {{{"cmdNuovo", "&Nuovo", Symbol::New}, {"cmdDuplica", "&Duplica", Symbol::Duplicate},
                {"cmdSalva", "&Salva", Symbol::Save}, {"cmdTrova", "&Trova", Symbol::Catalogue}},
        {{"cmdFile", "&Allega", Symbol::Attach}}, {{"cmdStampa", "Stam&pa", Symbol::Print}}, browsingGroup(),
        {{"cmdEsporta", "Esp&orta", Symbol::Export}, {"cmdImporta", "Importa", Symbol::Import},
            {"cmdDisponibili", "Disponi&bili", Symbol::Available}},
        {{"cmdGuida", "&Guida", Symbol::Help}, {"cmdEsci", "&Esci", Symbol::Exit}}};
}

CatalogueTable makeBooks()
{
    using R = TSchedaLibro;
    CatalogueTable c;
    // setRecord ties the table to the record type before any fieldOf entry below is used.
    c.setRecord<R>();
    // Only the book table sets dewey; the DVD fields name no btnDewey, so that handler is left
    // unconnected on the DVD screens.
    c.dewey = fieldOf(&R::Dewey);
    CardForm& t = c.form;
    t.objectName = QStringLiteral("frmLibri");
    t.caption = QStringLiteral(" Lettoria 3.0 - Archivio Libri");
    t.helpTopic = QStringLiteral("libri");
    t.buttonBar = buttonBar();
    t.cancelledText = QStringLiteral("Annullata");
    // Each entry gives the field, its label, its control kind, its place in the row and a number
    // from 0 to 3, which matches the four sectionPictures. Optional arguments follow: a flag, the
    // typing rule, the name of a button beside the field with its symbol, and, for combos, the
    // list of choices.
    t.fields = {
        {fieldOf(&R::Titolo), "Titolo libro:", Kind::Edit, Place::Row, 0},
        {fieldOf(&R::Codice), "Codice:", Kind::Edit, Place::Left, 0, false, Typing::Free, "btnCodice",
            Symbol::Check},
        {fieldOf(&R::Scaffale), "Scaffale:", Kind::Edit, Place::Right, 0},
        {fieldOf(&R::Autore), "Autore:", Kind::Edit, Place::Left, 0},
        {fieldOf(&R::Nazione), "Nazione:", Kind::Edit, Place::Right, 0},
        {fieldOf(&R::Curatore), "Curatore:", Kind::Edit, Place::Left, 0},
        {fieldOf(&R::Dewey), "Dewey:", Kind::Edit, Place::Right, 0, true, Typing::Free, "btnDewey",
            Symbol::Catalogue},
        {fieldOf(&R::Pagine), "Pagine:", Kind::Edit, Place::Beside, 0, true},
        {fieldOf(&R::Genere), "Genere:", Kind::Combo, Place::Left, 0, false, Typing::Free, nullptr,
            Symbol::Check, ComboLists::bookGenres},
        {fieldOf(&R::Giudizio), "Giudizio:", Kind::Edit, Place::Right, 0},
        {fieldOf(&R::Editore), "Casa editrice:", Kind::Edit, Place::Left, 1},
        {fieldOf(&R::Isbn), "ISBN:", Kind::Edit, Place::Right, 1, false, Typing::UpperOnRelease, "btnGoogle",
            Symbol::Web},
        {fieldOf(&R::Citta), "Citt\u00E0:", Kind::Edit, Place::Left, 1},
        {fieldOf(&R::Anno), "Anno:", Kind::Edit, Place::Right, 1},
        {fieldOf(&R::Volumi), "Volumi:", Kind::Edit, Place::Left, 1},
        {fieldOf(&R::Prezzo), "Prezzo:", Kind::Edit, Place::Right, 1},
        {fieldOf(&R::Collana), "Collana:", Kind::Edit, Place::Left, 1},
        {fieldOf(&R::Formato), "Formato:", Kind::Edit, Place::Right, 1},
        {fieldOf(&R::Originale), "Titolo originale:", Kind::Edit, Place::Row, 2},
        {fieldOf(&R::Lingua), "Lingua:", Kind::Combo, Place::Left, 2, false, Typing::Free, nullptr,
            Symbol::Check, ComboLists::languages},
        {fieldOf(&R::Prima), "1^ pubbl.", Kind::Edit, Place::Right, 2},
        {fieldOf(&R::Traduttore), "Traduttore:", Kind::Edit, Place::Left, 2},
        {fieldOf(&R::Versione), "Versione:", Kind::Edit, Place::Right, 2},
        {fieldOf(&R::Note), "Note:", Kind::Edit, Place::Row, 3},
        {fieldOf(&R::Prestato), "Prestato a:", Kind::ReadOnly, Place::Left, 3},
        {fieldOf(&R::Scadenza), "Scadenza:", Kind::ReadOnly, Place::Right, 3},
    };
    // One picture for each of the four field sections.
    t.sectionPictures
        = {Artwork::Symbol::Book, Artwork::Symbol::Print, Artwork::Symbol::Web, Artwork::Symbol::Notes};
    // This text fills the lent-to field on a new or duplicated card.
    c.availableText = Rules::kBookAvailable;
    c.codeMissing = QStringLiteral(
        "Indicare il codice identificativo da assegnare al libro prima di premere il pulsante di convalida.");
    c.codeAlreadyValidated
        = QStringLiteral("Il codice identificativo del libro \u00E8 gi\u00E0 stato convalidato.");
    // Points to a shared validation object that CatalogueScreen dereferences each time a code is
    // checked, so the validation object must outlive the table.
    c.validation = &bookValidation();
    // The web search reads the ISBN field, and webPrefix goes in front of its text in the query.
    c.webField = fieldOf(&R::Isbn);
    c.webPrefix = QStringLiteral("ISBN:");
    c.webMissing = QStringLiteral(
        "Attenzione: per poter effettuare una ricerca sul Web \u00E8 necessario compilare il campo relativo "
        "all'ISBN del libro.");
    // findTable serves the Trova button; availableTable serves Disponibili, which CatalogueScreen
    // connects without a null check.
    t.findTable = &booksTable();
    c.availableTable = &availableBooksTable();
    // The transfer windows are stored as callbacks so that the consultation tables can null them.
    // Export is shown through runModal, import through Modal::exec.
    c.exportArchive = [](QWidget* parent) { TfrmExpLibri(parent).runModal(); };
    c.importArchive = [](QWidget* parent) {
        TfrmImpLibri window(parent);
        Modal::exec(window);
    };
    c.sheetWindow = QStringLiteral("frmStampaLibro");
    c.sheetCaption = QStringLiteral(" Stampa scheda libro");
    c.sheetHeading = QStringLiteral("SCHEDA INFORMATIVA LIBRO");
    // Print rows, in print order and with their own labels, which need not match the form labels,
    // as Codice identificativo shows.
    c.sheetRows = {{"Titolo libro:", fieldOf(&R::Titolo)}, {"Codice identificativo:", fieldOf(&R::Codice)},
        {"Scaffale:", fieldOf(&R::Scaffale)}, {"Autore:", fieldOf(&R::Autore)},
        {"Nazione:", fieldOf(&R::Nazione)}, {"Curatore:", fieldOf(&R::Curatore)},
        {"Codice Dewey:", fieldOf(&R::Dewey)}, {"Pagine:", fieldOf(&R::Pagine)},
        {"Genere:", fieldOf(&R::Genere)}, {"Giudizio:", fieldOf(&R::Giudizio)},
        {"Casa editrice:", fieldOf(&R::Editore)}, {"ISBN:", fieldOf(&R::Isbn)},
        {"Citt\u00E0 pubblicazione:", fieldOf(&R::Citta)}, {"Anno pubblicazione:", fieldOf(&R::Anno)},
        {"Volumi:", fieldOf(&R::Volumi)}, {"Prezzo:", fieldOf(&R::Prezzo)},
        {"Collana:", fieldOf(&R::Collana)}, {"Formato:", fieldOf(&R::Formato)},
        {"Titolo originale:", fieldOf(&R::Originale)}, {"Lingua:", fieldOf(&R::Lingua)},
        {"Prima pubblicazione:", fieldOf(&R::Prima)}, {"Traduttore:", fieldOf(&R::Traduttore)},
        {"Versione:", fieldOf(&R::Versione)}, {"Note:", fieldOf(&R::Note)},
        {"Prestato a:", fieldOf(&R::Prestato)}, {"Scadenza prestito:", fieldOf(&R::Scadenza)}};
    // CatalogueScreen passes the marker to openAttachments when cmdFile is pressed.
    t.marker = QStringLiteral("libri");
    // The shared texts come first, so any key inserted after them would replace a shared value.
    t.statusTexts = commonStatusTexts();
    t.statusTexts.insert(
        "cmdDisponibili", "Trova un libro in archivio fra quelli disponibili per il prestito.");
    t.statusTexts.insert("btnCodice", "Convalida il codice assegnato al libro corrente.");
    t.statusTexts.insert("btnDewey", "Visualizza la Tabella dei Codici Dewey.");
    t.statusTexts.insert(
        "btnGoogle", "Cerca sul Web, tramite Google, informazioni relative al libro con l'ISBN indicato.");
    t.statusTexts.insert("chkAnnullata",
        "Contrassegna la scheda del libro come annullata per escluderla dai risultati di ricerca.");
    return c;
}

CatalogueTable makeDvds()
{
    using R = TSchedaDVD;
    CatalogueTable c;
    // Same construction as makeBooks, except that this table sets no dewey field.
    c.setRecord<R>();
    CardForm& t = c.form;
    t.objectName = QStringLiteral("frmDVD");
    t.caption = QStringLiteral(" Lettoria 3.0 - Archivio DVD");
    t.helpTopic = QStringLiteral("dvd");
    t.buttonBar = buttonBar();
    t.cancelledText = QStringLiteral("Annullata");
    // Here btnGoogle sits on the title field rather than on an ISBN field, because the DVD search
    // uses the title.
    t.fields = {
        {fieldOf(&R::Titolo), "Titolo DVD:", Kind::Edit, Place::Row, 0, false, Typing::Free, "btnGoogle",
            Symbol::Web},
        {fieldOf(&R::Codice), "Codice:", Kind::Edit, Place::Left, 0, false, Typing::Free, "btnCodice",
            Symbol::Check},
        {fieldOf(&R::Scaffale), "Scaffale:", Kind::Edit, Place::Right, 0},
        {fieldOf(&R::Regia), "Regia:", Kind::Edit, Place::Left, 0},
        {fieldOf(&R::Nazione), "Nazione:", Kind::Edit, Place::Right, 0},
        {fieldOf(&R::Protagonista), "Protagonista:", Kind::Edit, Place::Left, 0},
        {fieldOf(&R::Anno), "Anno:", Kind::Edit, Place::Right, 0, true},
        {fieldOf(&R::Durata), "Durata:", Kind::Edit, Place::Beside, 0},
        {fieldOf(&R::Genere), "Genere:", Kind::Combo, Place::Left, 0, false, Typing::Free, nullptr,
            Symbol::Check, ComboLists::dvdGenres},
        {fieldOf(&R::Giudizio), "Giudizio:", Kind::Edit, Place::Right, 0},
        {fieldOf(&R::Distribuzione), "Distribuzione:", Kind::Edit, Place::Left, 1},
        {fieldOf(&R::Sceneggiatura), "Sceneggiatura:", Kind::Edit, Place::Right, 1},
        {fieldOf(&R::Collana), "Collana:", Kind::Edit, Place::Left, 1},
        {fieldOf(&R::Prezzo), "Prezzo:", Kind::Edit, Place::Right, 1},
        {fieldOf(&R::Cast), "Cast:", Kind::Edit, Place::Row, 1},
        {fieldOf(&R::Contenuti), "Contenuti:", Kind::Edit, Place::Row, 1},
        {fieldOf(&R::Originale), "Titolo originale:", Kind::Edit, Place::Row, 2},
        {fieldOf(&R::Lingua), "Lingua originale:", Kind::Combo, Place::Left, 2, false, Typing::Free, nullptr,
            Symbol::Check, ComboLists::languages},
        {fieldOf(&R::AltreLingue), "Altre lingue:", Kind::Edit, Place::Right, 2},
        {fieldOf(&R::Sottotitoli), "Sottotitoli:", Kind::Edit, Place::Left, 2},
        {fieldOf(&R::Premi), "Premi:", Kind::Edit, Place::Right, 2, false, Typing::Free, nullptr,
            Symbol::Check, nullptr, 30},
        {fieldOf(&R::Note), "Note:", Kind::Edit, Place::Row, 3},
        {fieldOf(&R::Prestato), "Prestato a:", Kind::ReadOnly, Place::Left, 3},
        {fieldOf(&R::Scadenza), "Scadenza:", Kind::ReadOnly, Place::Right, 3},
    };
    t.sectionPictures
        = {Artwork::Symbol::Disc, Artwork::Symbol::Member, Artwork::Symbol::Web, Artwork::Symbol::Notes};
    // This text fills the lent-to field on a new or duplicated DVD card.
    c.availableText = Rules::kDvdAvailable;
    c.codeMissing = QStringLiteral(
        "Indicare il codice identificativo da assegnare al DVD prima di premere il pulsante di convalida.");
    c.codeAlreadyValidated
        = QStringLiteral("Il codice identificativo del DVD \u00E8 gi\u00E0 stato convalidato.");
    c.validation = &dvdValidation();
    // No webPrefix is assigned, so the query holds only the trimmed title.
    c.webField = fieldOf(&R::Titolo);
    c.webMissing = QStringLiteral("Attenzione: per poter effettuare una ricerca sul Web \u00E8 necessario "
                                  "compilare il campo relativo al "
                                  "titolo del DVD.");
    t.findTable = &dvdsTable();
    c.availableTable = &availableDvdsTable();
    // Same callback pattern as for books, with the DVD windows.
    c.exportArchive = [](QWidget* parent) { TfrmExpDVD(parent).runModal(); };
    c.importArchive = [](QWidget* parent) {
        TfrmImpDVD window(parent);
        Modal::exec(window);
    };
    c.sheetWindow = QStringLiteral("frmStampaDVD");
    c.sheetCaption = QStringLiteral(" Stampa scheda DVD");
    c.sheetHeading = QStringLiteral("SCHEDA INFORMATIVA DVD");
    c.sheetRows = {{"Titolo DVD:", fieldOf(&R::Titolo)}, {"Codice identificativo:", fieldOf(&R::Codice)},
        {"Scaffale:", fieldOf(&R::Scaffale)}, {"Regia:", fieldOf(&R::Regia)},
        {"Nazione:", fieldOf(&R::Nazione)}, {"Protagonista:", fieldOf(&R::Protagonista)},
        {"Anno:", fieldOf(&R::Anno)}, {"Durata:", fieldOf(&R::Durata)}, {"Genere:", fieldOf(&R::Genere)},
        {"Giudizio:", fieldOf(&R::Giudizio)}, {"Distribuzione:", fieldOf(&R::Distribuzione)},
        {"Sceneggiatura:", fieldOf(&R::Sceneggiatura)}, {"Collana:", fieldOf(&R::Collana)},
        {"Prezzo:", fieldOf(&R::Prezzo)}, {"Cast:", fieldOf(&R::Cast)},
        {"Contenuti:", fieldOf(&R::Contenuti)}, {"Titolo originale:", fieldOf(&R::Originale)},
        {"Lingua originale:", fieldOf(&R::Lingua)}, {"Altre lingue:", fieldOf(&R::AltreLingue)},
        {"Sottotitoli:", fieldOf(&R::Sottotitoli)}, {"Premi:", fieldOf(&R::Premi)},
        {"Note:", fieldOf(&R::Note)}, {"Prestato a:", fieldOf(&R::Prestato)},
        {"Scadenza prestito:", fieldOf(&R::Scadenza)}};
    // The attachment marker for DVD cards.
    t.marker = QStringLiteral("dvd");
    t.statusTexts = commonStatusTexts();
    t.statusTexts.insert(
        "cmdDisponibili", "Trova un DVD in archivio fra quelli disponibili per il prestito.");
    t.statusTexts.insert("btnCodice", "Convalida il codice assegnato al DVD corrente.");
    t.statusTexts.insert(
        "btnGoogle", "Cerca sul Web, tramite Google, informazioni relative al DVD con il titolo indicato.");
    t.statusTexts.insert("chkAnnullata",
        "Contrassegna la scheda del DVD come annullata per escluderla dai risultati di ricerca.");
    return c;
}

// The consultation screen of a card screen: the same fields, read-only and without their buttons,
// a shorter button bar, its own texts and search markers.
CatalogueTable consultation(const CatalogueTable& card, bool books)
{
    // A full copy, so the fields, record layout, find and available tables, validation and print
    // rows carry over unchanged; only what follows is changed.
    CatalogueTable c = card;
    CardForm& t = c.form;
    // item fills the status texts below, for example Trova un libro in catalogo.
    const QString item = books ? QStringLiteral("un libro") : QStringLiteral("un DVD");
    t.objectName = books ? QStringLiteral("frmConsultaLibri") : QStringLiteral("frmConsultaDVD");
    t.caption = books ? QStringLiteral(" Lettoria 3.0 - Consultazione Catalogo Libri")
                      : QStringLiteral(" Lettoria 3.0 - Consultazione Catalogo DVD");
    t.readOnly = true;
    t.readyText = QStringLiteral("Pronto per consultare una nuova scheda...");
    // Consultation markers differ from the card markers, so consultation screens use markers of
    // their own.
    t.marker = books ? QStringLiteral("consulta_libri") : QStringLiteral("consulta_dvd");
    for (CardField& field : t.fields)
        field.button = nullptr;
    // The bar keeps Trova, Stampa, browsing, Disponibili and Esci. cmdDuplica, cmdFile, cmdEsporta
    // and cmdImporta are absent, while cmdStampa and cmdDisponibili, which are connected without a
    // check, stay.
    t.buttonBar = {{{"cmdTrova", "&Trova", Symbol::Catalogue}}, {{"cmdStampa", "Stam&pa", Symbol::Print}},
        browsingGroup(), {{"cmdDisponibili", "Disponi&bili", Symbol::Available}},
        {{"cmdEsci", "&Esci", Symbol::Exit}}};
    // The card texts are replaced rather than extended, so no status text is left for buttons that
    // are gone.
    t.statusTexts = {
        {"cmdTrova", QStringLiteral("Trova %1 in catalogo.").arg(item)},
        {"cmdDisponibili",
            QStringLiteral("Trova %1 in catalogo fra quelli disponibili per il prestito.").arg(item)},
        {"cmdStampa",
            books ? QStringLiteral("Stampa la scheda del libro selezionato.")
                  : QStringLiteral("Stampa la scheda del DVD selezionato.")},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
    };
    // The browsing texts are added last and override any key they share with the entries above.
    t.statusTexts.insert(browsingStatusTexts());
    // The loan fields start empty here; the sheet has its own window.
    c.availableText = QString();
    // frmStampaLibro becomes frmStampaLibro02, and frmStampaDVD becomes frmStampaDVD02.
    c.sheetWindow += QStringLiteral("02");
    // These stay null, which is safe only because cmdEsporta and cmdImporta are missing from this
    // bar and are never connected.
    c.exportArchive = nullptr;
    c.importArchive = nullptr;
    return c;
}

} // namespace

const CatalogueTable& booksConsultation()
{
    // booksCard() runs first if needed, and C++ initialises this static once, even when several
    // threads call at the same time.
    static const CatalogueTable table = consultation(booksCard(), true);
    return table;
}

const CatalogueTable& dvdsConsultation()
{
    // Built from the DVD card table in the same way, after it if needed.
    static const CatalogueTable table = consultation(dvdsCard(), false);
    return table;
}

const CatalogueTable& booksCard()
{
    // Built on the first call and kept for the rest of the program, which the const reference held
    // by CatalogueScreen relies on.
    static const CatalogueTable table = makeBooks();
    return table;
}

const CatalogueTable& dvdsCard()
{
    // The DVD card table, built once on its first call, like the book table.
    static const CatalogueTable table = makeDvds();
    return table;
}
