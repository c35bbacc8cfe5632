/*
 * Keeps one instance of each program window, built the first time it is asked for by type, and
 * moves between them by showing one and hiding another in answer to their signals. window<T>()
 * looks in m_windows by dynamic type and otherwise calls build, which wires each new window's
 * close or choice signal back to Screens. The password window leads to the main menu, whose areas
 * open work windows that close back to it. Entering the visitors' catalogue turns on visitor mode
 * and installs an application-wide event filter that keeps the management windows off screen for
 * the rest of the run. A CopyKeeper makes the day's safety copy after the first accepted password,
 * feeds the menu's label and the copies dialog, and is stopped at the end.
 */
#include "Screens.h"

#include "CatalogueScreen.h"
#include "CopyKeeper.h"
#include "Modal.h"
#include "TfrmAnagrafica.h"
#include "TfrmAvvio.h"
#include "TfrmCambiaPassword.h"
#include "TfrmCopie.h"
#include "TfrmMenuCatalogo.h"
#include "TfrmMenuPrestiti.h"
#include "TfrmMenuRiepilogoPrestiti.h"
#include "TfrmPassword.h"
#include "TfrmPrestiti.h"
#include "TfrmRestituzioni.h"
#include "TfrmStatistiche.h"
#include "TfrmTessera.h"
#include "VisitorMode.h"

#include <QApplication>
#include <QLabel>
#include <QWindow>

// The copy keeper is a child of this object.
Screens::Screens()
    : m_copies(new CopyKeeper(this))
{
    // These three are built here, before start() shows anything, so their signals are wired first;
    // every other window is built when first asked for.
    auto* password = window<TfrmPassword>();
    auto* menu = window<TfrmAvvio>();
    auto* changePassword = window<TfrmCambiaPassword>();
    connect(password, &TfrmPassword::accepted, this, [this, password, menu] {
        menu->showMaximized();
        password->hide();
        // Once a run, after the password: the day's safety copy, made while the librarian works.
        if (!std::exchange(m_dayStarted, true))
            m_copies->startDay(menu);
    });
    connect(password, &TfrmPassword::changeRequested, this,
        [this, password, changePassword] { showInstead(changePassword, password); });
    connect(password, &TfrmPassword::exitRequested, this, &Screens::endProgram);
    connect(changePassword, &TfrmCambiaPassword::closed, this, [this, password, changePassword] {
        showInstead(password, changePassword);
        // The password window comes back with its field reset.
        password->resetField();
    });
    connect(menu, &TfrmAvvio::quitRequested, this, &Screens::endProgram);
    connect(menu, &TfrmAvvio::copiesRequested, this, &Screens::openCopies);
    // Every note from the copy keeper goes straight into the menu's label.
    connect(m_copies, &CopyKeeper::noteChanged, menu->lblCopie, &QLabel::setText);
    connect(menu, &TfrmAvvio::areaChosen, this, [this](TfrmAvvio::Area area) { openArea(int(area)); });
}

// The last built goes first.
Screens::~Screens()
{
    // The copy is stopped before any window is destroyed.
    m_copies->stop();
    while (!m_windows.empty())
        m_windows.pop_back();
}

// Compares the object's dynamic type exactly, so each type is built at most once and later calls
// get the same window.
QWidget* Screens::window(const std::type_info& type)
{
    for (const auto& window : m_windows) {
        if (typeid(*window) == type)
            return window.get();
    }
    QWidget* built = build(type);
    Q_ASSERT(built);
    m_windows.emplace_back(built);
    return built;
}

