/*
 * Shows one catalogue record, a book or a DVD, for a loan being returned, and asks the user to
 * confirm the return. The constructor builds six read-only fields and fills them from the first
 * archive record whose code matches the loan's. It keeps that record's number in a hidden label.
 * Conferma emits confirmed with that number and then accepts the dialog, while Annulla rejects it.
 * TfrmRendiLibro and TfrmRendiDVD each fix the book flag.
 */
#include "ReturnConfirm.h"

#include "Artwork.h"
#include "EnterKey.h"
#include "FieldText.h"
#include "RecordType.h"
#include "ShortString.h"
#include "WindowFlags.h"
#include "WindowParts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace {

// Shows the first record of the archive with the loan's code: its title, code, shelf, author (or
// director), country and genre, and its number in the position label. False when the archive
// cannot be read.
template <class R>
bool showFirstWithCode(
    const QString& code, QString R::*author, const std::array<QLineEdit*, 6>& shown, QLabel* position)
{
    // Only the code field is read from each record's bytes, and the whole record is decoded only
    // on a match. A code that matches no record leaves the fields and the position label empty.
    const QString wanted = ShortString::trimmed(code);
    const FieldSpot codice = fieldOf(&R::Codice);
    return RecordType::of<R>().archive().scan([&](qint64 n, const char* bytes) {
        // Records with another code are passed over; returning false after the first match means
        // later records with the same code are never shown.
        if (codice.read(bytes) != wanted)
            return true;
        const R item = decodeRecord<R>(bytes);
        const std::array<QString, 6> texts
            = {item.Titolo, item.Codice, item.Scaffale, item.*author, item.Nazione, item.Genere};
        for (size_t i = 0; i < shown.size(); ++i)
            loadText(shown[i], texts[i]);
        // The record number given by scan is kept as text for the Conferma handler.
        position->setText(QString::number(n));
        return false;
    });
}

} // namespace

ReturnConfirm::ReturnConfirm(bool book, const QString& code, QWidget* parent)
    : QDialog(parent, kFixedDialog)
{
    // book chooses every book or DVD difference in this dialog: the word in the texts, the object
    // name, the author or director field and its labels, and the archive searched.
    const QString word = book ? QStringLiteral("libro") : QStringLiteral("DVD");
    setObjectName(book ? QStringLiteral("frmRendiLibro") : QStringLiteral("frmRendiDVD"));
    setWindowTitle(QStringLiteral(" Lettoria 3.0 - Conferma restituzione ") + word);
    setFixedSize(560, 400);

    heaConferma = new QLabel(QStringLiteral("CONFERMA RESTITUZIONE ") + word.toUpper(), this);
    heaConferma->setObjectName(QStringLiteral("heaConferma"));
    heaConferma->setAlignment(Qt::AlignCenter);
    heaConferma->setStyleSheet(QStringLiteral("QLabel { background: #4682b4; color: white; font: bold 12pt 'Verdana'; "
                                              "padding: 8px; border-radius: 6px; }"));
    lblIstruzioni = new QLabel(
        QStringLiteral("Premere il pulsante Conferma per completare l'operazione di restituzione del ") + word
            + QLatin1Char('.'),
        this);
    lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    lblIstruzioni->setWordWrap(true);

    const auto field = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        QFont font(QStringLiteral("Verdana"), 10);
        font.setBold(true);
        edit->setFont(font);
        return edit;
    };
    txtTitolo = field("txtTitolo");
    txtCodice = field("txtCodice");
    txtScaffale = field("txtScaffale");
    txtAutore = field(book ? "txtAutore" : "txtRegia");
    txtNazione = field("txtNazione");
    txtGenere = field("txtGenere");
    lblPosizione = new QLabel(this);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->hide();

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow(book ? QStringLiteral("Titolo libro:") : QStringLiteral("Titolo DVD:"), txtTitolo);
    form->addRow(QStringLiteral("Codice:"), txtCodice);
    form->addRow(QStringLiteral("Scaffale:"), txtScaffale);
    form->addRow(book ? QStringLiteral("Autore:") : QStringLiteral("Regia:"), txtAutore);
    form->addRow(QStringLiteral("Nazione:"), txtNazione);
    form->addRow(QStringLiteral("Genere:"), txtGenere);

    btnAnnulla = pushButton(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this, QSize(120, 34));
    btnConferma = pushButton(QStringLiteral("btnConferma"), QStringLiteral("Conferma"), this, QSize(120, 34));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAnnulla);
    buttons->addStretch();
    buttons->addWidget(btnConferma);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->addWidget(heaConferma);
    layout->addWidget(lblIstruzioni);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);

    const std::array<QLineEdit*, 6> shown
        = {txtTitolo, txtCodice, txtScaffale, txtAutore, txtNazione, txtGenere};
    // The result is stored but not acted on here, so an unreadable archive still opens the dialog
    // with empty fields.
    m_catalogueRead = book ? showFirstWithCode(code, &TSchedaLibro::Autore, shown, lblPosizione)
                           : showFirstWithCode(code, &TSchedaDVD::Regia, shown, lblPosizione);
    btnConferma->setFocus();

    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnConferma, &QPushButton::clicked, this, [this] {
        // With no matching record the label is empty and toLongLong gives 0, so confirmed carries
        // 0. The signal is sent before accept(), while the dialog is still open.
        emit confirmed(lblPosizione->text().toLongLong());
        accept();
    });
    pressButtonsOnEnter(this, btnConferma);
}

TfrmRendiLibro::TfrmRendiLibro(const QString& code, QWidget* parent)
    : ReturnConfirm(true, code, parent)
{
}

TfrmRendiDVD::TfrmRendiDVD(const QString& code, QWidget* parent)
    : ReturnConfirm(false, code, parent)
{
}
