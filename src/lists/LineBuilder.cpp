/*
 * Builds a record's display line from an ordered list of parts that the chained text, pad, trim
 * and textIf calls record; nothing is read until a record is given. Each part becomes a run of the
 * record's bytes through bytesOf. length adds up those runs before anything is written, and counts
 * each padded part at its full width. That lets line fill a QString of exactly that size and lets
 * writeBytes fill a caller's buffer of that size. line decodes the bytes to characters and
 * writeBytes copies them raw; both fill padded parts with blanks to their width, so the two
 * outputs agree character for character.
 */
#include "LineBuilder.h"

#include "Windows1252.h"

#include <algorithm>

LineBuilder& LineBuilder::text(const char* literal)
{
    // The text is kept as a string_view on the caller's characters, so it must outlive the
    // builder; string literals do.
    m_parts.push_back({Part::Kind::Literal, literal, FieldSpot(), 0, {}});
    return *this;
}

LineBuilder& LineBuilder::pad(const FieldSpot& field, int width)
{
    // The width is stored as given: length counts all of it, and bytesOf cuts the field to it.
    m_parts.push_back({Part::Kind::Padded, {}, field, width, {}});
    return *this;
}

LineBuilder& LineBuilder::trim(const FieldSpot& field)
{
    m_parts.push_back({Part::Kind::Trimmed, {}, field, 0, {}});
    return *this;
}

LineBuilder& LineBuilder::textIf(const FieldSpot& field, const char* value, const char* literal)
{
    // The value is kept as a string_view too, and is compared byte for byte with the trimmed field
    // when a line is built.
    m_parts.push_back({Part::Kind::LiteralIf, literal, field, 0, value});
    return *this;
}

QList<FieldSpot> LineBuilder::fields() const
{
    QList<FieldSpot> fields;
    for (const Part& part : m_parts) {
        // Literal is the only kind without a field, so each pad, trim and textIf call adds one
        // entry in call order; a field used twice appears twice.
        if (part.kind != Part::Kind::Literal)
            fields << part.field;
    }
    return fields;
}

std::string_view LineBuilder::bytesOf(const Part& part, const char* record)
{
    switch (part.kind) {
    case Part::Kind::Literal:
        return part.literal;
    case Part::Kind::LiteralIf:
        // An exact byte match is needed; any other content, including an empty field, gives an
        // empty view, so the part adds nothing to the line or its length.
        return part.field.trimmedBytes(record) == part.value ? part.literal : std::string_view();
    case Part::Kind::Padded:
        // Example: a trimmed field "ABCDEFG" with width 5 gives "ABCDE"; a shorter field stays
        // whole, and the callers add the blanks.
        return part.field.trimmedBytes(record).substr(0, size_t(part.width));
    case Part::Kind::Trimmed:
        break;
    }
    return part.field.trimmedBytes(record);
}

qsizetype LineBuilder::length(const char* record) const
{
    // A Windows-1252 byte is one character, so the length of the line is known before it is
    // written. Trimming a field is a few compares; it is done again rather than remembered.
    qsizetype length = 0;
    for (const Part& part : m_parts)
        length += part.kind == Part::Kind::Padded ? part.width : qsizetype(bytesOf(part, record).size());
    return length;
}

QString LineBuilder::line(const char* record) const
{
    const qsizetype length = this->length(record);
    // Leaving the string uninitialized is fine because the loop writes every position: each part's
    // bytes and, for padded parts, blanks up to the width, exactly as length summed them.
    QString line(length, Qt::Uninitialized);
    QChar* out = line.data();
    for (const Part& part : m_parts) {
        const std::string_view bytes = bytesOf(part, record);
        // Literals are plain ASCII; field bytes are the archive's code page.
        Windows1252::decodeInto(out, bytes.data(), qsizetype(bytes.size()));
        // One byte decodes to one QChar, so the byte count is also the number of characters to
        // step over.
        out += bytes.size();
        if (part.kind == Part::Kind::Padded)
            out = std::fill_n(out, part.width - qsizetype(bytes.size()), QLatin1Char(' '));
    }
    return line;
}

char* LineBuilder::writeBytes(const char* record, char* out) const
{
    for (const Part& part : m_parts) {
        const std::string_view bytes = bytesOf(part, record);
        // Bytes are copied raw, with no decoding, so the buffer receives the archive's code page
        // unchanged.
        out = std::copy(bytes.begin(), bytes.end(), out);
        if (part.kind == Part::Kind::Padded)
            out = std::fill_n(out, part.width - qsizetype(bytes.size()), ' ');
    }
    // This is one past the last byte written, which is out + length(record).
    return out;
}
