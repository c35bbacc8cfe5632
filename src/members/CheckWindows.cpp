/*
 * Runs four identifier checks (tax code, VAT number, credit card number and IBAN) in one shared
 * dialog. Each check function turns the edit's text into a CheckVerdict. Each CheckTable binds one
 * function to the window's names, caption and instruction, to the member field whose capacity
 * limits the edit, to the widest form that sizes it, and to its typing rules. CheckWindow builds
 * the dialog from a table. On Controlla it shows the verdict in a message box, then either accepts
 * or hands the focus back to the edit. The four Tfrm classes only pick their table, a namespace
 * constant that outlives every window keeping a reference to it.
 */
#include "CheckWindows.h"

#include "Artwork.h"
#include "EnterKey.h"
#include "FieldText.h"
#include "IdentifierChecks.h"
#include "MessageBox.h"
#include "ShortString.h"
#include "WindowFlags.h"
#include "WindowParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {

using Kind = CheckVerdict::Kind;
using Member = TSchedaTesserato;

// The length is taken on what ShortString::upperAToZ returns, not on the raw text. Only a wrong
// length keeps the window open for another try. Once the length is 16, a valid and an invalid code
// both close it: 15 characters give a warning and the window stays, while 16 characters failing
// taxCodeValid give a warning and the window closes.
CheckVerdict taxCode(const QString& text)
{
    const QString code = ShortString::upperAToZ(text);
    if (code.size() != 16)
        return {Kind::Warning,
            QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."),
            false};
    if (IdentifierChecks::taxCodeValid(code))
        return {Kind::Information, QStringLiteral("Il codice fiscale digitato \u00E8 VALIDO."), true};
    return {Kind::Warning, QStringLiteral("Attenzione: il codice fiscale digitato \u00E8 ERRATO."), true};
}

// Same three outcomes as the tax code, at 11 characters. Only a valid number goes on to
// IdentifierChecks::vatOffice, whose town ends the message.
CheckVerdict vatNumber(const QString& text)
{
    const QString number = ShortString::upperAToZ(text);
    if (number.size() != 11)
        return {Kind::Warning,
            QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."), false};
    if (!IdentifierChecks::vatNumberValid(number))
        return {Kind::Warning,
            QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                           "Non \u00E8 quindi possibile fornire informazioni relative all'Ufficio IVA che lo "
                           "ha rilasciato."),
            true};
    return {Kind::Information,
        QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                       "E' stato rilasciato dall'Ufficio IVA del Comune di ")
            + IdentifierChecks::vatOffice(number) + QLatin1Char('.'),
        true};
}

// No length is checked here: only text that is empty after trimming keeps the window open. The
// brand comes from cardBrand on the trimmed number with the type cardType gives, and an empty
// brand is the only sign of an invalid number.
CheckVerdict card(const QString& text)
{
    const QString number = ShortString::trimmed(text);
    if (number.isEmpty())
        return {Kind::Warning,
            QStringLiteral(
                "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."),
            false};
    const int type = IdentifierChecks::cardType(text);
    const QString brand = IdentifierChecks::cardBrand(number, type);
    // A valid number whose prefix names no brand (32, 39) is wrong like every number outside the
    // brand table.
    if (brand.isEmpty())
        return {Kind::Warning,
            QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                           "Non \u00E8 quindi possibile fornire informazioni relative al tipo di carta di "
                           "credito."),
            true};
    return {Kind::Information,
        QStringLiteral("Il numero di carta di credito ") + number
            + QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito \u00E8 del tipo ") + brand
            + QLatin1Char('.'),
        true};
}

// The IBAN is only trimmed, with no case change, before its length of 27 is checked. As in the
// other checks, only a wrong length keeps the window open.
CheckVerdict iban(const QString& text)
{
    const QString trimmed = ShortString::trimmed(text);
    if (trimmed.size() != 27)
        return {Kind::Warning,
            QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."), false};
    if (IdentifierChecks::ibanValid(trimmed))
        return {Kind::Information, QStringLiteral("L'IBAN digitato \u00E8 VALIDO."), true};
    return {Kind::Warning, QStringLiteral("Attenzione: l'IBAN digitato \u00E8 ERRATO!"), true};
}

// The field's capacity becomes the edit's maximum length and the form sets its minimum width. The
// typing rules are applied to the edit in the listed order, e.g. Upper before UpperOnRelease for
// the tax code.
const CheckTable kTaxCode {QStringLiteral("frmCodFisc"), QStringLiteral(" Controllo codice fiscale"),
    QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."), "txtCodFisc",
    fieldOf(&Member::CodFisc), IdentifierChecks::kTaxCodeForm,
    {TypingRule::Upper, TypingRule::UpperOnRelease}, taxCode};
const CheckTable kVatNumber {QStringLiteral("frmPartitaIva"), QStringLiteral(" Controllo partita IVA"),
    QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."), "txtPartitaIva",
    fieldOf(&Member::PartitaIva), IdentifierChecks::kVatNumberForm, {TypingRule::Digits}, vatNumber};
const CheckTable kCard {QStringLiteral("frmCarta"), QStringLiteral(" Controllo carta di credito"),
    QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."),
    "txtNumero", fieldOf(&Member::Carta), IdentifierChecks::kCardForm,
    {TypingRule::Digits, TypingRule::Upper}, card};
const CheckTable kIban {QStringLiteral("frmIban"), QStringLiteral(" Controllo IBAN"),
    QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."), "txtIban", fieldOf(&Member::Iban),
    IdentifierChecks::kIbanForm, {TypingRule::Upper, TypingRule::UpperOnRelease}, iban};

// The banner: the window's name beside a check mark on a steel-blue band.
QPixmap banner(const QString& caption, const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, QColor(0x2e, 0x5f, 0x8f));
    g.setColorAt(1, QColor(0x9c, 0xb8, 0xd6));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(QPointF(0, 0), size), 8, 8);
    // The check mark is a square as tall as the band less 6 pixels at top and bottom. With the
    // 64-pixel band the constructor asks for, it is 52 pixels wide at x 8, and the caption runs
    // from x 72 to 8 pixels before the right edge.
    const int side = size.height() - 12;
    p.drawPixmap(8, 6, Artwork::icon(Artwork::Symbol::Check, side));
    QFont font(QStringLiteral("Verdana"), 14);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The captions begin with a space, which the window title keeps and the banner drops.
    p.drawText(QRect(side + 20, 0, size.width() - side - 28, size.height()), Qt::AlignVCenter | Qt::AlignLeft,
        caption.trimmed());
    return pixmap;
}

} // namespace

