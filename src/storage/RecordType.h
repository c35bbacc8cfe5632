#pragma once

#include "RecordFile.h"
#include "Records.h"

#include <QByteArray>
#include <QByteArrayAlgorithms>
#include <QHash>
#include <QList>
#include <QString>
#include <algorithm>
#include <string_view>

// Where a field lies in a record's bytes, and its name in the record layout. Code names a field by
// its member, fieldOf(&TSchedaLibro::Titolo), so that a misspelt field does not compile.
struct FieldSpot {
    int offset = -1;
    int capacity = 0;
    const char* layoutName = nullptr;

    bool isValid() const { return offset >= 0; }
    // The field's name in its layout: the key of a record's values, the end of its control's name.
    QString name() const { return QString::fromLatin1(layoutName); }
    // The field's text, converted and trimmed.
    QString read(const char* record) const;
    // The field's bytes without the blanks and control characters around them. Inline: the
    // searches call it for every field of every record they read.
    std::string_view trimmedBytes(const char* record) const
    {
        const auto* field = reinterpret_cast<const unsigned char*>(record + offset);
        const auto* begin = field + 1;
        const auto* end = begin + std::min(int(field[0]), capacity);
        while (begin < end && *begin <= 32)
            ++begin;
        while (end > begin && end[-1] <= 32)
            --end;
        return std::string_view(reinterpret_cast<const char*>(begin), size_t(end - begin));
    }
    // Stores a text into the field (trimmed, converted, cut to the capacity).
    void store(char* record, const QString& text) const;

    friend bool operator==(const FieldSpot& a, const FieldSpot& b)
    {
        return a.offset == b.offset && a.capacity == b.capacity && qstrcmp(a.layoutName, b.layoutName) == 0;
    }
    friend bool operator!=(const FieldSpot& a, const FieldSpot& b) { return !(a == b); }
};

// The spot of a record's field, found in its layout at compile time.
template <class R> constexpr FieldSpot fieldOf(QString R::*member)
{
    int offset = 0;
    for (const auto& f : RecordLayout<R>::fields) {
        if (f.member == member)
            return FieldSpot {offset, f.capacity, f.name};
        offset += f.capacity + 1;
    }
    return FieldSpot {}; // never: every member stands in its layout (listsEveryMember)
}

// A record type seen through its fields, for the code that walks any archive the same way: the card
// screens, the search windows, the exports.
class RecordType {
public:
    template <class R> static const RecordType& of();

    const QString& fileName() const { return m_fileName; }
    int size() const { return m_size; }
    // The type's own archive in the program folder.
    RecordFile archive() const;
    // Every field, in file order.
    const QList<FieldSpot>& fields() const { return m_fields; }

    // Every field of a record, by name.
    QHash<QString, QString> values(const char* record) const;
    // A record of the given fields; the fields not given stay empty.
    QByteArray record(const QHash<QString, QString>& values) const;

private:
    QString m_fileName;
    int m_size = 0;
    QList<FieldSpot> m_fields;
};

template <class R> const RecordType& RecordType::of()
{
    static const RecordType type = [] {
        RecordType t;
        if constexpr (std::is_same_v<R, TSchedaPrestito>)
            t.m_fileName = QString();
        else
            t.m_fileName = QString::fromLatin1(RecordLayout<R>::fileName);
        t.m_size = RecordLayout<R>::size;
        for (const auto& f : RecordLayout<R>::fields)
            t.m_fields << fieldOf(f.member);
        return t;
    }();
    return type;
}
