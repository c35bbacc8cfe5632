#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// The list of what a safety copy holds, written beside its files as "Indice_copia.txt": a UTF-8 text
// (attachment names may hold any character), one line a fact, the file's path last on its line so
// that it may hold blanks. Its last line is a seal, the checksum of every line before it: a copy
// whose list was edited by hand is refused.
struct Manifest {
    struct File {
        // Relative to the program folder, with "/".
        QString path;
        qint64 size = 0;
        // Whole records, for an archive; -1 for any other file.
        qint64 records = -1;
        QByteArray checksum;
    };

    static const QString kFileName;
    // The checksum of the files and of the list: BLAKE2b, five times as fast as SHA-256 here, so
    // that checking a copy takes little more than reading it.
    static constexpr QCryptographicHash::Algorithm kChecksum = QCryptographicHash::Blake2b_256;

    QString version;
    QDateTime made;
    // Why the copy was made, when not by the daily rule: "Copia adesso", a restore.
    QString note;
    QList<File> files;

    QByteArray encode() const;
    // Nothing for bytes that are not a whole, sealed list.
    static std::optional<Manifest> decode(const QByteArray& bytes);
};
