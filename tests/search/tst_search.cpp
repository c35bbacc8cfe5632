/*
 * Tests searching the program's record archives and reading back a chosen record. Each test writes
 * Archive records, or raw encoded bytes, into a fresh TestFixture folder. Search::run then filters
 * a table (books, available books, members or DVDs) by Criteria, which are texts set by field
 * index. It returns the formatted lines together with the record number behind each one.
 * Search::handBack takes a table, a record number and a marker string and returns a map of field
 * values, whose contents depend on the marker. Both calls return an empty optional when the
 * archive cannot be read.
 */
#include "RecordFile.h"
#include "Search.h"
#include "ShortString.h"
#include "TestFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// City, publisher and year are fixed, so list lines differ only in the fields passed in. Records
// default to not cancelled ("No") and to no due date.
TSchedaLibro book(const QString& code, const QString& title, const QString& author, const QString& genre,
    const QString& cancelled = QStringLiteral("No"), const QString& due = QString())
{
    TSchedaLibro b;
    b.Codice = code;
    b.Titolo = title;
    b.Autore = author;
    b.Genere = genre;
    b.Annullata = cancelled;
    b.Scadenza = due;
    b.Citta = QStringLiteral("Milano");
    b.Editore = QStringLiteral("Adelphi");
    b.Anno = QStringLiteral("1980");
    return b;
}

// Sets the text of each given field index and leaves the other criteria at their default.
Search::Criteria criteria(std::initializer_list<std::pair<int, QString>> set)
{
    Search::Criteria c;
    for (const auto& [index, text] : set)
        c[size_t(index)] = text;
    return c;
}

// Takes the 24 characters after the five-character "Cod. " prefix of a list line, trimmed, as the
// record's code.
QStringList codesOf(const QStringList& lines)
{
    QStringList codes;
    for (const QString& line : lines)
        codes << line.mid(5, 24).trimmed();
    return codes;
}

} // namespace

// QTest data columns and QFETCH need Criteria to be a registered metatype.
Q_DECLARE_METATYPE(Search::Criteria)

class TestSearch : public QObject {
    Q_OBJECT

    std::unique_ptr<TestFixture> fx;

private slots:
    // Every test starts from these seven books. B3 is cancelled, B4 has an empty cancel flag, B5
    // is lent with a due date, B6 has a double blank and B7 has accented letters. As the expected
    // codes show, neither B3 nor B4 is ever listed.
    void init()
    {
        fx = std::make_unique<TestFixture>();
        Archive<TSchedaLibro> books;
        books.append(book("B1", "Il giallo di via Roma", "Mario Rossi", "Giallo"));
        books.append(book("B2", "Cronache", "Mario Rossi", "Storico"));
        books.append(book("B3", "Il giallo cancellato", "Ada Rossi", "Giallo", ShortString::kYes));
        books.append(book("B4", "Senza flag", "Rossi", "Giallo", QString()));
        books.append(book("B5", "In prestito", "Luca Rossini", "GIALLO", "No", "12/05/2014"));
        books.append(book("B6", "Due  spazi", "Bianchi", "Storia"));
        books.append(book("B7", "Citt\u00E0 e \u00C8poca", "Verdi", "Saggio"));
    }

    void cleanup() { fx.reset(); }

    void matching_data()
    {
        QTest::addColumn<Search::Criteria>("criteria");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<int>("counted");
        QTest::newRow("no criteria: every active record")
            << Search::Criteria() << false << QStringList({"B1", "B2", "B5", "B6", "B7"}) << 0;
        QTest::newRow("author and genre")
            << criteria({{2, "rossi"}, {4, "giallo"}}) << false << QStringList({"B1", "B5"}) << 2;
        // ASCII letters match regardless of case, and a criterion matches inside a longer text, so
        // "Rossini" (B5) is found too.
        QTest::newRow("A-Z without regard to case")
            << criteria({{2, "ROSSI"}}) << false << QStringList({"B1", "B2", "B5"}) << 1;
        // Available books leave out B5, the only one with a due date.
        QTest::newRow("disponibili leave out lent items")
            << criteria({{2, "rossi"}}) << true << QStringList({"B1", "B2"}) << 1;
        QTest::newRow("trailing blank counts and must match")
            << criteria({{0, "giallo "}}) << false << QStringList({"B1"}) << 1;
        // A criterion of blanks alone counts for nothing and filters nothing, so only "verdi"
        // decides the result.
        QTest::newRow("blanks alone are not counted and never match")
            << criteria({{0, "  "}, {2, "verdi"}}) << false << QStringList({"B7"}) << 1;
        QTest::newRow("blanks alone, nothing else: every active record")
            << criteria({{0, "  "}}) << false << QStringList({"B1", "B2", "B5", "B6", "B7"}) << 0;
        // Accented letters get no case folding: "è" does not find "È".
        QTest::newRow("accented letters must agree in case")
            << criteria({{0, "\u00E8poca"}}) << false << QStringList() << 1;
        // Here the ASCII letters fold while the accented ones match exactly, so B7 is found.
        QTest::newRow("accented letters in their case")
            << criteria({{0, "CITT\u00E0 e \u00C8"}}) << false << QStringList({"B7"}) << 1;
        // A character the archive cannot hold matches nothing, yet it still counts as a criterion.
        QTest::newRow("a character no archive holds")
            << criteria({{0, "\u0141"}}) << false << QStringList() << 1;
    }

