/*
 * Checks the spreadsheet export windows from archive to file. Each test fills archives through
 * TestFixture and Archive, builds an export window and checks the grid it shows. It then clicks
 * the export button, with message-box answers scripted beforehand, and compares the messages
 * shown, the path recorded for opening and the cells written. The writer's bytes are compared with
 * a fixed document. Written files are read back by converting them to CSV with headless
 * LibreOffice in sheetsRead, and tests that need it are skipped where it is not installed.
 */
#include "ClickableLabel.h"
#include "Disk.h"
#include "ExportWindow.h"
#include "LinuxTools.h"
#include "MessageBox.h"
#include "Modal.h"
#include "RecordFile.h"
#include "ShortString.h"
#include "Spreadsheet.h"
#include "TMisc.h"
#include "TestFixture.h"

#include <QDir>
#include <QHeaderView>
#include <QProcess>
#include <QTableView>
#include <QTest>

namespace {

// The first question on every click of the export button; answered No, nothing is written and it
// is the only message, as the second export in archiveExportedAndOpened shows.
const QString kAskExport = QStringLiteral(
    "L'esportazione dei dati in Excel pu\u00F2 richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
// Expected as the second message after a successful write; answerYesThenNo answers it No, so tests
// that only read the file do not open it.
const QString kAskOpen = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
// Expected instead of kAskOpen when the write fails; compared character for character, its line
// breaks included.
const QString kExportError = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia gi\u00E0 "
    "aperto.");

// The locale sheetsRead uses unless told otherwise, and the first row of everyCellReadsAsItsText.
const QString kItalian = QStringLiteral("it_IT.UTF-8");

// A spreadsheet as a spreadsheet program shows it: every cell, and the cells it holds as numbers
// rather than as text.
struct Sheet {
    // Each CSV line split at the semicolons, with the quotes taken off the cells.
    QList<QStringList> rows;
    // Every non-empty cell of any row that came without quotes, in reading order; an empty
    // unquoted cell is an empty cell, not a number.
    QStringList numbers;
};

// Opens the files in LibreOffice, headless, in the given locale, and reads each back from a CSV
// copy: every cell as shown, in UTF-8, semicolons between cells, each text cell between double
// quotes, so that a cell without quotes is a number.
QList<Sheet> sheetsRead(const QStringList& files, const QString& folder, const QString& locale = kItalian)
{
    QProcess soffice;
    // Starting from the system environment keeps PATH and the rest; LC_ALL and LANG both carry the
    // locale, so it decides how LibreOffice reads decimal numbers, which the control sheet of
    // everyCellReadsAsItsText checks.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    soffice.setProcessEnvironment(environment);
    // Its options: ";", '"', UTF-8, ..., every text cell quoted, ..., each cell as it is shown.
    const QString filter = QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,0,true,false,true");
    // The profile under folder + "lo" keeps each run apart from any other LibreOffice profile.
    // folder is joined without a separator, here and below, so it must end with one.
    const QStringList options({QStringLiteral("--headless"),
        QStringLiteral("-env:UserInstallation=file://") + folder + QStringLiteral("lo"),
        QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"), folder + QStringLiteral("csv")});
    // All the files are converted by one process, in the order given.
    soffice.start(QStringLiteral("soffice"), options + files);
    // Waits at most 180000 ms, three minutes; a process that does not finish in time gives an
    // empty list, which the callers' size checks then catch.
    if (!soffice.waitForFinished(180000))
        return {};
    QList<Sheet> sheets;
    for (const QString& file : files) {
        // The CSV is named after the input's base name, so "Libri.xls" is read from
        // "csv/Libri.csv"; two inputs with one base name would share one output.
        QFile csv(folder + QStringLiteral("csv/") + QFileInfo(file).completeBaseName()
            + QStringLiteral(".csv"));
        // A missing CSV fails the whole call with an empty list, never a partial one.
        if (!csv.open(QIODevice::ReadOnly))
            return {};
        Sheet sheet;
        // Fields between double quotes, doubled quotes inside.
        const QString text = QString::fromUtf8(csv.readAll());
        QStringList row;
        QString field;
        // quoted holds between an opening and a closing quote; wasQuoted stays set until the field
        // ends, so the field still counts as text after its closing quote.
        bool quoted = false;
        bool wasQuoted = false;
        // Closes the current field into the row, counting it as a number only when it held
        // something and had no quotes.
        const auto endField = [&] {
            if (!wasQuoted && !field.isEmpty())
                sheet.numbers << field;
            row << field;
            field.clear();
            wasQuoted = false;
        };
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (quoted) {
                // Inside quotes a doubled quote is one literal quote and the second is skipped:
                // "a""b" reads as a"b.
                if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else if (c == QLatin1Char('"')) {
                    // A single quote ends the quoting; anything up to the next semicolon still
                    // joins the same field.
                    quoted = false;
                } else {
                    // Semicolons and line breaks inside quotes stay in the cell, so a cell with a
                    // line break does not start a new row.
                    field += c;
                }
            } else if (c == QLatin1Char('"')) {
                quoted = true;
                wasQuoted = true;
            } else if (c == QLatin1Char(';')) {
                endField();
            } else if (c == QLatin1Char('\n')) {
                // A row is stored only when its line break is reached.
                endField();
                sheet.rows << row;
                row.clear();
            } else if (c != QLatin1Char('\r')) {
                field += c;
            }
        }
        sheets << sheet;
    }
    return sheets;
}

// One file in the Italian locale, rows only; a failed conversion gives an empty list, since
// value(0) of an empty list is an empty Sheet.
QList<QStringList> cellsRead(const QString& file, const QString& folder)
{
    return sheetsRead({file}, folder).value(0).rows;
}

// Yes to the export question, then No to opening the file, in that order, so the file is written
// but not opened.
void answerYesThenNo()
{
    MessageBox::scriptAnswer(MessageBox::Answer::Yes);
    MessageBox::scriptAnswer(MessageBox::Answer::No);
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT
private slots:
    // The writer alone, with no archive and no window: a sheet name, header cells with their
    // widths, and two rows.
    void writerByteForByte()
    {
        const QByteArray file = Spreadsheet::content(QStringLiteral("Foglio"),
            {{QStringLiteral("Titolo"), 350}, {QStringLiteral("Citt\u00E0"), 250}},
            {{QStringLiteral("  Fiabe  <illustrate>\t& altro "), QStringLiteral("Forl\u00EC")},
                {QStringLiteral("000123"), QStringLiteral("a \t\r\nb")}});
        // A data cell, marked as text for LibreOffice and for Excel.
        const QByteArray text
            = "<td style=\"text-align: left; mso-number-format:&quot;\\@&quot;;\" sdnum=\"1040;0;@\">";
        // Traced through the expectation: the text is in windows-1252 (à becomes the byte E0), and
        // cells lose their leading and trailing blanks. Each blank inside stays one blank, the
        // first of a run a space and the rest &nbsp;, so "a \t\r\nb" becomes "a
        // &nbsp;&nbsp;&nbsp;b". <, > and & are escaped. "000123" is written as it stands in a text
        // cell, and header cells are bold with their widths.
        const QByteArray expected = "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
                                    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
                                    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" "
                                    "content=\"text/html; charset=windows-1252\"><!--[if gte mso 9]><xml>"
                                    "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>Foglio</x:Name>"
                                    "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
                                    "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
                                    "<x:ProtectContents>False</x:ProtectContents>"
                                    "<x:ProtectObjects>False</x:ProtectObjects>"
                                    "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions>"
                                    "</x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
                                    "</head><body><table x:str><tr>"
                                    "<td style=\"text-align: left; font-weight: bold;\" width=350>Titolo</td>"
                                    "<td style=\"text-align: left; font-weight: bold;\" width=250>Citt\xE0</td></tr>"
                                    "<tr>"
            + text + "Fiabe &nbsp;&lt;illustrate&gt; &amp; altro</td>" + text + "Forl\xEC</td></tr>"
            + "<tr>" + text + "000123</td>" + text + "a &nbsp;&nbsp;&nbsp;b</td></tr></table></body></html>";
        QCOMPARE(file, expected);
        // The document is a single line and has no UTF-8 byte order mark.
        QVERIFY(!file.contains('\n') && !file.startsWith("\xEF\xBB\xBF"));
    }

    void archiveExportedAndOpened()
    {
        SKIP_WITHOUT_LINUX_TOOL("LibreOffice");
        TestFixture fx;
        // The book archive of the fixture's folder.
        Archive<TSchedaLibro> books;
        for (const char* title : {" Fiabe <illustrate> & altro ", "Citt\u00E0 e \u00C8poca", "Terzo"}) {
            TSchedaLibro b;
            b.Titolo = QString::fromUtf8(title);
            // Codes C-1, C-2 and C-3 come from the count before each append; value_or(0) covers a
            // count that cannot be read.
            b.Codice = QStringLiteral("C-") + QString::number(books.count().value_or(0) + 1);
            b.Annullata = ShortString::kNo;
            books.append(b);
        }
        // The window reads the archive when it is built, so the books are appended first.
        TfrmExpLibri window(nullptr);
        QCOMPARE(window.windowTitle(), QStringLiteral(" Esporta archivio libri in Microsoft Excel"));
        QCOMPARE(window.size(), QSize(862, 560));
        auto* model = window.grdRecords->model();
        QCOMPARE(model->rowCount(), 3);
        // The view knows of the rows, not only the model.
        QCOMPARE(window.grdRecords->verticalHeader()->count(), 3);
        // 26 grid columns against 25 sheet columns below: column 0 is the row number "N.", which
        // the export leaves out.
        QCOMPARE(model->columnCount(), 26);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
        QCOMPARE(model->headerData(13, Qt::Horizontal).toString(), QStringLiteral("Citt\u00E0 pubblicazione"));
        QCOMPARE(model->data(model->index(2, 0)).toString(), QStringLiteral("3"));
        QVERIFY(window.grdRecords->alternatingRowColors());

        // Only the first answer is scripted; the two expected messages and the quoted path
        // recorded by TMisc follow from this one click.
        MessageBox::scriptAnswer(MessageBox::Answer::Yes);
        window.cmdEsporta->clicked();
        QCOMPARE(TestFixture::messages(), QStringList({kAskExport, kAskOpen}));
        QCOMPARE(TMisc::recorded(), QStringList({"\"" + fx.file("Libri.xls") + "\""}));
        const QList<QStringList> cells = cellsRead(fx.file("Libri.xls"), fx.folder());
        // Four rows: the header and one per book.
        QCOMPARE(cells.size(), 4);
        QCOMPARE(cells.at(0).size(), 25);
        QCOMPARE(cells.at(0).at(0), QStringLiteral("Titolo libro"));
        QCOMPARE(cells.at(0).at(24), QStringLiteral("Scheda annullata"));
        // The title's outer blanks are gone, and <, > and & read back as themselves.
        QCOMPARE(cells.at(1).at(0), QStringLiteral("Fiabe <illustrate> & altro"));
        // Accented capital and small letters survive the windows-1252 encoding.
        QCOMPARE(cells.at(2).at(0), QString::fromUtf8("Citt\u00E0 e \u00C8poca"));
        QCOMPARE(cells.at(3).at(1), QStringLiteral("C-3"));
        // Column 24, the last, shows the cancelled field as No.
        QCOMPARE(cells.at(3).at(24), QStringLiteral("No"));

        // A second export replaces the file; No to the first question writes nothing.
        MessageBox::clearShown();
        MessageBox::scriptAnswer(MessageBox::Answer::No);
        // The file is overwritten before the second click, so finding "vecchio" afterwards proves
        // that nothing was written.
        fx.writeFile("Libri.xls", "vecchio");
        window.cmdEsporta->clicked();
        QCOMPARE(TestFixture::messages(), QStringList({kAskExport}));
        QCOMPARE(fx.readFile("Libri.xls"), QByteArray("vecchio"));
    }

    void membersJoinTheirCells()
    {
        SKIP_WITHOUT_LINUX_TOOL("LibreOffice");
        TestFixture fx;
        Archive<TSchedaTesserato> members;
        TSchedaTesserato m;
        m.Tesserato = QStringLiteral("Rossi Mario");
        m.ComuneNasc = QStringLiteral("Roma");
        m.CapRes = QStringLiteral("00100");
        m.ComuneRes = QStringLiteral("Roma");
        m.ProvRes = QStringLiteral("RM");
        m.Preavviso = QStringLiteral("10");
        // Cancelled: the grid row holds ShortString::kYes, and the sheet cell reads Sì.
        m.Annullata = ShortString::kYes;
        members.append(m);
        TfrmExpAnagrafica window(nullptr);
        QCOMPARE(window.rows().size(), 1);
        const QStringList row = window.rows().at(0);
        QCOMPARE(row.size(), 25);
        // Column 6 is the birthplace: the town alone, with no province after it, since ProvNasc is
        // empty.
        QCOMPARE(row.at(6), QStringLiteral("Roma"));
        // Column 8 joins the postcode, town and province of residence with single blanks.
        QCOMPARE(row.at(8), QStringLiteral("00100 Roma RM"));
        QCOMPARE(row.at(24), ShortString::kYes);
        answerYesThenNo();
        window.cmdEsporta->clicked();
        const QList<QStringList> cells = cellsRead(fx.file("Tesserati.xls"), fx.folder());
        // The header and the one member.
        QCOMPARE(cells.size(), 2);
        QCOMPARE(cells.at(0).at(10), QStringLiteral("Titoli di studio e altre qualifiche"));
        QCOMPARE(cells.at(0).at(17), QStringLiteral("Codice fiscale"));
        QCOMPARE(cells.at(1).at(8), QStringLiteral("00100 Roma RM"));
        QCOMPARE(cells.at(1).at(24), QStringLiteral("S\u00EC"));
    }

    void dvdsAndAnEmptyArchive()
    {
        SKIP_WITHOUT_LINUX_TOOL("LibreOffice");
        TestFixture fx;
        // No archive is written, so the window opens on no rows; the export still writes a sheet
        // that holds only the 23-column header.
        TfrmExpDVD window(nullptr);
        QCOMPARE(window.rows().size(), 0);
        answerYesThenNo();
        window.cmdEsporta->clicked();
        const QList<QStringList> cells = cellsRead(fx.file("DVD.xls"), fx.folder());
        QCOMPARE(cells.size(), 1);
        QCOMPARE(cells.at(0).size(), 23);
        QCOMPARE(cells.at(0).at(6), QStringLiteral("Anno"));
    }

    // The register exports: every loan, or only the overdue ones; a due date that does not parse
    // is skipped, not the end of the list.
    void registerExports()
    {
        SKIP_WITHOUT_LINUX_TOOL("LibreOffice");
        TestFixture fx;
        // A loan register is a file of its own, named for its year.
        Archive<TSchedaPrestito> loans(fx.file("2015.bib"));
        // Every loan has the same member and type; only the code and the dates change, and the
        // title holds a < to be escaped.
        const auto loan = [&](const QString& code, const QString& due, const QString& returned) {
            TSchedaPrestito p;
            p.Tesserato = QStringLiteral("Rossi & figli");
            p.NumTessera = QStringLiteral("27");
            p.Tipo = QStringLiteral("Libro");
            p.Codice = code;
            p.Titolo = QStringLiteral("Titolo <") + code + QLatin1Char('>');
            p.Data = QStringLiteral("01/05/2015");
            p.DataSca = due;
            p.DataRes = returned;
            loans.append(p);
        };
        // The expected overdue list, IERI and VECCHIO, fixes the cases. Due 10/06/2015 is not yet
        // overdue, while due 09/06/2015 and 15/05/2015 are. A returned loan is not. The impossible
        // 31/02/2015 is passed over, and the loans after it are still read.
        loan("OGGI", "10/06/2015", "");
        loan("IERI", "09/06/2015", "");
        loan("ROTTA", "31/02/2015", "");
        loan("RESO", "01/06/2015", "05/06/2015");
        loan("VECCHIO", "15/05/2015", "");
        // Twenty loans due later bring the register to 25 rows.
        for (int i = 0; i < 20; ++i)
            loan(QStringLiteral("X%1").arg(i), "30/06/2015", "");

        TfrmExpPrestiti all(fx.file("2015.bib"), nullptr);
        QCOMPARE(all.windowTitle(), QStringLiteral(" Esporta archivio prestiti libri e DVD in Microsoft Excel"));
        QCOMPARE(all.rows().size(), 25);
        // Row numbers start at 1: grid row 24 shows 25.
        QCOMPARE(all.grdRecords->model()->data(all.grdRecords->model()->index(24, 0)).toString(), QStringLiteral("25"));
        answerYesThenNo();
        all.cmdEsporta->clicked();
        const QList<QStringList> everything = cellsRead(fx.file("Registro_Prestiti.xls"), fx.folder());
        // 26 rows: the header and the 25 loans.
        QCOMPARE(everything.size(), 26);
        // Nine sheet columns against the ten grid widths in registerGridWidths; the grid's extra
        // column holds the row number.
        QCOMPARE(everything.at(0),
            QStringList({"Data prestito", "Tipo", "Codice identificativo", "Titolo", "Data scadenza",
                "Data restituzione", "Cognome e nome utente", "Tessera n.", "Recapito preferenziale"}));
        // Sheet row 2 is the second loan appended, so the register's order is kept; the title and
        // the member read back unescaped.
        QCOMPARE(everything.at(2).at(3), QStringLiteral("Titolo <IERI>"));
        QCOMPARE(everything.at(2).at(6), QStringLiteral("Rossi & figli"));

        TfrmExpPrestitiSca overdue(fx.file("2015.bib"), nullptr);
        QStringList codes;
        // Column 2 of each row holds the loan's code.
        for (const QStringList& row : overdue.rows())
            codes << row.at(2);
        QCOMPARE(codes, QStringList({"IERI", "VECCHIO"}));
        // The overdue grid numbers its own rows, so its second row shows 2.
        QCOMPARE(overdue.grdRecords->model()->data(overdue.grdRecords->model()->index(1, 0)).toString(),
            QStringLiteral("2"));
        answerYesThenNo();
        overdue.cmdEsporta->clicked();
        // The header and the two overdue loans.
        QCOMPARE(cellsRead(fx.file("Prestiti_Scaduti.xls"), fx.folder()).size(), 3);
    }

    // The register grids keep the register's own column widths.
    void registerGridWidths()
    {
        TestFixture fx;
        for (const bool overdue : {false, true}) {
            // Both register windows are held through ExportWindow so one loop reads either. No
            // register file exists here, so the widths come from the window alone.
            std::unique_ptr<ExportWindow> window;
            if (overdue)
                window = std::make_unique<TfrmExpPrestitiSca>(fx.file("2015.bib"), nullptr);
            else
                window = std::make_unique<TfrmExpPrestiti>(fx.file("2015.bib"), nullptr);
            QList<int> widths;
            for (int c = 0; c < window->grdRecords->model()->columnCount(); ++c)
                widths << window->grdRecords->columnWidth(c);
            // One width per grid column, the first for the row number.
            QCOMPARE(widths, QList<int>({60, 150, 100, 180, 350, 150, 150, 250, 200, 200}));
        }
    }

    // An archive or register that is there but cannot be read is the access error: the window
    // does not open, and no spreadsheet with a header alone is offered as a success.
    void anUnreadableSourceOpensNoExport()
    {
        TestFixture fx;
        // Directories at the paths of the book archive and the 2015 register: the names exist but
        // cannot be read as files.
        QVERIFY(QDir(fx.folder()).mkdir("Libri.pro"));
        QVERIFY(QDir(fx.folder()).mkdir("2015.bib"));
        TfrmExpLibri books(nullptr);
        TfrmExpPrestiti loans(fx.file("2015.bib"), nullptr);
        // Rejected comes back without the window opening, as the empty Modal::opened below shows.
        QCOMPARE(books.runModal(), int(QDialog::Rejected));
        QCOMPARE(loans.runModal(), int(QDialog::Rejected));
        const QString access = QStringLiteral(
            "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
            "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
        // The same access message, once per window.
        QCOMPARE(TestFixture::messages(), QStringList({access, access}));
        QCOMPARE(Modal::opened(), QStringList());

        // A register not yet made is an empty year: the window opens on no rows.
        TfrmExpPrestitiSca empty(fx.file("2016.bib"), nullptr);
        empty.runModal();
        // This window does open, recorded under its object name.
        QCOMPARE(Modal::opened(), QStringList({"frmExpPrestitiSca"}));
        QCOMPARE(empty.rows().size(), 0);
    }

    // Every cell of the five exports, opened in LibreOffice in an Italian and in an English locale,
    // reads as the text of its record: leading zeros, long digit strings, prices, a leading "=",
    // runs of blanks, accents and the characters of HTML all kept, and no cell taken as a number.
    void everyCellReadsAsItsText_data()
    {
        QTest::addColumn<QString>("locale");
        // decimal is two and a half as the locale writes it; only that form may be read as a
        // number.
        QTest::addColumn<QString>("decimal");
        QTest::newRow("italiano") << kItalian << QStringLiteral("2,5");
        QTest::newRow("inglese") << QStringLiteral("en_US.UTF-8") << QStringLiteral("2.5");
    }

    void everyCellReadsAsItsText()
    {
        SKIP_WITHOUT_LINUX_TOOL("LibreOffice");
        QFETCH(QString, locale);
        QFETCH(QString, decimal);
        TestFixture fx;
        // Runs of two and three blanks, accents, < and & in one title, used for the book and for
        // its loan.
        const QString title = QStringLiteral("Citt\u00E0  e   \u00C8poca <illustrate> & altro");
        TSchedaLibro b;
        b.Titolo = title;
        // Values a spreadsheet program would take for numbers or formulas unless marked as text
        // follow: leading zeros, "1.234" as a thousand in Italian, a 13-digit ISBN, "+3", "12,50"
        // and a leading "=".
        b.Codice = QStringLiteral("000123");
        b.Dewey = QStringLiteral("004");
        b.Pagine = QStringLiteral("1.234");
        b.Isbn = QStringLiteral("9788807900051");
        b.Anno = QStringLiteral("2015");
        b.Volumi = QStringLiteral("+3");
        b.Prezzo = QStringLiteral("12,50");
        b.Note = QStringLiteral("= da rivedere");
        b.Annullata = ShortString::kNo;
        // Appended through a temporary Archive on the fixture's book archive; the windows below
        // read it back.
        Archive<TSchedaLibro>().append(b);
        TSchedaDVD d;
        d.Titolo = QStringLiteral("L'ultimo  bacio");
        d.Codice = QStringLiteral("000045");
        d.Anno = QStringLiteral("2001");
        d.Durata = QStringLiteral("110");
        d.Prezzo = QStringLiteral("9,90");
        d.Note = QStringLiteral("=1+1");
        d.Annullata = ShortString::kYes;
        Archive<TSchedaDVD>().append(d);
        TSchedaTesserato m;
        m.Tesserato = QStringLiteral("Rossi  Mario");
        m.NumTessera = QStringLiteral("0001");
        m.DataNasc = QStringLiteral("01/02/1990");
        m.CapRes = QStringLiteral("00184");
        m.ComuneRes = QStringLiteral("Roma");
        m.ProvRes = QStringLiteral("RM");
        m.IndirizzoRes = QStringLiteral("Via  Appia   12");
        m.TelCasa = QStringLiteral("0612345678");
        // Nineteen digits, more than a double holds exactly, so a cell taken as a number would
        // come back changed.
        m.Carta = QStringLiteral("1234567890123456789");
        m.ScadeCarta = QStringLiteral("12/2027");
        m.PartitaIva = QStringLiteral("01234567890");
        m.Note = QStringLiteral("+39 06 1234");
        m.Annullata = ShortString::kNo;
        Archive<TSchedaTesserato>().append(m);
        Archive<TSchedaPrestito> register2015(fx.file("2015.bib"));
        TSchedaPrestito p;
        p.Tesserato = m.Tesserato;
        p.NumTessera = m.NumTessera;
        p.Recapito = m.TelCasa;
        p.Tipo = QStringLiteral("Libro");
        p.Codice = b.Codice;
        p.Titolo = title;
        p.Data = QStringLiteral("01/05/2015");
        p.DataSca = QStringLiteral("09/06/2015");
        // The first loan, the book, is due 09/06/2015 and is not returned. The second reuses p
        // with the DVD's code and a return date, so only the book is overdue.
        register2015.append(p);
        p.Codice = d.Codice;
        p.DataRes = QStringLiteral("05/06/2015");
        register2015.append(p);

        TfrmExpLibri books(nullptr);
        TfrmExpDVD dvds(nullptr);
        TfrmExpAnagrafica members(nullptr);
        TfrmExpPrestiti loans(fx.file("2015.bib"), nullptr);
        TfrmExpPrestitiSca overdue(fx.file("2015.bib"), nullptr);
        // In the order of the first five names, so index s pairs each window with its file.
        const QList<ExportWindow*> windows({&books, &dvds, &members, &loans, &overdue});
        for (ExportWindow* window : windows) {
            // Answers are scripted anew before each window's click.
            answerYesThenNo();
            window->cmdEsporta->clicked();
        }
        // Controllo.xls is not an export; it is written by hand just below as a check on the
        // locale.
        const QStringList names({"Libri.xls", "DVD.xls", "Tesserati.xls", "Registro_Prestiti.xls",
            "Prestiti_Scaduti.xls", "Controllo.xls"});
        // Two cells not marked as text: only the decimal number of the locale is read as a number,
        // which shows that LibreOffice worked in that locale.
        fx.writeFile(names.last(),
            "<html><body><table><tr><td>2,5</td><td>2.5</td></tr></table></body></html>");
        QStringList files;
        for (const QString& name : names)
            files << fx.file(name);
        // All six files in one run, in this row's locale.
        const QList<Sheet> sheets = sheetsRead(files, fx.folder(), locale);
        QCOMPARE(sheets.size(), names.size());
        // The control sheet holds one number, the locale's decimal; the other form stays text.
        QCOMPARE(sheets.last().numbers, QStringList({decimal}));

        // Every data cell against the row it was written from, all differences at once.
        QStringList wrong;
        for (int s = 0; s < windows.size(); ++s) {
            const QList<QStringList>& rows = windows.at(s)->rows();
            const Sheet& sheet = sheets.at(s);
            // One header row plus one row per grid row.
            QCOMPARE(sheet.rows.size(), rows.size() + 1);
            for (int r = 0; r < rows.size(); ++r) {
                QCOMPARE(sheet.rows.at(r + 1).size(), rows.at(r).size());
                for (int c = 0; c < rows.at(r).size(); ++c) {
                    // Each cell as LibreOffice shows it must equal the grid's text for that cell.
                    if (sheet.rows.at(r + 1).at(c) != rows.at(r).at(c))
                        wrong << QStringLiteral("%1 row %2 column %3: [%4] instead of [%5]")
                                     .arg(names.at(s)).arg(r + 1).arg(c + 1)
                                     .arg(sheet.rows.at(r + 1).at(c), rows.at(r).at(c));
                }
            }
            // No cell of an export may be read as a number; the control sheet, index 5, lies
            // outside this loop.
            for (const QString& number : sheet.numbers)
                wrong << names.at(s) + QStringLiteral(": a number, ") + number;
        }
        // All differences are printed before the single check, so one run lists every wrong cell.
        for (const QString& difference : wrong)
            qWarning().noquote() << difference;
        QVERIFY2(wrong.isEmpty(), "cells read otherwise than written");

        // The rows held the records' own texts.
        struct Cell {
            // sheet indexes sheets, and column indexes the first data row of that sheet.
            int sheet, column;
            QString text;
        };
        // Ties the written cells to the records' own values, so a grid that changed a text the
        // same way its sheet did would still fail here; {2, 8} is the joined residence.
        const QList<Cell> cells({{0, 0, title}, {0, 1, b.Codice}, {0, 6, b.Dewey}, {0, 7, b.Pagine},
            {0, 11, b.Isbn}, {0, 14, b.Volumi}, {0, 15, b.Prezzo}, {0, 23, b.Note}, {1, 0, d.Titolo},
            {1, 13, d.Prezzo}, {1, 21, d.Note}, {2, 0, m.Tesserato}, {2, 2, m.NumTessera},
            {2, 8, QStringLiteral("00184 Roma RM")}, {2, 9, m.IndirizzoRes}, {2, 11, m.TelCasa},
            {2, 18, m.Carta}, {2, 20, m.PartitaIva}, {3, 2, b.Codice}, {3, 3, title}, {3, 7, m.NumTessera},
            {3, 8, m.TelCasa}, {4, 2, b.Codice}});
        for (const Cell& cell : cells)
            QCOMPARE(sheets.at(cell.sheet).rows.at(1).at(cell.column), cell.text);
        // The overdue sheet: the header and the book's loan only.
        QCOMPARE(sheets.at(4).rows.size(), 2);
    }

    void aFailedWriteIsTheExportError()
    {
        TestFixture fx;
        TfrmExpLibri window(nullptr);
        // An older file that must survive the failed write.
        fx.writeFile("Libri.xls", "precedente");
        MessageBox::scriptAnswer(MessageBox::Answer::Yes);
        // Disk writes fail as on a full disk until clearFaults.
        Disk::inject(Disk::Fault::Full);
        window.cmdEsporta->clicked();
        // Cleared right after the click, so the fault touches only the export.
        Disk::clearFaults();
        // After the error, no question about opening the file follows.
        QCOMPARE(TestFixture::messages(), QStringList({kAskExport, kExportError}));
        QCOMPARE(fx.readFile("Libri.xls"), QByteArray("precedente"));
        // Only the archive and the old export remain: no partial or temporary file is left in the
        // folder.
        QCOMPARE(QDir(fx.folder()).entryList(QDir::Files), QStringList({"Libri.pro", "Libri.xls"}));
    }
};

// Builds a main that runs every private slot, each _data slot feeding the test of the same name.
QTEST_MAIN(TestExport)
#include "tst_export.moc"
