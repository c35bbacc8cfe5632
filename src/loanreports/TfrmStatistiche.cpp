/*
 * Shows a year's loans month by month as a pie or bar chart, and prints that chart. The window
 * opens on a panel that asks for a year. Apri reads that year's loan register, counts the loans in
 * each month into the ChartView's chart and switches the stacked widget to the chart panel. On
 * that panel the pie and bar buttons only change the chart's kind and repaint it. Each show
 * requested by the program puts the window back on the year panel with the current year and an
 * empty chart, and printing lays the view's current chart onto one landscape page.
 */
#include "TfrmStatistiche.h"

#include "Artwork.h"
#include "ClickableLabel.h"
#include "Clock.h"
#include "Dialogs.h"
#include "EnterKey.h"
#include "LoanRegister.h"
#include "MessageBox.h"
#include "Messages.h"
#include "Printing.h"
#include "ShortString.h"
#include "StatusLine.h"
#include "Texts.h"
#include "TfrmGuida.h"
#include "TypingRules.h"
#include "WindowParts.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Rappresentazione grafica dei prestiti registrati nell'anno %1.");
const QString kPrintQuestion = QStringLiteral("Si vuole stampare il presente grafico statistico?");
// The colour of each month's bar or slice, January first.
const QRgb kMonthColours[] = {0xFFFF0000, 0xFF0000FF, 0xFFFFE4C4, 0xFFFF00FF, 0xFFC0DCC0, 0xFFFFFF00,
    0xFF00FF00, 0xFFC0C0C0, 0xFFF0FBFF, 0xFF87CEEB, 0xFF800000, 0xFF008000};

// The buttons of the window share one size.
constexpr QSize kButton(200, 34);

} // namespace

// Sets only the fixed texts and colours. The points stay empty until the form fills them from a
// loan register, and the kind keeps Chart's default until a button sets it.
ChartView::ChartView(QWidget* parent)
    : QWidget(parent)
{
    chart.title = QStringLiteral("Statistiche prestiti mensili");
    chart.titleColour = QColor(0xD0, 0x44, 0x98);
    chart.foot = QStringLiteral("Le statistiche si basano sui prestiti effettivamente registrati considerando libri e DVD.");
    chart.footColour = QColor(0x72, 0x94, 0xF9);
    chart.legendTitle = QStringLiteral("Prestiti libri e DVD:");
}

// Draws the whole chart over the widget's full rectangle on every repaint, so a change to chart
// appears once update() has been called.
void ChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawChart(painter, rect(), chart);
}

