/*
 * Tests the yearly loan register on real files in a TestFixture folder. A missing year reads as
 * empty and leaves an empty file. A lending appends a loan that takes the item's type, code and
 * title, and marks that book or DVD as lent. A return rewrites a loan in place, and a scan picks
 * one card's open loans. The date-period, month-count and item-kind helpers are checked without
 * files.
 */
#include "LoanRegister.h"
#include "RecordFile.h"
#include "RecordType.h"
#include "Rules.h"
#include "ShortString.h"
#include "TestFixture.h"

#include <QFile>
#include <QTest>

namespace {

// Builds a loan with fixed contact, type, code and dates; the lending tests pass an empty title,
// which the lending fills in from the item.
TSchedaPrestito loanOf(const QString& name, const QString& card, const QString& title)
{
    TSchedaPrestito loan;
    loan.Tesserato = name;
    loan.NumTessera = card;
    loan.Recapito = QStringLiteral("333 1234567");
    loan.Tipo = QStringLiteral("Libro");
    loan.Codice = QStringLiteral("LIB-1");
    loan.Titolo = title;
    loan.Data = QStringLiteral("10/06/2015");
    loan.DataSca = QStringLiteral("10/07/2015");
    return loan;
}

// A book or DVD in its archive, with its loan fields and cancelled flag.
template <class R>
void addItem(const QString& title, const QString& code, const QString& lentTo, const QString& due,
    const QString& cancelled)
{
    R item;
    item.Titolo = title;
    item.Codice = code;
    item.Prestato = lentTo;
    item.Scadenza = due;
    item.Annullata = cancelled;
    // Archive<R>() with no path opens the item type's own archive in the fixture folder, which
    // lendingChecksTheItem reads back as Libri.pro or DVD.pro.
    Archive<R>().append(item);
}

} // namespace

class TestLoanRegister : public QObject {
    Q_OBJECT
private slots:
    void missingYearReadsEmptyAndLeavesAnEmptyFile()
    {
        TestFixture fx;
        // A year's register is the file "<year>.bib" in the fixture folder.
        QCOMPARE(LoanRegister::path(2014), fx.file("2014.bib"));
        int loans = 0;
        // The visitor returns true to go on; scan itself returns true when the file could be read.
        QVERIFY(LoanRegister::scan(LoanRegister::path(2014), [&](qint64, const char*) {
            ++loans;
            return true;
        }));
        QCOMPARE(loans, 0);
        // Scanning the missing year created the file with no bytes.
        QCOMPARE(QFile(fx.file("2014.bib")).size(), 0);
    }

    // A lending adds the loan with the item's type, code and title (cut to the register's 80
    // characters); a return rewrites it in place.
    void lendingAppendsAndReturnKeepsTheSize()
    {
        TestFixture fx;
        const QString register2015 = LoanRegister::path(2015);
        // Both books share the code LIB-1; loan 1 comes out with 80 'T's, so the lending took the
        // first book with that code and cut its 120-character title.
        for (const QString& title : {QString(120, 'T'), QStringLiteral("Emma")}) {
            TSchedaLibro book;
            book.Titolo = title;
            book.Codice = QStringLiteral("LIB-1");
            book.Annullata = ShortString::kNo;
            Archive<TSchedaLibro>().append(book);
        }
        const auto lent = [&](qint64 n, const QString& name, const QString& card) {
            return LoanRegister::lend(true, n, register2015, loanOf(name, card, QString()));
        };
        // The number returned is the loan's record number in the register.
        QCOMPARE(lent(1, "Rossi", "1").number, 1);
        QCOMPARE(lent(2, "Bianchi", "2").number, 2);
        // Each loan record is 272 bytes, so two lendings make 544.
        QCOMPARE(QFile(fx.file("2015.bib")).size(), 272 * 2);

        const QByteArray bytes = fx.readFile("2015.bib");
        // Fields are stored with a length byte first: the type is the byte 5 followed by "Libro",
        // and the title's length byte is 80, the cut length.
        QCOMPARE(bytes.mid(127, 6), QByteArray("\x05Libro"));
        QCOMPARE(quint8(bytes[158]), quint8(80));

        TSchedaPrestito first = *LoanRegister::read(register2015, 1);
        QCOMPARE(first.Titolo, QString(80, 'T'));
        first.DataRes = QStringLiteral("11/06/2015");
        QVERIFY(LoanRegister::giveBack(true, 1, register2015, 1, first));
        // A return overwrites the record, so the register still holds two loans.
        QCOMPARE(QFile(fx.file("2015.bib")).size(), 272 * 2);
        QCOMPARE(LoanRegister::read(register2015, 1)->DataRes, QStringLiteral("11/06/2015"));
        // Record 3 lies past the two loans, so this return fails.
        QVERIFY(!LoanRegister::giveBack(true, 0, register2015, 3, first));
    }

