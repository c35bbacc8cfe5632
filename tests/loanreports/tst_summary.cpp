/*
 * Exercises the loans summary. TfrmMenuRiepilogoPrestiti collects a year, a day-and-month range
 * and an optional code filter, and btnVisualizza opens TfrmRiepilogoPrestiti, whose list, total,
 * code and period labels a Modal driver reads while the window is open. The tests cover which
 * stored loans fall in a period and each reason a period is refused, in the order the refusals
 * come. They also cover an empty register, a filter that matches nothing, printing, a register
 * that cannot be read, the two export links and how readable those links are.
 * TfrmRiepilogoPrestiti is also built directly from a register path, a filter and two dates.
 */
#include "ClickableLabel.h"
#include "MessageBox.h"
#include "Modal.h"
#include "Printing.h"
#include "RecordFile.h"
#include "ResultList.h"
#include "TestFixture.h"
#include "TfrmMenuRiepilogoPrestiti.h"
#include "TfrmRiepilogoPrestiti.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

namespace {

// The contrast ratio of two colours, from their relative luminance in sRGB.
double contrast(const QColor& a, const QColor& b)
{
    // Computes relative luminance. Each channel in 0..1 is made linear: at or below 0.03928 by
    // dividing by 12.92, above it by the power curve. The three results are then weighted 0.2126,
    // 0.7152 and 0.0722.
    const auto luminance = [](const QColor& c) {
        const auto linear
            = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter luminance over the darker, each plus 0.05, so the result runs from 1 for equal
    // colours to 21 for black on white: (1 + 0.05) / (0 + 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Writes five loans to card 27 in the 2015 register. LIB1 is lent on 10/03 and again on 01/06,
// both still out; LIB2 is lent 15/03 and returned 20/04; ROTTA has the impossible day 32/03; one
// loan on 10/03 has no code. The whole year lists four, all but ROTTA; March lists three; 10/03
// with the filter lib1 lists one.
void storeLoans(const TestFixture& fx)
{
    Archive<TSchedaPrestito> loans(fx.file("2015.bib"));
    const auto loan = [&](const char* code, const char* made, const char* returned) {
        TSchedaPrestito p;
        p.Tesserato = QStringLiteral("Rossi Mario");
        p.NumTessera = QStringLiteral("27");
        p.Tipo = QStringLiteral("Libro");
        p.Codice = QString::fromUtf8(code);
        p.Titolo = QStringLiteral("Titolo ") + QString::fromUtf8(code);
        p.Data = QString::fromUtf8(made);
        p.DataSca = QStringLiteral("30/12/2015");
        p.DataRes = QString::fromUtf8(returned);
        loans.append(p);
    };
    loan("LIB1", "10/03/2015", "");
    loan("ROTTA", "32/03/2015", "");
    loan("LIB2", "15/03/2015", "20/04/2015");
    loan("LIB1", "01/06/2015", "");
    loan("", "10/03/2015", "");
}

// Picks day and month from the lists, as the mouse would.
void pick(QComboBox* day, int dayNumber, QComboBox* month, int monthNumber)
{
    // The lists start at day 1 and January, so the item index is the number minus one.
    day->setCurrentIndex(dayNumber - 1);
    month->setCurrentIndex(monthNumber - 1);
}

// What the summary window showed, captured while it was open.
struct Summary {
    QStringList lines;
    QString total, code, period;
};

// Runs "Visualizza riepilogo" and reads the summary window it opens.
Summary summarise(TfrmMenuRiepilogoPrestiti& menu)
{
    Summary seen;
    // The driver copies the window's fields when it opens; if no summary window opens, the Summary
    // returned stays empty.
    Modal::setDriver("frmRiepilogoPrestiti", [&](QDialog& d) {
        auto& window = static_cast<TfrmRiepilogoPrestiti&>(d);
        seen = {window.lstRecords->lines(), window.lblTotCosti->text(), window.titTipologia->text(),
            window.lblIntervallo->text()};
    });
    menu.btnVisualizza->click();
    return seen;
}

} // namespace

class TestSummary : public QObject {
    Q_OBJECT

    std::unique_ptr<TestFixture> fx;

private slots:
    void init() { fx = std::make_unique<TestFixture>(); }
    void cleanup() { fx.reset(); }

    void theWholeYearAndAOneDayPeriod()
    {
        storeLoans(*fx);
        TfrmMenuRiepilogoPrestiti menu;
        menu.show();
        // The year defaults to 2015 and the start year label mirrors it. The day lists hold 31
        // entries and start with nothing chosen, at index -1.
        QCOMPARE(menu.txtAnno->text(), QStringLiteral("2015"));
        QCOMPARE(menu.lblAnnoInizio->text(), QStringLiteral("2015"));
        QCOMPARE(menu.txtGiornoInizio->count(), 31);
        QCOMPARE(menu.txtMeseFine->itemText(11), QStringLiteral("Dicembre"));
        QCOMPARE(menu.txtGiornoInizio->currentIndex(), -1);
        pick(menu.txtGiornoInizio, 1, menu.txtMeseInizio, 1);
        pick(menu.txtGiornoFine, 31, menu.txtMeseFine, 12);
        // The loan whose date is no date is left out; the total is the number of lines listed.
        const Summary year = summarise(menu);
        QCOMPARE(year.lines.size(), 4);
        QCOMPARE(year.total, QStringLiteral("4"));
        QCOMPARE(year.code, QStringLiteral("Tutti i prestiti"));
        QCOMPARE(year.period, QStringLiteral("Dal   01/01/2015   al   31/12/2015"));
        QCOMPARE(year.lines.at(1),
            QStringLiteral("Libro  Cod. LIB2                      Titolo LIB2") + QString(37, ' ')
                + QStringLiteral("  Data: 15/03/2015  Rest. 20/04/2015  Utente: Rossi Mario"));
        // A loan not yet returned keeps the width of its missing return date, leaving blanks
        // between Rest. and Utente.
        QVERIFY(year.lines.at(0).contains("  Rest.             Utente: "));

        // A returned loan made in the period is listed; a filter in lower case finds upper case.
        menu.txtTipologia->setText("lib1");
        pick(menu.txtGiornoInizio, 10, menu.txtMeseInizio, 3);
        pick(menu.txtGiornoFine, 10, menu.txtMeseFine, 3);
        // From 10/03 to 10/03 with lib1, only the LIB1 loan of that day matches. The loan with no
        // code on the same day does not match, and LIB2 of 15/03 is outside the period.
        const Summary day = summarise(menu);
        QCOMPARE(day.lines.size(), 1);
        // The code label shows the filter as typed, not in upper case.
        QCOMPARE(day.code, QStringLiteral("lib1"));
        QVERIFY(TestFixture::messages().isEmpty());
    }

    void periodChecks()
    {
        TfrmMenuRiepilogoPrestiti menu;
        menu.show();
        // The focus check below needs the window to be active.
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        menu.btnVisualizza->click();
        QCOMPARE(TestFixture::messages().last(),
            QStringLiteral("Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."));
        // 31 April is picked, yet the next refusal is for the missing end day, so missing days are
        // reported before a start date that does not exist.
        pick(menu.txtGiornoInizio, 31, menu.txtMeseInizio, 4);
        menu.btnVisualizza->click();
        QCOMPARE(TestFixture::messages().last(),
            QStringLiteral("Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."));
        pick(menu.txtGiornoFine, 1, menu.txtMeseFine, 1);
        menu.btnVisualizza->click();
        QCOMPARE(TestFixture::messages().last(),
            QStringLiteral("Attenzione: la data 31/04/2015 di inizio intervallo non esiste.\n\r\n\rPer poter "
                           "visualizzare il riepilogo \u00E8 necessario indicare una data valida."));
        // After the impossible start date, the focus goes back to the start day list.
        QCOMPARE(QApplication::focusWidget(), menu.txtGiornoInizio);
        pick(menu.txtGiornoInizio, 2, menu.txtMeseInizio, 1);
        menu.btnVisualizza->click();
        QCOMPARE(TestFixture::messages().last(),
            QStringLiteral("Attenzione: la data di fine intervallo (01/01/2015) non pu\u00F2 essere anteriore a "
                           "quella di inizio intervallo (02/01/2015).\n\r\n\rPer poter visualizzare il riepilogo "
                           "\u00E8 necessario indicare un intervallo di tempo valido."));
        // The dates are still in the wrong order here, yet the year message is shown, so the year
        // is checked before the order of the dates.
        menu.txtAnno->clear();
        QTest::keyClicks(menu.txtAnno, "20a1");
        // Letters are dropped as they are typed, so 20a1 leaves 201, and lblAnnoFine follows the
        // year as it changes.
        QCOMPARE(menu.txtAnno->text(), QStringLiteral("201"));
        QCOMPARE(menu.lblAnnoFine->text(), QStringLiteral("201"));
        menu.btnVisualizza->click();
        QCOMPARE(TestFixture::messages().last(), QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        // None of the refusals opened the summary window.
        QVERIFY(Modal::opened().isEmpty());

        // The lists are chosen from, never typed into.
        menu.txtMeseInizio->setFocus();
        // Typing Ma must not move the list off Gennaio, which the last pick set.
        QTest::keyClicks(menu.txtMeseInizio, "Ma");
        QCOMPARE(menu.txtMeseInizio->currentText(), QStringLiteral("Gennaio"));
    }

    void emptyRegisterAndNoMatch()
    {
        TfrmMenuRiepilogoPrestiti menu;
        menu.show();
        pick(menu.txtGiornoInizio, 1, menu.txtMeseInizio, 1);
        pick(menu.txtGiornoFine, 31, menu.txtMeseFine, 12);
        const Summary empty = summarise(menu);
        // With nothing listed, the code label shows - - - instead of Tutti i prestiti and the
        // total is 0; the register file exists afterwards.
        QCOMPARE(empty.code, QStringLiteral("- - -"));
        QCOMPARE(empty.total, QStringLiteral("0"));
        QVERIFY(QFile::exists(fx->file("2015.bib")));

        storeLoans(*fx);
        // Built directly from the register path, the code filter, the first and last day, and no
        // parent. NESSUNO matches none of the stored codes.
        TfrmRiepilogoPrestiti none(fx->file("2015.bib"), "NESSUNO", QDate(2015, 1, 1), QDate(2015, 12, 31), nullptr);
        QCOMPARE(none.lblTotCosti->text(), QStringLiteral("0"));
        none.btnStampa->click();
        QCOMPARE(TestFixture::messages(),
            QStringList({"Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."}));
    }

    void printedWithPeriodAndTotal()
    {
        storeLoans(*fx);
        // March with no filter lists three loans: both of 10/03 and LIB2 of 15/03. ROTTA's 32/03
        // is not a valid date.
        TfrmRiepilogoPrestiti summary(fx->file("2015.bib"), "", QDate(2015, 3, 1), QDate(2015, 3, 31), nullptr);
        QCOMPARE(summary.lstRecords->count(), 3);
        summary.btnStampa->click();
        QCOMPARE(TestFixture::messages(), QStringList({"Si vuole stampare il presente riepilogo?"}));
        QCOMPARE(Printing::printed().size(), 1);
        const Report& report = Printing::printed().at(0).report;
        QCOMPARE(report.object("txtTitolo")->text, QStringLiteral("Riepilogo prestiti libri e DVD - Codice: Tutti i prestiti"));
        // The printed text holds the three listed lines, then a separator, the period and the
        // total: six lines in all.
        const QStringList printed = report.object("txtRiepilogo")->text.split('\n');
        QCOMPARE(printed.size(), 6);
        QCOMPARE(printed.mid(3),
            QStringList({"- - - - - - - - - - - - - - - -", "INTERVALLO SELEZIONATO:    Dal   01/03/2015   al   31/03/2015",
                "TOTALE PRESTITI:  3"}));
    }

    // A register that is there but cannot be read is no empty year: the summary and both exports
    // say so and open nothing; no spreadsheet is written.
    void anUnreadableRegisterIsAnAccessError()
    {
        // A directory in place of the register file.
        QVERIFY(QDir(fx->folder()).mkdir("2015.bib"));
        TfrmMenuRiepilogoPrestiti menu;
        menu.show();
        pick(menu.txtGiornoInizio, 1, menu.txtMeseInizio, 1);
        pick(menu.txtGiornoFine, 31, menu.txtMeseFine, 12);
        menu.btnVisualizza->click();
        // The export links are signalled directly, and each must show the same access message as
        // the summary.
        menu.lnkEsporta->clicked();
        menu.lnkScaduti->clicked();
        const QString access = QStringLiteral(
            "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
            "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
        QCOMPARE(TestFixture::messages(), QStringList({access, access, access}));
        // No export or summary window opened, and neither spreadsheet was written.
        QCOMPARE(Modal::opened(), QStringList());
        QVERIFY(!QFile::exists(fx->file("Registro_Prestiti.xls")));
        QVERIFY(!QFile::exists(fx->file("Prestiti_Scaduti.xls")));
    }

    void exportLinksOpenTheRegisterExports()
    {
        storeLoans(*fx);
        TfrmMenuRiepilogoPrestiti menu;
        menu.show();
        menu.lnkEsporta->clicked();
        menu.lnkScaduti->clicked();
        // Each link opens its own export window, in the order clicked, and lblFile names the
        // year's register path.
        QCOMPARE(Modal::opened(), QStringList({"frmExpPrestiti", "frmExpPrestitiSca"}));
        QCOMPARE(menu.lblFile->text(), fx->file("2015.bib"));
    }

    // The links keep the hue of chartreuse, dark enough to read on the pale blue behind them
    // (a contrast of at least 4.5 to 1 with every background pixel around their words).
    void exportLinksCanBeRead()
    {
        TfrmMenuRiepilogoPrestiti menu;
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // The window is grabbed once, after it has been exposed, so the background pixels are
        // those actually painted.
        const QImage window = menu.grab().toImage();
        for (LinkLabel* link : {menu.lnkEsporta, menu.lnkScaduti}) {
            const QLabel* words = link->textLabel();
            const QColor ink = words->palette().color(QPalette::WindowText);
            // Hue 90 on the HSL wheel is chartreuse; only the lightness may change to gain
            // contrast.
            QCOMPARE(ink.hslHue(), 90);
            // The label's rectangle in window coordinates, grown by 2 pixels on every side so the
            // corners fall on the background, not on the words.
            const QRect around
                = QRect(words->mapTo(&menu, QPoint(0, 0)), words->size()).adjusted(-2, -2, 2, 2);
            for (const QPoint corner :
                {around.topLeft(), around.topRight(), around.bottomLeft(), around.bottomRight()}) {
                // Each corner must reach 4.5 to 1; the failure text gives both colours and the
                // ratio found.
                const double ratio = contrast(ink, window.pixelColor(corner));
                QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3").arg(ink.name(),
                                                   window.pixelColor(corner).name()).arg(ratio)));
            }
        }
    }
};

QTEST_MAIN(TestSummary)
#include "tst_summary.moc"
