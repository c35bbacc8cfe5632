/*
 * A fixed-size window where the user types a year and an optional code, and picks start and end
 * day and month from drop-down lists. followYear copies the year into two large labels, and the
 * dates are built from those labels. The view button runs its checks in order: the year must have
 * four characters, every list must have a choice, both dates must be valid, and the start must not
 * come after the end. It then opens the summary dialog on that year's register file. The two links
 * check only the year and open one of the export windows on the same file. An event filter on
 * every input and on each list's popup moves focus on Enter and keeps typed keys out of the lists.
 */
#include "TfrmMenuRiepilogoPrestiti.h"

#include "Artwork.h"
#include "ClickableLabel.h"
#include "Clock.h"
#include "Dates.h"
#include "EnterKey.h"
#include "ExportWindow.h"
#include "FieldHighlight.h"
#include "LoanRegister.h"
#include "MessageBox.h"
#include "Messages.h"
#include "Modal.h"
#include "ShortString.h"
#include "Texts.h"
#include "TfrmRiepilogoPrestiti.h"
#include "TypingRules.h"
#include "WindowFlags.h"
#include "WindowParts.h"

#include <QCloseEvent>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral(" Lettoria 3.0 - Riepilogo Prestiti Libri e DVD");
// %1 takes giorno or mese and %2 takes inizio or fine, from the picks table in btnVisualizzaClick.
const QString kPick = QStringLiteral("Attenzione: indicare il %1 di %2 intervallo selezionandolo dall'elenco a cascata.");
// %1 is the date as built from the lists and the year label, and %2 is inizio or fine.
const QString kNoDate = QStringLiteral(
    "Attenzione: la data %1 di %2 intervallo non esiste.\n\r\n\rPer poter visualizzare il riepilogo \u00E8 necessario "
    "indicare una data valida.");
// The end date fills %1 and the start date fills %2, matching the order of the message text.
const QString kOrder = QStringLiteral(
    "Attenzione: la data di fine intervallo (%1) non pu\u00F2 essere anteriore a quella di inizio intervallo (%2).\n\r\n\r"
    "Per poter visualizzare il riepilogo \u00E8 necessario indicare un intervallo di tempo valido.");
// The links' chartreuse, darkened (same hue) until it reads on the pale blue under the links.
const QColor kChartreuse(0x33, 0x66, 0x00);

QComboBox* list(const char* name, const QStringList& items, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->addItems(items);
    // Index -1 leaves the list with no choice and empty current text, which btnVisualizzaClick
    // reports as not chosen.
    combo->setCurrentIndex(-1);
    // A list of more than 12 items, such as the 31 days, gets the narrower width of 70.
    combo->setMinimumWidth(items.size() > 12 ? 70 : 130);
    return combo;
}

// The keys that open, move along and close a drop-down list, and leave it; no key that types.
bool movesList(const QKeyEvent* event)
{
    // Tab and Backtab are included so focus can still leave a list; Return and Enter reach the
    // focus move in eventFilter before this check applies.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_F4:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

// The two-digit number of a month name, or empty.
QString monthNumber(const QString& text)
{
    // The match ignores case and surrounding blanks. The position m becomes the month number m + 1
    // padded to two digits, so the third name gives "03".
    const QString wanted = ShortString::trimmed(text).toLower();
    for (int m = 0; m < Texts::monthNames().size(); ++m) {
        if (Texts::monthNames().at(m).toLower() == wanted)
            return QStringLiteral("%1").arg(m + 1, 2, 10, QLatin1Char('0'));
    }
    return QString();
}

} // namespace

