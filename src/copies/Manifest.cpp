/*
 * Writes and reads the text list of a safety copy. It holds a title line, the version, the date,
 * an optional note, and one "file" line per file with its size, record count, checksum and path.
 * The last line is "sigillo" followed by the hex hash (Manifest::kChecksum) of everything before
 * it. decode rejects the whole list on any mismatch: too large, no final newline, a seal that does
 * not match the body, a bad header or a malformed file line.
 */
#include "Manifest.h"

#include <QCryptographicHash>

const QString Manifest::kFileName = QStringLiteral("Indice_copia.txt");

namespace {

const QByteArray kTitle("Lettoria - copia di sicurezza");
const QByteArray kVersion("versione ");
const QByteArray kMade("data ");
const QByteArray kNote("nota ");
const QByteArray kFile("file ");
const QByteArray kSeal("sigillo ");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
// A list larger than this is no list of ours.
constexpr qint64 kMaxBytes = 64 << 20;

QByteArray seal(const QByteArray& body)
{
    return QCryptographicHash::hash(body, Manifest::kChecksum).toHex();
}

bool isNumber(const QByteArray& text)
{
    // At most 18 digits, so toLongLong never overflows a qint64, whose maximum has 19 digits.
    return !text.isEmpty() && text.size() <= 18
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

QByteArray Manifest::encode() const
{
    QByteArray body = kTitle + '\n';
    body += kVersion + version.toUtf8() + '\n';
    body += kMade + made.toString(kDateFormat).toUtf8() + '\n';
    if (!note.isEmpty())
        body += kNote + note.simplified().toUtf8() + '\n';
    for (const File& file : files) {
        // A count below zero is written as "-", and decode reads "-" back as -1.
        body += kFile + QByteArray::number(file.size) + ' '
            + (file.records < 0 ? QByteArray("-") : QByteArray::number(file.records)) + ' '
            + file.checksum.toHex() + ' ' + file.path.toUtf8() + '\n';
    }
    return body + kSeal + seal(body) + '\n';
}

std::optional<Manifest> Manifest::decode(const QByteArray& bytes)
{
    if (bytes.size() > kMaxBytes || !bytes.endsWith('\n'))
        return std::nullopt;
    // Searching from size - 2 skips the final newline, so sealAt is just past the one before it.
    // With a single line, lastIndexOf gives -1, sealAt is 0, and the body is empty.
    const qsizetype sealAt = bytes.lastIndexOf('\n', bytes.size() - 2) + 1;
    const QByteArray body = bytes.left(sealAt);
    if (bytes.mid(sealAt) != kSeal + seal(body) + '\n')
        return std::nullopt;
    // The body's trailing newline is dropped first, so split adds no empty last line.
    const QList<QByteArray> lines = body.chopped(body.endsWith('\n') ? 1 : 0).split('\n');
    if (lines.size() < 3 || lines.at(0) != kTitle || !lines.at(1).startsWith(kVersion)
        || !lines.at(2).startsWith(kMade))
        return std::nullopt;
    Manifest manifest;
    manifest.version = QString::fromUtf8(lines.at(1).mid(kVersion.size()));
    manifest.made = QDateTime::fromString(QString::fromUtf8(lines.at(2).mid(kMade.size())), kDateFormat);
    if (!manifest.made.isValid())
        return std::nullopt;
    for (qsizetype i = 3; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        // A note is accepted only as the fourth line; anywhere else it must parse as a file line.
        if (i == 3 && line.startsWith(kNote)) {
            manifest.note = QString::fromUtf8(line.mid(kNote.size()));
            continue;
        }
        const QList<QByteArray> parts = line.mid(kFile.size()).split(' ');
        if (!line.startsWith(kFile) || parts.size() < 4 || !isNumber(parts.at(0))
            || !(parts.at(1) == "-" || isNumber(parts.at(1))) || parts.at(2).size() != 64)
            return std::nullopt;
        File file;
        file.size = parts.at(0).toLongLong();
        file.records = parts.at(1) == "-" ? -1 : parts.at(1).toLongLong();
        file.checksum = QByteArray::fromHex(parts.at(2));
        // The path is the rest of the line after the three fields and their three spaces, so a
        // path may itself contain spaces.
        file.path = QString::fromUtf8(
            line.mid(kFile.size() + parts.at(0).size() + parts.at(1).size() + parts.at(2).size() + 3));
        // 64 hex digits decode to 32 bytes. fromHex skips characters that are not hex digits, so
        // such a character shortens the checksum and fails this test.
        if (file.checksum.size() != 32 || file.path.isEmpty())
            return std::nullopt;
        manifest.files << file;
    }
    return manifest;
}
