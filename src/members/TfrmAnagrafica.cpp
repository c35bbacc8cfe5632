/*
 * Sets up the members' archive screen on CardScreen, which builds it from a CardForm description
 * made once: fields with their sections and places, the button bar, status texts and the search
 * table. The class adds what the description leaves out: a photo frame left of the first two
 * sections and a reminder-mail button in the contacts box. It also wires the buttons for the four
 * identifier check windows, the mail program, sheet preview and print, the expired-cards list,
 * export and import. The current photo is kept in m_photo; recordLoaded and recordStored read and
 * write it at a path taken from the record number, and a new card starts on the silhouette.
 */
#include "TfrmAnagrafica.h"

#include "BarButton.h"
#include "CheckWindows.h"
#include "Clock.h"
#include "ComboLists.h"
#include "Dates.h"
#include "Dialogs.h"
#include "ExportWindow.h"
#include "IdentifierChecks.h"
#include "ImportWindow.h"
#include "Keys.h"
#include "Looks.h"
#include "MemberSheet.h"
#include "MessageBox.h"
#include "Modal.h"
#include "Pictures.h"
#include "Printing.h"
#include "Rules.h"
#include "SearchTable.h"
#include "ShortString.h"
#include "TMisc.h"
#include "TfrmSospesi.h"
#include "TfrmZoom.h"
#include "WindowParts.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Member = TSchedaTesserato;
using Kind = CardField::Kind;
using Place = CardField::Place;
using Typing = CardField::Typing;
using Symbol = Artwork::Symbol;

const QSize kPhotoBox(157, 174);
const QString kMailMissing = QStringLiteral("Attenzione: indicare l'indirizzo e-mail dell'utente.");

