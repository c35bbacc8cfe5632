/*
 * Converts record bytes to and from field texts, using each field's offset and capacity, and finds
 * a type's archive in the program folder.
 */
#include "RecordType.h"

#include "ProgramFolder.h"
#include "ShortString.h"

QString FieldSpot::read(const char* record) const
{
    return ShortString::load(record + offset, capacity);
}

void FieldSpot::store(char* record, const QString& text) const
{
    ShortString::store(text, record + offset, capacity);
}

RecordFile RecordType::archive() const
{
    return RecordFile(ProgramFolder::file(m_fileName), m_size);
}

QHash<QString, QString> RecordType::values(const char* record) const
{
    QHash<QString, QString> values;
    for (const FieldSpot& field : m_fields)
        values.insert(field.name(), field.read(record));
    return values;
}

QByteArray RecordType::record(const QHash<QString, QString>& values) const
{
    // Starts from zero bytes; a field missing from values is stored as an empty text.
    QByteArray bytes(m_size, '\0');
    for (const FieldSpot& field : m_fields)
        field.store(bytes.data(), values.value(field.name()));
    return bytes;
}
