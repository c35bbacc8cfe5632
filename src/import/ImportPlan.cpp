/*
 * Turns the rows of a read spreadsheet into fixed-size archive records and decides which of them
 * may be added. The constructor finds the first non-blank row. That row sets the column count and,
 * read as headers, the first guess of each column's target. setHasHeader and setTarget recompute
 * the data rows and the columns that fill fields. check builds every data row's record from one
 * starting record and gathers rule problems, duplicate codes and text notices into reports. It
 * also keeps the accepted rows and their code keys, which append uses to build and store those
 * rows in blocks after the codes are checked again. rejectsCsv writes the refused rows back out
 * with their reasons.
 */
#include "ImportPlan.h"

#include "CardRules.h"
#include "RecordFile.h"
#include "RecordType.h"
#include "Rules.h"
#include "ShortString.h"
#include "Windows1252.h"

#include <cstring>

namespace {

// Each reason is filled by arg in the order of its placeholders. For example, kColumns takes the
// row's cell count first and then the first row's column count.
const QString kColumns = QStringLiteral("La riga ha %1 colonne, mentre la prima riga ne ha %2.");
const QString kInArchive
    = QStringLiteral("Il codice %1 \u00E8 gi\u00E0 assegnato alla scheda n. %2 dell'archivio.");
const QString kInFile = QStringLiteral("Il codice %1 compare gi\u00E0 alla riga %2 del file.");
const QString kFlag = QStringLiteral("%1: indicare S\u00EC oppure No, non \u00AB%2\u00BB.");
const QString kNotice
    = QStringLiteral("%1: indicare un numero intero di giorni da 0 a 999, non \u00AB%2\u00BB.");
// Has no placeholder: check adds it once, after all rows, as a refused report for the sheet's
// brokenRow.
const QString kBroken = QStringLiteral(
    "Le virgolette aperte in questa riga non vengono mai chiuse: da qui alla fine il file non pu\u00F2 essere letto.");
const QString kCut = QStringLiteral("%1: testo di %2 caratteri tagliato a %3.");
const QString kReplaced = QStringLiteral(
    "%1: i caratteri che l'archivio non pu\u00F2 contenere sono stati sostituiti da \u00AB?\u00BB.");
const QString kBreaks = QStringLiteral("%1: gli a capo sono stati sostituiti da spazi.");
const QString kReasonHeader = QStringLiteral("Motivo");

// Records handed to the archive at a time.
constexpr int kBlock = 256;
// Rows checked between two reports of progress.
constexpr int kCheckStep = 1024;

// A card's message as a reason in the list: its first paragraph, without the opening "Attenzione: ".
QString reasonOf(const QString& message)
{
    // section keeps the text before the first "\n\r\n\r", or the whole message when there is none.
    // For example, "Attenzione: codice vuoto\n\r\n\r..." becomes "Codice vuoto" after the prefix
    // is cut and the first letter raised.
    QString reason = message.section(QStringLiteral("\n\r\n\r"), 0, 0);
    const QString attention = QStringLiteral("Attenzione: ");
    if (reason.startsWith(attention))
        reason = reason.mid(attention.size());
    // A message that begins with the separator leaves an empty reason, which has no first
    // character to raise.
    if (!reason.isEmpty())
        reason[0] = reason.at(0).toUpper();
    return reason;
}

bool isControl(QChar c)
{
    // Code units below 32 include the tab, the line feed and the carriage return.
    return c.unicode() < 32;
}

// Whether the archive's code page lacks a character of the text.
bool hasUnstorable(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        // Only code units from 0x80 up are tested, so a literal "?" in a cell is never reported. A
        // surrogate half is unstorable by itself; any other unit is unstorable when the encoder
        // answers "?" for it.
        return c.unicode() >= 0x80 && (c.isSurrogate() || Windows1252::encodeChar(c.unicode()) == '?');
    });
}

bool allOf(QStringView text, char16_t from, char16_t to)
{
    // True for empty text, so callers that need a non-empty word test the size themselves.
    return std::all_of(text.begin(), text.end(), [&](QChar c) { return c >= from && c <= to; });
}

using Member = TSchedaTesserato;

bool isProvince(const FieldSpot& field)
{
    return field == fieldOf(&Member::ProvNasc) || field == fieldOf(&Member::ProvRes);
}

// The parts a joined cell holds at its edges: the provinces and the postcode.
bool isEdgeField(const FieldSpot& field)
{
    return isProvince(field) || field == fieldOf(&Member::CapRes);
}

