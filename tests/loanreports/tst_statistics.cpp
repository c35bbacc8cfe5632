/*
 * Drives the TfrmStatistiche screen from start to finish. Loans are written into the 2015
 * register, the year is opened with btnApri, and the twelve monthly points of ChartStats are
 * checked and then drawn offscreen as bars and as a pie. Further cases cover a register that
 * cannot be read, the chart kind kept across closing and reopening, and printing. For printing,
 * the copies answer scripted through Dialogs or driven through Modal decides how many reports
 * Printing records. Every screen is shown and opened with btnApri before its chart or print button
 * is used.
 */
#include "Chart.h"
#include "ClickableLabel.h"
#include "Dialogs.h"
#include "MessageBox.h"
#include "Modal.h"
#include "Printing.h"
#include "RecordFile.h"
#include "TestFixture.h"
#include "TfrmStatistiche.h"

#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Writes five loan dates into the 2015 register, all with the same return date. The two in March
// and the one in November 2015 are counted. 02/11/2014 lies in another year and 02/13/2015 has no
// month 13, so the chart must skip both and end with March at 2 and November at 1.
void storeLoans(const TestFixture& fx)
{
    Archive<TSchedaPrestito> loans(fx.file("2015.bib"));
    for (const char* made : {"05/03/2015", "17/03/2015", "02/11/2015", "02/11/2014", "02/13/2015"}) {
        TSchedaPrestito p;
        p.Data = QString::fromUtf8(made);
        p.DataRes = QStringLiteral("10/01/2016");
        loans.append(p);
    }
}

