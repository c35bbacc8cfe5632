/*
 * Checks that every field named by the catalogue, search, export and import tables and by the list
 * lines belongs to the record type that table declares. The check helpers never stop at the first
 * fault; each adds a "where: field" entry to m_wrong, so one run reports every stray field at
 * once. init empties the list before each test. The main slot walks all tables and then asserts
 * that the list is empty. The second slot feeds the helpers fields that are known to be wrong and
 * compares the exact entries they produce.
 */
#include "CatalogueTable.h"
#include "CodeValidation.h"
#include "ExportTables.h"
#include "ImportTables.h"
#include "ListLines.h"
#include "SearchTable.h"
#include "TfrmAnagrafica.h"

#include <QTest>

// Every table that names record fields names them through the layouts, so a misspelt field does
// not compile; what the compiler cannot see is a field of one record type put in the table of
// another (a book field in the DVD table reads the wrong bytes). This walks every table and
// checks each field it names is a field of the table's own record type.
class TestFieldTables : public QObject {
    Q_OBJECT

    QStringList m_wrong;

    // A field counts when the record type's own field list contains an equal spot; on a miss the
    // entry uses the field's name, as in "book: Regia".
    void check(const RecordType& type, const FieldSpot& field, const QString& where)
    {
        if (!type.fields().contains(field))
            m_wrong << where + QStringLiteral(": ") + field.name();
    }

    // An empty list is reported as "no field", since the loop below would otherwise pass it
    // silently.
    void check(const RecordType& type, const QList<FieldSpot>& fields, const QString& where)
    {
        if (fields.isEmpty())
            m_wrong << where + QStringLiteral(": no field");
        for (const FieldSpot& field : fields)
            check(type, field, where);
    }

    // Used for tables that name fields by text rather than by spot: the name must match the name
    // of one of the type's fields exactly, so "Titol" fails where "Titolo" passes.
    void checkNames(const RecordType& type, const QStringList& names, const QString& where)
    {
        for (const QString& name : names) {
            const auto& fields = type.fields();
            const auto named = [&](const FieldSpot& f) { return f.name() == name; };
            if (std::none_of(fields.begin(), fields.end(), named))
                m_wrong << where + QStringLiteral(": ") + name;
        }
    }

    // The form's type must be set before it is dereferenced below; every other check of the form
    // is made against that type.
    void checkForm(const CardForm& form, const QString& where)
    {
        QVERIFY(form.type);
        check(*form.type, form.cancelled, where);
        // Files and descriptions are walked in step, entry i of one with entry i of the other,
        // counted by the files list.
        for (size_t i = 0; i < form.files.size(); ++i) {
            check(*form.type, form.files[i], where);
            check(*form.type, form.descriptions[i], where);
        }
        // The card field's label goes into the entry, so a report shows which field of the card is
        // wrong.
        for (const CardField& field : form.fields)
            check(*form.type, field.field, where + QStringLiteral(" ") + QLatin1String(field.label));
    }

    // The dewey flag splits the tables: where it is true the Dewey field is checked, and where it
    // is false the table must leave that field invalid.
    void checkCatalogue(const CatalogueTable& table, const QString& where, bool dewey)
    {
        checkForm(table.form, where);
        const RecordType& type = *table.form.type;
        // These five fields are checked on every catalogue table, whichever kind it is.
        for (const FieldSpot& field : {table.code, table.validated, table.lentTo, table.due, table.webField})
            check(type, field, where);
        if (dewey)
            check(type, table.dewey, where);
        else
            QVERIFY2(!table.dewey.isValid(), qPrintable(where));
        for (const auto& [label, field] : table.sheetRows)
            check(type, field, where + QStringLiteral(" sheet ") + label);
        // The validation part is optional; when present it must point to the very same RecordType
        // object as the form, since the comparison is on addresses.
        if (table.validation) {
            QCOMPARE(table.validation->type, &type);
            check(type, table.validation->code, where + QStringLiteral(" validation"));
            check(type, table.validation->title, where + QStringLiteral(" validation"));
        }
    }

    // The search table's object name serves as the where text of its entries. lentFilter marks the
    // tables that must name a lentUntil field; the other tables must leave it invalid.
    void checkSearch(const SearchTable& table, bool lentFilter)
    {
        const QString where = table.objectName;
        QVERIFY2(table.type, qPrintable(where));
        const RecordType& type = *table.type;
        check(type, table.cancelled, where);
        if (lentFilter)
            check(type, table.lentUntil, where);
        else
            QVERIFY2(!table.lentUntil.isValid(), qPrintable(where));
        // Criteria without a label are skipped, so only labelled criteria have their fields
        // checked.
        for (const SearchCriterion& criterion : table.criteria) {
            if (criterion.label)
                check(type, criterion.field, where + QStringLiteral(" ") + QLatin1String(criterion.label));
        }
        // handBack maps a text to a field; the key is added to the where text of each entry.
        for (auto it = table.handBack.begin(); it != table.handBack.end(); ++it)
            check(type, it.value(), where + QStringLiteral(" ") + it.key());
        check(type, table.listLine.fields(), where + QStringLiteral(" line"));
    }

