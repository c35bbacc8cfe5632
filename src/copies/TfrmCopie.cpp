/*
 * Shows the safety copies in a table and lets the user make a copy now, restore a chosen copy,
 * open a copies folder, and set or clear the second folder. CopiesModel reloads its list from
 * SafetyCopy::list on each reset, and refresh rebuilds it, keeps the selected copy by name, and
 * enables the buttons from the keeper's busy state and m_restoring. A restore sets m_restoring and
 * refreshes, runs the keeper's restore under a wait cursor, then clears the flag, refreshes again
 * and reports the outcome. refresh also runs each time the keeper emits copyFinished, so copies
 * made in the background appear without user action.
 */
#include "TfrmCopie.h"

#include "Artwork.h"
#include "BarButton.h"
#include "CopyKeeper.h"
#include "Dialogs.h"
#include "Keys.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "StatusLine.h"
#include "TMisc.h"
#include "TfrmGuida.h"
#include "WindowFlags.h"
#include "WindowParts.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral(" Copie di sicurezza");
const QString kReady = QStringLiteral("Copie di sicurezza degli archivi.");
const QString kInstructions = QStringLiteral(
    "Ogni giorno, al primo avvio, il programma copia da solo gli archivi, il registro dei prestiti, le "
    "fotografie, i documenti allegati, i dati delle tessere e la password, e controlla la copia. Si tengono "
    "le copie degli ultimi 14 giorni e una copia al mese per un anno.");
const QString kCopying = QStringLiteral("Copia di sicurezza in corso. Attendere...");
const QString kRestoring = QStringLiteral("Ripristino in corso. Attendere...");
const QString kSecondNone = QStringLiteral("Seconda cartella: nessuna.");
// refresh fills %1 with the second folder as stored; kSecondAbsent replaces it when that path is
// not a directory at the moment.
const QString kSecondIs = QStringLiteral("Seconda cartella: %1");
const QString kSecondAbsent = QStringLiteral("Seconda cartella: %1  (non raggiungibile)");
const QString kHere = QStringLiteral("Cartella del programma");
const QString kThere = QStringLiteral("Seconda cartella");
const QString kBoth = QStringLiteral("Entrambe le cartelle");

const QString kChooseTitle = QStringLiteral("Selezionare la seconda cartella delle copie di sicurezza.");
const QString kNoCopy
    = QStringLiteral("Attenzione: selezionare nell'elenco la copia di sicurezza da ripristinare.");
// %1 gets the chosen copy's date in the dateText form, the same text the list shows in its first
// column.
const QString kAskRestore = QStringLiteral(
    "Si vuole ripristinare la copia di sicurezza del %1?\n\r\n\rGli archivi, i registri dei prestiti, le "
    "fotografie, i documenti allegati, i dati delle tessere e la password torneranno com'erano in quel "
    "momento. Lo stato attuale sar\u00E0 prima salvato in una nuova copia di sicurezza, che permette di "
    "annullare il ripristino.");
// %1 is the restored copy's date; %2 is the date of the copy saved just before restoring, read
// from its name.
const QString kRestored = QStringLiteral(
    "Ripristino completato: gli archivi sono ora com'erano il %1.\n\r\n\rLo stato precedente \u00E8 stato "
    "salvato nella copia di sicurezza del %2: per annullare il ripristino, ripristinare quella copia.");
const QString kMissing = QStringLiteral(
    "Attenzione: la copia di sicurezza del %1 non si trova pi\u00F9 nella sua cartella. Gli archivi non "
    "sono stati modificati.");
const QString kDamaged = QStringLiteral(
    "Attenzione: la copia di sicurezza del %1 \u00E8 danneggiata (un file manca, \u00E8 incompleto o \u00E8 "
    "stato modificato) e non pu\u00F2 essere ripristinata. Gli archivi non sono stati modificati."
    "\n\r\n\rScegliere un'altra copia.");
const QString kBeforeFailed = QStringLiteral(
    "Attenzione: non \u00E8 stato possibile salvare lo stato attuale in una copia di sicurezza, perci\u00F2 "
    "il ripristino non \u00E8 stato fatto. Gli archivi non sono stati modificati.\n\r\n\rAccertarsi che il "
    "disco non sia pieno e di possedere i privilegi di scrittura nella cartella di installazione del "
    "programma.");