// Whether a word of a joined cell is the part the field holds at its edge: a province's two
// capital letters, a postcode's digits.
bool isEdgePart(const FieldSpot& field, QStringView word)
{
    if (isProvince(field))
        return word.size() == 2 && allOf(word, u'A', u'Z');
    // A postcode part is one to five digits; anything else fails the test and stays with the town.
    return !word.isEmpty() && word.size() <= 5 && allOf(word, u'0', u'9');
}

// A cell the export joins with single blanks, taken apart: the postcode from its start and the
// province from its end, when they are there, and the town in between.
QList<QStringView> splitJoined(const QList<FieldSpot>& fields, QStringView text)
{
    // Splitting an empty view would give one empty word; an empty list leaves every part empty
    // instead.
    const QList<QStringView> words = text.isEmpty() ? QList<QStringView>() : text.split(u' ');
    QList<QStringView> parts(fields.size());
    qsizetype first = 0;
    qsizetype last = words.size();
    // middle is the first field that is not an edge field, the town. Fields before it take words
    // from the start of the cell, and fields after it take words from the end.
    qsizetype middle = 0;
    while (middle < fields.size() && isEdgeField(fields.at(middle)))
        ++middle;
    // An edge field takes the next word only when that word looks like its part; otherwise the
    // field stays empty and the word is left for the town. With fields CAP, town and province,
    // "00100 Roma RM" gives "00100", "Roma" and "RM". "Castel San Pietro BO" gives an empty CAP,
    // the town "Castel San Pietro" and "BO".
    for (qsizetype i = 0; i < middle; ++i) {
        if (first < last && isEdgePart(fields.at(i), words.at(first)))
            parts[i] = words.at(first++);
    }
    // last > first keeps a word taken from the start from being taken again from the end. For
    // example, "RM" alone with fields town and province gives the province "RM" and an empty town.
    for (qsizetype i = fields.size() - 1; i > middle; --i) {
        if (last > first && isEdgePart(fields.at(i), words.at(last - 1)))
            parts[i] = words.at(--last);
    }
    // The words in between, as they stand in the cell.
    if (middle < fields.size() && first < last) {
        // The span is measured by pointer offsets into the cell, so the town keeps its inner
        // blanks as they stand, doubled ones included; split would only have left empty words for
        // them.
        const qsizetype begin = words.at(first).data() - text.data();
        const qsizetype end = words.at(last - 1).data() + words.at(last - 1).size() - text.data();
        parts[middle] = text.mid(begin, end - begin);
    }
    return parts;
}

// A two-state flag as a spreadsheet may write it.
std::optional<QString> flag(QStringView text)
{
    // Comparisons ignore case. An empty cell counts as no, and the unaccented "si" counts as yes
    // beside the stored yes text. Any other text gives nothing, which the caller reports.
    if (text.isEmpty() || text.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0)
        return ShortString::kNo;
    if (text.compare(ShortString::kYes, Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("si"), Qt::CaseInsensitive) == 0)
        return ShortString::kYes;
    return std::nullopt;
}

bool isNoticeDays(QStringView text)
{
    // One to three digits, which is 0 to 999; "007" passes.
    return !text.isEmpty() && text.size() <= 3 && allOf(text, u'0', u'9');
}

// A field of a CSV line, in double quotes when it needs them.
QString csvField(QStringView text, QChar separator)
{
    // A field is quoted when it holds the separator, a quote or a line break, or when it starts or
    // ends with a space. Inner quotes are doubled, so a "b" becomes "a ""b""" wrapped in quotes.
    const bool quote = text.contains(separator) || text.contains(u'"') || text.contains(u'\n')
        || text.contains(u'\r') || (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!quote)
        return text.toString();
    QString field = text.toString();
    field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

} // namespace

// An all-blank sheet leaves m_firstRow at -1, which gives zero columns and no data rows. A column
// gets the target its header matches only while no earlier column holds a field of that target, so
// the leftmost claimant wins. The table is held by reference and must outlive the plan.
ImportPlan::ImportPlan(const ImportTable& table, SheetFile::Sheet sheet)
    : m_table(table)
    , m_sheet(std::move(sheet))
{
    const SheetTable& cells = m_sheet.table;
    for (int r = 0; r < cells.rowCount() && m_firstRow < 0; ++r) {
        if (!cells.isBlank(r))
            m_firstRow = r;
    }
    m_columnCount = m_firstRow < 0 ? 0 : cells.columnCount(m_firstRow);
    m_targets.fill(-1, m_columnCount);
    for (int c = 0; c < m_columnCount; ++c) {
        const int target = m_table.match(header(c));
        if (target >= 0 && holderOf(target) < 0) {
            m_targets[c] = target;
            m_matchedAny = true;
        }
    }
    findColumns();
    findDataRows();
}