TfrmMenuRiepilogoPrestiti::TfrmMenuRiepilogoPrestiti(QWidget* parent)
    : QWidget(parent, kFixedWindow)
{
    setObjectName(QStringLiteral("frmMenuRiepilogoPrestiti"));
    setWindowTitle(kCaption);
    setFixedSize(640, 560);

    lblCampo01 = new QLabel(QStringLiteral("Indicare l'anno solare di interesse e il codice identificativo di un libro o DVD."), this);
    txtAnno = new QLineEdit(this);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    // Four characters at most; yearTyped then requires exactly four after trimming.
    txtAnno->setMaxLength(4);
    applyTypingRule(txtAnno, TypingRule::Digits);
    txtAnno->setFixedWidth(80);
    txtTipologia = new QLineEdit(this);
    txtTipologia->setObjectName(QStringLiteral("txtTipologia"));
    txtTipologia->setMaxLength(30);
    lblCampo02 = new QLabel(
        QStringLiteral("Per ottenere lo storico dei prestiti relativi a tutti i libri o DVD, non indicare nessun codice."), this);
    lblCampo02->setWordWrap(true);
    lblCampo03 = new QLabel(QStringLiteral("Indicare l'intervallo di tempo relativo al periodo da riepilogare."), this);
    QStringList days;
    // Every month is offered days 01 to 31, so an impossible day for a month is only caught by
    // Dates::isValid in btnVisualizzaClick.
    for (int d = 1; d <= 31; ++d)
        days << QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
    txtGiornoInizio = list("txtGiornoInizio", days, this);
    txtMeseInizio = list("txtMeseInizio", Texts::monthNames(), this);
    txtGiornoFine = list("txtGiornoFine", days, this);
    txtMeseFine = list("txtMeseFine", Texts::monthNames(), this);
    QFont big(QStringLiteral("Verdana"), 18);
    big.setBold(true);
    lblAnnoInizio = new QLabel(this);
    lblAnnoInizio->setObjectName(QStringLiteral("lblAnnoInizio"));
    lblAnnoFine = new QLabel(this);
    lblAnnoFine->setObjectName(QStringLiteral("lblAnnoFine"));
    for (QLabel* year : {lblAnnoInizio, lblAnnoFine})
        year->setFont(big);
    lblDataInizio = new QLabel(this);
    lblDataInizio->setObjectName(QStringLiteral("lblDataInizio"));
    lblDataFine = new QLabel(this);
    lblDataFine->setObjectName(QStringLiteral("lblDataFine"));
    lblFile = new QLabel(this);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    // These labels stay hidden and only hold values between steps: the two dates and the register
    // path, set and read back in btnVisualizzaClick and openExport.
    for (QLabel* hidden : {lblDataInizio, lblDataFine, lblFile})
        hidden->hide();
    btnVisualizza = pushButton(QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza riepilogo"), this, QSize(170, 34));
    btnEsci = pushButton(QStringLiteral("btnEsci"), QStringLiteral("Esci"), this, QSize(170, 34));
    // Each early return in btnVisualizzaClick and yearTyped hides this label again, so no wait
    // message is left after a failed check.
    lblAttendere = waitLabel(QStringLiteral("Caricamento riepilogo in corso. Attendere..."), this);
    const QFont linkFont(QStringLiteral("Tahoma"), 12);
    lnkEsporta = new LinkLabel(Artwork::icon(Artwork::Symbol::Export, 36), QStringLiteral("Esporta"), linkFont, this, kChartreuse);
    lnkEsporta->setObjectName(QStringLiteral("lnkEsporta"));
    lnkEsporta->pictureLabel()->setObjectName(QStringLiteral("cmdEsporta"));
    lnkScaduti = new LinkLabel(Artwork::icon(Artwork::Symbol::Clock, 36), QStringLiteral("Scaduti"), linkFont, this, kChartreuse);
    lnkScaduti->setObjectName(QStringLiteral("lnkScaduti"));
    lnkScaduti->pictureLabel()->setObjectName(QStringLiteral("cmdScaduti"));

    // Each date row gets its own box holding the day list, the month list and the year label,
    // which are placed into the box's layout.
    const auto group = [this](const char* name, const QString& title, QComboBox* day, QComboBox* month, QLabel* year) {
        auto* box = new QGroupBox(title, this);
        box->setObjectName(QLatin1String(name));
        auto* row = new QHBoxLayout(box);
        row->addWidget(new QLabel(QStringLiteral("Giorno:"), box));
        row->addWidget(day);
        row->addSpacing(12);
        row->addWidget(new QLabel(QStringLiteral("Mese:"), box));
        row->addWidget(month);
        row->addSpacing(12);
        row->addWidget(year);
        row->addStretch();
        return box;
    };
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Anno:"), this), 0, 0);
    fields->addWidget(new QLabel(QStringLiteral("Codice libro o DVD:"), this), 0, 1);
    fields->addWidget(txtAnno, 1, 0);
    fields->addWidget(txtTipologia, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnEsci);
    buttons->addStretch();
    buttons->addWidget(btnVisualizza);
    auto* links = new QHBoxLayout;
    links->addWidget(lnkEsporta);
    links->addWidget(lnkScaduti);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 16, 22, 14);
    layout->addWidget(lblCampo01);
    layout->addLayout(fields);
    layout->addWidget(lblCampo02);
    layout->addWidget(lblCampo03);
    layout->addWidget(group("grpDataInizio", QStringLiteral(" Data inizio intervallo: "), txtGiornoInizio, txtMeseInizio, lblAnnoInizio));
    layout->addWidget(group("grpDataFine", QStringLiteral(" Data fine intervallo: "), txtGiornoFine, txtMeseFine, lblAnnoFine));
    layout->addWidget(lblAttendere, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addLayout(links);
    layout->addLayout(buttons);

    for (QWidget* field : std::initializer_list<QWidget*> {txtAnno, txtTipologia, txtGiornoInizio, txtMeseInizio,
             txtGiornoFine, txtMeseFine}) {
        field->installEventFilter(this);
        // The highlight name is the object name without its first three characters, so txtAnno
        // gives "Anno".
        FieldHighlight::attach(field, field->objectName().mid(3));
    }
    // The popup views are objects separate from the combos, so typing while a list is open reaches
    // only this second filter.
    for (QObject* open : lists())
        open->installEventFilter(this);
    showWaitOnPress(btnVisualizza, lblAttendere);
    connect(btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepilogoPrestiti::btnVisualizzaClick);
    connect(btnEsci, &QPushButton::clicked, this, &QWidget::close);
    // Both links share openExport; the flag chooses the overdue export window over the full one.
    connect(lnkEsporta, &LinkLabel::clicked, this, [this] { openExport(false); });
    connect(lnkScaduti, &LinkLabel::clicked, this, [this] { openExport(true); });
    pressButtonsOnEnter(this);
}

void TfrmMenuRiepilogoPrestiti::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Artwork::centreOnScreen(*this);
    // The lists are cleared on every show, so choices from an earlier showing do not carry over.
    for (QComboBox* combo : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine})
        combo->setCurrentIndex(-1);
    txtTipologia->clear();
    // The year starts as today's year, and followYear copies it into the two date rows at once.
    txtAnno->setText(QString::number(Clock::today().year()));
    followYear();
    txtTipologia->setFocus();
}

