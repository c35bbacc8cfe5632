/*
 * Window for changing the stored password: three masked fields for the old password, the new one
 * and its confirmation, plus OK and Close. OK is enabled only while all three fields trim to
 * non-empty text. cmdOKClick runs its checks in a fixed order and stops at the first failure with
 * a message. The window never hides itself: Close, closing the window and a successful change all
 * emit closed and leave hiding to whoever owns the window. Each show clears all three fields.
 */
#include "TfrmCambiaPassword.h"

#include "Artwork.h"
#include "EnterKey.h"
#include "FieldHighlight.h"
#include "MessageBox.h"
#include "Password.h"
#include "ShortString.h"
#include "WindowFlags.h"
#include "WindowParts.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral(" Cambia password");
const QString kOldLabel = QStringLiteral("Vecchia password:");
const QString kNewLabel = QStringLiteral("Nuova password:");
const QString kConfirmLabel = QStringLiteral("Conferma nuova password:");
const QString kWrongOld = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed
    = QStringLiteral("Attenzione: la nuova password non \u00E8 stata confermata correttamente. "
                     "E' necessario reinserire entrambi i valori.");
const QString kCannotStore = QStringLiteral("Attenzione: password errata.");
const QString kDone = QStringLiteral("Modifica della password completata con successo.");
const QString kChangeError = QStringLiteral(
    "Attenzione: si \u00E8 verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");

} // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* parent)
    : QWidget(parent, kFixedWindow)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    setWindowTitle(kCaption);
    setFixedSize(411, 418);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(Artwork::logo(QSize(320, 90)));
    imgLogo->setAlignment(Qt::AlignCenter);

    QFont fieldFont(QStringLiteral("Verdana"), 12);
    fieldFont.setBold(true);
    QFont labelFont(QStringLiteral("Verdana"), 10);
    labelFont.setBold(true);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(14);
    // Builds one row of the form. The field is named "txt" plus name and gets a highlight frame
    // and this window's event filter. Any change to its text re-evaluates OK. The member pointers
    // are passed by reference so the caller's fields get set.
    auto makeField = [&](QLineEdit*& field, QFrame*& highlight, const char* name, const QString& label) {
        field = new QLineEdit(this);
        field->setObjectName(QLatin1String("txt") + QLatin1String(name));
        field->setEchoMode(QLineEdit::Password);
        field->setFont(fieldFont);
        field->setMinimumHeight(30);
        field->installEventFilter(this);
        highlight = FieldHighlight::attach(field, QLatin1String(name));
        auto* caption = new QLabel(label, this);
        caption->setFont(labelFont);
        form->addRow(caption, field);
        connect(field, &QLineEdit::textChanged, this, &TfrmCambiaPassword::updateOk);
    };
    makeField(txtPasswordOld, effPasswordOld, "PasswordOld", kOldLabel);
    makeField(txtPasswordNew, effPasswordNew, "PasswordNew", kNewLabel);
    makeField(txtConferma, effConferma, "Conferma", kConfirmLabel);
    effConferma->setObjectName(QStringLiteral("effConferma"));

    enterMovesAlong({txtPasswordOld, txtPasswordNew, txtConferma});

    cmdEsci = pushButton(QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"), this);
    cmdOK = pushButton(QStringLiteral("cmdOK"), QStringLiteral("OK"), this);
    // Stays disabled until updateOk finds all three fields filled.
    cmdOK->setEnabled(false);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::closed);
    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdEsci);
    buttons->addStretch();
    buttons->addWidget(cmdOK);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->addWidget(imgLogo);
    layout->addSpacing(30);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);
    pressButtonsOnEnter(this);
}

// The window is kept between uses, so fields typed in a previous use are cleared on every show.
void TfrmCambiaPassword::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Artwork::centreOnScreen(*this);
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::closeEvent(QCloseEvent* event)
{
    // The close is refused so the window survives. The owner decides what to do on closed.
    event->ignore();
    emit closed();
}

void TfrmCambiaPassword::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Artwork::paintBackground(painter, *this);
}

// Installed on all three fields. Each key release re-evaluates OK alongside the textChanged
// connections.
bool TfrmCambiaPassword::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease)
        updateOk();
    return QWidget::eventFilter(watched, event);
}

void TfrmCambiaPassword::updateOk()
{
    // A field whose text trims to empty counts as blank.
    cmdOK->setEnabled(!ShortString::trimmed(txtPasswordOld->text()).isEmpty()
        && !ShortString::trimmed(txtPasswordNew->text()).isEmpty()
        && !ShortString::trimmed(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::cmdOKClick()
{
    // If the stored password cannot be read, nothing is changed and the window stays open.
    const auto stored = Password::readStored();
    if (!stored) {
        MessageBox::plain(this, kChangeError);
        return;
    }
    // The old password is compared in its normalised form. On a mismatch only the old field is
    // cleared.
    if (Password::normalised(txtPasswordOld->text()) != *stored) {
        MessageBox::plain(this, kWrongOld);
        txtPasswordOld->clear();
        txtPasswordOld->setFocus();
        return;
    }
    // New password and confirmation are compared after trimming, so "abc " and "abc" count as
    // equal.
    if (ShortString::trimmed(txtPasswordNew->text()) != ShortString::trimmed(txtConferma->text()))
        return refuseNew(kNotConfirmed);
    // A new password that Password::encipher rejects is refused before anything is written.
    if (!Password::encipher(Password::normalised(txtPasswordNew->text())))
        return refuseNew(kCannotStore);
    // If writing fails, the fields are kept as typed and the window stays open.
    if (!Password::writeStored(txtPasswordNew->text())) {
        MessageBox::plain(this, kChangeError);
        return;
    }
    MessageBox::plain(this, kDone);
    // This is the only path on which cmdOKClick closes the window.
    emit closed();
}

// Clears both new fields and keeps the old one, so the user types new and confirmation again
// together.
void TfrmCambiaPassword::refuseNew(const QString& message)
{
    MessageBox::plain(this, message);
    txtPasswordNew->clear();
    txtConferma->clear();
    txtPasswordNew->setFocus();
}
