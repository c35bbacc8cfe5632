/*
 * Builds the picture buttons of the work screens' button bars and holds the shared data of the
 * four browsing buttons. makeBarButton creates a PictureButton and gives it a glyph icon drawn by
 * Artwork in the theme's ink, plus its name, text and standard key. PictureButton takes focus only
 * from Tab and presses itself on Enter. browsingStatusTexts turns the kBrowsingButtons table into
 * a lookup of status texts keyed by object name.
 */
#include "BarButton.h"

#include "Keys.h"
#include "Looks.h"

#include <QKeyEvent>

// Order matters: First, Previous, Next, Last. Each entry gives the object name, the word with its
// Alt letter after "&", the status text and the symbol.
const std::array<BrowsingButton, 4> kBrowsingButtons = {{
    {"cmdPrimo", "P&rimo", "Visualizza la prima scheda in archivio.", Artwork::Symbol::First},
    {"cmdIndietro", "&Indietro", "Visualizza la scheda precedente in archivio.", Artwork::Symbol::Previous},
    {"cmdAvanti", "A&vanti", "Visualizza la scheda successiva in archivio.", Artwork::Symbol::Next},
    {"cmdUltimo", "&Ultimo", "Visualizza l'ultima scheda in archivio.", Artwork::Symbol::Last},
}};

QHash<QString, QString> browsingStatusTexts()
{
    QHash<QString, QString> texts;
    // Keys are the buttons' object names, the same names a screen gives the buttons it builds from
    // this table.
    for (const BrowsingButton& b : kBrowsingButtons)
        texts.insert(QLatin1String(b.name), QString::fromUtf8(b.status));
    return texts;
}

PictureButton::PictureButton(QWidget* parent)
    : FocusFramed<QToolButton>(parent)
{
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    // TabFocus alone means a mouse click does not move the focus onto the button.
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    // Keypad Enter carries KeypadModifier, so that modifier counts as plain too. Presses with
    // Shift, Ctrl or Alt do not click.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

QToolButton* makeBarButton(QWidget* parent, const QString& name, const QString& text, Artwork::Symbol symbol)
{
    auto* button = new PictureButton(parent);
    button->setObjectName(name);
    button->setText(text);
    // The glyph is drawn at 64 px and shown at 30, so it is scaled down rather than up.
    button->setIcon(QIcon(Artwork::glyph(symbol, 64, Looks::ink())));
    button->setIconSize(QSize(30, 30));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // At least 48 px wide, or the width of Keys::plain(text) plus 10 px if that is wider.
    button->setMinimumWidth(std::max(48, button->fontMetrics().horizontalAdvance(Keys::plain(text)) + 10));
    Keys::bindStandard(button);
    return button;
}
