/*
 * Builds the book and DVD card screens, and their consultation variants, on CardScreen, driven by
 * a CatalogueTable that supplies fields, texts, windows and actions. The constructor creates a
 * hidden validation label, builds the form, then looks up bar and field buttons by object name.
 * Where a button may be absent from a form it is checked for null and left unconnected. The
 * overrides plug into the card protocol: the validation flag travels with the record through
 * showExtraValues and addExtraValues, keepStoredFields keeps the loan desk's fields on save, and
 * the key and paste filters freeze the code of a stored card.
 */
#include "CatalogueScreen.h"

#include "CardMessages.h"
#include "CodeValidation.h"
#include "MessageBox.h"
#include "Modal.h"
#include "RecordType.h"
#include "SheetPrint.h"
#include "ShortString.h"
#include "TMisc.h"
#include "TfrmCodiciDewey.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

const QString kToValidate = QStringLiteral("CODICE DA CONVALIDARE:  ");
const QString kWebSearch = QStringLiteral("https://www.google.com/search?q=");
const QString kWebFailed = QStringLiteral(
    "Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google.\n\r\n\r"
    "Accertarsi che la propria connessione a Internet funzioni correttamente.");

} // namespace

CatalogueScreen::CatalogueScreen(const CatalogueTable& table, QWidget* parent)
    : CardScreen(table.form, parent)
    , m_table(table)
{
    // The label is never shown; it only carries the validation value into and out of the record,
    // starting at kNo.
    txtConvalida = new QLabel(ShortString::kNo, this);
    txtConvalida->setObjectName(QStringLiteral("txtConvalida"));
    txtConvalida->hide();
    build();
    cmdDuplica = barButton(QStringLiteral("cmdDuplica"));
    cmdFile = barButton(QStringLiteral("cmdFile"));
    cmdStampa = barButton(QStringLiteral("cmdStampa"));
    cmdEsporta = barButton(QStringLiteral("cmdEsporta"));
    cmdImporta = barButton(QStringLiteral("cmdImporta"));
    cmdDisponibili = barButton(QStringLiteral("cmdDisponibili"));
    btnCodice = fieldButton(QStringLiteral("btnCodice"));
    btnDewey = fieldButton(QStringLiteral("btnDewey"));
    btnGoogle = fieldButton(QStringLiteral("btnGoogle"));

    // A consultation screen has no attachments, export, import, duplicate, code check, Dewey table or web
    // search.
    if (btnDewey)
        connect(btnDewey, &QPushButton::clicked, this, &CatalogueScreen::btnDeweyClick);
    // Print rows follow m_table.sheetRows in order, and each row's control name is txt plus the
    // field name.
    connect(cmdStampa, &QToolButton::clicked, this, [this] {
        QList<SheetRow> rows;
        for (const auto& [label, field] : m_table.sheetRows)
            rows << SheetRow {label, QStringLiteral("txt") + field.name(), text(field)};
        SheetWindow window(m_table.sheetWindow, m_table.sheetCaption, m_table.sheetHeading, rows, this);
        Modal::exec(window);
    });
    if (cmdFile)
        connect(cmdFile, &QToolButton::clicked, this, [this] { openAttachments(m_form.marker); });
    if (cmdDuplica)
        connect(
            cmdDuplica, &QToolButton::clicked, this, [this] { tellCardOutcome(this, m_card.duplicate()); });
    if (cmdEsporta)
        connect(cmdEsporta, &QToolButton::clicked, this, [this] { m_table.exportArchive(this); });
    if (cmdImporta)
        connect(cmdImporta, &QToolButton::clicked, this, [this] { m_table.importArchive(this); });
    // cmdStampa and cmdDisponibili are connected without a null check, so every form using this
    // class must have both in its bar; the card bar and the consultation bar built in
    // CatalogueTable.cpp both do.
    connect(cmdDisponibili, &QToolButton::clicked, this, [this] { openSearch(*m_table.availableTable); });
    if (btnCodice) {
        connect(btnCodice, &QPushButton::clicked, this, &CatalogueScreen::btnCodiceClick);
        // The check vouches for the code it was given: a code edited afterwards is checked again.
        connect(qobject_cast<QLineEdit*>(control(m_table.code)), &QLineEdit::textEdited, txtConvalida,
            [this] { txtConvalida->setText(ShortString::kNo); });
    }
    if (btnGoogle)
        connect(btnGoogle, &QPushButton::clicked, this, &CatalogueScreen::btnGoogleClick);
}

void CatalogueScreen::showExtraValues(const QHash<QString, QString>& values)
{
    const QString validated = m_table.validated.name();
    // A record with no validated value leaves the label as it was rather than resetting it.
    if (values.contains(validated))
        txtConvalida->setText(values.value(validated));
}

void CatalogueScreen::addExtraValues(QHash<QString, QString>& values) const
{
    // insert replaces any value already held under that name, so the label's text always wins.
    values.insert(m_table.validated.name(), txtConvalida->text());
}

