/*
 * Keeps many lines in one Windows-1252 byte buffer plus one end offset per line; line i runs from
 * the previous line's end (or 0) to its own end. Lines come in three ways: as QStrings, which are
 * encoded; from a LineBuilder and a record, written in place; or as a whole other store, whose
 * offsets are shifted. makeRoom and grow double the capacity, and each new block gets the
 * large-page advice before the old bytes are copied into it. m_longest keeps the length of the
 * longest line in bytes. at and the QStringList conversion decode lines back to text.
 */
#include "LineStore.h"

#include "LineBuilder.h"
#include "Memory.h"
#include "Windows1252.h"

#include <algorithm>

LineStore::LineStore(const QStringList& lines)
{
    for (const QString& line : lines)
        append(line);
}

LineStore::LineStore(std::initializer_list<QString> lines)
{
    for (const QString& line : lines)
        append(line);
}

std::string_view LineStore::bytesAt(qsizetype i) const
{
    const qsizetype start = i == 0 ? 0 : m_ends.at(i - 1);
    return std::string_view(m_bytes.constData() + start, size_t(m_ends.at(i) - start));
}

qsizetype LineStore::lineOf(qsizetype offset) const
{
    // upper_bound finds the first end greater than the offset, which is the line holding that
    // byte. Example with ends {3, 8}: offset 2 gives 0, offset 3 gives 1, and offset 8 or more
    // gives 2, which equals the number of lines.
    return std::upper_bound(m_ends.cbegin(), m_ends.cend(), offset) - m_ends.cbegin();
}

QString LineStore::at(qsizetype i) const
{
    const std::string_view line = bytesAt(i);
    return Windows1252::decode(line.data(), int(line.size()));
}

void LineStore::append(const QString& line)
{
    const QByteArray bytes = Windows1252::encode(line);
    // The start is taken before appending, so endLine can measure this line's length.
    const qsizetype start = m_bytes.size();
    // Room is made first, so any growth goes through grow and gets the large-page advice.
    makeRoom(bytes.size());
    m_bytes.append(bytes);
    endLine(start);
}

void LineStore::append(const LineBuilder& builder, const char* record)
{
    const qsizetype start = m_bytes.size();
    const qsizetype length = builder.length(record);
    makeRoom(length);
    // The buffer is resized to the exact length and the builder writes in place; this relies on
    // writeBytes writing exactly length(record) bytes.
    m_bytes.resize(start + length);
    builder.writeBytes(record, m_bytes.data() + start);
    endLine(start);
}

void LineStore::append(LineStore other)
{
    const qsizetype start = m_bytes.size();
    // The lines joined are the last the list takes: room for exactly them.
    if (start + other.m_bytes.size() > m_bytes.capacity())
        grow(start + other.m_bytes.size());
    m_bytes.append(other.m_bytes);
    m_ends.reserve(m_ends.size() + other.m_ends.size());
    for (const qsizetype end : other.m_ends)
        m_ends.append(start + end);
    m_longest = std::max(m_longest, other.m_longest);
}

void LineStore::makeRoom(qsizetype more)
{
    const qsizetype needed = m_bytes.size() + more;
    if (needed > m_bytes.capacity())
        grow(std::max(needed, 2 * m_bytes.capacity()));
}

void LineStore::grow(qsizetype capacity)
{
    // A new block, advised before its first touch (the copy of the lines so far), so that the
    // copy too goes into large pages.
    QByteArray bigger;
    bigger.reserve(capacity);
    Memory::preferLargePages(bigger.data(), bigger.capacity());
    bigger.append(m_bytes);
    // After the swap the old block is held by bigger and is released when it goes out of scope.
    m_bytes.swap(bigger);
}

void LineStore::endLine(qsizetype start)
{
    m_ends.append(m_bytes.size());
    // The longest line is measured in bytes, which in Windows-1252 is also its number of
    // characters.
    m_longest = std::max(m_longest, m_bytes.size() - start);
}

void LineStore::squeeze()
{
    // Spare capacity is dropped, so any later append has to grow the buffer again.
    m_bytes.squeeze();
    m_ends.squeeze();
}

LineStore::operator QStringList() const
{
    QStringList lines;
    lines.reserve(size());
    // Every line is decoded, so the cost grows with the total number of bytes stored.
    for (qsizetype i = 0; i < size(); ++i)
        lines.append(at(i));
    return lines;
}
