/*
 * Reads the yearly loan registers and changes them together with the loan fields of the book and
 * DVD archives. A write that touches both files goes through one Transaction whose file list sets
 * both the lock order and the file indexes: the item archive is index 0 and the register comes
 * after it. Either both changes are committed or neither is. Reads scan the register alone, and
 * the remaining helpers sort loan texts that have already been read by period, month and kind.
 */
#include "LoanRegister.h"

#include "Dates.h"
#include "ProgramFolder.h"
#include "RecordFile.h"
#include "RecordType.h"
#include "Rules.h"
#include "ShortString.h"
#include "Transaction.h"
#include "Windows1252.h"

#include <QFileInfo>

namespace LoanRegister {

namespace {

RecordFile registerFile(const QString& file)
{
    // The register has no archive of its own in the program folder: the caller names the file, and
    // each record has the loan layout's 272 bytes.
    return RecordFile(file, RecordLayout<TSchedaPrestito>::size);
}

template <class R> Lending lendItem(const QString& kind, qint64 n, const QString& file, TSchedaPrestito loan)
{
    // The item's archive first: every write that changes both locks them in this order.
    Transaction transaction({RecordType::of<R>().archive(), registerFile(file)});
    // Record n of file 0, the item archive; no bytes means the archive could not be read.
    auto bytes = transaction.read(0, n);
    if (!bytes)
        return {Lending::Outcome::AccessError, {}, 0};
    const R item = decodeRecord<R>(*bytes);
    // Nothing has been put yet when the item is not available.
    if (!Rules::isAvailable(item))
        return {Lending::Outcome::Unavailable, {}, 0};
    // Only the loan fields change: the rest of the record keeps its bytes.
    fieldOf(&R::Prestato).store(bytes->data(), Rules::kLentPrefix + loan.NumTessera);
    fieldOf(&R::Scadenza).store(bytes->data(), loan.DataSca);
    // The type word stored here is the one kindOf later reads by its first three characters; the
    // item's code and title are copied in beside it.
    loan.Tipo = kind;
    loan.Codice = item.Codice;
    loan.Titolo = item.Titolo;
    // The register's record count. The new loan is put as record count + 1, which appends it, and
    // that is the number returned: a register with 41 loans stores this one as loan 42. The checks
    // short-circuit, so a failed step returns before commit.
    const auto count = transaction.count(1);
    if (!count || !transaction.put(0, n, *bytes) || !transaction.put(1, *count + 1, encodeRecord(loan))
        || !transaction.commit())
        return {Lending::Outcome::AccessError, {}, 0};
    return {Lending::Outcome::Lent, loan, *count + 1};
}

template <class R>
bool giveItemBack(
    const QString& available, qint64 n, const QString& file, qint64 number, const TSchedaPrestito& loan)
{
    // A file joins the transaction only when it has something to change: n = 0 leaves out the
    // archive and number = 0 leaves out the register.
    std::vector<RecordFile> files;
    if (n > 0)
        files.push_back(RecordType::of<R>().archive());
    if (number > 0)
        files.push_back(registerFile(file));
    Transaction transaction(files);
    if (n > 0) {
        auto item = transaction.read(0, n);
        if (!item)
            return false;
        fieldOf(&R::Prestato).store(item->data(), available);
        fieldOf(&R::Scadenza).store(item->data(), QString());
        if (!transaction.put(0, n, *item))
            return false;
    }
    if (number > 0) {
        // The register is the last file in the list: index 1 when the archive is there, index 0
        // when it is not.
        const size_t loans = files.size() - 1;
        const auto count = transaction.count(loans);
        // A return overwrites an existing loan and never appends one: number must not exceed the
        // register's count.
        if (!count || number > *count || !transaction.put(loans, number, encodeRecord(loan)))
            return false;
    }
    return transaction.commit();
}

} // namespace

QString path(int year)
{
    // The year is padded to four digits: 2024 gives "2024.bib" and 987 gives "0987.bib".
    return ProgramFolder::file(QStringLiteral("%1.bib").arg(year, 4, 10, QLatin1Char('0')));
}

Lending lend(bool book, qint64 n, const QString& file, TSchedaPrestito loan)
{
    // The loan is moved into the template, which fills in its Tipo, Codice and Titolo.
    return book ? lendItem<TSchedaLibro>(QStringLiteral("Libro"), n, file, std::move(loan))
                : lendItem<TSchedaDVD>(QStringLiteral("DVD"), n, file, std::move(loan));
}

bool giveBack(bool book, qint64 n, const QString& file, qint64 number, const TSchedaPrestito& loan)
{
    return book ? giveItemBack<TSchedaLibro>(Rules::kBookAvailable, n, file, number, loan)
                : giveItemBack<TSchedaDVD>(Rules::kDvdAvailable, n, file, number, loan);
}

bool scan(const QString& file, const std::function<bool(qint64 n, const char* bytes)>& visit)
{
    if (registerFile(file).scan(visit))
        return true;
    // Not there, and not to be made here (a folder that takes no writes): a year with no loans.
    return !QFileInfo::exists(file);
}

std::optional<TSchedaPrestito> read(const QString& file, qint64 n)
{
    return Archive<TSchedaPrestito>(file).read(n);
}

ItemKind kindOf(const QString& tipo)
{
    // Matching is case-sensitive and needs three characters: "Libro" is a book and "DVD" a DVD,
    // while "libro" or "DV" is Other.
    const QString start = tipo.left(3);
    if (start == QLatin1String("Lib"))
        return ItemKind::Book;
    if (start == QLatin1String("DVD"))
        return ItemKind::Dvd;
    return ItemKind::Other;
}

bool inPeriod(const QString& made, const QDate& start, const QDate& end)
{
    const QDate date = Dates::parse(made);
    return date.isValid() && start <= date && date <= end;
}

std::array<int, 12> monthCounts(const std::vector<TSchedaPrestito>& loans, const QString& year)
{
    std::array<int, 12> counts {};
    const QString wanted = ShortString::trimmed(year);
    for (const TSchedaPrestito& loan : loans) {
        // Ten blanks are appended so that the slices below always have characters to take, even
        // from a short or empty date.
        const QString date = ShortString::trimmed(loan.Data) + QString(10, QLatin1Char(' '));
        // "05/03/2024" gives year "2024" and month "03", which counts in counts[2]; "5/3/2024"
        // gives "24" as its year, which is not "2024", so that loan is skipped.
        if (ShortString::trimmed(date.mid(6, 4)) != wanted)
            continue;
        const QString month = ShortString::trimmed(date.mid(3, 2));
        bool number = false;
        const int m = month.toInt(&number);
        // The month must be exactly two digits after trimming, from 01 to 12.
        if (number && month.size() == 2 && m >= 1 && m <= 12)
            counts[size_t(m - 1)] += 1;
    }
    return counts;
}

bool scanOpenLoans(
    const QString& file, const QString& cardNumber, const std::function<void(qint64 n, const char* bytes)>& visit)
{
    const FieldSpot card = fieldOf(&TSchedaPrestito::NumTessera);
    const FieldSpot returned = fieldOf(&TSchedaPrestito::DataRes);
    // The card number is compared as Windows-1252 bytes, with the blanks on both sides trimmed
    // away, so letter case and accents must match exactly.
    const QByteArray wanted = Windows1252::encode(ShortString::trimmed(cardNumber));
    // A loan counts as open while its DataRes is blank. The callback always returns true, so the
    // whole register is scanned, and the result is that of the scan itself.
    return registerFile(file).scan([&](qint64 n, const char* bytes) {
        if (returned.trimmedBytes(bytes).empty()
            && card.trimmedBytes(bytes) == std::string_view(wanted.constData(), size_t(wanted.size())))
            visit(n, bytes);
        return true;
    });
}

} // namespace LoanRegister