CheckWindow::CheckWindow(const CheckTable& table, const QString& text, QWidget* parent)
    : QDialog(parent, kFixedDialog)
    , m_table(table)
{
    setObjectName(table.objectName);
    setWindowTitle(table.caption);

    imgBanner = new QLabel(this);
    imgBanner->setObjectName(QStringLiteral("imgBanner"));
    lblIstruzioni = new QLabel(table.instruction, this);
    lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    lblIstruzioni->setWordWrap(true);

    edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(table.editName));
    // Typing stops at the identifier's length, but a longer text handed over (digits typed in the
    // tax-code field) reaches the check whole, so that its length is what gets reported.
    edit->setMaxLength(std::max(table.field.capacity, int(text.size())));
    QFont big(QStringLiteral("Verdana"), 20);
    big.setBold(true);
    edit->setFont(big);
    // Measured by codeWidth against the widest form after the 20-point bold font is set, so the
    // width fits that font.
    edit->setMinimumWidth(codeWidth(edit, QLatin1String(table.form)));
    for (const TypingRule rule : table.typing)
        applyTypingRule(edit, rule);
    loadText(edit, text);

    btnControlla = pushButton(QStringLiteral("btnControlla"), QStringLiteral("Controlla"), this, QSize(120, 34));
    btnChiudi = pushButton(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), this, QSize(120, 34));

    auto* line = new QHBoxLayout;
    line->addWidget(edit, 1);
    line->addWidget(btnControlla);
    auto* foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(btnChiudi);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(12);
    layout->addWidget(imgBanner);
    layout->addWidget(lblIstruzioni);
    layout->addLayout(line);
    layout->addStretch();
    layout->addLayout(foot);
    // As wide as the whole code needs, and never narrower than the usual 480.
    const int width = std::max(480, layout->totalMinimumSize().width());
    setFixedSize(width, 262);
    // The banner is 28 pixels narrower than the window, the two 14-pixel layout margins, so it
    // fills the space between them.
    imgBanner->setPixmap(banner(table.caption, QSize(width - 28, 64)));

    // Return in the edit only moves the focus to Controlla; the check itself runs when the button
    // is clicked.
    connect(edit, &QLineEdit::returnPressed, btnControlla, qOverload<>(&QWidget::setFocus));
    connect(btnControlla, &QPushButton::clicked, this, &CheckWindow::btnControllaClick);
    // Chiudi rejects and a closing verdict accepts, so the caller can tell the two apart from the
    // dialog's result.
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    pressButtonsOnEnter(this);
}

void CheckWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The window is centred once the base class has shown it, and then the edit takes the focus so
    // typing can start at once.
    Artwork::centreOnScreen(*this);
    edit->setFocus();
}

void CheckWindow::btnControllaClick()
{
    // The verdict is shown before accept() is reached. A verdict that keeps the window open hands
    // the focus back to the edit for a correction.
    const CheckVerdict verdict = m_table.check(edit->text());
    if (verdict.kind == CheckVerdict::Kind::Warning)
        MessageBox::warning(this, verdict.text);
    else if (verdict.kind == CheckVerdict::Kind::Information)
        MessageBox::information(this, verdict.text);
    if (verdict.closes) {
        accept();
        return;
    }
    edit->setFocus();
}

// Each subclass only passes its table and the starting text; the window neither changes that text
// nor returns it.
TfrmCodFisc::TfrmCodFisc(const QString& code, QWidget* parent)
    : CheckWindow(kTaxCode, code, parent)
{
}

TfrmPartitaIva::TfrmPartitaIva(const QString& number, QWidget* parent)
    : CheckWindow(kVatNumber, number, parent)
{
}

TfrmCarta::TfrmCarta(const QString& number, QWidget* parent)
    : CheckWindow(kCard, number, parent)
{
}

TfrmIban::TfrmIban(const QString& iban, QWidget* parent)
    : CheckWindow(kIban, iban, parent)
{
}