// Fields are listed in screen order: Row starts a line, Beside continues it, and Left and Right
// share a line in halves. The number after the place runs from 0 to 4 and matches the five
// pictures of sectionPictures; e.g. E-mail, in group 2, lands in the contacts box that
// arrangeSections extends.
CardForm memberForm()
{
    using R = TSchedaTesserato;
    CardForm t;
    t.setRecord<R>();
    t.objectName = QStringLiteral("frmAnagrafica");
    t.caption = QStringLiteral(" Lettoria 3.0 - Archivio Utenti");
    t.helpTopic = QStringLiteral("anagrafica");
    t.columns = {110, 110, 110, 160};
    // Each inner list is one group of bar buttons. The names must match those the constructor
    // passes to barButton and the keys of statusTexts, since the buttons are found by name.
    t.buttonBar = {{{"cmdNuovo", "&Nuovo", Symbol::New}, {"cmdSalva", "&Salva", Symbol::Save},
                       {"cmdTrova", "&Trova", Symbol::Catalogue}},
        {{"cmdAllega", "&Allega", Symbol::Attach}},
        {{"cmdAnteprima", "Antepri&ma", Symbol::Preview}, {"cmdStampa", "Stam&pa", Symbol::Print}},
        {{"cmdScadute", "Sca&dute", Symbol::Clock}}, browsingGroup(),
        {{"cmdExcel", "E&xcel", Symbol::Export}, {"cmdImporta", "Importa", Symbol::Import}},
        {{"cmdGuida", "&Guida", Symbol::Help}, {"cmdEsci", "&Esci", Symbol::Exit}}};
    t.cancelledText = QStringLiteral("Tessera annullata");
    // A field with a button name, such as cmdCodFisc, gets a button beside it that fieldButton
    // later finds by that name. The form given after it, e.g. kTaxCodeForm, is the same one that
    // sizes the edit of the matching check window.
    t.fields = {
        {fieldOf(&R::Tesserato), "Cognome e nome:", Kind::Edit, Place::Row, 0},
        {fieldOf(&R::Carica), "Informazioni aggiuntive:", Kind::Edit, Place::Row, 0},
        {fieldOf(&R::NumTessera), "Tessera n.", Kind::Edit, Place::Left, 0},
        {fieldOf(&R::DataRil), "Data rilascio:", Kind::Edit, Place::Right, 0, true},
        {fieldOf(&R::DataScade), "Data scadenza:", Kind::Edit, Place::Left, 0, true},
        {fieldOf(&R::DataNasc), "Data di nascita:", Kind::Edit, Place::Row, 1, true},
        {fieldOf(&R::ComuneNasc), "Comune di nascita:", Kind::Edit, Place::Beside, 1},
        {fieldOf(&R::ProvNasc), "Prov.", Kind::Combo, Place::Beside, 1, true, Typing::Upper, nullptr,
            Symbol::Check, ComboLists::provinces},
        {fieldOf(&R::Sesso), "Sesso:", Kind::Edit, Place::Row, 1, true, Typing::UpperOnRelease},
        {fieldOf(&R::ComuneRes), "Comune di residenza:", Kind::Edit, Place::Beside, 1},
        {fieldOf(&R::ProvRes), "Prov.", Kind::Combo, Place::Beside, 1, true, Typing::Upper, nullptr,
            Symbol::Check, ComboLists::provinces},
        // The postcode opens the address row and the notice days the qualifications' row, so that
        // the town beside the sex and the address have their room.
        {fieldOf(&R::CapRes), "CAP:", Kind::Edit, Place::Row, 1, true},
        {fieldOf(&R::IndirizzoRes), "Via e numero civico:", Kind::Edit, Place::Beside, 1},
        {fieldOf(&R::Preavviso), "Giorni di preavviso:", Kind::Edit, Place::Row, 1, true, Typing::Digits},
        {fieldOf(&R::Titoli), "Titolo di studio e altre qualifiche:", Kind::Edit, Place::Beside, 1},
        {fieldOf(&R::TelCasa), "Tel. casa:", Kind::Edit, Place::Left, 2},
        {fieldOf(&R::TelUff), "Tel. ufficio:", Kind::Edit, Place::Right, 2},
        {fieldOf(&R::TelCel), "Tel. cellulare:", Kind::Edit, Place::Left, 2},
        {fieldOf(&R::Recapito), "Recapito preferenziale:", Kind::Edit, Place::Right, 2},
        {fieldOf(&R::Fax), "Fax:", Kind::Edit, Place::Left, 2},
        {fieldOf(&R::Email), "E-mail:", Kind::Edit, Place::Right, 2, false, Typing::Trimmed, "cmdEmail",
            Symbol::Mail},
        {fieldOf(&R::CodFisc), "Codice fiscale:", Kind::Edit, Place::Left, 3, false, Typing::Upper,
            "cmdCodFisc", Symbol::Check, nullptr, 0, IdentifierChecks::kTaxCodeForm},
        {fieldOf(&R::Carta), "Carta di credito n.", Kind::Edit, Place::Right, 3, false, Typing::Digits,
            "cmdCarta", Symbol::Check, nullptr, 0, IdentifierChecks::kCardForm},
        {fieldOf(&R::ScadeCarta), "Scadenza carta di credito:", Kind::Edit, Place::Left, 3},
        {fieldOf(&R::PartitaIva), "Partita IVA:", Kind::Edit, Place::Right, 3, false, Typing::Digits,
            "cmdPartitaIva", Symbol::Check, nullptr, 0, IdentifierChecks::kVatNumberForm},
        // The IBAN is too long for half a row: the account holder stands beside it.
        {fieldOf(&R::Iban), "IBAN:", Kind::Edit, Place::Row, 3, false, Typing::Upper, "cmdIban",
            Symbol::Check, nullptr, 0, IdentifierChecks::kIbanForm},
        {fieldOf(&R::Intestatario), "Intestatario C/C:", Kind::Edit, Place::Beside, 3},
        {fieldOf(&R::Note), "Note:", Kind::Edit, Place::Row, 4},
    };
    t.sectionPictures = {Symbol::Card, Symbol::Member, Symbol::Mail, Symbol::Check, Symbol::Notes};
    t.findTable = &membersTable();
    t.marker = QStringLiteral("anagrafica");
    t.focusOnShow = false;
    t.statusTexts = {
        {"cmdNuovo", "Predispone la schermata per l'inserimento di una nuova scheda."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdAllega", "Allega file alla scheda corrente."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdScadute", "Visualizza l'elenco delle tessere in attesa di rinnovo."},
        {"cmdExcel", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdImporta", "Importa in archivio le schede di un foglio di calcolo."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"btnSfoglia", "Carica la foto dell'utente."},
        {"btnCancFoto", "Cancella la foto corrente."},
        {"btnZoom", "Visualizza la foto a tutto schermo."},
        {"cmdEmail", "Invia una e-mail all'indirizzo indicato."},
        {"btnEmail", "Invia e-mail con avviso scadenza."},
        {"cmdCodFisc", "Controlla il codice fiscale."},
        {"cmdCarta", "Controlla il numero di carta di credito."},
        {"cmdPartitaIva", "Controlla il numero di partita IVA."},
        {"cmdIban", "Controlla l'IBAN."},
        {"chkAnnullata", "Contrassegna la tessera come annullata per escluderla dai risultati di ricerca."},
    };
    // The browsing buttons' texts are added to the same map, so the buttons of browsingGroup get
    // their status texts too.
    t.statusTexts.insert(browsingStatusTexts());
    return t;
}

// The glyph is drawn at 48 pixels and shown at 18. The key sequence, Alt+Z or Alt+F from
// buildPhotoFrame, is bound to the button through Keys::bind.
QToolButton* photoButton(const char* name, Symbol symbol, const QKeySequence& key, QWidget* parent)
{
    auto* button = new PictureButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(Artwork::glyph(symbol, 48, Looks::ink())));
    button->setIconSize(QSize(18, 18));
    Keys::bind(button, key);
    return button;
}

