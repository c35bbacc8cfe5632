/*
 * A fixed-size dialog with two panels in a stack: the ten criteria first, then the result list
 * with its find box. Cerca gathers the ten texts and runs Search::run on the window's table. On
 * success it fills the list and switches to the results; a failed scan shows the access error and
 * stays on the criteria. A double-click looks up the values that the marker in lblMemory asks for,
 * emits recordChosen and closes the window. Every show by the program returns to the criteria
 * panel, and every close empties the list.
 */
#include "SearchWindow.h"

#include "Artwork.h"
#include "EnterKey.h"
#include "FieldHighlight.h"
#include "FindPanel.h"
#include "ListFinder.h"
#include "ListReport.h"
#include "MessageBox.h"
#include "Messages.h"
#include "ResultList.h"
#include "WindowFlags.h"
#include "WindowParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QString kCriteriaHelp1 = QStringLiteral(
    "Immettere nei campi prescelti una o pi\u00F9 parole consecutive presenti nelle schede da trovare e "
    "premere il pulsante Cerca.");
const QString kCriteriaHelp2 = QStringLiteral("Lasciare in bianco tutti gli altri campi.");
const QString kCriteriaHelp3
    = QStringLiteral("Per ogni ricerca \u00E8 possibile utilizzare uno o pi\u00F9 campi contemporaneamente.");
const QString kWait = QStringLiteral("Ricerca schede in corso. Attendere...");
const QString kDoubleClick
    = QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.");
const QString kCountAtStart = QStringLiteral("Il presente elenco contiene 0 schede.");
const QString kCount = QStringLiteral("Il presente riepilogo contiene %1 schede.");

} // namespace

// Stores only a reference to the table, so the table must outlive the window; the accessors of
// SearchTable.cpp return objects kept to program end.
SearchWindow::SearchWindow(const SearchTable& table, QWidget* parent)
    : QDialog(parent, kFixedDialog)
    , m_table(table)
{
    setObjectName(table.objectName);
    setWindowTitle(table.caption);
    setFixedSize(862, 560);
    Artwork::centreOnScreen(*this);

    QFont bold = font();
    bold.setBold(true);

    // Criteria panel.
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    auto* criteria = new QGridLayout;
    criteria->setHorizontalSpacing(30);
    criteria->setVerticalSpacing(6);
    QFont editFont(QStringLiteral("Verdana"), 12);
    // Two columns of five, each label above its edit: criterion 7 goes to column 1, with its label
    // in row 4 and its edit in row 5.
    for (int i = 0; i < 10; ++i) {
        const SearchCriterion& c = table.criteria.at(size_t(i));
        auto* label = new QLabel(QString::fromUtf8(c.label), panAvvio);
        label->setFont(bold);
        auto* edit = new QLineEdit(panAvvio);
        // Named after the field, e.g. "txtTitolo", so each edit can be found by the field it
        // searches.
        edit->setObjectName(QStringLiteral("txt") + c.field.name());
        edit->setFont(editFont);
        // A criterion is never longer than the field it is matched against.
        edit->setMaxLength(c.field.capacity);
        edit->setMinimumHeight(28);
        FieldHighlight::attach(edit, c.field.name());
        m_criteria.at(size_t(i)) = edit;
        const int column = i / 5;
        const int row = (i % 5) * 2;
        criteria->addWidget(label, row, column);
        criteria->addWidget(edit, row + 1, column);
        criteria->setRowMinimumHeight(row + 1, 40);
    }
    // Enter moves through the edits in criteria order.
    enterMovesAlong(QList<QLineEdit*>(m_criteria.begin(), m_criteria.end()));
    btnAnnulla = pushButton(QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"), panAvvio);
    btnCerca = pushButton(QStringLiteral("btnCerca"), QStringLiteral("&Cerca"), panAvvio);
    lblAttendere = waitLabel(kWait, panAvvio);

    auto* criteriaButtons = new QHBoxLayout;
    criteriaButtons->addWidget(btnAnnulla);
    criteriaButtons->addStretch();
    criteriaButtons->addWidget(lblAttendere);
    criteriaButtons->addStretch();
    criteriaButtons->addWidget(btnCerca);

    auto* first = new QVBoxLayout(panAvvio);
    first->setContentsMargins(16, 12, 16, 12);
    for (const QString& text : {kCriteriaHelp1, kCriteriaHelp2, kCriteriaHelp3})
        first->addWidget(instructionLine(text, panAvvio));
    first->addSpacing(8);
    first->addLayout(criteria);
    first->addStretch();
    first->addLayout(criteriaButtons);

    // Result panel.
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    auto* findPanel = new FindPanel(QStringLiteral("scheda"), true, panContainer);
    txtTrova = findPanel->txtTrova;
    btnTrova = findPanel->btnTrova;
    lstRecords = findPanel->lstRecords;
    m_finder = findPanel->finder;
    lblTrovate = new QLabel(kCountAtStart, panContainer);
    lblTrovate->setObjectName(QStringLiteral("lblTrovate"));
    lblTrovate->setFont(bold);
    btnChiudi = pushButton(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), panContainer);
    btnStampa = pushButton(QStringLiteral("btnStampa"), QStringLiteral("Stam&pa"), panContainer);

    auto* resultButtons = new QHBoxLayout;
    resultButtons->addWidget(btnChiudi);
    resultButtons->addStretch();
    resultButtons->addWidget(btnStampa);

    auto* second = new QVBoxLayout(panContainer);
    second->setContentsMargins(16, 12, 16, 12);
    second->addWidget(findPanel, 1);
    second->addWidget(instructionLine(kDoubleClick, panContainer));
    second->addWidget(lblTrovate);
    second->addLayout(resultButtons);

    // Hidden; after each search it holds how many criteria were not blank.
    lblConta = new QLabel(this);
    lblConta->setObjectName(QStringLiteral("lblConta"));
    lblConta->hide();
    lblMemory = memoryLabel(this);

    // The two panels stand on white cards inside the dark-to-white frame of the window.
    m_panels = new QStackedWidget(this);
    m_panels->setObjectName(QStringLiteral("panels"));
    m_panels->setStyleSheet(QStringLiteral(
        "QStackedWidget#panels { background: white; border: 1px solid #9aa4ae; border-radius: 10px; }"));
    m_panels->addWidget(panAvvio);
    m_panels->addWidget(panContainer);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(14, 14, 14, 14);
    frame->addWidget(m_panels);

    // Shows the wait label while Cerca is pressed, because the search holds the window until it
    // returns; done hides the label again.
    showWaitOnPress(btnCerca, lblAttendere);
    connect(btnCerca, &QPushButton::clicked, this, &SearchWindow::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnStampa, &QPushButton::clicked, this, &SearchWindow::btnStampaClick);
    connect(lstRecords, &ResultList::listDoubleClicked, this, &SearchWindow::lstRecordsDblClick);
    pressButtonsOnEnter(this);
}

void SearchWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show, such as the window system restoring the window, keeps the results on
    // screen; only a show by the program resets the window.
    if (event->spontaneous())
        return;
    // The criteria typed last time are kept; only the find box, the finder's key and the selection
    // go back to their start.
    m_finder->forgetKey();
    lstRecords->selectIndex(0);
    txtTrova->clear();
    m_panels->setCurrentWidget(panAvvio);
    m_criteria.front()->setFocus();
}

void SearchWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Dark grey at the top, light grey by 18% of the height, white at the bottom.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x30, 0x30, 0x30));
    g.setColorAt(0.18, QColor(0xC8, 0xC8, 0xC8));
    g.setColorAt(1, Qt::white);
    painter.fillRect(rect(), g);
}

void SearchWindow::btnCercaClick()
{
    Search::Criteria criteria;
    for (size_t i = 0; i < criteria.size(); ++i)
        criteria[i] = m_criteria.at(i)->text();
    // Counted before the search, so it is set even when the search fails.
    lblConta->setText(QString::number(Search::countedCriteria(criteria)));
    // Cleared first, so a failed search leaves an empty list behind the criteria panel.
    lstRecords->clear();
    auto lines = Search::run(m_table, criteria);
    if (!lines) {
        MessageBox::plain(this, kAccessError);
        return;
    }
    // Read before the lines are moved into the list below.
    lblTrovate->setText(kCount.arg(lines->lines.size()));
    lstRecords->setLines(std::move(*lines));
    m_panels->setCurrentWidget(panContainer);
    txtTrova->clear();
    txtTrova->setFocus();
}

void SearchWindow::lstRecordsDblClick()
{
    const qint64 record = lstRecords->selectedRecord();
    // A position below 1 means no record is selected: the window closes without handing anything
    // back.
    if (record > 0) {
        // Nothing is emitted when the table does not answer the marker or the record cannot be
        // read.
        if (const auto values = Search::handBack(m_table, record, lblMemory->text()))
            emit recordChosen(record, *values);
    }
    // Accepts whether or not a record was handed back.
    accept();
}

void SearchWindow::btnStampaClick()
{
    // Prints the lines now on the list under the table's print title.
    printList(this, m_table.printTitle, lstRecords->lines());
}

void SearchWindow::done(int result)
{
    // Any close, accepted or rejected, frees the list's lines and hides the wait label before the
    // next showing.
    lstRecords->clear();
    lblAttendere->hide();
    QDialog::done(result);
}