TfrmStatistiche::TfrmStatistiche(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmStatistiche"));
    setWindowTitle(QStringLiteral(" Lettoria 3.0 - Statistiche prestiti mensili"));
    setMinimumSize(800, 600);
    resize(1000, 700);

    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    lblApri = new QLabel(QStringLiteral("Indicare l'anno solare e premere Apri."), panAvvio);
    txtAnno = new QLineEdit(panAvvio);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    // The digit typing rule and this limit keep the box to four characters at most. btnApriClick
    // still rejects any length other than exactly four.
    txtAnno->setMaxLength(4);
    applyTypingRule(txtAnno, TypingRule::Digits);
    txtAnno->setFont(QFont(QStringLiteral("Verdana"), 28));
    txtAnno->setFixedWidth(150);
    txtAnno->setAlignment(Qt::AlignCenter);
    btnApri = pushButton(QStringLiteral("btnApri"), QStringLiteral("Apri"), panAvvio, kButton);
    imgGuida = iconButton(QStringLiteral("imgGuida"), Artwork::Symbol::Help, 40, panAvvio);
    imgEsci = iconButton(QStringLiteral("imgEsci"), Artwork::Symbol::Exit, 40, panAvvio);
    auto* start = new QVBoxLayout(panAvvio);
    auto* logo = new QLabel(panAvvio);
    logo->setPixmap(Artwork::logo(QSize(320, 92)));
    start->addStretch();
    start->addWidget(logo, 0, Qt::AlignHCenter);
    start->addWidget(lblApri, 0, Qt::AlignHCenter);
    start->addWidget(txtAnno, 0, Qt::AlignHCenter);
    start->addWidget(btnApri, 0, Qt::AlignHCenter);
    start->addStretch();
    auto* startFoot = new QHBoxLayout;
    startFoot->addWidget(imgGuida);
    startFoot->addStretch();
    startFoot->addWidget(imgEsci);
    start->addLayout(startFoot);

    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    lblTitolo = new QLabel(panContainer);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setFont(QFont(QStringLiteral("Verdana"), 20, QFont::Bold));
    lblRigo04 = new QLabel(QStringLiteral("Il presente grafico statistico mostra i prestiti di libri e DVD totalizzati in "
                                          "ciascun mese dell'anno."),
        panContainer);
    lblRigo05 = new QLabel(QStringLiteral("Servirsi dei pulsanti in calce per visualizzare il tipo di grafico desiderato "
                                          "e per mandarlo in stampa."),
        panContainer);
    ChartStats = new ChartView(panContainer);
    ChartStats->setObjectName(QStringLiteral("ChartStats"));
    btnTorta = pushButton(QStringLiteral("btnTorta"), QStringLiteral("Visualizza grafico a torta"), panContainer, kButton);
    btnBarre = pushButton(QStringLiteral("btnBarre"), QStringLiteral("Visualizza grafico a barre"), panContainer, kButton);
    btnStampa = pushButton(QStringLiteral("btnStampa"), QStringLiteral("Stampa grafico"), panContainer, kButton);
    btnEsci = pushButton(QStringLiteral("btnEsci"), QStringLiteral("Esci"), panContainer, kButton);
    cmdGuida = iconButton(QStringLiteral("cmdGuida"), Artwork::Symbol::Help, 40, panContainer);
    auto* chartPanel = new QVBoxLayout(panContainer);
    chartPanel->addWidget(lblTitolo, 0, Qt::AlignHCenter);
    chartPanel->addWidget(lblRigo04, 0, Qt::AlignHCenter);
    chartPanel->addWidget(lblRigo05, 0, Qt::AlignHCenter);
    // Stretch factor 1 gives the chart all the height that the labels and buttons leave free.
    chartPanel->addWidget(ChartStats, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdGuida);
    buttons->addStretch();
    for (QPushButton* b : {btnTorta, btnBarre, btnStampa, btnEsci})
        buttons->addWidget(b);
    chartPanel->addLayout(buttons);

    panInfo = StatusLine::panel(QStringLiteral("Grafico statistico dei prestiti mensili."), this);
    m_status = new StatusLine(panInfo);
    // The start panel is added first and the chart panel second. The code always switches by
    // widget, never by index.
    m_panels = new QStackedWidget(this);
    m_panels->addWidget(panAvvio);
    m_panels->addWidget(panContainer);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_panels, 1);
    layout->addWidget(panInfo);

    // The loop runs after every widget exists, because findChildren only finds children that have
    // already been created. The status panel itself is skipped, and the five buttons described
    // next get their own texts.
    m_status->clearOver(this);
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (widget != panInfo)
            m_status->clearOver(widget);
    }
    m_status->describe(btnTorta, QStringLiteral("Visualizza le statistiche dei prestiti sotto forma di grafico a torta tridimensionale."));
    m_status->describe(btnBarre, QStringLiteral("Visualizza le statistiche dei prestiti sotto forma di grafico a barre tridimensionali."));
    m_status->describe(btnStampa, QStringLiteral("Stampa il grafico corrente."));
    m_status->describe(btnEsci, QStringLiteral("Esci da questo ambiente di lavoro."));
    m_status->describe(cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));

    // Return in the year box moves focus to Apri rather than reading the register at once.
    connect(txtAnno, &QLineEdit::returnPressed, btnApri, qOverload<>(&QWidget::setFocus));
    connect(btnApri, &QPushButton::clicked, this, &TfrmStatistiche::btnApriClick);
    connect(btnTorta, &QPushButton::clicked, this, [this] { setKind(Chart::Kind::Pie); });
    connect(btnBarre, &QPushButton::clicked, this, [this] { setKind(Chart::Kind::Bars); });
    connect(btnStampa, &QPushButton::clicked, this, &TfrmStatistiche::btnStampaClick);
    for (ClickableLabel* help : {imgGuida, cmdGuida})
        connect(help, &ClickableLabel::clicked, this, [this] { TfrmGuida::showTopic(this, QStringLiteral("statistiche")); });
    connect(imgEsci, &ClickableLabel::clicked, this, &QWidget::close);
    connect(btnEsci, &QPushButton::clicked, this, &QWidget::close);
    pressButtonsOnEnter(this);
}