    void checkExport(const ExportTable& table)
    {
        QVERIFY2(table.type, qPrintable(table.objectName));
        // A column may name several fields; a column that names none is reported as "no field".
        for (const ExportColumn& column : table.columns)
            check(*table.type, column.fields, table.objectName + QStringLiteral(" ") + column.sheetHeader);
    }

    void checkImport(const ImportTable& table, bool uniqueCode)
    {
        const QString where = table.objectName;
        // Both the type and the exported table must be set, and both must name the same RecordType
        // object, before any field is checked.
        QVERIFY2(table.type && table.exported, qPrintable(where));
        QCOMPARE(table.exported->type, table.type);
        const RecordType& type = *table.type;
        // Only the tables marked uniqueCode name a code field; the rest must leave it invalid.
        if (uniqueCode)
            check(type, table.code, where);
        else
            QVERIFY2(!table.code.isValid(), qPrintable(where));
        check(type, table.cancelled, where);
        for (const ImportTarget& target : table.targets)
            check(type, target.fields, where + QStringLiteral(" ") + target.label);
        // fixed, starting and labels are keyed by field name, so their keys go through checkNames.
        checkNames(type, table.fixed.keys(), where + QStringLiteral(" fixed"));
        // starting is a callable; it must be set before it is called on the next line.
        QVERIFY2(table.starting, qPrintable(where));
        checkNames(type, table.starting().keys(), where + QStringLiteral(" starting"));
        checkNames(type, table.labels.keys(), where + QStringLiteral(" labels"));
    }

private slots:
    // Clears the entries, so faults from one test never show up in another.
    void init() { m_wrong.clear(); }

    // Walks every table first and asserts only once at the end, so the failure message lists every
    // wrong field, joined by "; ".
    void everyTableNamesFieldsOfItsOwnRecord()
    {
        checkCatalogue(booksCard(), QStringLiteral("books card"), true);
        checkCatalogue(dvdsCard(), QStringLiteral("DVDs card"), false);
        checkCatalogue(booksConsultation(), QStringLiteral("books consultation"), true);
        checkCatalogue(dvdsConsultation(), QStringLiteral("DVDs consultation"), false);
        // checkForm only requires a type; the member card must also name the member record type
        // itself.
        QCOMPARE(memberCard().type, &RecordType::of<TSchedaTesserato>());
        checkForm(memberCard(), QStringLiteral("member card"));

        checkSearch(booksTable(), false);
        checkSearch(availableBooksTable(), true);
        checkSearch(dvdsTable(), false);
        checkSearch(availableDvdsTable(), true);
        checkSearch(membersTable(), false);
        checkSearch(returnsMembersTable(), false);
        checkSearch(loanBooksTable(), true);
        checkSearch(loanDvdsTable(), true);

        for (const ExportTable* table : {&ExportTables::books(), &ExportTables::dvds(),
                 &ExportTables::members(), &ExportTables::loans(), &ExportTables::overdue()})
            checkExport(*table);
        checkImport(booksImport(), true);
        checkImport(dvdsImport(), true);
        checkImport(membersImport(), false);

        // List lines carry no record type of their own, so the type they are checked against is
        // given here.
        const RecordType& members = RecordType::of<TSchedaTesserato>();
        check(members, memberListLine().fields(), QStringLiteral("member line"));
        check(members, markedMemberListLine().fields(), QStringLiteral("marked member line"));
        const RecordType& loans = RecordType::of<TSchedaPrestito>();
        check(loans, loanCardLine().fields(), QStringLiteral("loan card line"));
        check(loans, addedLoanLine().fields(), QStringLiteral("added loan line"));
        check(loans, summaryLine().fields(), QStringLiteral("summary line"));

        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("; "))));
    }

    // The walk above catches a field of the wrong record: a DVD field in a book table.
    void aFieldOfAnotherRecordIsCaught()
    {
        // Regia is a DVD field the book type lacks, so it is reported; the DVD's Titolo finds an
        // equal spot among the book fields and passes.
        check(RecordType::of<TSchedaLibro>(), fieldOf(&TSchedaDVD::Regia), QStringLiteral("book"));
        check(RecordType::of<TSchedaLibro>(), fieldOf(&TSchedaDVD::Titolo), QStringLiteral("book"));
        checkNames(RecordType::of<TSchedaLibro>(), {QStringLiteral("Titolo"), QStringLiteral("Titol")},
            QStringLiteral("book"));
        // Only the two misses appear, in order: the DVD-only field and the misspelt name.
        QCOMPARE(m_wrong, QStringList({"book: Regia", "book: Titol"}));
    }
};

QTEST_MAIN(TestFieldTables)
#include "tst_fieldtables.moc"
