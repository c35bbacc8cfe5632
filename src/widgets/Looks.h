#pragma once

#include <QColor>
#include <QString>

// Looks that many windows share, set in one place.
namespace Looks {

// The dark blue of the symbols, the pictures' strokes and the hint lines.
inline QColor ink()
{
    return QColor(0x1F, 0x3A, 0x5F);
}

// The style sheet of a text in ink.
inline QString inkText()
{
    return QStringLiteral("color: %1;").arg(ink().name());
}

} // namespace Looks