// Whether the image holds a pixel of the colour, give or take the shading of the edges.
bool shows(const QImage& image, const QColor& colour)
{
    // Steps of two in both directions keep the scan short, and any solid patch at least two pixels
    // wide and tall still holds a sampled pixel. The comparison is exact, so blended edge pixels
    // never count as a match.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

class TestStatistics : public QObject {
    Q_OBJECT

    std::unique_ptr<TestFixture> fx;

private slots:
    // A new TestFixture is made before each test function and destroyed after it; storeLoans and
    // the path checks below take their file names from it.
    void init() { fx = std::make_unique<TestFixture>(); }
    void cleanup() { fx.reset(); }

    void monthsCountedAndDrawnBothWays()
    {
        storeLoans(*fx);
        TfrmStatistiche screen;
        screen.show();
        QCOMPARE(screen.txtAnno->text(), QStringLiteral("2015"));
        QVERIFY(screen.panAvvio->isVisible());
        // Opening swaps the start panel panAvvio for panContainer and fills the title and chart
        // for the year in txtAnno.
        screen.btnApri->click();
        QVERIFY(screen.panContainer->isVisible());
        QCOMPARE(screen.lblTitolo->text(), QStringLiteral("Rappresentazione grafica dei prestiti registrati nell'anno 2015."));
        const QList<ChartPoint>& points = screen.ChartStats->chart.points;
        QCOMPARE(points.size(), 12);
        QList<int> values;
        for (const ChartPoint& p : points)
            values << p.value;
        // The index is the month minus one: index 2 holds the two March loans and index 10 the one
        // November loan, while the other two stored dates add nothing.
        QCOMPARE(values, QList<int>({0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
        QCOMPARE(points.at(2).label, QStringLiteral("Marzo"));
        QCOMPARE(points.at(9).colour, QColor(0x87, 0xCE, 0xEB));

        // Every month's colour stands in the legend; the counted months also as a bar or a slice.
        for (const Chart::Kind kind : {Chart::Kind::Bars, Chart::Kind::Pie}) {
            // A copy of the chart, so changing its kind here leaves the screen's own chart as it
            // was.
            Chart chart = screen.ChartStats->chart;
            chart.kind = kind;
            QImage image(1000, 700, QImage::Format_RGB32);
            QPainter painter(&image);
            drawChart(painter, QRectF(0, 0, 1000, 700), chart);
            // The painter is ended before the image is read, so all drawing is finished when the
            // pixels are scanned.
            painter.end();
            for (const ChartPoint& p : chart.points)
                QVERIFY2(shows(image, p.colour), qPrintable(p.label));
            // Marzo's colour fills far more than its legend square: its bar or slice is drawn.
            const QImage top = image.copy(0, 0, 1000, 420);
            QVERIFY(shows(top, QColor(0xFF, 0xE4, 0xC4)));
            QVERIFY(shows(top, QColor(0x80, 0x00, 0x00)));
            QVERIFY(!shows(top, QColor(0xFF, 0x00, 0x00)));
        }
    }

    // A register that cannot be read shows the access error, not a year of twelve zeros: the
    // window stays on the year.
    void anUnreadableRegisterIsNoEmptyYear()
    {
        // A directory named 2015.bib stands where the register file is expected, so the register
        // exists but cannot be read as a file.
        QVERIFY(QDir(fx->folder()).mkdir("2015.bib"));
        TfrmStatistiche screen;
        screen.show();
        const QString title = screen.lblTitolo->text();
        screen.btnApri->click();
        QCOMPARE(TestFixture::messages(),
            QStringList({"Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                         "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
                         "programma."}));
        QVERIFY(screen.panAvvio->isVisible());
        QVERIFY(!screen.panContainer->isVisible());
        // The failed open leaves the chart with no points at all, not twelve zero months, and the
        // title keeps the text it had before the click.
        QVERIFY(screen.ChartStats->chart.points.isEmpty());
        QCOMPARE(screen.lblTitolo->text(), title);
    }

    // No loans are stored. The pie is chosen on an empty year, the window is closed and shown
    // again, and another year is opened; the kind must still be Pie until btnBarre switches it
    // back.
    void pieSurvivesReopening()
    {
        TfrmStatistiche screen;
        screen.show();
        screen.btnApri->click();
        screen.btnTorta->click();
        screen.close();
        screen.show();
        screen.txtAnno->setText("2014");
        screen.btnApri->click();
        QCOMPARE(screen.ChartStats->chart.kind, Chart::Kind::Pie);
        screen.btnBarre->click();
        QCOMPARE(screen.ChartStats->chart.kind, Chart::Kind::Bars);
    }

    // Each row pairs a scripted answer to the copies question with the number of prints expected.
    // A number is taken as it is, text that is not a number or only a space gives one copy, and 0
    // prints nothing.
    void printedInCopies_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("copies");
        QTest::newRow("two") << "2" << 2;
        QTest::newRow("letters") << "abc" << 1;
        QTest::newRow("empty") << " " << 1;
        QTest::newRow("none") << "0" << 0;
    }

    void printedInCopies()
    {
        QFETCH(QString, answer);
        QFETCH(int, copies);
        storeLoans(*fx);
        TfrmStatistiche screen;
        screen.show();
        screen.btnApri->click();
        // The answer is scripted before the click, so it is ready when the print path asks for the
        // number of copies.
        Dialogs::scriptText(answer);
        screen.btnStampa->click();
        QCOMPARE(TestFixture::messages(), QStringList({"Si vuole stampare il presente grafico statistico?"}));
        QCOMPARE(Printing::printed().size(), copies);
        if (copies > 0) {
            // Only the first print is inspected: it must be landscape, carry the same March count
            // of 2 as the screen, and have produced a PDF larger than 1000 bytes.
            const Report& page = Printing::printed().at(0).report;
            QCOMPARE(page.orientation, QPageLayout::Landscape);
            QCOMPARE(page.object("ChartStats")->chart.points.at(2).value, 2);
            QVERIFY(QFileInfo(Printing::printed().at(0).pdf).size() > 1000);
        }
    }

    // The copies are asked in a number field, in a dialog wide enough for its whole title.
    void copiesDialogShowsItsTitle()
    {
        storeLoans(*fx);
        TfrmStatistiche screen;
        screen.show();
        screen.btnApri->click();
        // The driver runs when the dialog named dlgNumero opens. The width check requires more
        // than 100 pixels beyond the title's width in the bold title-bar font.
        Modal::setDriver("dlgNumero", [](QDialog& d) {
            auto& dialog = static_cast<QInputDialog&>(d);
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Numero copie da stampare"));
            QCOMPARE(dialog.labelText(), QStringLiteral("Copie:"));
            auto* number = dialog.findChild<QSpinBox*>();
            QVERIFY(number && number->isVisible());
            QCOMPARE(number->value(), 1);
            QFont bold = QApplication::font("QMdiSubWindowTitleBar");
            bold.setBold(true);
            QVERIFY2(dialog.width() > QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + 100,
                qPrintable(QString::number(dialog.width())));
            // The letter A is ignored by the spin box, while Up raises the starting 1 to 2, which
            // is the number of copies printed after accept.
            QTest::keyClick(number, Qt::Key_A);
            QTest::keyClick(number, Qt::Key_Up);
            QCOMPARE(number->text(), QStringLiteral("2"));
            dialog.accept();
        });
        screen.btnStampa->click();
        QCOMPARE(Modal::opened(), QStringList({"dlgNumero"}));
        QCOMPARE(Printing::printed().size(), 2);
    }

    void noAnswersNoPrint()
    {
        TfrmStatistiche screen;
        screen.show();
        screen.txtAnno->setText("15");
        screen.btnApri->click();
        QCOMPARE(TestFixture::messages(), QStringList({"Attenzione: indicare l'anno solare utilizzando quattro cifre."}));
        screen.txtAnno->setText("2015");
        screen.btnApri->click();
        // The messages from the year checks are cleared, and the next MessageBox answer is
        // scripted as No before printing.
        MessageBox::clearShown();
        MessageBox::scriptAnswer(MessageBox::Answer::No);
        screen.btnStampa->click();
        screen.btnStampa->click(); // the copies dialog cancelled
        // Neither click may reach Printing.
        QVERIFY(Printing::printed().isEmpty());
    }
};

QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