const QString kRestoreFailed = QStringLiteral(
    "Attenzione: il ripristino non \u00E8 riuscito, e gli archivi sono stati lasciati com'erano."
    "\n\r\n\rAccertarsi che il disco non sia pieno e di possedere i privilegi di scrittura nella cartella "
    "di installazione del programma.");
// %1 is the date of the copy saved before restoring, the one the message says the startup will
// bring back.
const QString kRestoreMixed = QStringLiteral(
    "Attenzione: il ripristino si \u00E8 interrotto e non \u00E8 stato possibile rimettere tutti i file "
    "com'erano.\n\r\n\rChiudere il programma e riaprirlo: all'avvio gli archivi saranno riportati com'erano "
    "prima del ripristino (copia di sicurezza del %1).");
const QString kInsideProgram = QStringLiteral(
    "Attenzione: la seconda cartella deve trovarsi fuori dalla cartella del programma, meglio se su un "
    "altro disco o su una chiavetta USB.");
const QString kSecondSaved
    = QStringLiteral("Da ora ogni copia di sicurezza sar\u00E0 scritta anche nella cartella %1.");
const QString kSettingsFailed = QStringLiteral(
    "Attenzione: il sistema non permette di salvare la scelta della seconda cartella.\n\r\n\rAccertarsi di "
    "possedere i privilegi di scrittura nella cartella di installazione del programma.");

// Two-digit day and month, four-digit year and 24-hour time, so the list and every message name a
// copy the same way.
QString dateText(const QDateTime& when)
{
    return when.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

} // namespace

// The copies, newest first.
class CopiesModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Reloading inside begin/endResetModel makes the view drop its indexes and selection, so
    // refresh has to select a row again afterwards.
    void reset()
    {
        beginResetModel();
        m_copies = SafetyCopy::list();
        endResetModel();
    }
    const QList<SafetyCopy::Listed>& copies() const { return m_copies; }

    int rowCount(const QModelIndex& parent) const override
    {
        // A flat table: only the invisible root has rows.
        return parent.isValid() ? 0 : int(m_copies.size());
    }
    // Eight columns, one for each header in headerData.
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 8; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Rows come from the view's own indexes, which stay inside the list between resets.
        const SafetyCopy::Listed& copy = m_copies.at(index.row());
        // Size and the four counts (columns 1 to 5) are right-aligned so their digits line up.
        if (role == Qt::TextAlignmentRole && index.column() >= 1 && index.column() <= 5)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return QVariant();
        const QLocale italian(QLocale::Italian, QLocale::Italy);
        switch (index.column()) {
        case 0:
            return dateText(copy.made);
        case 1:
            // Powers of 1024 with one decimal in Italian form, so 1,572,864 bytes shows as "1,5
            // MB" with a decimal comma.
            return italian.formattedDataSize(copy.bytes, 1, QLocale::DataSizeTraditionalFormat);
        case 2:
            return italian.toString(copy.books);
        case 3:
            return italian.toString(copy.dvds);
        case 4:
            return italian.toString(copy.members);
        case 5:
            return italian.toString(copy.loans);
        case 6:
            // Both flags give kBoth and "here" alone gives kHere; a copy without the "here" flag
            // shows kThere.
            return copy.here && copy.there ? kBoth : copy.here ? kHere : kThere;
        default:
            // Column 7, the notes; any higher column would also land here.
            return copy.note;
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
        static const QStringList headers = {QStringLiteral("Data"), QStringLiteral("Dimensione"),
            QStringLiteral("Libri"), QStringLiteral("DVD"), QStringLiteral("Utenti"),
            QStringLiteral("Prestiti"), QStringLiteral("Dove si trova"), QStringLiteral("Note")};
        // value() gives an empty header for a section outside the eight names.
        return headers.value(section);
    }

private:
    QList<SafetyCopy::Listed> m_copies;
};

