/*
 * Qt Test suite for the membership-card screen TfrmTessera and the dialogs it opens for the
 * library data, the print margins and the preview. Each test starts from a new TestFixture made in
 * init and dropped in cleanup, and reads or writes the card files, such as Tesserini.ini, Logo.jpg
 * and the numbered member photos, through it. Dialogs that the screen opens modally are answered
 * by callbacks registered with Modal::setDriver under the dialog's object name, and these run once
 * the screen opens that dialog. Print jobs are checked afterwards through Printing::printed, both
 * as a report object and as rendered PDF output.
 */
#include "CardDialogs.h"
#include "ClickableLabel.h"
#include "Dialogs.h"
#include "IniFile.h"
#include "LinuxTools.h"
#include "MessageBox.h"
#include "Modal.h"
#include "PdfWords.h"
#include "Pictures.h"
#include "Printing.h"
#include "RecordFile.h"
#include "ReportRenderer.h"
#include "ResultList.h"
#include "SearchWindow.h"
#include "ShortString.h"
#include "TestFixture.h"
#include "TfrmTessera.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Builds a valid, not cancelled member record with a fixed role and fixed dates, so tests only
// choose the name and the card number.
TSchedaTesserato member(const QString& name, const QString& card)
{
    TSchedaTesserato m;
    m.Tesserato = name;
    m.Carica = QStringLiteral("Classe 3A");
    m.NumTessera = card;
    m.DataRil = QStringLiteral("01/01/2015");
    m.DataScade = QStringLiteral("31/12/2015");
    m.Annullata = ShortString::kNo;
    return m;
}

// Solid-colour test picture. Tests sample it at (20, 25), the centre of the default 40 by 50 size,
// so a reloaded JPEG can be recognised by its colour.
QImage filled(const QColor& colour, const QSize& size = QSize(40, 50))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The four library header lines in screen order, matching the four fields of the data dialog.
QStringList libraryLines(const TfrmTessera& screen)
{
    return {screen.titAssociazione->text(), screen.titSottotitolo01->text(), screen.titSottotitolo02->text(),
        screen.titAnnotazioni->text()};
}

// The five member lines in screen order, compared against a record or against kPlaceholders.
QStringList memberLines(const TfrmTessera& screen)
{
    return {screen.txtTesserato->text(), screen.txtCarica->text(), screen.txtNumTessera->text(),
        screen.txtDataRil->text(), screen.txtDataScade->text()};
}

// The texts the member lines show when no record is loaded; both date lines share one placeholder.
const QStringList kPlaceholders = {"Cognome e nome", "Informazioni aggiuntive", "Tessera n.", "GG/MM/AAAA", "GG/MM/AAAA"};

} // namespace

class TestTessere : public QObject {
    Q_OBJECT

    std::unique_ptr<TestFixture> fx;

private slots:
    // A new fixture for each test, so no file written by one test is seen by the next.
    void init() { fx = std::make_unique<TestFixture>(); }
    void cleanup() { fx.reset(); }

