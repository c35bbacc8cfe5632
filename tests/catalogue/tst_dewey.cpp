/*
 * Tests of the Dewey codes window: the fixed table's shape, counts and order, the list that fills
 * a while after showing, the Trova search that steps through matches and remembers its key across
 * windows, importing a class into the book card by double click, and printing the whole table. The
 * helpers open the book screen, find its Dewey field, wait until the list holds all 3721 lines and
 * drive one search the way a user would. The import tests register a Modal driver under the window
 * name frmCodici_Dewey and click btnDewey, so the driver acts on the dialog that click opens.
 */
#include "CatalogueScreen.h"
#include "LinuxTools.h"
#include "MessageBox.h"
#include "Modal.h"
#include "PdfWords.h"
#include "Printing.h"
#include "ReportRenderer.h"
#include "ResultList.h"
#include "TestFixture.h"
#include "TfrmCodiciDewey.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Text of the message expected when Trova is pressed before the list holds any line.
const QString kEmptyList = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

// Builds three-digit, zero-padded class numbers from single values and inclusive ranges; for
// example {7} gives "007" and {40, 49} gives "040" to "049".
QSet<QString> numbers(std::initializer_list<int> single, std::initializer_list<std::pair<int, int>> ranges)
{
    QSet<QString> out;
    for (int n : single)
        out.insert(QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')));
    for (const auto& [from, to] : ranges)
        for (int n = from; n <= to; ++n)
            out.insert(QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')));
    return out;
}

std::unique_ptr<CatalogueScreen> openBooks()
{
    auto screen = std::make_unique<TfrmLibri>();
    screen->show();
    // A window that never becomes active only raises a warning, so the test goes on and fails at
    // its own checks.
    if (!QTest::qWaitForWindowActive(screen.get()))
        qWarning("the book card screen did not become active");
    return screen;
}

QLineEdit* deweyField(CatalogueScreen& screen)
{
    return qobject_cast<QLineEdit*>(TestFixture::field(screen, QStringLiteral("Dewey")));
}

void waitForFilling(QDialog& d)
{
    auto* list = d.findChild<ResultList*>("lstRecords");
    // Filling happens some time after showing, so this polls until all 3721 lines are in or the
    // wait times out.
    QTRY_COMPARE(list->count(), 3721);
}

// Finds a key in an open window, as the librarian types it and clicks "Trova".
QString findLine(QDialog& d, const QString& key)
{
    auto* field = d.findChild<QLineEdit*>("txtTrova");
    field->setText(key);
    d.findChild<QPushButton*>("btnTrova")->click();
    // The line Trova selected is what the test compares; a miss leaves the previous selection in
    // place.
    return d.findChild<ResultList*>("lstRecords")->selectedLine();
}

} // namespace

class TestDewey : public QObject {
    Q_OBJECT

private slots:
    void tableMeetsEveryFigure()
    {
        const QStringList& table = TfrmCodiciDewey::table();
        QCOMPARE(table.size(), 3721);

        // A line is a three-digit class, one blank, then upper-case words of letters, digits and
        // punctuation, each separated by a single blank, with no trailing blank.
        const QRegularExpression shape(QStringLiteral("^(\\d{3}) [A-Z0-9.,\\-()'/]+( [A-Z0-9.,\\-()'/]+)*$"));
        QSet<QString> classes;
        int perHundred[10] = {};
        int longest = 0;
        QString previousClass;
        for (const QString& line : table) {
            const QRegularExpressionMatch m = shape.match(line);
            QVERIFY2(m.hasMatch(), qPrintable(line));
            const QString number = m.captured(1);
            // Comparing the numbers as strings is enough, because all of them have three
            // zero-padded digits; the table must never go back to a lower class.
            QVERIFY2(number >= previousClass, qPrintable(line));
            previousClass = number;
            classes.insert(number);
            // The first digit picks the hundred, so "786" counts in perHundred[7].
            ++perHundred[number.at(0).digitValue()];
            longest = std::max(longest, int(line.size()));
        }
        // 899 classes are present and the without set holds 101, so together they cover all 1000
        // numbers from 000 to 999.
        QCOMPARE(classes.size(), 899);
        QCOMPARE(longest, 120);
        // These counts add up to 3721, the table size checked above.
        const int expected[10] = {155, 129, 256, 487, 87, 296, 297, 663, 800, 551};
        for (int h = 0; h < 10; ++h)
            QCOMPARE(perHundred[h], expected[h]);

        // The ranges give 33 numbers (10 + 9 + 8 + 6), so the single values must supply the other
        // 68 for the count of 101.
        const QSet<QString> without = numbers({0, 7, 8, 9, 24, 29, 104, 112, 125, 132, 134, 136, 151, 159, 163, 164, 217,
                                                  237, 244, 256, 257, 258, 298, 308, 309, 311, 312, 313, 329, 396, 397,
                                                  416, 424, 426, 434, 436, 444, 446, 454, 456, 464, 466, 474, 476, 484,
                                                  486, 504, 517, 518, 524, 571, 626, 654, 655, 656, 689, 699, 744, 762,
                                                  768, 775, 776, 777, 804, 819, 908, 991, 992},
            {{40, 49}, {401, 409}, {921, 928}, {974, 979}});
        QCOMPARE(without.size(), 101);
        for (int n = 0; n <= 999; ++n) {
            const QString number = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
            // Each number must be in exactly one of the two sets: either the table uses it or it
            // is listed as missing.
            QVERIFY2(classes.contains(number) != without.contains(number), qPrintable(number));
        }

        QCOMPARE(table.mid(0, 5),
            QStringList({"001 CONOSCENZA", "001 VITA INTELLETTUALE", "001 STUDIO E CULTURA", "001 DISCIPLINE UMANISTICHE",
                "001 RICERCA"}));
        const QStringList firsts = {"100 FILOSOFIA E PSICOLOGIA", "200 RELIGIONE", "300 SCIENZE SOCIALI",
            "400 SCIENZE DEL LINGUAGGIO", "500 SCIENZE NATURALI E MATEMATICA (SCIENZE PURE)",
            "600 TECNOLOGIA (SCIENZE APPLICATE)", "700 LE ARTI", "800 LETTERATURA E RETORICA", "900 GEOGRAFIA E STORIA"};
        for (const QString& first : firsts) {
            // The table is sorted, so the first line with a given leading digit is the heading of
            // that hundred; class 000 is missing, which is why the list of headings starts at 100.
            const auto at = std::find_if(table.begin(), table.end(), [&](const QString& l) { return l.at(0) == first.at(0); });
            QCOMPARE(*at, first);
        }
        QCOMPARE(table.last(), QStringLiteral("999 STORIA DI MONDI EXTRATERRESTRI"));
        // A second line for class 500, used by the import test below.
        QVERIFY(table.contains(QStringLiteral("500 SCIENZE FISICHE")));

        // One entry, and only one, stands twice in a row; no other entry repeats anywhere.
        QStringList twice;
        for (int i = 1; i < table.size(); ++i)
            if (table.at(i) == table.at(i - 1))
                twice << table.at(i);
        QCOMPARE(twice, QStringList({"786 STRUMENTI A CORDA E TASTIERA"}));
        // 3720 distinct lines out of 3721 means the adjacent pair is the only repeat in the whole
        // table.
        QCOMPARE(QSet<QString>(table.begin(), table.end()).size(), 3720);
    }

    void windowFillsASecondAfterShowing()
    {
        TestFixture fixture;
        TfrmCodiciDewey window(nullptr, nullptr);
        QCOMPARE(window.objectName(), QStringLiteral("frmCodici_Dewey"));
        QCOMPARE(window.windowTitle(), QStringLiteral(" Tabella Codici Dewey"));
        QCOMPARE(window.size(), QSize(861, 561));
        QCOMPARE(window.lblRigo01->text(),
            QStringLiteral("Immettere una o pi\u00F9 parole consecutive presenti nella voce in elenco da cercare e premere "
                           "il pulsante Trova."));
        QCOMPARE(window.lblRigo02->text(),
            QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo "
                           "clic su Trova."));
        QCOMPARE(window.lblRigo03->text(),
            QStringLiteral("Per importare un codice Dewey dall'elenco, selezionarlo con un doppio clic."));
        QCOMPARE(window.txtTrova->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(window.txtTrova->font().pointSize(), 12);
        QCOMPARE(window.lstRecords->font().family(), QStringLiteral("Courier New"));

        // Checked at once after showing, well inside the second before the list fills.
        window.show();
        // These checks run straight after show, while the list is still empty and the waiting
        // panel is on screen.
        QCOMPARE(window.lstRecords->count(), 0);
        QVERIFY(window.panDewey->isVisible());
        QCOMPARE(window.focusWidget(), window.txtTrova);
        QVERIFY(!window.lblAttendere->isVisible());
        QVERIFY(!window.lblMemory->isVisible());

        // Before the timer fires the list is empty and the find says so.
        window.btnTrova->click();
        // Searching an empty list only shows the message and selects nothing.
        QCOMPARE(TestFixture::messages(), QStringList({kEmptyList}));

        QTRY_COMPARE(window.lstRecords->count(), 3721);
        // Once filled, the list matches the table line for line, with nothing selected and the
        // waiting panel gone.
        QCOMPARE(window.lstRecords->lines(), TfrmCodiciDewey::table());
        QCOMPARE(window.lstRecords->selectedIndex(), -1);
        QVERIFY(!window.panDewey->isVisible());
    }

    void findStepsAndRemembersItsKeyForTheWholeRun()
    {
        TestFixture fixture;
        const QStringList& table = TfrmCodiciDewey::table();
        QStringList withNarrativa;
        for (const QString& line : table)
            if (line.contains(QStringLiteral("NARRATIVA")))
                withNarrativa << line;
        QVERIFY(withNarrativa.size() > 2);
        QStringList withConoscenza;
        for (const QString& line : table)
            if (line.contains(QStringLiteral("CONOSCENZA")))
                withConoscenza << line;
        // The first table line holds CONOSCENZA, so a fresh search for that key selects line one.
        QVERIFY(withConoscenza.size() > 1 && withConoscenza.first() == table.first());

        {
            TfrmCodiciDewey window(nullptr, nullptr);
            window.show();
            waitForFilling(window);
            QCOMPARE(findLine(window, "narrativa"), withNarrativa.at(0));
            // Pressing Trova again with the same key moves to the next match; a change of case
            // only, as in the third call, still counts as the same key.
            QCOMPARE(findLine(window, "narrativa"), withNarrativa.at(1));
            QCOMPARE(findLine(window, "NARRATIVA"), withNarrativa.at(2));
            // A new key starts from the top: the first line holds it.
            QCOMPARE(findLine(window, "conoscenza"), table.first());
            // Enter in the field moves to "Trova" without finding.
            window.txtTrova->setFocus();
            // Return in the search field only moves the focus to Trova, so the selection stays on
            // the first line.
            QTest::keyClick(window.txtTrova, Qt::Key_Return);
            QCOMPARE(window.focusWidget(), window.btnTrova);
            QCOMPARE(window.lstRecords->selectedLine(), table.first());
        }
        // Reopened, the window still knows the key: the same key starts after the first line and
        // comes to it only at the end.
        TfrmCodiciDewey again(nullptr, nullptr);
        again.show();
        waitForFilling(again);
        // The field starts empty, yet the search below continues from the remembered position, so
        // the key is kept outside the window.
        QCOMPARE(again.txtTrova->text(), QString());
        QCOMPARE(findLine(again, "conoscenza"), withConoscenza.at(1));
    }

    void doubleClickImportsTheClassIntoTheBookCard()
    {
        TestFixture fixture;
        auto screen = openBooks();
        QVERIFY(screen->btnDewey->isEnabled());
        QLineEdit* dewey = deweyField(*screen);
        QString mode;
        Modal::setDriver("frmCodici_Dewey", [&](QDialog& d) {
            // lblMemory holds the mode set by the calling screen, which is "libri" for the book
            // card.
            mode = d.findChild<QLabel*>("lblMemory")->text();
            waitForFilling(d);
            auto* list = d.findChild<ResultList*>("lstRecords");
            // indexOf finds this second line for class 500; the field receives only the
            // three-digit class "500", not the words after it.
            list->selectIndex(int(list->lines().indexOf(QStringLiteral("500 SCIENZE FISICHE"))));
            emit list->listDoubleClicked();
        });
        screen->btnDewey->click();
        QCOMPARE(mode, QStringLiteral("libri"));
        QCOMPARE(dewey->text(), QStringLiteral("500"));
        QCOMPARE(screen->focusWidget(), dewey);
        // After the import the dialog is gone and only the book screen is still visible.
        QCOMPARE(TestFixture::visibleWindows(), QList<QWidget*>({screen.get()}));
    }

    void anotherModeOrChiudiLeavesTheFieldButFocusesIt()
    {
        TestFixture fixture;
        auto screen = openBooks();
        QLineEdit* dewey = deweyField(*screen);
        dewey->setText(QStringLiteral("853"));

        Modal::setDriver("frmCodici_Dewey", [&](QDialog& d) {
            // With the mode changed to "dvd", a double click must not write into the book card's
            // field.
            d.findChild<QLabel*>("lblMemory")->setText(QStringLiteral("dvd"));
            waitForFilling(d);
            auto* list = d.findChild<ResultList*>("lstRecords");
            list->selectIndex(0);
            emit list->listDoubleClicked();
        });
        // The focus is moved away first, so each check proves the Dewey field gets it back when
        // the window closes.
        TestFixture::field(*screen, QStringLiteral("Titolo"))->setFocus();
        screen->btnDewey->click();
        QCOMPARE(dewey->text(), QStringLiteral("853"));
        QCOMPARE(screen->focusWidget(), dewey);

        Modal::setDriver("frmCodici_Dewey", [&](QDialog& d) { d.findChild<QPushButton*>("btnChiudi")->click(); });
        TestFixture::field(*screen, QStringLiteral("Titolo"))->setFocus();
        screen->btnDewey->click();
        QCOMPARE(dewey->text(), QStringLiteral("853"));
        QCOMPARE(screen->focusWidget(), dewey);

        // Escape closes it too, and the focus still comes back.
        Modal::setDriver("frmCodici_Dewey", [&](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
        TestFixture::field(*screen, QStringLiteral("Titolo"))->setFocus();
        screen->btnDewey->click();
        QCOMPARE(screen->focusWidget(), dewey);
    }

    void printsEveryLineOverAsManyPagesAsNeeded()
    {
        SKIP_WITHOUT_LINUX_TOOL("pdftotext");
        TestFixture fixture;
        TfrmCodiciDewey window(nullptr, nullptr);
        window.show();
        waitForFilling(window);
        // The waiting label is shown while the button is held down and hidden once the click
        // completes on release.
        QTest::mousePress(window.btnStampa, Qt::LeftButton);
        QVERIFY(window.lblAttendere->isVisible());
        QTest::mouseRelease(window.btnStampa, Qt::LeftButton);
        QVERIFY(!window.lblAttendere->isVisible());
        QVERIFY(TestFixture::messages().isEmpty());

        QCOMPARE(Printing::printed().size(), 1);
        const Report& report = Printing::printed().at(0).report;
        QCOMPARE(report.object("txtTitolo")->text, QStringLiteral("Tabella Codici Dewey"));
        QCOMPARE(report.object("txtRiepilogo")->text, TfrmCodiciDewey::table().join('\n'));
        // The table must need more than one page, so the page count below actually tests the page
        // breaks.
        const int pages = int(paginate(report).size());
        QVERIFY(pages > 1);

        // Read back: each line's class number starts a printed line, over every page.
        const QList<PdfWord> words = pdfWords(Printing::printed().at(0).pdf);
        // The x of the leftmost "001" marks the column where every printed line starts its class
        // number.
        qreal left = 1e9;
        for (const PdfWord& w : words)
            if (w.text == QLatin1String("001"))
                left = std::min(left, w.box.left());
        int lineStarts = 0;
        int lastPage = 0;
        for (const PdfWord& w : words) {
            // A line start is a three-character word beginning with a digit within half a point of
            // that column; 3721 of them on pages up to the last means every line reached print.
            if (qAbs(w.box.left() - left) < 0.5 && w.text.size() == 3 && w.text.at(0).isDigit()) {
                ++lineStarts;
                lastPage = std::max(lastPage, w.page);
            }
        }
        QCOMPARE(lineStarts, 3721);
        QCOMPARE(lastPage, pages);
    }

    void printBeforeFillingPrintsTheWholeTable()
    {
        TestFixture fixture;
        TfrmCodiciDewey window(nullptr, nullptr);
        window.show();
        QCOMPARE(window.lstRecords->count(), 0);
        window.btnStampa->click();
        QCOMPARE(Printing::printed().size(), 1);
        // Printing before the list fills still prints the whole table, since the text is the fixed
        // table joined by newlines, not the list's lines.
        QCOMPARE(Printing::printed().at(0).report.object("txtRiepilogo")->text, TfrmCodiciDewey::table().join('\n'));
        // The waiting panel is hidden after printing even though the print began before the list
        // filled.
        QVERIFY(!window.panDewey->isVisible());
    }
};

QTEST_MAIN(TestDewey)
#include "tst_dewey.moc"