void CatalogueScreen::setNewCardTexts()
{
    // A new card starts in the available state and unvalidated, the same state clearForDuplicate
    // leaves behind.
    setText(m_table.lentTo, m_table.availableText);
    txtConvalida->setText(ShortString::kNo);
}

void CatalogueScreen::clearForDuplicate()
{
    setText(m_table.code, QString());
    // The lent-to field gets the available text, as on a new card, while the due date is simply
    // emptied.
    setText(m_table.lentTo, m_table.availableText);
    setText(m_table.due, QString());
    txtConvalida->setText(ShortString::kNo);
    chkAnnullata->setChecked(false);
    for (QLabel* label : {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03})
        label->clear();
}

void CatalogueScreen::focusCode()
{
    focusField(m_table.code);
}

// Each loan field is copied over capacity + 1 bytes at its offset. For example, a field at offset
// 120 with capacity 40 replaces bytes 120 to 160 of record with the same bytes from stored.
void CatalogueScreen::keepStoredFields(const QByteArray& stored, QByteArray& record) const
{
    // The loan fields are the loan desk's: the card only shows them.
    for (const FieldSpot& field : {m_table.lentTo, m_table.due})
        record.replace(field.offset, field.capacity + 1, stored.mid(field.offset, field.capacity + 1));
}

bool CatalogueScreen::fieldKeyPress(const FieldSpot& field, QKeyEvent* event)
{
    // Return and Enter still go to the base handler on a stored card, as does every key in any
    // other field or on a new card.
    if (field != m_table.code || position().isEmpty() || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter)
        return CardScreen::fieldKeyPress(field, event);
    // A stored card's code can be looked at, not changed.
    const int key = event->key();
    // A true result stops the key. On a stored card only Left, Right, Tab and Backtab reach the
    // code field, so the cursor can move and focus can leave, but typing, Delete and Backspace do
    // nothing.
    return key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Tab && key != Qt::Key_Backtab;
}

bool CatalogueScreen::refusesPaste(const FieldSpot& field) const
{
    // Matches the key filter: a stored card's code refuses pastes, a new card's accepts them.
    return field == m_table.code && !position().isEmpty();
}

void CatalogueScreen::btnCodiceClick()
{
    const QString code = ShortString::trimmed(text(m_table.code));
    // Validation runs only for a new card with a code that is not blank; after each refusal the
    // focus goes back to the code field.
    if (code.isEmpty()) {
        MessageBox::warning(this, m_table.codeMissing);
        return focusCode();
    }
    if (!position().isEmpty()) {
        MessageBox::information(this, m_table.codeAlreadyValidated);
        return focusCode();
    }
    CodeValidation window(*m_table.validation, code, this);
    window.txtCodice->setText(kToValidate + code);
    // The window reports its verdict through validated, which writes straight into txtConvalida,
    // so the next save stores it through addExtraValues.
    connect(&window, &CodeValidation::validated, txtConvalida, &QLabel::setText);
    Modal::exec(window);
}

void CatalogueScreen::btnDeweyClick()
{
    auto* dewey = qobject_cast<QLineEdit*>(control(m_table.dewey));
    TfrmCodiciDewey window(dewey, this);
    window.lblMemory->setText(QStringLiteral("libri"));
    Modal::exec(window);
    // However the table closes, the librarian goes on in the Dewey field.
    dewey->setFocus();
}

void CatalogueScreen::btnGoogleClick()
{
    // The text is trimmed first, so a field holding only spaces counts as empty and gets the
    // warning.
    const QString searched = ShortString::trimmed(text(m_table.webField));
    if (searched.isEmpty()) {
        MessageBox::warning(this, m_table.webMissing);
        return focusField(m_table.webField);
    }
    // The address is the search base, then the table's prefix, then the trimmed text. For a book
    // with ISBN 12345 it ends in q=ISBN:12345; the DVD table sets no prefix, so only the title
    // follows q=.
    if (!TMisc::Open(QLatin1Char('"') + kWebSearch + m_table.webPrefix + searched + QLatin1Char('"')))
        MessageBox::warning(this, kWebFailed);
}

// The four screens differ only in the table they are built from.
TfrmLibri::TfrmLibri(QWidget* parent)
    : CatalogueScreen(booksCard(), parent)
{
}

TfrmDVD::TfrmDVD(QWidget* parent)
    : CatalogueScreen(dvdsCard(), parent)
{
}

// The consultation tables carry no field buttons and a short bar, so this screen connects only
// print, available search and the browsing buttons.
TfrmConsultaLibri::TfrmConsultaLibri(QWidget* parent)
    : CatalogueScreen(booksConsultation(), parent)
{
}

TfrmConsultaDVD::TfrmConsultaDVD(QWidget* parent)
    : CatalogueScreen(dvdsConsultation(), parent)
{
}