void TfrmMenuRiepilogoPrestiti::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closed();
}

void TfrmMenuRiepilogoPrestiti::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Artwork::paintBackground(painter, *this);
}

QObjectList TfrmMenuRiepilogoPrestiti::lists() const
{
    QObjectList views;
    // The list is built afresh on each call, and eventFilter calls it for every event it sees.
    for (QComboBox* combo : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine})
        views << combo->view();
    return views;
}

void TfrmMenuRiepilogoPrestiti::followYear()
{
    // The dates are later read from these labels, not from txtAnno, so they must be refreshed
    // before each use.
    lblAnnoInizio->setText(ShortString::trimmed(txtAnno->text()));
    lblAnnoFine->setText(ShortString::trimmed(txtAnno->text()));
}

bool TfrmMenuRiepilogoPrestiti::eventFilter(QObject* watched, QEvent* event)
{
    // An open list is not typed into either: a letter would choose the first item it begins with.
    if (lists().contains(watched))
        return event->type() == QEvent::KeyPress && !movesList(static_cast<QKeyEvent*>(event));
    const QList<QWidget*> chain = {txtAnno, txtTipologia, txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine};
    // Any watched object that is not a popup is one of the six inputs the constructor installed
    // the filter on.
    auto* field = static_cast<QWidget*>(watched);
    const bool isList = qobject_cast<QComboBox*>(watched) != nullptr;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Example: Enter in txtTipologia, index 1, moves focus to txtGiornoInizio; Enter in
            // txtMeseFine, the last entry, moves it to the view button.
            const int at = int(chain.indexOf(field));
            if (at + 1 < chain.size())
                chain.at(at + 1)->setFocus();
            else
                btnVisualizza->setFocus();
            return true;
        }
        // The day and month lists are chosen from, never typed into: the keys that open and move
        // them still work, and Tab still moves on.
        if (isList && !movesList(static_cast<QKeyEvent*>(event)))
            return true;
    }
    // The year labels follow the typing on each key release and again when the field loses focus.
    if (watched == txtAnno && (event->type() == QEvent::KeyRelease || event->type() == QEvent::FocusOut))
        followYear();
    return QWidget::eventFilter(watched, event);
}

