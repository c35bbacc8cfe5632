/*
 * Builds the main menu window and turns its clicks and keys into actions or signals. A white panel
 * of fixed size sits centred in the window and holds three bands: a header with info, title and
 * help, a three-column grid of six work areas, and a footer with the web site, credits, version,
 * the safety-copies note, safety copies and exit. The kAreas table drives the grid, the Tab order
 * and arrow navigation. Choosing an area, exiting and asking for safety copies leave as signals.
 * Information, help, credits and the web site are handled in this file.
 */
#include "TfrmAvvio.h"

#include "Artwork.h"
#include "ClickableLabel.h"
#include "Keys.h"
#include "Looks.h"
#include "Maker.h"
#include "Modal.h"
#include "TMisc.h"
#include "TfrmGuida.h"
#include "TfrmInfo.h"
#include "TfrmSplash.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral(" Lettoria 3.0");
const QString kTitle = QStringLiteral("Lettoria 3.0");
const QString kSubtitle = QStringLiteral("Catalogo, prestiti, utenti e tessere della biblioteca");
const QString kVersion = QStringLiteral("Versione 3.0");
const QString kOpen = QStringLiteral("Apri");

using Part = ClickableLabel* TfrmAvvio::*;

// One work area of the menu: the Area it reports, the object names and TfrmAvvio members that
// receive its picture and button, and the name, symbol and colour drawn on them. Part is a pointer
// to a ClickableLabel member of TfrmAvvio, so the constructor can store each label into its own
// field with this->*.
struct AreaLook {
    TfrmAvvio::Area area;
    const char* pictureName;
    Part picture;
    const char* buttonName;
    Part button;
    const char* name;
    Artwork::Symbol symbol;
    QColor colour;
};

// The order of the rows is the grid order (row index / 3, column index % 3), the Tab order and the
// arrow order. For example, Prestiti at index 4 lands in row 1, column 1. The Prestiti and
// Catalogo buttons go into the members btnCarico and btnScarico.
const AreaLook kAreas[] = {
    {TfrmAvvio::Area::Anagrafica, "imgAnagrafica", &TfrmAvvio::imgAnagrafica, "btnAnagrafica",
        &TfrmAvvio::btnAnagrafica, "Archivio Utenti", Artwork::Symbol::Member, QColor(0x2E, 0x86, 0xC1)},
    {TfrmAvvio::Area::Tessere, "imgTessere", &TfrmAvvio::imgTessere, "btnTessere", &TfrmAvvio::btnTessere,
        "Stampa Tessere", Artwork::Symbol::Card, QColor(0x16, 0xA0, 0x85)},
    {TfrmAvvio::Area::Libri, "imgLibri", &TfrmAvvio::imgLibri, "btnLibri", &TfrmAvvio::btnLibri,
        "Archivio Libri", Artwork::Symbol::Book, QColor(0xCA, 0x6F, 0x1E)},
    {TfrmAvvio::Area::DVD, "imgDVD", &TfrmAvvio::imgDVD, "btnDVD", &TfrmAvvio::btnDVD, "Archivio DVD",
        Artwork::Symbol::Disc, QColor(0x88, 0x4E, 0xA0)},
    {TfrmAvvio::Area::Prestiti, "imgPrestiti", &TfrmAvvio::imgPrestiti, "btnCarico", &TfrmAvvio::btnCarico,
        "Prestiti", Artwork::Symbol::Loan, QColor(0xC0, 0x39, 0x2B)},
    {TfrmAvvio::Area::Catalogo, "imgCatalogo", &TfrmAvvio::imgCatalogo, "btnScarico", &TfrmAvvio::btnScarico,
        "Consultazione Catalogo", Artwork::Symbol::Catalogue, QColor(0x27, 0x7D, 0x4E)},
};

// Sizes given to Artwork for every area picture and every "Apri" button, so all six cells match.
const QSize kPictureSize(270, 176);
const QSize kButtonSize(150, 36);

} // namespace

