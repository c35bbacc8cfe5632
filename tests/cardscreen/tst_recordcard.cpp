/*
 * Tests RecordCard, which drives a CardView through the view's overrides: it reads and writes
 * whole records of Libri.pro and moves between them by the position the view shows. Navigation,
 * save and duplicate each return an outcome, which tellCardOutcome turns into messages, focus and
 * field changes. TestCard is a minimal view over three fields and a position label. Each test
 * writes the archive through TestFixture, then checks the label, the fields, the messages shown
 * with their kinds, and the file bytes.
 */
#include "CardMessages.h"
#include "MessageBox.h"
#include "ShortString.h"
#include "TestFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Shown as an Information box whenever a move finds no records.
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kAdded = QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.");
const QString kSaved
    = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
// Warning shown by checkCard when the title is empty after trimming.
const QString kNoTitle = QStringLiteral("Titolo mancante.");

// A card made for the test: title, code and the cancelled box of a book, over Libri.pro.
class TestCard : public QWidget, public CardView {
public:
    // The archive is opened with records of 3237 bytes. The card is built from *this, so it must
    // stay declared after the widget fields; members are initialised in declaration order, so the
    // widgets already exist when it is built.
    TestCard()
        : card(*this, RecordFile(archivePath("Libri.pro"), 3237))
    {
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*> {txtTitolo, txtCodice, chkAnnullata, lblPosizione})
            layout->addWidget(w);
    }

    // The position is the record number as text; an empty label means a card not yet in the
    // archive.
    QString position() const override { return lblPosizione->text(); }
    void setPosition(const QString& p) override { lblPosizione->setText(p); }
    // Shows the decoded title and code. The box changes only for the two known flag values; any
    // other value keeps whatever the box showed before.
    void showRecord(const QByteArray& bytes) override
    {
        const auto book = decodeRecord<TSchedaLibro>(bytes);
        txtTitolo->setText(book.Titolo);
        txtCodice->setText(book.Codice);
        // A flag that is neither value leaves the box as it was.
        if (book.Annullata == ShortString::kYes || book.Annullata == ShortString::kNo)
            chkAnnullata->setChecked(book.Annullata == ShortString::kYes);
    }
    // Encodes the three fields into one record; the cancelled flag is always one of the two known
    // values.
    QByteArray cardRecord() const override
    {
        TSchedaLibro book;
        book.Titolo = txtTitolo->text();
        book.Codice = txtCodice->text();
        book.Annullata = chkAnnullata->isChecked() ? ShortString::kYes : ShortString::kNo;
        return encodeRecord(book);
    }
    // A title of only spaces counts as missing: the warning is shown, focus goes to the title, and
    // returning false stops the save before the file is touched.
    bool checkCard() override
    {
        if (!ShortString::trimmed(txtTitolo->text()).isEmpty())
            return true;
        MessageBox::warning(this, kNoTitle);
        txtTitolo->setFocus();
        return false;
    }
    void clearCard() override
    {
        txtTitolo->clear();
        txtCodice->clear();
        chkAnnullata->setChecked(false);
        txtTitolo->setFocus();
    }
    // Keeps the title and clears only the code and the cancelled box, so the copy has to get a new
    // code.
    void clearForDuplicate() override
    {
        txtCodice->clear();
        chkAnnullata->setChecked(false);
    }
    void focusCode() override { txtCodice->setFocus(); }

    QLineEdit* txtTitolo = new QLineEdit;
    QLineEdit* txtCodice = new QLineEdit;
    QCheckBox* chkAnnullata = new QCheckBox;
    QLabel* lblPosizione = new QLabel;
    RecordCard card;
};

// Writes the archive in one go as records laid end to end, each coded "C-" followed by its title.
void storeBooks(const TestFixture& fx, const QStringList& titles)
{
    QByteArray bytes;
    for (const QString& title : titles) {
        TSchedaLibro book;
        book.Titolo = title;
        book.Codice = QStringLiteral("C-") + title;
        book.Annullata = ShortString::kNo;
        bytes += encodeRecord(book);
    }
    fx.writeFile("Libri.pro", bytes);
}

} // namespace

class TestRecordCard : public QObject {
    Q_OBJECT
private slots:
    void firstOnAMissingArchive()
    {
        TestFixture fx;
        TestCard c;
        c.txtTitolo->setText("in corso");
        tellCardOutcome(&c, c.card.first());
        // Moving to the first record on a missing archive creates the file, tells the user it is
        // empty, and leaves the card being typed as it was.
        QVERIFY(QFile::exists(fx.file("Libri.pro")));
        QCOMPARE(TestFixture::messages(), QStringList({kEmpty}));
        QCOMPARE(MessageBox::shown().at(0).kind, MessageBox::Kind::Information);
        QCOMPARE(c.lblPosizione->text(), QString());
        QCOMPARE(c.txtTitolo->text(), QStringLiteral("in corso"));
    }