    void matching()
    {
        QFETCH(Search::Criteria, criteria);
        QFETCH(bool, available);
        QFETCH(QStringList, codes);
        QFETCH(int, counted);
        const auto lines = Search::run(available ? availableBooksTable() : booksTable(), criteria);
        QVERIFY(lines.has_value());
        QCOMPARE(codesOf(lines->lines), codes);
        QCOMPARE(Search::countedCriteria(criteria), counted);
    }

    void bookLineAndCutTitles()
    {
        // The list line shows only the first 50 of the 60 title characters, but handBack returns
        // the full title among its 34 values.
        TSchedaLibro b = book("LONG", QString(60, 'T'), "Autore", "Genere");
        QString line = booksTable().listLine.line(encodeRecord(b).constData());
        QCOMPARE(line,
            QStringLiteral("Cod. LONG                      ") + QString(50, 'T') + "  "
                + QStringLiteral("Autore").leftJustified(30) + "  Milano Adelphi 1980");
        // append returns an optional record number, which is dereferenced here.
        const qint64 n = *Archive<TSchedaLibro>().append(b);
        const auto values = Search::handBack(booksTable(), n, "libri");
        QVERIFY(values.has_value());
        QCOMPARE(values->value("Titolo"), QString(60, 'T'));
        QCOMPARE(values->size(), 34);

        TSchedaDVD d;
        d.Codice = "D1";
        d.Titolo = QString(60, 'x');
        d.Regia = "Fellini";
        d.Anno = "1960";
        d.Protagonista = " Mastroianni ";
        // A DVD title is cut to 46 characters, and the lead actor's surrounding blanks are
        // trimmed.
        QCOMPARE(dvdsTable().listLine.line(encodeRecord(d).constData()),
            QStringLiteral("Cod. D1                        ") + QString(46, 'x')
                + "  Regia: Fellini                       Anno: 1960  Prot. Mastroianni");
    }

    // Two records that give the same line: each line hands back its own record.
    void handBackReadsTheRecordOfTheChosenLine()
    {
        // The seven books from init come first, so this copy of B1 becomes record 8. Genre is not
        // part of the line, so record 1 and record 8 give identical lines.
        Archive<TSchedaLibro> books;
        books.append(book("B1", "Il giallo di via Roma", "Mario Rossi", "Noir"));
        const auto lines = Search::run(booksTable(), criteria({{1, "B1"}}));
        QCOMPARE(lines->lines.size(), 2);
        QCOMPARE(lines->lines.at(0), lines->lines.at(1));
        QCOMPARE(lines->records, std::vector<qint64>({1, 8}));
        QCOMPARE(Search::handBack(booksTable(), 1, "libri")->value("Genere"), QStringLiteral("Giallo"));
        QCOMPARE(Search::handBack(booksTable(), 8, "libri")->value("Genere"), QStringLiteral("Noir"));

        // Cancelled records are never listed, but a line's record is read whatever it holds now.
        books.append(book("B2", "Annullato", "Rossi", "", ShortString::kYes));
        // Record 9 is cancelled, yet handBack still reads it under the "consulta_libri" marker.
        QCOMPARE(Search::handBack(booksTable(), 9, "consulta_libri")->value("Annullata"), ShortString::kYes);
        // A marker of another table, an empty marker and a record number past the end (10) all
        // give no result.
        QVERIFY(!Search::handBack(booksTable(), 8, "dvd"));
        QVERIFY(!Search::handBack(booksTable(), 8, ""));
        QVERIFY(!Search::handBack(booksTable(), 10, "libri"));
    }