TfrmAvvio::TfrmAvvio(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmAvvio"));
    setWindowTitle(kCaption);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panMenu"));
    // The panel keeps this size whatever the window's size; the outer layout only centres it.
    panel->setFixedSize(995, 692);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);

    // Every clickable command, areas included, is a ClickableLabel on the panel holding a drawn
    // pixmap and named for lookup by object name.
    auto picture = [panel](const QString& name, const QPixmap& pixmap) {
        auto* label = new ClickableLabel(panel);
        label->setObjectName(name);
        label->setPixmap(pixmap);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    imgInfo = picture(QStringLiteral("imgInfo"), Artwork::icon(Artwork::Symbol::Info, 44));
    imgInfo->setToolTip(QStringLiteral("Informazioni su Lettoria 3.0"));
    imgGuida = picture(QStringLiteral("imgGuida"), Artwork::icon(Artwork::Symbol::Help, 44));
    imgGuida->setToolTip(QStringLiteral("Guida"));
    imgCopyright = picture(QStringLiteral("imgCopyright"), Artwork::icon(Artwork::Symbol::Copyright, 36));
    imgCopyright->setToolTip(QStringLiteral("Riconoscimenti"));
    icoSito = picture(QStringLiteral("icoSito"), Artwork::icon(Artwork::Symbol::Web, 36));
    icoSito->setToolTip(Maker::kWebText);
    imgEsci = picture(QStringLiteral("imgEsci"), Artwork::icon(Artwork::Symbol::Exit, 44));
    imgEsci->setToolTip(QStringLiteral("Esci"));
    imgCopie = picture(QStringLiteral("imgCopie"), Artwork::icon(Artwork::Symbol::Copies, 44));
    imgCopie->setToolTip(QStringLiteral("Copie di sicurezza"));
    // The constructor gives this label a style but no text.
    lblCopie = new QLabel(panel);
    lblCopie->setObjectName(QStringLiteral("lblCopie"));
    lblCopie->setStyleSheet(QStringLiteral("color: #1f3a5f; font: 9pt 'Liberation Sans';"));

    icoIcona = new QLabel(panel);
    icoIcona->setObjectName(QStringLiteral("icoIcona"));
    icoIcona->setPixmap(Artwork::icon(Artwork::Symbol::Book, 72));
    icoTitolo = new QLabel(kTitle, panel);
    icoTitolo->setObjectName(QStringLiteral("icoTitolo"));
    icoTitolo->setStyleSheet(Looks::inkText() + QStringLiteral(" font: bold 34pt 'Liberation Serif';"));
    icoSottotitolo = new QLabel(kSubtitle, panel);
    icoSottotitolo->setObjectName(QStringLiteral("icoSottotitolo"));
    icoSottotitolo->setStyleSheet(
        Looks::inkText() + QStringLiteral(" font: italic 12pt 'Liberation Serif';"));
    icoVersione = new QLabel(kVersion, panel);
    icoVersione->setObjectName(QStringLiteral("icoVersione"));
    icoVersione->setStyleSheet(QStringLiteral("color: #4682b4; font: bold 9pt 'Liberation Sans';"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(40);
    grid->setVerticalSpacing(22);
    int index = 0;
    for (const AreaLook& look : kAreas) {
        auto* image = picture(QLatin1String(look.pictureName),
            Artwork::areaPicture(look.symbol, QLatin1String(look.name), look.colour, kPictureSize));
        auto* button
            = picture(QLatin1String(look.buttonName), Artwork::areaButton(kOpen, look.colour, kButtonSize));
        // Stores the labels into the members named in the table; showEvent and keyPressEvent read
        // these members, so every area row must name both of them.
        this->*look.picture = image;
        this->*look.button = button;
        // Copied out of the row so that each lambda captures its own area by value.
        const Area area = look.area;
        for (ClickableLabel* part : {image, button})
            connect(part, &ClickableLabel::clicked, this, [this, area] { emit areaChosen(area); });
        // The area's picture carries its name and takes the focus for both.
        button->setFocusPolicy(Qt::NoFocus);
        auto* cell = new QVBoxLayout;
        cell->setSpacing(8);
        cell->addWidget(image, 0, Qt::AlignHCenter);
        cell->addWidget(button, 0, Qt::AlignHCenter);
        // For example, index 3 (DVD) starts the second row at column 0.
        grid->addLayout(cell, index / 3, index % 3);
        ++index;
    }

    auto* header = new QGridLayout;
    // Info and help each span both header rows at the two sides, and the stretch on column 1 keeps
    // the title and subtitle centred between them.
    header->addWidget(imgInfo, 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    auto* title = new QHBoxLayout;
    title->setSpacing(14);
    title->addStretch();
    title->addWidget(icoIcona);
    title->addWidget(icoTitolo);
    title->addStretch();
    header->addLayout(title, 0, 1);
    header->addWidget(icoSottotitolo, 1, 1, Qt::AlignHCenter);
    header->addWidget(imgGuida, 0, 2, 2, 1, Qt::AlignRight | Qt::AlignTop);
    header->setColumnStretch(1, 1);

    auto* footerLeft = new QVBoxLayout;
    footerLeft->setSpacing(6);
    footerLeft->addWidget(icoSito, 0, Qt::AlignLeft);
    footerLeft->addWidget(imgCopyright, 0, Qt::AlignLeft);
    auto* footerMiddle = new QVBoxLayout;
    footerMiddle->setSpacing(2);
    footerMiddle->addStretch();
    footerMiddle->addWidget(icoVersione, 0, Qt::AlignHCenter);
    footerMiddle->addWidget(lblCopie, 0, Qt::AlignHCenter);
    auto* footer = new QHBoxLayout;
    footer->addLayout(footerLeft);
    footer->addStretch();
    footer->addLayout(footerMiddle);
    footer->addStretch();
    footer->addWidget(imgCopie, 0, Qt::AlignBottom);
    footer->addSpacing(12);
    footer->addWidget(imgEsci, 0, Qt::AlignBottom);

    auto* content = new QVBoxLayout(panel);
    content->setContentsMargins(22, 18, 22, 16);
    content->addLayout(header);
    content->addStretch();
    content->addLayout(grid);
    content->addStretch();
    content->addLayout(footer);

    // Narrow margins, so that the menu fits a 1280 x 720 screen with its title bar.
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(panel, 0, 0, Qt::AlignCenter);

    // Exit and safety copies go straight out as signals. The other four commands are handled by
    // the methods below.
    connect(imgInfo, &ClickableLabel::clicked, this, &TfrmAvvio::imgInfoClick);
    connect(imgGuida, &ClickableLabel::clicked, this, &TfrmAvvio::imgGuidaClick);
    connect(imgCopyright, &ClickableLabel::clicked, this, &TfrmAvvio::imgCopyrightClick);
    connect(icoSito, &ClickableLabel::clicked, this, &TfrmAvvio::icoSitoClick);
    connect(imgEsci, &ClickableLabel::clicked, this, &TfrmAvvio::quitRequested);
    connect(imgCopie, &ClickableLabel::clicked, this, &TfrmAvvio::copiesRequested);

    // Tab goes through the areas as they are read, then the other commands.
    QList<QWidget*> order;
    // Only the area pictures join the chain, because their buttons take no focus. The commands
    // follow after the last area.
    for (const AreaLook& look : kAreas)
        order << this->*look.picture;
    order << imgGuida << imgInfo << icoSito << imgCopyright << imgCopie << imgEsci;
    // Links each widget to the next one. The twelve widgets take eleven calls.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    Keys::bind(imgGuida, Keys::standard(QStringLiteral("imgGuida")));
}

// Only a show started by the program moves the focus to the first area. When the window system
// shows it again, for example after it was minimised, the focus stays where it was.
void TfrmAvvio::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        imgAnagrafica->setFocus();
}

// The order is that of kAreas and wraps at both ends. Right from Libri (index 2) goes to DVD (3)
// on the next row. Down from Libri gives (2 + 3 + 6) % 6 = 5, Catalogo. Up from Anagrafica gives
// (0 − 3 + 6) % 6 = 3, DVD. Adding count keeps the sum non-negative for a step as low as −3.
void TfrmAvvio::keyPressEvent(QKeyEvent* event)
{
    // The arrows move through the grid of areas, three to a row, and from any other command
    // along the Tab order.
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
        step = 3;
        break;
    case Qt::Key_Up:
        step = -3;
        break;
    default:
        break;
    }
    // Arrows from the keypad still count. Any other modifier, and any other key, is left to
    // QWidget.
    if (step == 0 || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int count = int(std::size(kAreas));
    for (int i = 0; i < count; ++i) {
        if (this->*kAreas[i].picture == focusWidget()) {
            (this->*kAreas[(i + step + count) % count].picture)->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // Focus is not on an area picture, so the key moves along the Tab chain: forward for Right and
    // Down, backward for Left and Up.
    focusNextPrevChild(step > 0);
}

// Closing the window is accepted and reported exactly like imgEsci.
void TfrmAvvio::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit quitRequested();
}

void TfrmAvvio::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Artwork::paintBackground(painter, *this);
}

void TfrmAvvio::imgInfoClick()
{
    // The dialog lives on the stack for the length of the modal run and is destroyed when this
    // method returns; the credits window below works the same way.
    TfrmInfo window(this);
    Modal::exec(window);
}

void TfrmAvvio::imgGuidaClick()
{
    TfrmGuida::showTopic(this, QStringLiteral("avvio"));
}

void TfrmAvvio::imgCopyrightClick()
{
    TfrmSplash window(this);
    Modal::exec(window);
}

void TfrmAvvio::icoSitoClick()
{
    // The address is wrapped in double quotes before it is handed to TMisc::Open.
    TMisc::Open(QLatin1Char('"') + Maker::kWebAddress + QLatin1Char('"'));
}