void TfrmStatistiche::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous show, such as the window system restoring the window, keeps the year and the
    // chart as they are. Only a show requested by the program resets them.
    if (event->spontaneous())
        return;
    // The box starts at the year of Clock::today(), and the old points are dropped so the previous
    // year's chart does not carry over.
    txtAnno->setText(QString::number(Clock::today().year()));
    ChartStats->chart.points.clear();
    m_panels->setCurrentWidget(panAvvio);
    txtAnno->setFocus();
}

void TfrmStatistiche::closeEvent(QCloseEvent* event)
{
    // Every close is accepted and then reported through closed().
    event->accept();
    emit closed();
}

void TfrmStatistiche::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Artwork::paintBackground(painter, *this);
}

// Reads the year's loan register and fills the chart with twelve points, January to December, each
// holding the month's name, its count and its colour. The year is checked only for being four
// characters after trimming. For example, "24" gives a warning and returns focus to the box, while
// "2024" reads the register at LoanRegister::path(2024).
void TfrmStatistiche::btnApriClick()
{
    const QString year = ShortString::trimmed(txtAnno->text());
    if (year.size() != 4) {
        MessageBox::warning(this, Texts::yearNotFourDigits());
        txtAnno->setFocus();
        return;
    }
    std::vector<TSchedaPrestito> loans;
    // Every record of the register is decoded and kept, and the callback returns true for each
    // one.
    const bool read = LoanRegister::scan(LoanRegister::path(year.toInt()), [&](qint64, const char* bytes) {
        loans.push_back(decodeRecord<TSchedaPrestito>(bytes));
        return true;
    });
    // A register that cannot be read is no year without loans: the chart stays as it was.
    if (!read)
        return MessageBox::error(this, kAccessError);
    lblTitolo->setText(kTitle.arg(year));
    // counts is indexed by month from 0 for January, matching kMonthColours and monthNames.
    // monthNames must hold at least twelve names for at() to succeed.
    const std::array<int, 12> counts = LoanRegister::monthCounts(loans, year);
    // Cleared before appending so the chart always ends with exactly twelve points.
    ChartStats->chart.points.clear();
    for (size_t m = 0; m < 12; ++m)
        ChartStats->chart.points.append(
            {Texts::monthNames().at(qsizetype(m)), counts[m], QColor::fromRgba(kMonthColours[m])});
    ChartStats->update();
    // Only a successful read reaches the chart panel; a failed read leaves the window on the year
    // panel.
    m_panels->setCurrentWidget(panContainer);
}

// Changes only the kind, so points and titles stay and switching between pie and bars needs no new
// read.
void TfrmStatistiche::setKind(Chart::Kind kind)
{
    ChartStats->chart.kind = kind;
    ChartStats->update();
}

// Asks for confirmation and then for a copy count before printing. Cancelling either dialog prints
// nothing.
void TfrmStatistiche::btnStampaClick()
{
    if (!MessageBox::question(this, kPrintQuestion))
        return;
    const auto answer
        = Dialogs::askNumber(this, QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"), 1);
    if (!answer)
        return;
    QString copies = ShortString::trimmed(*answer);
    // An answer that is empty or holds any character other than an ASCII digit becomes one copy.
    // For example, " 3 " trims to "3", while "2a" or a non-ASCII digit gives "1". A digit string
    // too large for int makes toInt return 0.
    if (copies.isEmpty() || !std::all_of(copies.begin(), copies.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        copies = QStringLiteral("1");
    // The chart on an A4 landscape page.
    Report page;
    page.orientation = QPageLayout::Landscape;
    page.margins = QMarginsF(10, 10, 10, 10);
    ReportBand& band = page.addBand(ReportBand::Kind::Data, QStringLiteral("MasterData"), 190);
    ReportObject chart;
    chart.kind = ReportObject::Kind::Chart;
    chart.name = QStringLiteral("ChartStats");
    // 277 by 190 is the A4 landscape sheet of 297 by 210 less the margin of 10 on each side, and
    // the band height of 190 matches it.
    chart.geometry = QRectF(0, 0, 277, 190);
    // The print takes the view's chart as it is now, including the kind last chosen with the pie
    // or bar button.
    chart.chart = ChartStats->chart;
    band.objects.append(chart);
    Printing::printCopies(this, page, copies.toInt());
}