// A button with a caption beside the fields: the mouse leaves the focus in the field it was in.
QPushButton* textButton(const char* name, const QString& text, Symbol symbol, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(Artwork::glyph(symbol, 48, Looks::ink())));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

const CardForm& memberCard()
{
    // Built at the first call and kept for the program's life, so the reference CardScreen
    // receives stays valid; every screen shares this one description.
    static const CardForm form = memberForm();
    return form;
}

TfrmAnagrafica::TfrmAnagrafica(QWidget* parent)
    : CardScreen(memberCard(), parent)
{
    // Made before build() because arrangeSections, which lays out the sections, places it in the
    // contacts grid.
    btnEmail = textButton("btnEmail", QStringLiteral("Invia avvis&o scadenza"), Symbol::Mail, nullptr);
    build();
    // These buttons are found by the names given in memberForm, so they can only be taken once
    // build() has made them.
    cmdAllega = barButton(QStringLiteral("cmdAllega"));
    cmdAnteprima = barButton(QStringLiteral("cmdAnteprima"));
    cmdStampa = barButton(QStringLiteral("cmdStampa"));
    cmdScadute = barButton(QStringLiteral("cmdScadute"));
    cmdExcel = barButton(QStringLiteral("cmdExcel"));
    cmdImporta = barButton(QStringLiteral("cmdImporta"));
    cmdEmail = fieldButton(QStringLiteral("cmdEmail"));
    cmdCodFisc = fieldButton(QStringLiteral("cmdCodFisc"));
    cmdCarta = fieldButton(QStringLiteral("cmdCarta"));
    cmdPartitaIva = fieldButton(QStringLiteral("cmdPartitaIva"));
    cmdIban = fieldButton(QStringLiteral("cmdIban"));

    // Choosing a member in the expired-cards list loads its values into this screen through
    // loadValues. The list lives on the stack for the modal call only.
    connect(cmdScadute, &QToolButton::clicked, this, [this] {
        TfrmSospesi schedule(this);
        connect(&schedule, &TfrmSospesi::memberChosen, this, &TfrmAnagrafica::loadValues);
        Modal::exec(schedule);
    });
    connect(btnEmail, &QPushButton::clicked, this, &TfrmAnagrafica::btnEmailClick);
    // Preview and print build the sheet from what the fields show now, unsaved edits included.
    connect(cmdAnteprima, &QToolButton::clicked, this, [this] { Printing::preview(this, sheet()); });
    connect(cmdStampa, &QToolButton::clicked, this, [this] { Printing::print(this, sheet()); });
    connect(cmdAllega, &QToolButton::clicked, this, [this] { openAttachments(QStringLiteral("anagrafica")); });
    connect(cmdExcel, &QToolButton::clicked, this, [this] { TfrmExpAnagrafica(this).runModal(); });
    connect(cmdImporta, &QToolButton::clicked, this, [this] {
        TfrmImpAnagrafica window(this);
        Modal::exec(window);
    });

    // The photo buttons are made in buildPhotoFrame, so they can only be connected after build().
    connect(btnSfoglia, &QPushButton::clicked, this, &TfrmAnagrafica::btnSfogliaClick);
    // Clearing shows the silhouette, since showPhoto turns a null image into it.
    connect(btnCancFoto, &QToolButton::clicked, this, [this] { showPhoto(QImage()); });
    connect(btnZoom, &QToolButton::clicked, this, &TfrmAnagrafica::btnZoomClick);
    connect(cmdEmail, &QPushButton::clicked, this, &TfrmAnagrafica::cmdEmailClick);
    connect(cmdCodFisc, &QPushButton::clicked, this, &TfrmAnagrafica::cmdCodFiscClick);
    // The check windows get the trimmed field text and only report on it; nothing is written back
    // to the field.
    connect(cmdPartitaIva, &QPushButton::clicked, this, [this] {
        TfrmPartitaIva window(ShortString::trimmed(text(fieldOf(&Member::PartitaIva))), this);
        Modal::exec(window);
    });
    connect(cmdCarta, &QPushButton::clicked, this, [this] {
        TfrmCarta window(ShortString::trimmed(text(fieldOf(&Member::Carta))), this);
        Modal::exec(window);
    });
    connect(cmdIban, &QPushButton::clicked, this, [this] {
        TfrmIban window(ShortString::trimmed(text(fieldOf(&Member::Iban))), this);
        Modal::exec(window);
    });
}