// Windows are built with no parent; each branch wires how the new window closes. An unknown type
// gives nullptr, which window() asserts against.
QWidget* Screens::build(const std::type_info& type)
{
    if (type == typeid(TfrmPassword))
        return new TfrmPassword;
    if (type == typeid(TfrmAvvio))
        return new TfrmAvvio;
    if (type == typeid(TfrmCambiaPassword))
        return new TfrmCambiaPassword;
    if (type == typeid(TfrmAnagrafica))
        return backToMenu(new TfrmAnagrafica);
    if (type == typeid(TfrmTessera))
        return backToMenu(new TfrmTessera);
    if (type == typeid(TfrmLibri))
        return backToMenu(new TfrmLibri);
    if (type == typeid(TfrmDVD))
        return backToMenu(new TfrmDVD);
    // The loan menu closes with a choice, handled in loanMenuClosed rather than by a fixed way
    // back.
    if (type == typeid(TfrmMenuPrestiti)) {
        auto* loanMenu = new TfrmMenuPrestiti;
        connect(loanMenu, &TfrmMenuPrestiti::closed, this, &Screens::loanMenuClosed);
        return loanMenu;
    }
    if (type == typeid(TfrmPrestiti))
        return backToMenu(new TfrmPrestiti);
    if (type == typeid(TfrmRestituzioni))
        return backToMenu(new TfrmRestituzioni);
    if (type == typeid(TfrmMenuRiepilogoPrestiti))
        return backToMenu(new TfrmMenuRiepilogoPrestiti);
    if (type == typeid(TfrmStatistiche))
        return backToMenu(new TfrmStatistiche);
    if (type == typeid(TfrmMenuCatalogo)) {
        auto* catalogueMenu = new TfrmMenuCatalogo;
        connect(catalogueMenu, &TfrmMenuCatalogo::catalogueChosen, this,
            [this, catalogueMenu](const QString& choice) {
                // "libri" opens the books consultation and any other choice the DVD one; the cast
                // gives both branches the common type QWidget*.
                openWork(choice == QLatin1String("libri") ? static_cast<QWidget*>(window<TfrmConsultaLibri>())
                                                          : window<TfrmConsultaDVD>());
                catalogueMenu->hide();
            });
        connect(catalogueMenu, &TfrmMenuCatalogo::programEndRequested, this, &Screens::endProgram);
        return catalogueMenu;
    }
    if (type == typeid(TfrmConsultaLibri))
        return backToCatalogueMenu(new TfrmConsultaLibri);
    if (type == typeid(TfrmConsultaDVD))
        return backToCatalogueMenu(new TfrmConsultaDVD);
    return nullptr;
}

template <class Screen> Screen* Screens::backToMenu(Screen* screen)
{
    // Closing a work screen shows the main menu at its normal size and hides the screen.
    connect(screen, &Screen::closed, this, [this, screen] { showInstead(window<TfrmAvvio>(), screen); });
    return screen;
}

// The consultation screens close back to the consultation menu, never to the main menu.
template <class Screen> Screen* Screens::backToCatalogueMenu(Screen* screen)
{
    connect(screen, &Screen::closed, this,
        [this, screen] { showMaximizedInstead(window<TfrmMenuCatalogo>(), screen); });
    return screen;
}

void Screens::loanMenuClosed(const QString& choice)
{
    auto* loanMenu = window<TfrmMenuPrestiti>();
    // Unknown or empty choices fall through to the main menu.
    if (choice == QLatin1String("prestiti"))
        openWork(window<TfrmPrestiti>());
    else if (choice == QLatin1String("statistiche"))
        openWork(window<TfrmStatistiche>());
    else if (choice == QLatin1String("storico"))
        showInstead(window<TfrmMenuRiepilogoPrestiti>(), loanMenu);
    else if (choice == QLatin1String("restituzioni"))
        openWork(window<TfrmRestituzioni>());
    else
        showInstead(window<TfrmAvvio>(), loanMenu);
    // Hidden in every case, even where showInstead has already hidden it.
    loanMenu->hide();
}

