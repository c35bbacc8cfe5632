#pragma once

class QLineEdit;
class QString;

// How an edit takes what is typed or pasted into it. The card screens and the check windows hold
// their fields to these rules, and a text a rule changes keeps the cursor where it was (or at the
// end of a shorter text), so the next key lands beside the last one.
enum class TypingRule {
    Free,
    Digits, // the digits 0-9 only, typed or pasted
    Upper, // trimmed and upper-cased (a-z only) at every change made by typing
    UpperOnRelease, // the same at every key release (an edit of its own, not a combo box's)
    Trimmed, // trimmed at every change made by typing
};

void applyTypingRule(QLineEdit* edit, TypingRule rule);

// Puts a text into the edit, the cursor staying where it was (or at the end of a shorter text).
void replaceKeepingCursor(QLineEdit* edit, const QString& text);