QWidget* TfrmAnagrafica::buildPhotoFrame()
{
    QFrame* frame = whiteBox(nullptr);
    imgFoto = new QLabel(frame);
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setFixedSize(kPhotoBox);
    imgFoto->setAlignment(Qt::AlignCenter);
    imgFoto->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #9aa4ae; background: #f4f6f8; }"));
    // imgBianco is never shown: it only holds the silhouette that showPhoto falls back on, so it
    // must exist before the first showPhoto call.
    imgBianco = new QLabel(frame);
    imgBianco->setObjectName(QStringLiteral("imgBianco"));
    imgBianco->setPixmap(QPixmap::fromImage(Artwork::silhouette(kPhotoBox)));
    imgBianco->hide();
    btnZoom = photoButton("btnZoom", Symbol::Zoom, QKeySequence(Qt::ALT | Qt::Key_Z), frame);
    btnCancFoto = photoButton("btnCancFoto", Symbol::Clear, QKeySequence(Qt::ALT | Qt::Key_F), frame);
    btnSfoglia = textButton("btnSfoglia", QStringLiteral("&Carica foto"), Symbol::Photo, frame);

    auto* corners = new QHBoxLayout;
    corners->addWidget(btnZoom);
    corners->addStretch();
    corners->addWidget(btnCancFoto);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(4);
    column->addWidget(imgFoto, 0, Qt::AlignHCenter);
    column->addLayout(corners);
    column->addWidget(btnSfoglia);
    column->addStretch();
    return frame;
}

QWidget* TfrmAnagrafica::arrangeSections(const QList<QFrame*>& sections)
{
    // The reminder button closes the contacts box, under the e-mail address.
    QGridLayout* contacts = sectionGrid(2);
    // rowCount() is one past the last row in use, so the button gets a row of its own under the
    // e-mail address, in the fourth column.
    contacts->addWidget(btnEmail, contacts->rowCount(), 3, Qt::AlignRight);

    auto* area = new QWidget;
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(buildPhotoFrame());
    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    // Sections 0 and 1 stand right of the photo frame and the rest are stacked below, so the form
    // must give at least two sections.
    right->addWidget(sections.at(0));
    right->addWidget(sections.at(1));
    top->addLayout(right, 1);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addLayout(top);
    for (int i = 2; i < sections.size(); ++i)
        column->addWidget(sections.at(i));
    column->addStretch(1);
    return area;
}