// Without a code field the map is empty rather than absent, so no code is ever found taken. The
// scan callback returns true to read on, and the first record number seen for a key is kept. Keys
// pass through Rules::codeKey, the same form check compares with.
std::optional<ArchiveCodes> ImportPlan::archiveCodes(const ImportTable& table, const RecordFile& archive)
{
    ArchiveCodes codes;
    const FieldSpot& code = table.code;
    if (!code.isValid())
        return codes;
    // The first record that carries a code is the one named.
    const bool read = archive.scan([&](qint64 n, const char* record) {
        const QString key = Rules::codeKey(code.read(record));
        if (!codes.contains(key))
            codes.insert(key, n);
        return true;
    });
    // A failed scan gives nothing, and append then reports the outcome as Failed.
    if (!read)
        return std::nullopt;
    return codes;
}

void ImportPlan::setHasHeader(bool header)
{
    m_hasHeader = header;
    // Only the data rows follow the change; targets stay as matched, and reports and accepted rows
    // describe the last check until check runs again.
    findDataRows();
}

QString ImportPlan::header(int column) const
{
    if (!m_hasHeader || m_firstRow < 0)
        return QString();
    return ShortString::trimmed(m_sheet.table.cell(m_firstRow, column).toString());
}

// An out-of-range column is ignored. The column's own target is cleared first so that holderOf
// cannot find the column itself. Each column holding a field of the new target is then cleared one
// at a time, until holderOf finds none. For example, giving the joined residence target to a
// column frees the columns holding the CAP and the province.
void ImportPlan::setTarget(int column, int target)
{
    if (column < 0 || column >= m_columnCount)
        return;
    m_targets[column] = -1;
    if (target >= 0) {
        for (int holder = holderOf(target); holder >= 0; holder = holderOf(target))
            m_targets[holder] = -1;
    }
    m_targets[column] = target;
    findColumns();
}

// Columns overlap when their targets share any field; the lowest such column is returned. target
// must be a valid index into the table's targets.
int ImportPlan::holderOf(int target) const
{
    const QList<FieldSpot>& fields = m_table.targets.at(target).fields;
    for (int c = 0; c < m_columnCount; ++c) {
        if (m_targets.at(c) < 0)
            continue;
        const QList<FieldSpot>& held = m_table.targets.at(m_targets.at(c)).fields;
        if (std::any_of(fields.begin(), fields.end(), [&](const FieldSpot& f) { return held.contains(f); }))
            return c;
    }
    return -1;
}

void ImportPlan::findColumns()
{
    // Column keeps a pointer into m_table.targets, which stays valid as long as the table does.
    m_columns.clear();
    for (int c = 0; c < m_columnCount; ++c) {
        if (m_targets.at(c) >= 0)
            m_columns << Column {c, &m_table.targets.at(m_targets.at(c))};
    }
}

void ImportPlan::findDataRows()
{
    m_dataRows.clear();
    if (m_firstRow < 0)
        return;
    // Blank rows are skipped wherever they fall, so the list holds sheet row numbers with gaps.
    for (int r = m_firstRow + (m_hasHeader ? 1 : 0); r < m_sheet.table.rowCount(); ++r) {
        if (!m_sheet.table.isBlank(r))
            m_dataRows.append(r);
    }
}

QByteArray ImportPlan::startingRecord() const
{
    // The fields a column fills are dropped from the new card's values. The fixed values are
    // inserted after that, so they reach the starting record even for a filled field, and build
    // then writes the cell's text over them.
    QHash<QString, QString> values = m_table.starting();
    for (const Column& column : m_columns)
        for (const FieldSpot& field : column.target->fields)
            values.remove(field.name());
    for (auto it = m_table.fixed.begin(); it != m_table.fixed.end(); ++it)
        values.insert(it.key(), it.value());
    return m_table.type->record(values);
}