    void browsing()
    {
        TestFixture fx;
        storeBooks(fx, {"Uno", "Due", "Tre"});
        TestCard c;
        tellCardOutcome(&c, c.card.last());
        QCOMPARE(c.lblPosizione->text(), QStringLiteral("3"));
        QCOMPARE(c.txtTitolo->text(), QStringLiteral("Tre"));
        // With three records, next at position 3 and previous at position 1 do nothing and show
        // nothing.
        tellCardOutcome(&c, c.card.next()); // at the end: nothing, silently
        QCOMPARE(c.lblPosizione->text(), QStringLiteral("3"));
        tellCardOutcome(&c, c.card.previous());
        QCOMPARE(c.txtTitolo->text(), QStringLiteral("Due"));
        tellCardOutcome(&c, c.card.first());
        QCOMPARE(c.lblPosizione->text(), QStringLiteral("1"));
        tellCardOutcome(&c, c.card.previous()); // at the start: nothing, silently
        QCOMPARE(c.lblPosizione->text(), QStringLiteral("1"));
        QCOMPARE(c.txtTitolo->text(), QStringLiteral("Uno"));
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void nextAndPreviousFromANewCardShowRecordOne()
    {
        TestFixture fx;
        storeBooks(fx, {"Uno", "Due"});
        TestCard c;
        // With no position, both next and previous show record 1.
        tellCardOutcome(&c, c.card.next());
        QCOMPARE(c.lblPosizione->text(), QStringLiteral("1"));
        c.card.newCard();
        QCOMPARE(c.lblPosizione->text(), QString());
        tellCardOutcome(&c, c.card.previous());
        QCOMPARE(c.lblPosizione->text(), QStringLiteral("1"));
        QCOMPARE(c.txtTitolo->text(), QStringLiteral("Uno"));
    }

    void previousAfterTheFileShrankIsAnAccessError()
    {
        TestFixture fx;
        storeBooks(fx, {"Uno", "Due"});
        TestCard c;
        c.lblPosizione->setText("5"); // the card of a longer archive, since cut by hand
        c.txtTitolo->setText("Quinto");
        // From position 5 over a two-record file, previous reaches record 4, which lies past the
        // end; this is reported as an access error and the card stays on 5.
        tellCardOutcome(&c, c.card.previous());
        QCOMPARE(TestFixture::messages(), QStringList({kAccess}));
        QCOMPARE(c.lblPosizione->text(), QStringLiteral("5"));
        QCOMPARE(c.txtTitolo->text(), QStringLiteral("Quinto"));
    }

    void emptyArchiveMessages()
    {
        TestFixture fx;
        TestCard c;
        c.lblPosizione->setText("2"); // a card left from an archive since emptied by hand
        // A stale position over an empty archive is cleared, and all three moves report the
        // archive as empty.
        tellCardOutcome(&c, c.card.next());
        QCOMPARE(c.lblPosizione->text(), QString());
        tellCardOutcome(&c, c.card.previous());
        tellCardOutcome(&c, c.card.last());
        QCOMPARE(TestFixture::messages(), QStringList({kEmpty, kEmpty, kEmpty}));
    }

    void savingANewCardAppendsOnceThenOverwrites()
    {
        TestFixture fx;
        TestCard c;
        c.card.newCard();
        c.txtTitolo->setText("  Il nome della rosa ");
        // The title is saved with its spaces; the first save appends and sets the position to 1.
        tellCardOutcome(&c, c.card.save());
        QCOMPARE(c.lblPosizione->text(), QStringLiteral("1"));
        c.txtTitolo->setText("Il nome della rosa, seconda edizione");
        // A second save from the same position overwrites record 1, so the file stays one record
        // of 3237 bytes long.
        tellCardOutcome(&c, c.card.save());
        QCOMPARE(TestFixture::messages(), QStringList({kAdded, kSaved}));
        const QByteArray bytes = fx.readFile("Libri.pro");
        QCOMPARE(bytes.size(), 3237);
        QCOMPARE(
            decodeRecord<TSchedaLibro>(bytes).Titolo, QStringLiteral("Il nome della rosa, seconda edizione"));

        c.card.newCard();
        c.txtTitolo->setText("Secondo");
        tellCardOutcome(&c, c.card.save());
        QCOMPARE(c.lblPosizione->text(), QStringLiteral("2"));
        // After newCard the save appends again, giving record 2 and 2 × 3237 = 6474 bytes.
        QCOMPARE(fx.readFile("Libri.pro").size(), 3237 * 2);
    }

    void aFailedCheckLeavesTheFileAlone()
    {
        TestFixture fx;
        TestCard c;
        c.show();
        // The window must be active for the focus checks; without it focusWidget would not show
        // where checkCard moved the focus.
        QVERIFY(QTest::qWaitForWindowActive(&c));
        c.txtCodice->setFocus();
        tellCardOutcome(&c, c.card.save());
        QCOMPARE(TestFixture::messages(), QStringList({kNoTitle}));
        QCOMPARE(QApplication::focusWidget(), c.txtTitolo);
        QVERIFY(!QFile::exists(fx.file("Libri.pro")));
    }

    void storedTextLoadsTrimmedAndAnEmptyFlagKeepsTheBox()
    {
        TestFixture fx;
        QByteArray first(3237, '\0');
        // The first record's title is stored with spaces around it, and its flag field gets a
        // value that checks the box.
        first.replace(0, 9, QByteArray("\x08  Uno   "));
        first.replace(1728, 3, QByteArray("\x02S\xEC"));
        // The second record is all zero except its title, so its flag matches neither known value
        // and the box keeps the tick from the first record.
        QByteArray second(3237, '\0');
        second.replace(0, 4,
            QByteArray("\x03"
                       "Due"));
        fx.writeFile("Libri.pro", first + second);
        TestCard c;
        tellCardOutcome(&c, c.card.first());
        QCOMPARE(c.txtTitolo->text(), QStringLiteral("Uno"));
        QVERIFY(c.chkAnnullata->isChecked());
        tellCardOutcome(&c, c.card.next());
        QCOMPARE(c.txtTitolo->text(), QStringLiteral("Due"));
        QVERIFY(c.chkAnnullata->isChecked());
    }

    void duplicate()
    {
        TestFixture fx;
        storeBooks(fx, {"Uno"});
        TestCard c;
        // Duplicating a card with no position is refused with a Warning.
        tellCardOutcome(&c, c.card.duplicate());
        QCOMPARE(TestFixture::messages(),
            QStringList({QStringLiteral(
                "Attenzione: la duplicazione di una scheda pu\u00F2 avvenire soltanto dopo che "
                "questa \u00E8 stata inserita in archivio.")}));
        QCOMPARE(MessageBox::shown().at(0).kind, MessageBox::Kind::Warning);
        MessageBox::clearShown();

        c.show();
        QVERIFY(QTest::qWaitForWindowActive(&c));
        tellCardOutcome(&c, c.card.first());
        c.chkAnnullata->setChecked(true);
        const QByteArray before = fx.readFile("Libri.pro");
        // Duplicating clears the position and the code, keeps the title, unticks the box, puts
        // focus on the code, and leaves the file untouched.
        tellCardOutcome(&c, c.card.duplicate());
        QCOMPARE(c.lblPosizione->text(), QString());
        QCOMPARE(c.txtCodice->text(), QString());
        QCOMPARE(c.txtTitolo->text(), QStringLiteral("Uno"));
        QVERIFY(!c.chkAnnullata->isChecked());
        QCOMPARE(QApplication::focusWidget(), c.txtCodice);
        QCOMPARE(TestFixture::messages(),
            QStringList({QStringLiteral(
                "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                "Al termine premere Salva per inserire la scheda in archivio.")}));
        QCOMPARE(fx.readFile("Libri.pro"), before);
    }

    void accessErrors()
    {
        TestFixture fx;
        // A directory named Libri.pro makes every read and write of the archive fail.
        QVERIFY(QDir(fx.folder()).mkdir("Libri.pro"));
        TestCard c;
        c.txtTitolo->setText("Da salvare");
        for (auto op : {&RecordCard::first, &RecordCard::previous, &RecordCard::next, &RecordCard::last,
                 &RecordCard::save})
            tellCardOutcome(&c, (c.card.*op)());
        // Each of the five operations reports the access error once, as an Error box, and leaves
        // the typed card and its empty position alone.
        QCOMPARE(TestFixture::messages(), QStringList(5, kAccess));
        for (const auto& box : MessageBox::shown())
            QCOMPARE(box.kind, MessageBox::Kind::Error);
        QCOMPARE(c.txtTitolo->text(), QStringLiteral("Da salvare"));
        QCOMPARE(c.lblPosizione->text(), QString());

        MessageBox::clearShown();
        c.lblPosizione->setText("1");
        c.txtCodice->setText("C-1");
        // Duplicating from position 1 over the unreadable archive reports the same text, but as a
        // Warning, and keeps the code and the position.
        tellCardOutcome(&c, c.card.duplicate());
        QCOMPARE(TestFixture::messages(), QStringList({kAccess}));
        QCOMPARE(MessageBox::shown().at(0).kind, MessageBox::Kind::Warning);
        QCOMPARE(c.txtCodice->text(), QStringLiteral("C-1"));
        QCOMPARE(c.lblPosizione->text(), QStringLiteral("1"));
    }
};

QTEST_MAIN(TestRecordCard)
#include "tst_recordcard.moc"