    void libraryDataAndLogoAreKeptOnLeaving()
    {
        // Starts from no library files: all four header lines are blank, the logo box shows the
        // imgBlank picture and the photo box shows the imgBianco picture.
        TfrmTessera screen;
        screen.show();
        QCOMPARE(screen.windowTitle(), QStringLiteral(" Lettoria 3.0 - Stampa Tessere"));
        QCOMPARE(screen.panInfo->text(), QStringLiteral("Pronto per stampare una nuova tessera..."));
        QCOMPARE(libraryLines(screen), QStringList({"", "", "", ""}));
        QCOMPARE(screen.logo(), screen.imgBlank->pixmap().toImage());
        QCOMPARE(memberLines(screen), kPlaceholders);
        QCOMPARE(screen.photo(), screen.imgBianco->pixmap().toImage());

        // "Annulla" changes nothing; "Applica e chiudi" replaces the four lines.
        Modal::setDriver("frmDatiEnte", [](QDialog& d) {
            auto& data = static_cast<TfrmDatiEnte&>(d);
            data.txtAssociazione->setText("  Biblioteca civica ");
            data.btnAnnulla->click();
        });
        // Clicking a header line opens the data dialog. Here it is cancelled, so the typed name
        // must not reach the screen.
        QTest::mouseClick(screen.titSottotitolo01, Qt::LeftButton);
        QCOMPARE(libraryLines(screen), QStringList({"", "", "", ""}));
        QString marker;
        // This second driver replaces the first under the same dialog name. It records the
        // dialog's lblMemory text and applies all four fields.
        Modal::setDriver("frmDatiEnte", [&](QDialog& d) {
            auto& data = static_cast<TfrmDatiEnte&>(d);
            marker = data.lblMemory->text();
            data.txtAssociazione->setText("  Biblioteca civica ");
            data.txtSottotitolo01->setText("Comune di Recanati");
            data.txtSottotitolo02->setText("Via Roma 1");
            data.txtAnnotazioni->setText("Tessera personale");
            data.btnApplica->click();
        });
        QTest::mouseClick(screen.titAnnotazioni, Qt::LeftButton);
        // Opened from this screen, the dialog's lblMemory reads "tessera"; the search in
        // membersBrowsedAndFound expects the same marker.
        QCOMPARE(marker, QStringLiteral("tessera"));
        // Leading and trailing spaces are trimmed, so "  Biblioteca civica " becomes "Biblioteca
        // civica".
        QCOMPARE(libraryLines(screen),
            QStringList({"Biblioteca civica", "Comune di Recanati", "Via Roma 1", "Tessera personale"}));

        // Closing the screen saves the library data as an INI section with CRLF line ends. It also
        // writes the logo box's current picture, still the blank one here, to Logo.jpg.
        screen.close();
        QCOMPARE(fx->readFile("Tesserini.ini"),
            QByteArray("[Dati Ente]\r\nDenominazione=Biblioteca civica\r\nSottotitolo 1=Comune di Recanati\r\n"
                       "Sottotitolo 2=Via Roma 1\r\nAnnotazioni=Tessera personale\r\n"));
        const QImage written = Pictures::load(fx->file("Logo.jpg"));
        QCOMPARE(written.size(), QSize(119, 118));

        // Shown again: the library data and the logo come back from the files.
        QVERIFY(Pictures::saveJpeg(filled(Qt::red), fx->file("Logo.jpg")));
        screen.show();
        QCOMPARE(libraryLines(screen).at(0), QStringLiteral("Biblioteca civica"));
        QVERIFY(screen.logo().pixelColor(20, 25).red() > 200);
    }