void Screens::openArea(int area)
{
    // The int is cast back to the area; a value with no case does nothing.
    switch (TfrmAvvio::Area(area)) {
    case TfrmAvvio::Area::Anagrafica:
        openWork(window<TfrmAnagrafica>());
        break;
    case TfrmAvvio::Area::Tessere:
        openWork(window<TfrmTessera>());
        break;
    case TfrmAvvio::Area::Libri:
        openWork(window<TfrmLibri>());
        break;
    case TfrmAvvio::Area::DVD:
        openWork(window<TfrmDVD>());
        break;
    case TfrmAvvio::Area::Prestiti:
        // Loans go through their own menu, shown at normal size in place of the main menu.
        showInstead(window<TfrmMenuPrestiti>(), window<TfrmAvvio>());
        break;
    case TfrmAvvio::Area::Catalogo:
        openConsultation();
        break;
    default:
        break;
    }
}

void Screens::openWork(QWidget* screen)
{
    // The main menu is hidden here; a menu that chose the screen is hidden by its caller.
    screen->showMaximized();
    screen->raise();
    screen->activateWindow();
    window<TfrmAvvio>()->hide();
}

void Screens::start()
{
    window<TfrmPassword>()->show();
}

void Screens::showMaximizedInstead(QWidget* shown, QWidget* hidden)
{
    shown->showMaximized();
    shown->raise();
    shown->activateWindow();
    hidden->hide();
}

void Screens::showInstead(QWidget* shown, QWidget* hidden)
{
    shown->show();
    shown->raise();
    shown->activateWindow();
    hidden->hide();
}

namespace {

// Without a native window there is nothing another program could map on the screen.
void dropNativeWindow(QWidget* window)
{
    // A null handle means no native window was ever made; destroy frees it while the widget itself
    // stays.
    if (window->windowHandle())
        window->windowHandle()->destroy();
}

bool isConsultation(const QWidget* window)
{
    // Matches exact dynamic types only.
    return typeid(*window) == typeid(TfrmMenuCatalogo) || typeid(*window) == typeid(TfrmConsultaLibri)
        || typeid(*window) == typeid(TfrmConsultaDVD);
}

} // namespace

// From the visitors' catalogue there is no way back: the program stays read-only until it ends,
// and the management windows stay hidden whoever asks to show them.
void Screens::openConsultation()
{
    // Visitor mode and the filter come before the catalogue is shown; then every management window
    // already built, the just-hidden main menu included, loses its native window.
    VisitorMode::start();
    // Installed on the application, the filter sees events of every object and is never removed.
    qApp->installEventFilter(this);
    showMaximizedInstead(window<TfrmMenuCatalogo>(), window<TfrmAvvio>());
    for (QWidget* window : managementWindows())
        dropNativeWindow(window);
}

// Visitors never reach the copies: the main menu is gone for good once they browse.
void Screens::openCopies()
{
    if (VisitorMode::isOn())
        return;
    // The dialog lives on the stack with the main menu as parent and is destroyed when the modal
    // run returns.
    TfrmCopie copies(*m_copies, window<TfrmAvvio>());
    Modal::exec(copies);
}

bool Screens::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::ShowToParent) && watched->isWidgetType()
        && managementWindows().contains(static_cast<QWidget*>(watched))) {
        auto* window = static_cast<QWidget*>(watched);
        // Shown to no one, then hidden again as soon as the showing is over.
        if (type == QEvent::Show) {
            // The window goes through showing without appearing; the ShowToParent branch below
            // then hides it.
            window->setAttribute(Qt::WA_DontShowOnScreen);
        } else {
            window->hide();
            dropNativeWindow(window);
        }
    }
    // No event is ever stopped: each is passed on after the handling above.
    return QObject::eventFilter(watched, event);
}

// window() adds a window to m_windows before returning it, so any window shown after the catalogue
// opens is already in this list.
QList<QWidget*> Screens::managementWindows() const
{
    QList<QWidget*> windows;
    for (const auto& window : m_windows) {
        if (!isConsultation(window.get()))
            windows << window.get();
    }
    return windows;
}

void Screens::endProgram()
{
    // Every window is hidden before the copy is stopped.
    for (const auto& window : m_windows)
        window->hide();
    // A copy under way stops at once and leaves nothing behind.
    m_copies->stop();
    // Listeners of programEnded run before the event loop is told to quit.
    emit programEnded();
    QCoreApplication::quit();
}