    // The lending checks the item under the locks: a cancelled or lent item is refused and neither
    // file changes; an available one is marked lent to the card until the due date, and the loan
    // takes its type, code and title.
    void lendingChecksTheItem_data()
    {
        QTest::addColumn<bool>("book");
        QTest::addColumn<QString>("cancelled");
        QTest::addColumn<QString>("due");
        QTest::addColumn<bool>("lent");
        // An empty due date leaves the item free; the "already lent" row gives it one, and the
        // lending is refused.
        QTest::newRow("book") << true << ShortString::kNo << "" << true;
        QTest::newRow("dvd") << false << ShortString::kNo << "" << true;
        QTest::newRow("cancelled") << true << ShortString::kYes << "" << false;
        QTest::newRow("cancelled dvd") << false << ShortString::kYes << "" << false;
        QTest::newRow("already lent") << true << ShortString::kNo << "01/07/2015" << false;
    }

    void lendingChecksTheItem()
    {
        QFETCH(bool, book);
        QFETCH(QString, cancelled);
        QFETCH(QString, due);
        QFETCH(bool, lent);
        TestFixture fx;
        const QString archive = book ? QStringLiteral("Libri.pro") : QStringLiteral("DVD.pro");
        // The item starts with its rule's "available" text in its lent-to field.
        if (book)
            addItem<TSchedaLibro>("Emma", "L-7", Rules::kBookAvailable, due, cancelled);
        else
            addItem<TSchedaDVD>("Vertigo", "D-7", Rules::kDvdAvailable, due, cancelled);
        // These bytes are compared after a refusal to prove the archive was not written.
        const QByteArray before = fx.readFile(archive);
        const QString file = LoanRegister::path(2015);

        const LoanRegister::Lending lending
            = LoanRegister::lend(book, 1, file, loanOf("Rossi", "27", QString()));
        if (!lent) {
            QCOMPARE(lending.outcome, LoanRegister::Lending::Outcome::Unavailable);
            QCOMPARE(fx.readFile(archive), before);
            // A refusal appends no loan to the register.
            QCOMPARE(QFile(file).size(), 0);
            return;
        }
        QCOMPARE(lending.outcome, LoanRegister::Lending::Outcome::Lent);
        QCOMPARE(lending.number, 1);
        const TSchedaPrestito stored = *LoanRegister::read(file, 1);
        QCOMPARE(stored.Tipo, book ? QStringLiteral("Libro") : QStringLiteral("DVD"));
        QCOMPARE(stored.Codice, book ? QStringLiteral("L-7") : QStringLiteral("D-7"));
        QCOMPARE(stored.Titolo, book ? QStringLiteral("Emma") : QStringLiteral("Vertigo"));
        QCOMPARE(stored.NumTessera, QStringLiteral("27"));
        const QByteArray after = fx.readFile(archive);
        // fieldOf gives a field's place in a record; reading it from the start of the archive
        // reads the single item added above.
        const FieldSpot lentTo = book ? fieldOf(&TSchedaLibro::Prestato) : fieldOf(&TSchedaDVD::Prestato);
        const FieldSpot until = book ? fieldOf(&TSchedaLibro::Scadenza) : fieldOf(&TSchedaDVD::Scadenza);
        // The item now names the borrower's card in this form and is due on the loan's DataSca.
        QCOMPARE(lentTo.read(after.constData()), QStringLiteral("Tessera n. 27"));
        QCOMPARE(until.read(after.constData()), QStringLiteral("10/07/2015"));
    }