    void dataDialogChainsItsFields()
    {
        // The dialog is built without a parent and shown directly, with no Modal driver involved.
        TfrmDatiEnte dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), dialog.txtAssociazione);
        QStringList names;
        // Five Return presses over four fields: each press moves the focus to the next field, and
        // the fourth wraps round to the first.
        for (int i = 0; i < 5; ++i) {
            names << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(names,
            QStringList({"txtAssociazione", "txtSottotitolo01", "txtSottotitolo02", "txtAnnotazioni", "txtAssociazione"}));
        // Each field has a companion frame whose name uses the "eff" prefix.
        QVERIFY(dialog.findChild<QFrame*>("effSottotitolo01"));
    }

    void membersBrowsedAndFound()
    {
        Archive<TSchedaTesserato> members;
        members.append(member("Rossi Mario", "27"));
        members.append(member("Verdi Anna", "28"));
        QVERIFY(Pictures::saveJpeg(filled(Qt::blue), fx->file("2.jpg")));
        TfrmTessera screen;
        screen.show();
        // Record 1 has no 1.jpg, so its photo box shows the imgBianco placeholder. Record 2 has
        // 2.jpg and shows blue.
        screen.cmdPrimo->click();
        QCOMPARE(memberLines(screen), QStringList({"Rossi Mario", "Classe 3A", "27", "01/01/2015", "31/12/2015"}));
        QCOMPARE(screen.lblPosizione->text(), QStringLiteral("1"));
        QCOMPARE(screen.photo(), screen.imgBianco->pixmap().toImage());
        screen.cmdAvanti->click();
        QVERIFY(screen.photo().pixelColor(20, 25).blue() > 200);
        // Clearing the photo leaves a 2 by 2 picture in the box but keeps 2.jpg on disk, as the
        // next check shows.
        screen.btnCancFoto->click();
        QCOMPARE(screen.photo().size(), QSize(2, 2));
        QVERIFY(Pictures::load(fx->file("2.jpg")).pixelColor(20, 25).blue() > 200);
        // A new card restores the placeholders and blanks the position label.
        screen.cmdNuovo->click();
        QCOMPARE(memberLines(screen), kPlaceholders);
        QVERIFY(screen.lblPosizione->text().isEmpty());

        QString marker;
        // The driver searches for lowercase "verdi", which still matches "Verdi Anna". It then
        // picks the first hit and double-clicks it, which loads record 2 with its photo.
        Modal::setDriver("frmTrovaAnagrafica", [&](QDialog& d) {
            auto& window = static_cast<SearchWindow&>(d);
            marker = window.lblMemory->text();
            window.criterion(0)->setText("verdi");
            window.btnCerca->click();
            window.lstRecords->selectIndex(0);
            emit window.lstRecords->listDoubleClicked();
        });
        screen.cmdTrova->click();
        QCOMPARE(marker, QStringLiteral("tessera"));
        QCOMPARE(screen.txtTesserato->text(), QStringLiteral("Verdi Anna"));
        QCOMPARE(screen.lblPosizione->text(), QStringLiteral("2"));
        QVERIFY(screen.photo().pixelColor(20, 25).blue() > 200);

        // Shown again, the member side starts over.
        screen.close();
        // Showing the screen again resets the member lines and the position. The library lines
        // survive, as libraryDataAndLogoAreKeptOnLeaving shows.
        screen.show();
        QCOMPARE(memberLines(screen), kPlaceholders);
        QVERIFY(screen.lblPosizione->text().isEmpty());
    }

    void logoLoadedAndCleared()
    {
        TfrmTessera screen;
        screen.show();
        // Dialogs::scriptFile supplies the path that the next file dialog returns, so the click on
        // the logo loads this green picture.
        QVERIFY(Pictures::saveJpeg(filled(Qt::green), fx->file("stemma.jpg")));
        Dialogs::scriptFile(fx->file("stemma.jpg"));
        QTest::mouseClick(screen.imgLogo, Qt::LeftButton);
        QVERIFY(screen.logo().pixelColor(20, 25).green() > 200);
        // A file that is not a picture puts the imgBlank picture in the logo box, not a cleared
        // picture.
        fx->writeFile("testo.bmp", "no");
        Dialogs::scriptFile(fx->file("testo.bmp"));
        QTest::mouseClick(screen.imgLogo, Qt::LeftButton);
        QCOMPARE(screen.logo(), screen.imgBlank->pixmap().toImage());
        // btnCancLogo leaves a 2 by 2 picture instead. content(), which the print windows take,
        // carries the same cleared logo.
        screen.btnCancLogo->click();
        QCOMPARE(screen.logo().size(), QSize(2, 2));
        QCOMPARE(screen.content().logo.size(), QSize(2, 2));
    }

    void marginsStepAndApplyOneByOne()
    {
        TfrmTessera screen;
        screen.show();
        // The print window is built directly from the screen's content(). With no margins stored,
        // both fields start at 0.
        TfrmStampaTessera window(screen.content(), &screen);
        QCOMPARE(window.windowTitle(), QStringLiteral(" Stampa tessera biblioteca"));
        QCOMPARE(window.txtTop->text(), QStringLiteral("0"));
        QCOMPARE(window.txtLeft->text(), QStringLiteral("0"));
        // Each minus click steps by one, so two clicks give -2.
        window.btnTopMinus->click();
        window.btnTopMinus->click();
        QCOMPARE(window.txtTop->text(), QStringLiteral("-2"));
        // Applying the top margin writes only its own key. The left margin is not saved until
        // btnApplicaLeft is clicked.
        window.btnApplicaTop->click();
        QCOMPARE(fx->readFile("Tesserini.ini"), QByteArray("[Margini Stampa]\r\nSuperiore=-2\r\n"));
        window.btnLeftPlus->click();
        window.btnApplicaLeft->click();
        // A second window reads both applied margins back from Tesserini.ini.
        TfrmStampaTessera again(screen.content(), &screen);
        QCOMPARE(again.txtTop->text(), QStringLiteral("-2"));
        QCOMPARE(again.txtLeft->text(), QStringLiteral("1"));

        // A cancelled print dialog closes the window too, and prints nothing.
        again.show();
        // The next print dialog is answered as cancelled.
        Printing::cancelNextPrint();
        // The wait label shows while the button is held down. After the release, the window closes
        // and the label is hidden again.
        QTest::mousePress(again.btnStampa, Qt::LeftButton);
        QVERIFY(again.lblAttendere->isVisible());
        QTest::mouseRelease(again.btnStampa, Qt::LeftButton);
        QVERIFY(!again.isVisible());
        QVERIFY(!again.lblAttendere->isVisible());
        QVERIFY(Printing::printed().isEmpty());
    }

    // With margins 5 and 3 on display (never applied), the card's corner lands 15 mm from the top
    // and 13 mm from the left edge of the page, every text in its box.
    void cardPrintedEndToEnd()
    {
        // pdfWords relies on the pdftotext tool, so the test is skipped where that tool is
        // missing.
        SKIP_WITHOUT_LINUX_TOOL("pdftotext");
        Archive<TSchedaTesserato>().append(member("Rossi Mario", "27"));
        QVERIFY(Pictures::saveJpeg(filled(Qt::red, QSize(100, 120)), fx->file("1.jpg")));
        QVERIFY(Pictures::saveJpeg(filled(Qt::green, QSize(110, 110)), fx->file("Logo.jpg")));
        TfrmTessera screen;
        screen.show();
        screen.titAssociazione->setText("Biblioteca civica");
        screen.titAnnotazioni->setText("Tessera personale");
        screen.cmdPrimo->click();
        // The driver sets the margins to top 5 and left 3 without applying them, then prints.
        Modal::setDriver("frmStampaTessera", [](QDialog& d) {
            auto& window = static_cast<TfrmStampaTessera&>(d);
            for (int i = 0; i < 5; ++i)
                window.btnTopPlus->click();
            for (int i = 0; i < 3; ++i)
                window.btnLeftPlus->click();
            window.btnStampa->click();
        });
        screen.cmdStampa->click();
        QCOMPARE(Printing::printed().size(), 1);
        const Report& card = Printing::printed().at(0).report;
        // QMarginsF takes left, top, right and bottom, so (3, 5, 0, 0) means left 3 and top 5, as
        // clicked.
        QCOMPARE(card.margins, QMarginsF(3, 5, 0, 0));
        QCOMPARE(card.orientation, QPageLayout::Portrait);
        QCOMPARE(card.object("txtTesserato")->text, QStringLiteral("Rossi Mario"));
        QCOMPARE(card.object("txtNumTessera")->text, QStringLiteral("27"));
        // No INI file exists afterwards: the unapplied margins are used for this print but never
        // saved.
        QVERIFY(!QFile::exists(fx->file("Tesserini.ini")));

        const QList<PdfWord> words = pdfWords(Printing::printed().at(0).pdf);
        // Returns the box of the first PDF word equal to the text, or an invalid rectangle when no
        // word matches.
        const auto box = [&](const QString& text) {
            for (const PdfWord& w : words) {
                if (w.text == text)
                    return w.box;
            }
            return QRectF();
        };
        // Each text inside its box: the box's corner plus the margins.
        const std::pair<const char*, QRectF> expected[] = {
            {"Rossi", QRectF(3 + 40.0, 5 + 25.0, 55.0, 4.0)},
            {"Classe", QRectF(3 + 40.0, 5 + 29.0, 55.0, 3.8)},
            {"27", QRectF(3 + 40.0, 5 + 33.8, 31.0, 3.5)},
            {"Biblioteca", QRectF(3 + 12.0, 5 + 12.0, 54.0, 3.8)},
            {"rilascio:", QRectF(3 + 40.0, 5 + 38.0, 23.0, 3.4)},
            {"01/01/2015", QRectF(3 + 41.4, 5 + 42.4, 22.2, 3.0)},
            {"31/12/2015", QRectF(3 + 41.4, 5 + 51.4, 22.2, 3.0)},
            {"personale", QRectF(3 + 12.0, 5 + 58.2, 82.0, 3.8)},
        };
        for (const auto& [text, area] : expected) {
            const QRectF found = box(QString::fromUtf8(text));
            QVERIFY2(found.isValid(), text);
            // Each found word must lie inside its expected box, widened by 0.3 on each side and by
            // 0.6 above and below.
            QVERIFY2(area.adjusted(-0.3, -0.6, 0.3, 0.6).contains(found), text);
        }

        // The outline, the photo and the logo, on the page drawn at ten pixels a millimetre.
        QImage page(QSize(2100, 2970), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        // At 254 dots per inch, one millimetre is 254 / 25.4 = 10 pixels, so the 2100 by 2970
        // image holds a 210 by 297 mm page.
        renderPage(card, paginate(card).first(), painter, 254);
        painter.end();
        // Samples the rendered page at a position given in millimetres.
        const auto at = [&](qreal x, qreal y) { return QColor(page.pixel(int(x * 10), int(y * 10))); };
        // 13 mm is the 3 mm left margin plus the card's own 10 mm offset. Half a millimetre
        // further out, the page is still white.
        QVERIFY(at(13.0, 40).value() < 80); // left edge of the card
        QVERIFY(at(12.5, 40).value() > 240);
        QVERIFY(at(50, 15.0).value() < 80); // top edge
        QVERIFY(at(50, 14.5).value() > 240);
        // The photo area shows the red 1.jpg and the logo area shows the green Logo.jpg.
        QVERIFY(at(3 + 25, 5 + 40).red() > 200 && at(3 + 25, 5 + 40).green() < 60); // photo
        QVERIFY(at(3 + 83, 5 + 45).green() > 200 && at(3 + 83, 5 + 45).red() < 60); // logo
        QCOMPARE(at(3 + 50, 5 + 13), QColor(0, 0, 128)); // header band
    }

    void previewIgnoresTheMarginsAndShowsThePlaceholders()
    {
        // A stored top margin of 7 is written before the screen opens, and the report below still
        // has zero margins.
        IniFile(fx->file("Tesserini.ini")).write("Margini Stampa", "Superiore", "7");
        TfrmTessera screen;
        screen.show();
        // The logo is cleared so that the preview's imgLogo can be checked against the 2 by 2
        // cleared picture.
        screen.btnCancLogo->click();
        Modal::setDriver("frmAnteprimaTessera", [](QDialog& d) {
            auto& window = static_cast<TfrmAnteprimaTessera&>(d);
            QCOMPARE(window.windowTitle(), QStringLiteral(" Anteprima di stampa"));
            window.btnStampa->click();
        });
        screen.cmdAnteprima->click();
        QCOMPARE(Printing::printed().size(), 1);
        // The job is flagged as a preview even though the preview window's own print button was
        // clicked.
        QVERIFY(Printing::printed().at(0).preview);
        const Report& card = Printing::printed().at(0).report;
        QCOMPARE(card.margins, QMarginsF(0, 0, 0, 0));
        // With no member loaded, the card is printed with the placeholder texts and the imgBianco
        // photo.
        QCOMPARE(card.object("txtTesserato")->text, QStringLiteral("Cognome e nome"));
        QCOMPARE(card.object("txtDataRil")->text, QStringLiteral("GG/MM/AAAA"));
        QCOMPARE(card.object("imgFoto")->picture, screen.imgBianco->pixmap().toImage());
        QCOMPARE(card.object("imgLogo")->picture.size(), QSize(2, 2));
    }

    void statusLine()
    {
        TfrmTessera screen;
        screen.show();
        // The mouse moves below are made only once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // Moves the mouse to the widget's centre and returns the status text that results.
        const auto over = [&](QWidget* widget) {
            QTest::mouseMove(widget, widget->rect().center());
            return screen.panInfo->text();
        };
        QCOMPARE(over(screen.imgLogo),
            QStringLiteral("Fare clic per caricare il logo della biblioteca. (Alt+C)"));
        // Widgets without a description empty the status line instead of keeping the previous
        // text.
        QCOMPARE(over(screen.lblPosizione), QString());
        QCOMPARE(over(screen.titAssociazione),
            QStringLiteral("Fare clic per inserire i dati della biblioteca. (Alt+D)"));
        QCOMPARE(over(screen.txtTesserato), QString());
        QCOMPARE(over(screen.cmdAnteprima),
            QStringLiteral("Visualizza l'anteprima di stampa della tessera corrente. (Alt+M)"));
    }
};

QTEST_MAIN(TestTessere)
#include "tst_tessere.moc"
