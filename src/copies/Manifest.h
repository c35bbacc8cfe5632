#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// The list of what a safety copy holds, written beside its files as "Indice_copia.txt": a UTF-8 text
// (attachment names may hold any character), one line a fact, the file's path last on its line so
// that it may hold blanks. Its last line is a seal, the SHA-256 of every line before it: a copy
// whose list was edited by hand is refused.
struct Manifest {
    struct File {
        // Relative to the program folder, with "/".
        QString path;
        qint64 size = 0;
        // Whole records, for an archive; -1 for any other file.
        qint64 records = -1;
        QByteArray sha256;
    };

    static const QString kFileName;

    QString version;
    QDateTime made;
    // Why the copy was made, when not by the daily rule: "Copia adesso", a restore.
    QString note;
    QList<File> files;

    QByteArray encode() const;
    // Nothing for bytes that are not a whole, sealed list.
    static std::optional<Manifest> decode(const QByteArray& bytes);
};