void ImportPlan::build(int row, const QByteArray& start, char* record, Findings* findings) const
{
    // start must be exactly one record long, the size of the buffer it fills.
    std::memcpy(record, start.constData(), size_t(start.size()));
    // Lives outside the loop because text may view into it until that column's fields are stored.
    QString cleaned;
    for (const Column& column : m_columns) {
        QStringView text = ShortString::trimmed(m_sheet.table.cell(row, column.index));
        // A line break, a tab or another control character inside a cell is a blank in a field.
        if (std::any_of(text.begin(), text.end(), isControl)) {
            cleaned = text.toString();
            std::replace_if(cleaned.begin(), cleaned.end(), isControl, QChar(u' '));
            text = cleaned;
            if (findings)
                findings->notices << kBreaks.arg(column.target->label);
        }
        const QList<FieldSpot>& fields = column.target->fields;
        const QList<QStringView> parts
            = fields.size() == 1 ? QList<QStringView> {text} : splitJoined(fields, text);
        for (qsizetype i = 0; i < fields.size(); ++i)
            store(fields.at(i), ShortString::trimmed(parts.at(i)), record, findings);
    }
}

void ImportPlan::store(const FieldSpot& field, QStringView text, char* record, Findings* findings) const
{
    // The cancelled flag is stored as No when the text is not a readable flag, and that case is a
    // problem, which refuses the row.
    if (field == m_table.cancelled) {
        const auto value = flag(text);
        if (!value && findings)
            findings->problems << kFlag.arg(m_table.fieldLabel(field), text);
        field.store(record, value.value_or(ShortString::kNo));
        return;
    }
    // The returned character count is compared with the capacity below to report a cut.
    const qsizetype characters = ShortString::store(text, record + field.offset, field.capacity);
    // record and append pass no findings, so they only store.
    if (!findings)
        return;
    // An invalid notice period is a problem that refuses the row and ends the checks for that
    // field. The replaced and cut notices can otherwise both be added for one field.
    if (field == fieldOf(&Member::Preavviso) && !text.isEmpty() && !isNoticeDays(text)) {
        findings->problems << kNotice.arg(m_table.fieldLabel(field), text);
        return;
    }
    if (hasUnstorable(text))
        findings->notices << kReplaced.arg(m_table.fieldLabel(field));
    if (characters > field.capacity)
        findings->notices << kCut.arg(m_table.fieldLabel(field)).arg(characters).arg(field.capacity);
}

QByteArray ImportPlan::record(int row) const
{
    // Built without findings, so refused rows come out too. The uninitialised buffer is wholly
    // overwritten by the starting record.
    QByteArray bytes(m_table.type->size(), Qt::Uninitialized);
    build(row, startingRecord(), bytes.data(), nullptr);
    return bytes;
}

// Earlier results are cleared first, so a stopped check leaves only the rows it reached.
bool ImportPlan::check(const ArchiveCodes& codes, const Progress& progress)
{
    m_reports.clear();
    m_accepted.clear();
    m_acceptedCodes.clear();
    const RecordType& type = *m_table.type;
    const FieldSpot& code = m_table.code;
    const QByteArray start = startingRecord();
    QByteArray record(type.size(), Qt::Uninitialized);
    // Reads from the shared buffer, so CardRules sees the record just built for the current row.
    const CardRules::Values value = [&](const FieldSpot& field) { return field.read(record.constData()); };
    // Maps a code key to the sheet row that first carried it; messages show that row plus one.
    QHash<QString, int> seen;
    for (int i = 0; i < m_dataRows.size(); ++i) {
        // Progress is asked at rows 0, 1024, 2048 and so on; a false answer ends the check.
        if (progress && i % kCheckStep == 0 && !progress(i, m_dataRows.size()))
            return false;
        const int row = m_dataRows.at(i);
        Report report {row, true, {}};
        const int columns = m_sheet.table.columnCount(row);
        bool extraFilled = false;
        // Cells past the first row's count are allowed only when blank. With five header columns,
        // a sixth empty cell passes; a sixth cell holding "x", or only four cells, refuses the row
        // without building it.
        for (int c = m_columnCount; c < columns && !extraFilled; ++c)
            extraFilled = !ShortString::trimmed(m_sheet.table.cell(row, c)).isEmpty();
        if (columns < m_columnCount || extraFilled) {
            report.reasons << kColumns.arg(columns).arg(m_columnCount);
            m_reports << report;
            continue;
        }
        Findings findings;
        build(row, start, record.data(), &findings);
        for (const CardRules::Problem& problem : CardRules::problems(type, value))
            report.reasons << reasonOf(problem.message);
        report.reasons << findings.problems;
        // The key stays empty without a code field or for a blank code, and empty keys never
        // clash.
        QString key;
        if (code.isValid()) {
            const QString stored = code.read(record.constData());
            key = Rules::codeKey(stored);
            if (!key.isEmpty()) {
                // A clash with the archive is named before one with the file. Every row with a new
                // key enters seen, even one refused for other reasons, so later copies of its code
                // are refused as well.
                if (codes.contains(key))
                    report.reasons << kInArchive.arg(stored).arg(codes.value(key));
                else if (seen.contains(key))
                    report.reasons << kInFile.arg(stored).arg(seen.value(key) + 1);
                else
                    seen.insert(key, row);
            }
        }
        // Refusal is decided before the notices are appended, so notices alone never refuse a row
        // but still earn it a report.
        report.refused = !report.reasons.isEmpty();
        report.reasons << findings.notices;
        if (!report.refused) {
            m_accepted << row;
            // m_acceptedCodes runs parallel to m_accepted, index by index, with empty keys for
            // rows without a code.
            m_acceptedCodes << key;
        }
        if (!report.reasons.isEmpty())
            m_reports << report;
    }
    // This report is refused, so it counts in refusedCount and goes into rejectsCsv.
    if (m_sheet.brokenRow >= 0)
        m_reports << Report {m_sheet.brokenRow, true, {kBroken}};
    return true;
}

