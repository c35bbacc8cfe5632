#pragma once

#include <QList>
#include <QObject>
#include <memory>
#include <typeinfo>
#include <vector>

class CopyKeeper;
class QWidget;

// Owns the persistent windows and moves the user between them: show one, hide the other. The
// windows know nothing of each other; every hand-over is connected here.
class Screens : public QObject {
    Q_OBJECT
public:
    Screens();
    ~Screens() override;

    // Shows the password window, the only one visible at start.
    void start();

    // The persistent window of that class: TfrmPassword, TfrmLibri, TfrmPrestiti... The password
    // windows and the main menu exist from the start; the work screens are built the first time
    // they are opened and kept from then on.
    template <class Window> Window* window() { return static_cast<Window*>(window(typeid(Window))); }
    CopyKeeper* copyKeeper() const { return m_copies; }

signals:
    void programEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window(const std::type_info& type);
    // The one list of the persistent windows: builds the window of that class and connects where
    // it leads.
    QWidget* build(const std::type_info& type);
    // Connects a work screen's closing back to the main menu.
    template <class Screen> Screen* backToMenu(Screen* screen);
    template <class Screen> Screen* backToCatalogueMenu(Screen* screen);
    void openConsultation();
    void openCopies();
    // Every persistent window built so far but the consultation's.
    QList<QWidget*> managementWindows() const;
    void showInstead(QWidget* shown, QWidget* hidden);
    void showMaximizedInstead(QWidget* shown, QWidget* hidden);
    void endProgram();
    void openArea(int area);
    void openWork(QWidget* screen);
    void loanMenuClosed(const QString& choice);

    // In the order built.
    std::vector<std::unique_ptr<QWidget>> m_windows;
    CopyKeeper* m_copies;
    bool m_dayStarted = false;
};