    // Only loans with card "A1" and no return date count: a different card with the same name, a
    // card differing only in case, and the returned loan are all skipped.
    void openLoansOfAMember()
    {
        TestFixture fx;
        Archive<TSchedaPrestito> loans(LoanRegister::path(2015));
        loans.append(loanOf("Rossi Mario", "A1", "Primo"));
        loans.append(loanOf("Rossi Mario", "A2", "Altro socio, stesso nome"));
        loans.append(loanOf("Rossi Mario", "a1", "Altra tessera: maiuscole diverse"));
        auto returned = loanOf("Rossi Mario", "A1", "Reso");
        returned.DataRes = QStringLiteral("12/06/2015");
        loans.append(returned);
        loans.append(loanOf("Rossi Mario", "A1", "Secondo"));

        QList<std::pair<qint64, QString>> open;
        // The query's surrounding spaces do not stop it matching card "A1".
        QVERIFY(LoanRegister::scanOpenLoans(
            LoanRegister::path(2015), QStringLiteral("  A1 "), [&](qint64 n, const char* bytes) {
                open.append({n, decodeRecord<TSchedaPrestito>(bytes).Titolo});
            }));
        // The two open loans come back in register order as records 1 and 5.
        QCOMPARE(int(open.size()), 2);
        QCOMPARE(open.at(0).first, 1);
        QCOMPARE(open.at(0).second, QStringLiteral("Primo"));
        QCOMPARE(open.at(1).first, 5);
        QCOMPARE(open.at(1).second, QStringLiteral("Secondo"));
    }

    void periodAndMonthCounts()
    {
        TSchedaPrestito loan;
        loan.Data = QStringLiteral("10/06/2015");
        // Both ends of the period are included.
        QVERIFY(LoanRegister::inPeriod(loan.Data, QDate(2015, 6, 10), QDate(2015, 6, 10)));
        QVERIFY(LoanRegister::inPeriod(loan.Data, QDate(2015, 1, 1), QDate(2015, 12, 31)));
        QVERIFY(!LoanRegister::inPeriod(loan.Data, QDate(2015, 6, 11), QDate(2015, 12, 31)));
        loan.Data = QStringLiteral("31/02/2015");
        // An impossible date such as 31 February falls in no period.
        QVERIFY(!LoanRegister::inPeriod(loan.Data, QDate(2015, 1, 1), QDate(2015, 12, 31)));

        std::vector<TSchedaPrestito> loans(6);
        loans[0].Data = QStringLiteral("10/06/2015");
        loans[1].Data = QStringLiteral("11/06/2015");
        loans[2].Data = QStringLiteral("02/01/2015");
        loans[3].Data = QStringLiteral("02/01/2014");
        loans[4].Data = QStringLiteral("02/13/2015");
        // Spaces around the date still count it, in December; 02/13/2015 has no month 13 and the
        // 2014 loan has the wrong year, so neither is counted.
        loans[5].Data = QStringLiteral(" 05/12/2015 ");
        const auto counts = LoanRegister::monthCounts(loans, QStringLiteral("2015"));
        // January 1, June 2 (the 10th and 11th), December 1.
        QCOMPARE(counts, (std::array<int, 12> {1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1}));
    }

    void typeOfAnItem()
    {
        QCOMPARE(LoanRegister::kindOf(QStringLiteral("Libro")), LoanRegister::ItemKind::Book);
        // A "Lib" prefix already counts as a book, while "DVD" must match exactly: lower-case
        // "dvd" is Other.
        QCOMPARE(LoanRegister::kindOf(QStringLiteral("Lib")), LoanRegister::ItemKind::Book);
        QCOMPARE(LoanRegister::kindOf(QStringLiteral("DVD")), LoanRegister::ItemKind::Dvd);
        QCOMPARE(LoanRegister::kindOf(QStringLiteral("Rivista")), LoanRegister::ItemKind::Other);
        QCOMPARE(LoanRegister::kindOf(QStringLiteral("dvd")), LoanRegister::ItemKind::Other);
    }
};

QTEST_GUILESS_MAIN(TestLoanRegister)
#include "tst_loanregister.moc"