    // An archive of many read blocks is searched in two halves at once: the lines still come in
    // the archive's order, each beside its own record, the longest line counted across both.
    void largeArchiveKeepsTheOrderOfItsRecords()
    {
        // The archive written in init is replaced by 1000 records written as raw encoded bytes.
        QVERIFY(QFile::remove(fx->file("Libri.pro")));
        QByteArray bytes;
        QStringList expectedCodes;
        std::vector<qint64> expectedRecords;
        const int total = 1000;
        for (int i = 1; i <= total; ++i) {
            // Every 7th record is cancelled and every 3rd is by Rossi. The expected records are
            // the multiples of 3 that are not multiples of 7.
            const bool cancelled = i % 7 == 0;
            const bool rossi = i % 3 == 0;
            const QString code = QStringLiteral("L%1").arg(i);
            // The longest line is near the end, in the second half.
            const QString title = i == 990 ? QString(40, 'T') : QStringLiteral("Titolo");
            bytes += encodeRecord(book(code, title, rossi ? "Mario Rossi" : "Verdi", "Giallo",
                cancelled ? ShortString::kYes : QStringLiteral("No")));
            if (rossi && !cancelled) {
                expectedCodes << code;
                expectedRecords.push_back(i);
            }
        }
        fx->writeFile("Libri.pro", bytes);

        const auto lines = Search::run(booksTable(), criteria({{2, "rossi"}}));
        QVERIFY(lines.has_value());
        QCOMPARE(codesOf(lines->lines), expectedCodes);
        QCOMPARE(lines->records, expectedRecords);
        // The longest line is record 990's 40-character title, far into the second half, so the
        // longest-line measure must combine both halves.
        QCOMPARE(lines->lines.longest(), lines->lines.at(expectedCodes.indexOf("L990")).size());

        const auto all = Search::run(booksTable(), Search::Criteria());
        // 1000 / 7 = 142 records are cancelled, which leaves 858 lines.
        QCOMPARE(all->lines.size(), total - total / 7);
        QCOMPARE(all->records.back(), qint64(total));
        QCOMPARE(codesOf(all->lines).constLast(), QStringLiteral("L1000"));
    }

    void memberWindow()
    {
        Archive<TSchedaTesserato> members;
        TSchedaTesserato m;
        m.Tesserato = "Rossi Mario";
        m.NumTessera = "27";
        m.Carica = "Classe 3A";
        m.DataRil = "15/06/2014";
        m.DataScade = "15/06/2015";
        m.Recapito = "333 1234567";
        m.Annullata = "No";
        members.append(m);
        m.Tesserato = "Bianchi Ada";
        m.DataScade = "01/01/2016";
        members.append(m);

        // Field 4 matches "2015" only in Rossi's expiry date, since Bianchi's expires in 2016.
        const auto lines = Search::run(membersTable(), criteria({{4, "2015"}}));
        QCOMPARE(lines->lines.size(), 1);
        QVERIFY(lines->lines.at(0).startsWith("Rossi Mario"));
        const qint64 rossi = lines->records.at(0);

        // The marker decides which fields come back: five for "tessera", three for the two loan
        // registers and 35 for "anagrafica".
        const auto card = Search::handBack(membersTable(), rossi, "tessera");
        QCOMPARE(*card,
            (QHash<QString, QString> {{"Tesserato", "Rossi Mario"}, {"Carica", "Classe 3A"},
                {"NumTessera", "27"}, {"DataRil", "15/06/2014"}, {"DataScade", "15/06/2015"}}));
        for (const char* marker : {"reg_prestiti", "reg_restituzioni"}) {
            const auto contact = Search::handBack(membersTable(), rossi, marker);
            QCOMPARE(*contact,
                (QHash<QString, QString> {
                    {"Tesserato", "Rossi Mario"}, {"NumTessera", "27"}, {"Recapito", "333 1234567"}}));
        }
        QCOMPARE(Search::handBack(membersTable(), rossi, "anagrafica")->size(), 35);
    }

    void unreadableArchive()
    {
        // A folder named like the DVD archive makes it unreadable, so both run and handBack return
        // an empty optional.
        QVERIFY(QDir(fx->folder()).mkdir("DVD.pro"));
        QVERIFY(!Search::run(dvdsTable(), Search::Criteria()).has_value());
        QVERIFY(!Search::handBack(dvdsTable(), 1, "dvd").has_value());
    }
};

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
