/*
 * Puts typing rules on line edits, each rule wired once per edit: a validator for digits, a
 * textEdited handler that trims and may upper-case, or an event filter that rewrites on key
 * release. Every rewrite goes through replaceKeepingCursor, so the cursor keeps its place.
 */
#include "TypingRules.h"

#include "ShortString.h"

#include <QEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace {

// Trims first, then upper-cases through the ShortString helpers, so both rules of the Upper kind
// give the same text for the same input.
QString upperTrimmed(const QString& text)
{
    return ShortString::upperAToZ(ShortString::trimmed(text));
}

// Holds its edit to the upper-case rule when a key is released.
class UpperOnRelease : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            auto* edit = static_cast<QLineEdit*>(watched);
            replaceKeepingCursor(edit, upperTrimmed(edit->text()));
        }
        // Returning false lets the release go on to the edit as usual; the filter only adds the
        // rewrite.
        return false;
    }
};

} // namespace

void replaceKeepingCursor(QLineEdit* edit, const QString& text)
{
    const int cursor = edit->cursorPosition();
    edit->setText(text);
    // The old cursor is clamped to the new length: at position 5 in "ab cd", a text cut to "AB"
    // puts it at 2.
    edit->setCursorPosition(std::min(cursor, int(text.size())));
}

void applyTypingRule(QLineEdit* edit, TypingRule rule)
{
    switch (rule) {
    case TypingRule::Digits:
        // The validator is parented to the edit, which owns it and deletes it with itself.
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        break;
    case TypingRule::Upper:
    case TypingRule::Trimmed: {
        const bool upper = rule == TypingRule::Upper;
        // textEdited fires only for changes made by the user, not for setText, so the replacement
        // below does not call this handler again.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, upper](const QString& typed) {
            const QString wanted = upper ? upperTrimmed(typed) : ShortString::trimmed(typed);
            // An unchanged text is left alone, so the cursor and the edit's undo history stay as
            // they were.
            if (wanted != typed)
                replaceKeepingCursor(edit, wanted);
        });
        break;
    }
    case TypingRule::UpperOnRelease:
        edit->installEventFilter(new UpperOnRelease(edit));
        break;
    case TypingRule::Free:
        break;
    }
}