int ImportPlan::refusedCount() const
{
    return int(std::count_if(m_reports.begin(), m_reports.end(), [](const Report& r) { return r.refused; }));
}

// codesFree reads the archive's codes again inside appendAll. If any non-empty key of the accepted
// rows is now taken, it sets changed and answers false. If the codes cannot be read, it also
// answers false but leaves changed false.
ImportPlan::Appended ImportPlan::append(const RecordFile& archive, const Progress& progress) const
{
    Appended appended;
    bool changed = false;
    bool stopped = false;
    int next = 0;
    const QByteArray start = startingRecord();
    // Checked under the lock: no other computer can give these codes away before they are stored.
    const auto codesFree = [&] {
        const auto codes = archiveCodes(m_table, archive);
        if (!codes)
            return false;
        changed = std::any_of(m_acceptedCodes.begin(), m_acceptedCodes.end(),
            [&](const QString& key) { return !key.isEmpty() && codes->contains(key); });
        return !changed;
    };
    // Each call hands over up to kBlock records, built again without findings. For example, 600
    // accepted rows go as blocks of 256, 256 and 88, then an empty array once all are given.
    // Progress is asked before each block, and nothing is returned when it says stop.
    const auto first = archive.appendAll(codesFree, [&]() -> std::optional<QByteArray> {
        if (next >= m_accepted.size())
            return QByteArray();
        if (progress && !progress(next, m_accepted.size())) {
            stopped = true;
            return std::nullopt;
        }
        const int size = m_table.type->size();
        const int count = std::min<int>(kBlock, int(m_accepted.size()) - next);
        QByteArray block(qsizetype(count) * size, Qt::Uninitialized);
        for (int i = 0; i < count; ++i)
            build(m_accepted.at(next++), start, block.data() + qsizetype(i) * size, nullptr);
        return block;
    });
    // Stopped is preferred to Changed and Changed to Failed, so unreadable codes, which leave
    // changed false, come out as Failed.
    if (first) {
        appended.outcome = Outcome::Done;
        appended.first = *first;
        appended.count = int(m_accepted.size());
    } else {
        appended.outcome = stopped ? Outcome::Stopped : changed ? Outcome::Changed : Outcome::Failed;
    }
    return appended;
}

QByteArray ImportPlan::rejectsCsv() const
{
    // A sheet not read from CSV is written with semicolons.
    const QChar separator = m_sheet.format == SheetFile::Format::Csv ? m_sheet.separator : QChar(u';');
    const SheetTable& cells = m_sheet.table;
    // Row -1 gives a line with only the reason. Cells are padded to the first row's count so the
    // reason lines up under "Motivo"; a longer row keeps all its cells, and its reason follows
    // them.
    const auto line = [&](int row, const QString& last) {
        QStringList fields;
        if (row >= 0) {
            for (int c = 0; c < cells.columnCount(row); ++c)
                fields << csvField(cells.cell(row, c), separator);
        }
        while (fields.size() < m_columnCount)
            fields << QString();
        fields << csvField(last, separator);
        return fields.join(separator) + QStringLiteral("\r\n");
    };
    QString text;
    if (m_hasHeader && m_firstRow >= 0)
        text += line(m_firstRow, kReasonHeader);
    for (const Report& report : m_reports) {
        if (report.refused)
            text += line(
                report.row < cells.rowCount() ? report.row : -1, report.reasons.join(QLatin1Char(' ')));
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}