// Builds the widgets, wires the buttons, the grid and the keeper's copyFinished signal, then fills
// the list through refresh.
TfrmCopie::TfrmCopie(CopyKeeper& keeper, QWidget* parent)
    : QDialog(parent, kFixedDialog)
    , m_keeper(keeper)
    , m_copies(new CopiesModel(this))
{
    setObjectName(QStringLiteral("frmCopie"));
    setWindowTitle(kCaption);
    setFixedSize(1100, 560);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(Artwork::logo(QSize(260, 74)));
    QFrame* bar = whiteBox(this);
    cmdCopia = makeBarButton(
        bar, QStringLiteral("cmdCopia"), QStringLiteral("&Copia adesso"), Artwork::Symbol::Copies);
    cmdRipristina = makeBarButton(
        bar, QStringLiteral("cmdRipristina"), QStringLiteral("&Ripristina"), Artwork::Symbol::Restore);
    cmdApri = makeBarButton(
        bar, QStringLiteral("cmdApri"), QStringLiteral("&Apri cartella"), Artwork::Symbol::Folder);
    cmdSeconda = makeBarButton(
        bar, QStringLiteral("cmdSeconda"), QStringLiteral("&Seconda cartella"), Artwork::Symbol::Export);
    cmdNessuna = makeBarButton(
        bar, QStringLiteral("cmdNessuna"), QStringLiteral("&Togli seconda"), Artwork::Symbol::Clear);
    cmdGuida = makeBarButton(bar, QStringLiteral("cmdGuida"), QStringLiteral("Guida"), Artwork::Symbol::Help);
    cmdEsci = makeBarButton(bar, QStringLiteral("cmdEsci"), QStringLiteral("Esci"), Artwork::Symbol::Exit);
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(6, 2, 6, 2);
    buttons->setSpacing(2);
    // The buttons sit left to right in this order on the white bar.
    for (QToolButton* button : {cmdCopia, cmdRipristina, cmdApri, cmdSeconda, cmdNessuna, cmdGuida, cmdEsci})
        buttons->addWidget(button);

    lblIstruzioni = instructionLine(kInstructions, this);
    lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    grdCopie = gridView(QStringLiteral("grdCopie"), m_copies, this);
    // The last column, the notes, takes whatever width is left.
    grdCopie->horizontalHeader()->setStretchLastSection(true);
    // Fixed widths for columns 0 to 6 only; column 7 stretches.
    for (const auto& [column, width] :
        {std::pair {0, 130}, {1, 95}, {2, 75}, {3, 65}, {4, 75}, {5, 75}, {6, 180}})
        grdCopie->setColumnWidth(column, width);
    lblSeconda = new QLabel(this);
    lblSeconda->setObjectName(QStringLiteral("lblSeconda"));
    lblSeconda->setStyleSheet(QStringLiteral("color: #1f3a5f; font-weight: bold;"));
    lblSeconda->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panInfo = StatusLine::panel(kReady, this);
    m_status = new StatusLine(panInfo);

    auto* top = new QHBoxLayout;
    top->addWidget(imgLogo);
    top->addStretch();
    top->addWidget(bar);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->setSpacing(6);
    layout->addLayout(top);
    layout->addWidget(lblIstruzioni);
    layout->addWidget(grdCopie, 1);
    layout->addWidget(lblSeconda);
    layout->addWidget(panInfo);

    m_status->clearOver(this);
    m_status->clearOver(bar);
    m_status->clearOver(grdCopie->viewport());
    m_status->describe(cmdCopia, QStringLiteral("Fa subito una copia di sicurezza di tutti i dati."));
    m_status->describe(cmdRipristina,
        QStringLiteral("Riporta i dati com'erano nella copia scelta, dopo aver salvato quelli attuali."));
    m_status->describe(cmdApri, QStringLiteral("Apre la cartella delle copie di sicurezza."));
    m_status->describe(cmdSeconda,
        QStringLiteral(
            "Sceglie una seconda cartella (altro disco, chiavetta USB) dove scrivere ogni copia."));
    m_status->describe(cmdNessuna, QStringLiteral("Non scrive pi\u00F9 le copie nella seconda cartella."));
    m_status->describe(cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    m_status->describe(cmdEsci, QStringLiteral("Chiude la finestra delle copie di sicurezza."));

    connect(cmdCopia, &QToolButton::clicked, this, &TfrmCopie::cmdCopiaClick);
    connect(cmdRipristina, &QToolButton::clicked, this, &TfrmCopie::cmdRipristinaClick);
    connect(cmdApri, &QToolButton::clicked, this, &TfrmCopie::cmdApriClick);
    connect(cmdSeconda, &QToolButton::clicked, this, &TfrmCopie::cmdSecondaClick);
    connect(cmdNessuna, &QToolButton::clicked, this, &TfrmCopie::cmdNessunaClick);
    // Opens the help page under the topic "copie".
    connect(cmdGuida, &QToolButton::clicked, this,
        [this] { TfrmGuida::showTopic(this, QStringLiteral("copie")); });
    // Esci goes through reject, so it is refused during a restore just like Escape and the close
    // box.
    connect(cmdEsci, &QToolButton::clicked, this, &QDialog::reject);
    // Enter on a copy restores it, as a double click does.
    connect(grdCopie, &QTableView::activated, this, &TfrmCopie::cmdRipristinaClick);
    // Copies the keeper makes on its own also reach the list and the button states.
    connect(&m_keeper, &CopyKeeper::copyFinished, this, &TfrmCopie::refresh);
    refresh();
    // Focus on the grid lets Enter restore the selected copy at once.
    grdCopie->setFocus();
}

// Every way of closing the dialog passes through here, including Escape, the close box and Esci.
void TfrmCopie::reject()
{
    // A restore is never left half-way.
    if (!m_restoring)
        QDialog::reject();
}

// The current index alone is not enough: it can stay on a row whose selection has been cleared, so
// the row must also be selected.
const SafetyCopy::Listed* TfrmCopie::chosen() const
{
    const QModelIndex index = grdCopie->currentIndex();
    if (!index.isValid() || !grdCopie->selectionModel()->isRowSelected(index.row(), QModelIndex()))
        return nullptr;
    // The pointer points into the model's list and becomes invalid at the next reset, so callers
    // copy what they need before calling refresh.
    return &m_copies->copies().at(index.row());
}

void TfrmCopie::refresh()
{
    // The name is copied before the reset because chosen()'s pointer does not survive it.
    const QString chosenName = chosen() ? chosen()->name : QString();
    m_copies->reset();
    // Row 0, the newest copy, is the fallback when nothing was selected or the selected copy has
    // gone from the list.
    int row = 0;
    for (int i = 0; i < m_copies->copies().size(); ++i) {
        if (m_copies->copies().at(i).name == chosenName)
            row = i;
    }
    // With an empty list no row is selected, so chosen() returns null.
    if (!m_copies->copies().isEmpty())
        grdCopie->selectRow(row);
    const QString second = SafetyCopy::secondPlace();
    if (second.isEmpty())
        lblSeconda->setText(kSecondNone);
    else
        lblSeconda->setText((QFileInfo(second).isDir() ? kSecondIs : kSecondAbsent).arg(second));
    // Copying and restoring both lock the commands that change copies; Apri and Guida stay
    // enabled.
    const bool working = m_keeper.busy() || m_restoring;
    cmdCopia->setEnabled(!working);
    // Restoring also needs at least one copy in the list.
    cmdRipristina->setEnabled(!working && !m_copies->copies().isEmpty());
    cmdSeconda->setEnabled(!working);
    cmdNessuna->setEnabled(!working && !second.isEmpty());
    // The restore message takes precedence over the copy message, and the copy message over the
    // ready text.
    panInfo->setText(m_restoring ? kRestoring : m_keeper.busy() ? kCopying : kReady);
}

void TfrmCopie::cmdCopiaClick()
{
    // Only a true result refreshes here; the copyFinished connection refreshes as well when the
    // keeper reports a copy.
    if (m_keeper.copyNow(this))
        refresh();
}

void TfrmCopie::cmdRipristinaClick()
{
    // Enter or a double click on the grid reaches this method even when the button is disabled, so
    // the busy check below is also what stops those.
    const SafetyCopy::Listed* copy = chosen();
    if (m_keeper.busy() || m_restoring)
        return;
    if (!copy) {
        MessageBox::warning(this, kNoCopy);
        return;
    }
    // Name and date are copied before the question and the refreshes, since refresh resets the
    // model and leaves the pointer invalid.
    const QString name = copy->name;
    const QString when = dateText(copy->made);
    if (!MessageBox::question(this, kAskRestore.arg(when)))
        return;
    // Setting the flag and refreshing before the restore disables the commands, shows kRestoring
    // and makes reject refuse to close.
    m_restoring = true;
    refresh();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The restore runs to completion before the next line; an empty result ends the method with no
    // message.
    const auto restored = m_keeper.restore(name);
    QApplication::restoreOverrideCursor();
    m_restoring = false;
    refresh();
    if (!restored)
        return;
    // The name of the copy saved before restoring gives the date used by the Done and Mixed
    // messages.
    const QString before = dateText(SafetyCopy::dateOf(restored->safetyName));
    switch (restored->outcome) {
    case SafetyCopy::Restored::Outcome::Done:
        MessageBox::information(this, kRestored.arg(when, before));
        break;
    case SafetyCopy::Restored::Outcome::Missing:
        MessageBox::warning(this, kMissing.arg(when));
        break;
    case SafetyCopy::Restored::Outcome::Damaged:
        MessageBox::warning(this, kDamaged.arg(when));
        break;
    case SafetyCopy::Restored::Outcome::Busy:
        // A busy keeper is reported with the keeper's common text, not a message of this window.
        MessageBox::warning(this, CopyKeeper::failureText(SafetyCopy::Outcome::Busy));
        break;
    case SafetyCopy::Restored::Outcome::SafetyCopyFailed:
        MessageBox::error(this, kBeforeFailed);
        break;
    case SafetyCopy::Restored::Outcome::Failed:
        MessageBox::error(this, kRestoreFailed);
        break;
    case SafetyCopy::Restored::Outcome::Mixed:
        MessageBox::error(this, kRestoreMixed.arg(before));
        break;
    }
}

// Opens the program's copies folder; with a copy chosen it opens that copy's own folder, taken
// from the second place when the copy is not in the program's folder.
void TfrmCopie::cmdApriClick()
{
    const SafetyCopy::Listed* copy = chosen();
    QString folder = SafetyCopy::copiesFolder(ProgramFolder::path());
    if (copy && !copy->here)
        folder = SafetyCopy::copiesFolder(SafetyCopy::secondPlace());
    if (copy)
        folder += copy->name;
    // Creating the folder first means the open call never gets a path that does not exist.
    QDir().mkpath(folder);
    // Quotes and native separators keep a path with spaces in one piece.
    TMisc::Open(QLatin1Char('"') + QDir::toNativeSeparators(folder) + QLatin1Char('"'));
}

void TfrmCopie::cmdSecondaClick()
{
    const QString current = SafetyCopy::secondPlace();
    // The folder dialog starts at the current second folder, or at the home folder when none is
    // set.
    const QString folder
        = Dialogs::chooseFolder(this, kChooseTitle, current.isEmpty() ? QDir::homePath() : current);
    // An empty result means the user cancelled; nothing changes.
    if (folder.isEmpty())
        return;
    const QString program = QDir(ProgramFolder::path()).canonicalPath();
    const QString chosenPath = QDir(folder).canonicalPath();
    // Canonical paths resolve links and ".." first. With the program in /opt/bib, /opt/bib/copie
    // is refused, while /opt/biblio passes because of the '/' after the program path.
    if (chosenPath == program || chosenPath.startsWith(program + QLatin1Char('/'))) {
        MessageBox::warning(this, kInsideProgram);
        return;
    }
    // The folder is stored as chosen, not in its canonical form.
    if (!SafetyCopy::setSecondPlace(folder)) {
        MessageBox::error(this, kSettingsFailed);
        return;
    }
    refresh();
    MessageBox::information(this, kSecondSaved.arg(QDir::toNativeSeparators(folder)));
}

void TfrmCopie::cmdNessunaClick()
{
    // An empty path clears the second folder; the list and the buttons are refreshed even if
    // storing fails.
    if (!SafetyCopy::setSecondPlace(QString()))
        MessageBox::error(this, kSettingsFailed);
    refresh();
}
