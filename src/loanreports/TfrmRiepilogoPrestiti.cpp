/*
 * A fixed-size dialog that lists the loans in one register file whose loan date falls in a given
 * period, limited to one code when a code is given. The constructor builds the layout around a
 * FindPanel and keeps pointers to its widgets. It then calls load, which scans the register,
 * writes each matching record with summaryLine into the list, and fills the count, title and
 * period labels. load's result is stored as m_registerRead. The print button prints the listed
 * lines followed by the period and the total.
 */
#include "TfrmRiepilogoPrestiti.h"

#include "Artwork.h"
#include "ClickableLabel.h"
#include "Dates.h"
#include "EnterKey.h"
#include "FindPanel.h"
#include "ListLines.h"
#include "ListReport.h"
#include "MessageBox.h"
#include "LoanRegister.h"
#include "RecordType.h"
#include "ResultList.h"
#include "ShortString.h"
#include "TfrmGuida.h"
#include "WindowFlags.h"
#include "WindowParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kNothingToPrint
    = QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce.");
const QString kPrintQuestion = QStringLiteral("Si vuole stampare il presente riepilogo?");

QLabel* text(const QString& content, QWidget* parent, bool bold = false)
{
    auto* label = new QLabel(content, parent);
    // A bold label gets a bold copy of its own font, so its size and family are kept.
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

TfrmRiepilogoPrestiti::TfrmRiepilogoPrestiti(
    const QString& registerPath, const QString& code, const QDate& start, const QDate& end, QWidget* parent)
    : QDialog(parent, kFixedDialog)
{
    setObjectName(QStringLiteral("frmRiepilogoPrestiti"));
    setWindowTitle(QStringLiteral(" Lettoria 3.0 - Riepilogo Prestiti Libri e DVD"));
    setFixedSize(900, 600);
    lblTipologia = text(QStringLiteral("Codice libro o DVD:"), this, true);
    titTipologia = text(QStringLiteral("- - -"), this, true);
    titTipologia->setObjectName(QStringLiteral("titTipologia"));
    // Enter in the find field does nothing of its own here.
    auto* findPanel = new FindPanel(QStringLiteral("scheda"), false, this);
    lblRigo01 = findPanel->lblRigo01;
    lblRigo02 = findPanel->lblRigo02;
    txtTrova = findPanel->txtTrova;
    btnTrova = findPanel->btnTrova;
    lstRecords = findPanel->lstRecords;
    infIntervallo = text(QStringLiteral("Intervallo selezionato:"), this, true);
    lblIntervallo = text(QString(), this);
    lblIntervallo->setObjectName(QStringLiteral("lblIntervallo"));
    infTotKmPercorsi = text(QStringLiteral("Totale prestiti:"), this, true);
    // Holds the number of loans listed; load sets it.
    lblTotCosti = text(QStringLiteral("0"), this, true);
    lblTotCosti->setObjectName(QStringLiteral("lblTotCosti"));
    btnStampa = pushButton(QStringLiteral("btnStampa"), QStringLiteral("Stampa riepilogo"), this);
    btnEsci = pushButton(QStringLiteral("btnEsci"), QStringLiteral("Esci"), this);
    imgGuida = iconButton(QStringLiteral("imgGuida"), Artwork::Symbol::Help, 40, this);

    auto* top = new QHBoxLayout;
    top->addWidget(lblTipologia);
    top->addWidget(titTipologia, 1);
    top->addWidget(imgGuida);
    auto* totals = new QGridLayout;
    totals->addWidget(infIntervallo, 0, 0);
    totals->addWidget(lblIntervallo, 0, 1);
    totals->addWidget(infTotKmPercorsi, 1, 0);
    totals->addWidget(lblTotCosti, 1, 1);
    totals->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnStampa);
    buttons->addWidget(btnEsci);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(findPanel, 1);
    layout->addLayout(totals);
    layout->addLayout(buttons);

    connect(btnStampa, &QPushButton::clicked, this, &TfrmRiepilogoPrestiti::btnStampaClick);
    connect(btnEsci, &QPushButton::clicked, this, &QDialog::reject);
    connect(imgGuida, &ClickableLabel::clicked, this, [this] { TfrmGuida::showTopic(this, QStringLiteral("riepilogo")); });
    pressButtonsOnEnter(this);
    // load runs last because it writes titTipologia, lblTotCosti, lstRecords and lblIntervallo,
    // which must all exist by then.
    m_registerRead = load(registerPath, code, start, end);
    txtTrova->setFocus();
}

bool TfrmRiepilogoPrestiti::load(const QString& registerPath, const QString& code, const QDate& start, const QDate& end)
{
    const FieldSpot made = fieldOf(&TSchedaPrestito::Data);
    const FieldSpot codice = fieldOf(&TSchedaPrestito::Codice);
    // The code is trimmed and passed through lowerAToZ; an empty result means every code is
    // listed.
    const QString filter = ShortString::lowerAToZ(ShortString::trimmed(code));
    RecordLines lines;
    bool any = false;
    // The callback gets each record's number and bytes; returning true keeps the scan going.
    const bool read = LoanRegister::scan(registerPath, [&](qint64 n, const char* bytes) {
        // This is set by the first record read, even one filtered out, so the title stays "- - -"
        // only for a register with no records.
        any = true;
        // A loan date that is no date lies in no period: the loan is left out, the rest goes on.
        if (!LoanRegister::inPeriod(made.read(bytes), start, end))
            return true;
        const QString stored = codice.read(bytes);
        // With a filter set, a record with an empty code never matches; both sides go through
        // lowerAToZ before they are compared.
        if (!filter.isEmpty() && (stored.isEmpty() || ShortString::lowerAToZ(stored) != filter))
            return true;
        // The record number is stored with its line.
        lines.append(summaryLine(), bytes, n);
        return true;
    });
    if (any)
        titTipologia->setText(filter.isEmpty() ? QStringLiteral("Tutti i prestiti") : ShortString::trimmed(code));
    // The count is taken before the lines are moved into the list.
    lblTotCosti->setText(QString::number(lines.lines.size()));
    lstRecords->setLines(std::move(lines));
    lblIntervallo->setText(QStringLiteral("Dal   ") + Dates::format(start) + QStringLiteral("   al   ") + Dates::format(end));
    // The scan's result is returned even when nothing matched, so a readable register with no
    // matching loans still counts as read.
    return read;
}

void TfrmRiepilogoPrestiti::btnStampaClick()
{
    // An empty list is reported before the print question is asked.
    if (lstRecords->count() == 0) {
        MessageBox::warning(this, kNothingToPrint);
        return;
    }
    if (!MessageBox::question(this, kPrintQuestion))
        return;
    // The lines are taken from the list, then a separator, the period and the total are added
    // after them.
    QStringList lines = lstRecords->lines();
    lines << QStringLiteral("- - - - - - - - - - - - - - - -")
          << QStringLiteral("INTERVALLO SELEZIONATO:    ") + ShortString::trimmed(lblIntervallo->text())
          << QStringLiteral("TOTALE PRESTITI:  ") + ShortString::trimmed(lblTotCosti->text());
    // The heading uses the trimmed title, which is still "- - -" when the register had no records.
    printList(this, QStringLiteral("Riepilogo prestiti libri e DVD - Codice: ") + ShortString::trimmed(titTipologia->text()),
        lines);
}