void TfrmAnagrafica::setNewCardTexts()
{
    // A new card starts with today's date as the issue date, 0 notice days and the silhouette in
    // place of a photo.
    setText(fieldOf(&Member::DataRil), Dates::format(Clock::today()));
    setText(fieldOf(&Member::Preavviso), QStringLiteral("0"));
    showPhoto(QImage());
}

void TfrmAnagrafica::recordLoaded(qint64 n)
{
    // The photo is found by record number through Rules::memberPhotoPath; a null image shows the
    // silhouette.
    showPhoto(Pictures::load(Rules::memberPhotoPath(n)));
}

void TfrmAnagrafica::recordStored(qint64 n)
{
    // The photo box is written whatever it shows, the silhouette included; a photo that cannot
    // be written leaves the silhouette on display.
    if (!Pictures::saveJpeg(m_photo, Rules::memberPhotoPath(n)))
        showPhoto(QImage());
}

void TfrmAnagrafica::showPhoto(const QImage& photo)
{
    // m_photo keeps the full image for zoom and saving. The label gets a copy fitted to 155 by
    // 172, the box less its 1-pixel border on each side, with the aspect ratio kept: a 600 by 400
    // photo is shown at 155 by 103.
    m_photo = photo.isNull() ? imgBianco->pixmap().toImage() : photo;
    imgFoto->setPixmap(QPixmap::fromImage(
        m_photo.scaled(kPhotoBox - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TfrmAnagrafica::btnSfogliaClick()
{
    // A cancelled dialog gives an empty path, and the current photo stays.
    const QString path = Dialogs::openFile(this, Pictures::kDialogTitle, Pictures::kDialogFilter);
    if (!path.isEmpty())
        showPhoto(Pictures::load(path));
}

void TfrmAnagrafica::btnZoomClick()
{
    // The zoom window shows m_photo, which is the silhouette when no photo has been loaded.
    TfrmZoom window(m_photo, this);
    Modal::exec(window);
}

void TfrmAnagrafica::cmdEmailClick()
{
    // Only an address that is empty after trimming is refused; the warning then puts the focus
    // back in the E-mail field.
    const QString address = ShortString::trimmed(text(fieldOf(&Member::Email)));
    if (address.isEmpty()) {
        MessageBox::warning(this, kMailMissing);
        focusField(fieldOf(&Member::Email));
        return;
    }
    TMisc::Open(QStringLiteral("\"mailto:") + address + QLatin1Char('"'));
}

void TfrmAnagrafica::btnEmailClick()
{
    using R = Member;
    // The fields are checked in this order, and the first one that requireFilled rejects stops the
    // mail with its own message. With no name and no e-mail, only the name message appears.
    const std::pair<QString R::*, QString> needed[] = {
        {&R::Tesserato,
            QStringLiteral(
                "Attenzione: per inviare l'avviso \u00E8 necessario indicare cognome e nome dell'utente.")},
        {&R::NumTessera,
            QStringLiteral(
                "Attenzione: per inviare l'avviso \u00E8 necessario indicare il numero della tessera.")},
        {&R::DataRil,
            QStringLiteral("Attenzione: per inviare l'avviso \u00E8 necessario indicare la data di rilascio "
                           "del tesserino.")},
        {&R::DataScade,
            QStringLiteral("Attenzione: per inviare l'avviso \u00E8 necessario indicare la data di scadenza "
                           "del tesserino.")},
        {&R::Email,
            QStringLiteral("Attenzione: per inviare l'avviso \u00E8 necessario indicare l'indirizzo e-mail "
                           "dell'utente.")}};
    for (const auto& [field, message] : needed) {
        if (!requireFilled(fieldOf(field), message))
            return;
    }
    // Each value is the trimmed field text. The subject and body are joined to the address with ?
    // and &, the way a mailto link takes them.
    const auto value = [this](QString R::*field) { return ShortString::trimmed(text(fieldOf(field))); };
    // Handed over as it is, without percent-encoding: mail programs differ in what they accept.
    TMisc::Open(QStringLiteral("\"mailto:") + value(&R::Email)
        + QStringLiteral("?subject=Rinnovo tessera biblioteca&body=") + QStringLiteral("Gentilissimo Utente ")
        + value(&R::Tesserato) + QStringLiteral(", con la presente le ricordiamo che la sua tessera n. ")
        + value(&R::NumTessera) + QStringLiteral(", rilasciata in data ") + value(&R::DataRil)
        + QStringLiteral(" e con scadenza in data ") + value(&R::DataScade)
        + QStringLiteral(
            ", ha bisogno di essere rinnovata. Pertanto, la preghiamo di recarsi con cortese sollecitudine "
            "presso i nostri uffici per provvedere al rinnovo. In attesa di un suo riscontro, le porgiamo "
            "cordiali saluti.\""));
}

Report TfrmAnagrafica::sheet() const
{
    using R = Member;
    // Each value is the trimmed field text as shown now. The 24 pairs become the sheet's rows in
    // this order, and Clock::now() stamps the footer.
    const auto value = [this](QString R::*field) { return ShortString::trimmed(text(fieldOf(field))); };
    return memberSheet(
        {{QStringLiteral("Cognome e nome:"), value(&R::Tesserato)},
            {QStringLiteral("Informazioni aggiuntive:"), value(&R::Carica)},
            {QStringLiteral("Tessera n."), value(&R::NumTessera)},
            {QStringLiteral("Data rilascio:"), value(&R::DataRil)},
            {QStringLiteral("Data scadenza:"), value(&R::DataScade)},
            {QStringLiteral("Data di nascita:"), value(&R::DataNasc)},
            {QStringLiteral("Comune di nascita:"),
                value(&R::ComuneNasc) + QLatin1Char(' ') + value(&R::ProvNasc)},
            {QStringLiteral("Comune di residenza:"),
                value(&R::ComuneRes) + QStringLiteral("  ") + value(&R::ProvRes)},
            {QStringLiteral("CAP:"), value(&R::CapRes)},
            {QStringLiteral("Via e numero civico:"), value(&R::IndirizzoRes)},
            {QStringLiteral("Titoli posseduti:"), value(&R::Titoli)},
            {QStringLiteral("Tel. casa:"), value(&R::TelCasa)},
            {QStringLiteral("Tel. ufficio:"), value(&R::TelUff)},
            {QStringLiteral("Tel. cellulare:"), value(&R::TelCel)},
            {QStringLiteral("Recapito preferenziale:"), value(&R::Recapito)},
            {QStringLiteral("Fax:"), value(&R::Fax)}, {QStringLiteral("E-mail:"), value(&R::Email)},
            {QStringLiteral("Codice Fiscale:"), value(&R::CodFisc)},
            {QStringLiteral("Carta di credito n."), value(&R::Carta)},
            {QStringLiteral("Scadenza carta di credito:"), value(&R::ScadeCarta)},
            {QStringLiteral("Partita IVA:"), value(&R::PartitaIva)},
            {QStringLiteral("IBAN:"), value(&R::Iban)},
            {QStringLiteral("Intestatario C/C:"), value(&R::Intestatario)},
            {QStringLiteral("Note:"), value(&R::Note)}},
        Clock::now());
}

void TfrmAnagrafica::cmdCodFiscClick()
{
    // Eleven digits are a VAT number typed where the tax code goes.
    const QString code = ShortString::trimmed(text(fieldOf(&Member::CodFisc)));
    // Any all-digit text goes to the VAT window, not only eleven digits, and that window then
    // warns about a wrong length: 12345 gets the 11-character warning. An empty field goes to the
    // tax-code window and gets the 16-character warning.
    const bool digits = !code.isEmpty()
        && std::all_of(code.begin(), code.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    if (digits) {
        TfrmPartitaIva window(code, this);
        Modal::exec(window);
    } else {
        TfrmCodFisc window(code, this);
        Modal::exec(window);
    }
}
