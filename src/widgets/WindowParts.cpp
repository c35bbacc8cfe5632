/*
 * Builds the small widgets the windows share, each created under the parent it is given, which
 * owns and deletes it. Each part gets its object name, look and behaviour here, so callers only
 * place it. The wait label and showWaitOnPress work as a pair: the label is created hidden, and
 * the connection shows it when the button is pressed.
 */
#include "WindowParts.h"

#include "ClickableLabel.h"
#include "Keys.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

QFrame* whiteBox(QWidget* parent, const QString& objectName, int radius)
{
    auto* box = new QFrame(parent);
    box->setObjectName(objectName);
    // The selector names the box by its object name, so the border and corners reach only this
    // frame and not the frames inside it.
    box->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: white; border: 1px solid #b8c7d9; border-radius: %2px; }")
            .arg(objectName)
            .arg(radius));
    return box;
}

QPushButton* pushButton(const QString& objectName, const QString& text, QWidget* parent, const QSize& minimum)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setMinimumSize(minimum);
    button->setCursor(Qt::PointingHandCursor);
    Keys::bindStandard(button);
    return button;
}

ClickableLabel* iconButton(const QString& objectName, Artwork::Symbol symbol, int size, QWidget* parent)
{
    auto* icon = new ClickableLabel(parent);
    icon->setObjectName(objectName);
    icon->setPixmap(Artwork::icon(symbol, size));
    Keys::bindStandard(icon);
    return icon;
}

QLabel* memoryLabel(QWidget* parent, const QString& text)
{
    auto* memory = new QLabel(text, parent);
    memory->setObjectName(QStringLiteral("lblMemory"));
    // Hidden from the start, it keeps its text out of sight.
    memory->hide();
    return memory;
}

QLabel* instructionLine(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #1a1a1a;"));
    return label;
}

QLabel* waitLabel(const QString& text, QWidget* parent)
{
    auto* wait = new QLabel(text, parent);
    wait->setObjectName(QStringLiteral("lblAttendere"));
    wait->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    // Starts hidden; only showWaitOnPress or the caller makes it appear.
    wait->hide();
    return wait;
}

void showWaitOnPress(QPushButton* button, QLabel* wait)
{
    // pressed fires when the mouse goes down, before clicked fires on release, so the label is up
    // before the slow work starts.
    QObject::connect(button, &QPushButton::pressed, wait, [wait] {
        wait->show();
        // repaint draws the label at once; show alone would only schedule a paint that the blocked
        // event loop would not reach until the work ended.
        wait->repaint();
    });
}

QTableView* gridView(const QString& objectName, QAbstractItemModel* model, QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setObjectName(objectName);
    view->setModel(model);
    view->setAlternatingRowColors(true);
    view->verticalHeader()->hide();
    // A fixed 21-pixel height makes every row the same height whatever its contents.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(21);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // With tab navigation off, Tab leaves the grid instead of moving from cell to cell.
    view->setTabKeyNavigation(false);
    return view;
}