bool TfrmMenuRiepilogoPrestiti::yearTyped()
{
    // Only the length of the trimmed text is checked here, so "24" fails and any four characters
    // pass.
    if (ShortString::trimmed(txtAnno->text()).size() == 4)
        return true;
    MessageBox::warning(this, Texts::yearNotFourDigits());
    txtAnno->setFocus();
    lblAttendere->hide();
    return false;
}

void TfrmMenuRiepilogoPrestiti::btnVisualizzaClick()
{
    // The old dates are cleared first, so a failed check leaves none from an earlier run.
    lblDataInizio->clear();
    lblDataFine->clear();
    // The year labels are refreshed before any check, because dateOf reads the year from them.
    followYear();
    if (!yearTyped())
        return;
    const std::tuple<QComboBox*, QString, QString> picks[] = {
        {txtGiornoInizio, QStringLiteral("giorno"), QStringLiteral("inizio")},
        {txtMeseInizio, QStringLiteral("mese"), QStringLiteral("inizio")},
        {txtGiornoFine, QStringLiteral("giorno"), QStringLiteral("fine")},
        {txtMeseFine, QStringLiteral("mese"), QStringLiteral("fine")}};
    // The lists are checked in the order start day, start month, end day, end month; the first
    // empty one is reported and gets the focus.
    for (const auto& [list, what, end] : picks) {
        if (ShortString::trimmed(list->currentText()).isEmpty()) {
            MessageBox::warning(this, kPick.arg(what, end));
            list->setFocus();
            lblAttendere->hide();
            return;
        }
    }
    const auto dateOf = [](QComboBox* day, QComboBox* month, QLabel* year) {
        // Example: day "05", the third month name and year label "2024" give "05/03/2024".
        return ShortString::trimmed(day->currentText()) + QLatin1Char('/') + monthNumber(month->currentText())
            + QLatin1Char('/') + ShortString::trimmed(year->text());
    };
    lblDataInizio->setText(dateOf(txtGiornoInizio, txtMeseInizio, lblAnnoInizio));
    if (!Dates::isValid(lblDataInizio->text())) {
        MessageBox::plain(this, kNoDate.arg(lblDataInizio->text(), QStringLiteral("inizio")));
        txtGiornoInizio->setFocus();
        lblAttendere->hide();
        return;
    }
    lblDataFine->setText(dateOf(txtGiornoFine, txtMeseFine, lblAnnoFine));
    if (!Dates::isValid(lblDataFine->text())) {
        MessageBox::plain(this, kNoDate.arg(lblDataFine->text(), QStringLiteral("fine")));
        txtGiornoFine->setFocus();
        lblAttendere->hide();
        return;
    }
    const QDate start = Dates::parse(lblDataInizio->text());
    const QDate end = Dates::parse(lblDataFine->text());
    // Equal dates pass, so a one-day interval is allowed.
    if (start > end) {
        MessageBox::plain(this, kOrder.arg(lblDataFine->text(), lblDataInizio->text()));
        lblAttendere->hide();
        return;
    }
    lblFile->setText(LoanRegister::path(ShortString::trimmed(txtAnno->text()).toInt()));
    // The dialog reads the register in its own constructor; registerRead() then decides between
    // showing it and reporting the access error.
    TfrmRiepilogoPrestiti summary(lblFile->text(), txtTipologia->text(), start, end, this);
    if (summary.registerRead())
        Modal::exec(summary);
    else
        MessageBox::error(this, kAccessError);
    // Reached on both outcomes, so the wait message never stays up after the dialog closes or the
    // error is shown.
    lblAttendere->hide();
}

void TfrmMenuRiepilogoPrestiti::openExport(bool overdue)
{
    // The exports depend only on the year's register file; the code and the chosen dates play no
    // part.
    if (!yearTyped())
        return;
    lblFile->setText(LoanRegister::path(ShortString::trimmed(txtAnno->text()).toInt()));
    if (overdue)
        TfrmExpPrestitiSca(lblFile->text(), this).runModal();
    else
        TfrmExpPrestiti(lblFile->text(), this).runModal();
}
