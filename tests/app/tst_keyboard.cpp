/*
 * Drives the library screens by key presses alone and checks where the focus lands, what the
 * archives hold afterwards, and which messages and dialogs appeared. The helpers send each key to
 * the focused widget, or to the active window when none has the focus. activate waits until a
 * window is really active, because activation comes back through the event loop after a dialog
 * closes. Each dialog is handled by a function registered with Modal::setDriver under the dialog's
 * name; the function gets the dialog and presses keys in it. init gives each test a fresh
 * TestFixture and cleanup drops it, so archives and recorded messages never carry over from one
 * test to the next.
 */
#include "CatalogueScreen.h"
#include "ClickableLabel.h"
#include "Keys.h"
#include "MessageBox.h"
#include "Modal.h"
#include "RecordFile.h"
#include "ResultList.h"
#include "SearchWindow.h"
#include "ShortString.h"
#include "TMisc.h"
#include "TestFixture.h"
#include "TfrmAnagrafica.h"
#include "TfrmAvvio.h"
#include "TfrmMenuCatalogo.h"
#include "TfrmMenuPrestiti.h"
#include "TfrmMenuRiepilogoPrestiti.h"
#include "TfrmPrestiti.h"
#include "TfrmTessera.h"
#include "TfrmZoom.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// The program worked as a librarian with one hand on a book does: every step is a key pressed
// where the focus stands; no mouse event, no click called, no signal sent by the test.
namespace {

// The message expected after each card saved with Ctrl+S; it is compared whole, so the text must
// match exactly.
const QString kAdded = QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.");
// The message expected after a loan is added, including its "\n\r\n\r" breaks, because the
// comparison is on the whole text.
const QString kLoanAdded = QStringLiteral("Il prestito corrente \u00E8 stato aggiunto all'elenco.\n\r\n\r"
                                          "E' ora possibile registrare un nuovo prestito allo stesso utente.");

QWidget* focused()
{
    return QApplication::focusWidget();
}

// Where a key pressed on the keyboard goes: the widget that has the focus, or the active window
// when none has it.
QWidget* keyTarget()
{
    // Falls back to the active window for windows where no widget holds the focus, so the key
    // still reaches the window's own shortcuts.
    return focused() ? focused() : QApplication::activeWindow();
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = keyTarget();
    QVERIFY2(target, "no window is active");
    // The int key is cast to Qt::Key here, so data-driven tests can pass keys as plain ints.
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

void typeKeys(const QString& text)
{
    // The target is fixed before the first character, so every character of the text goes to that
    // widget, even if a key moves the focus on the way.
    QWidget* target = keyTarget();
    QVERIFY2(target, "no window is active");
    QTest::keyClicks(target, text);
}

// The window is the one the keys go to, as the window manager makes it after a dialog closes.
void activate(QWidget& window)
{
    // activateWindow is called only when needed; QTRY_COMPARE then polls until the window system
    // reports the change.
    if (QApplication::activeWindow() != &window)
        window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window);
}

// In a search window: types the criterion into the first field, runs the search with Alt+C,
// goes with Tab to the list, selects the first line and chooses it with Enter.
void searchAndChooseFirst(QDialog& d, const QString& criterion)
{
    // The cast requires a SearchWindow, so only the search dialogs' drivers use this helper.
    auto& window = static_cast<SearchWindow&>(d);
    activate(window);
    typeKeys(criterion);
    press(Qt::Key_C, Qt::AltModifier);
    // The result area appears only once the search has run, so the test waits for it.
    QTRY_VERIFY(window.panContainer->isVisible());
    // After Alt+C the focus stays in the find field; the two Tabs that follow must bring it to the
    // list, and the check after them holds the tab order to that.
    QCOMPARE(focused(), window.txtTrova);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QCOMPARE(focused(), window.lstRecords);
    // Home selects the first line, index 0.
    press(Qt::Key_Home);
    QCOMPARE(window.lstRecords->selectedIndex(), 0);
    // Enter on a selected line accepts the dialog, which the driver then checks.
    press(Qt::Key_Return);
    QCOMPARE(window.result(), int(QDialog::Accepted));
}

// Fills every field the tests read back, with Convalida set to ShortString::kYes and Annullata to
// kNo, so the search windows and the loan picker can find the book.
TSchedaLibro book(const QString& code, const QString& title)
{
    TSchedaLibro b;
    b.Codice = code;
    b.Titolo = title;
    b.Autore = QStringLiteral("Autore");
    b.Convalida = ShortString::kYes;
    b.Prestato = QStringLiteral("Libro disponibile per il prestito");
    b.Annullata = ShortString::kNo;
    return b;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

    std::unique_ptr<TestFixture> fx;

private slots:
    void init() { fx = std::make_unique<TestFixture>(); }
    void cleanup() { fx.reset(); }

    // Member search, loan card, due date from the calendar, book from the picker: the whole
    // road of a loan.
    void loanFromTheKeyboard()
    {
        TSchedaTesserato member;
        member.Tesserato = QStringLiteral("Rossi Mario");
        member.NumTessera = QStringLiteral("27");
        member.Recapito = QStringLiteral("0544 123456");
        member.Annullata = ShortString::kNo;
        // The records are appended to the archives before the screen opens, so its searches see
        // them.
        Archive<TSchedaTesserato>().append(member);
        Archive<TSchedaLibro>().append(book("L1", "Il barone rampante"));
        Archive<TSchedaLibro>().append(book("L2", "Il nome della rosa"));

        TfrmPrestiti screen;
        screen.show();
        activate(screen);
        // The screen opens with the focus on btnImporta, so the first Enter opens the member
        // search.
        QCOMPARE(focused(), screen.btnImporta);

        // Each driver is registered before the key that opens its dialog.
        Modal::setDriver("frmTrovaAnagrafica", [](QDialog& d) { searchAndChooseFirst(d, "rossi"); });
        press(Qt::Key_Return);
        QCOMPARE(screen.txtTesserato->text(), QStringLiteral("Rossi Mario"));
        QCOMPARE(screen.txtNumTessera->text(), QStringLiteral("27"));
        // Closing the search hands activation back asynchronously; the screen is made active again
        // before the next key.
        activate(screen);

        // Alt+V reveals panContainer and puts the focus in the due date, as the checks after it
        // require.
        press(Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(screen.panContainer->isVisible());
        QCOMPARE(focused(), screen.titDataSca);

        // Any key in the due date opens the calendar, where the arrows choose the day and Enter
        // imports it.
        Modal::setDriver("frmCalendario", [](QDialog& d) {
            activate(d);
            QVERIFY(d.isAncestorOf(focused()));
            // Each Right moves the calendar's selection one day later, so two presses pick the day
            // two after the one it opened on.
            press(Qt::Key_Right);
            press(Qt::Key_Right);
            press(Qt::Key_Return);
            QCOMPARE(d.result(), int(QDialog::Accepted));
        });
        press(Qt::Key_Return);
        QCOMPARE(screen.titDataSca->text(), QStringLiteral("12/06/2015"));
        activate(screen);
        // After the calendar closes, the focus is back in the date field, so the Tabs below count
        // from there.
        QCOMPARE(focused(), screen.titDataSca);

        Modal::setDriver("frmTrovaPrestitiLibri", [](QDialog& d) { searchAndChooseFirst(d, "rosa"); });
        // Two Tabs lead from the due date to btnImportaLibro.
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(focused(), screen.btnImportaLibro);
        // Enter opens the book picker; "rosa" matches only the second book appended, code L2.
        press(Qt::Key_Return);

        QCOMPARE(TestFixture::messages(), QStringList({kLoanAdded}));
        // Records are read by 1-based position: 2 is L2, which is now marked lent to card 27 with
        // the chosen due date, while record 1 keeps an empty Scadenza.
        const auto lent = Archive<TSchedaLibro>().read(2);
        QVERIFY(lent);
        QCOMPARE(lent->Prestato, QStringLiteral("Tessera n. 27"));
        QCOMPARE(lent->Scadenza, QStringLiteral("12/06/2015"));
        QCOMPARE(Archive<TSchedaLibro>().read(1)->Scadenza, QString());
        // The loan is the first record of the loans file that the fixture names, and it links the
        // book code, the card number and the due date.
        const auto loan = Archive<TSchedaPrestito>(fx->file("2015.bib")).read(1);
        QVERIFY(loan);
        QCOMPARE(loan->Codice, QStringLiteral("L2"));
        QCOMPARE(loan->NumTessera, QStringLiteral("27"));
        QCOMPARE(loan->DataSca, QStringLiteral("12/06/2015"));
        // The screen's list gains one line, naming the lent title.
        QCOMPARE(screen.lstRecords->count(), 1);
        QVERIFY(screen.lstRecords->lines().first().contains(QStringLiteral("Il nome della rosa")));
    }

    // New card, typed, code checked, saved; a second one; browsing back and forth; the search.
    void bookCardFromTheKeyboard()
    {
        TfrmLibri screen;
        screen.show();
        activate(screen);
        // A new book card opens with the focus on the title field.
        QCOMPARE(focused(), TestFixture::field(screen, "Titolo"));

        // The code check answers with Enter on its OK, which has the focus.
        Modal::setDriver("frmConvalida", [](QDialog& d) {
            // The code check opens with the focus on its OK button, so a single Enter accepts it.
            activate(d);
            QCOMPARE(focused(), d.findChild<QPushButton*>("btnOK"));
            press(Qt::Key_Return);
            QCOMPARE(d.result(), int(QDialog::Accepted));
        });
        // Enter moves from Titolo to Codice. F4 in Codice opens the code check, which sets
        // txtConvalida to kYes. Two Enters then reach Autore, so exactly one field lies between
        // them. Ctrl+S saves the card.
        const auto typeCard = [&](const QString& title, const QString& code, const QString& author) {
            typeKeys(title);
            press(Qt::Key_Return);
            QCOMPARE(focused(), TestFixture::field(screen, "Codice"));
            typeKeys(code);
            press(Qt::Key_F4);
            QCOMPARE(screen.txtConvalida->text(), ShortString::kYes);
            activate(screen);
            QCOMPARE(focused(), TestFixture::field(screen, "Codice"));
            press(Qt::Key_Return);
            press(Qt::Key_Return);
            QCOMPARE(focused(), TestFixture::field(screen, "Autore"));
            typeKeys(author);
            press(Qt::Key_S, Qt::ControlModifier);
        };
        typeCard("Primo libro", "P1", "Eco");
        QCOMPARE(TestFixture::messages(), QStringList({kAdded}));
        // lblPosizione shows the 1-based position of the record on screen: 1 after the first save.
        QCOMPARE(screen.lblPosizione->text(), QStringLiteral("1"));

        // Ctrl+N clears the position and puts the focus back on the title, ready for the second
        // card.
        press(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(screen.lblPosizione->text(), QString());
        QCOMPARE(focused(), TestFixture::field(screen, "Titolo"));
        typeCard("Secondo libro", "S2", "Calvino");
        QCOMPARE(TestFixture::messages(), QStringList({kAdded, kAdded}));
        QCOMPARE(screen.lblPosizione->text(), QStringLiteral("2"));
        // The length of the archive file after two saves is checked to the byte, so any extra or
        // short write fails here.
        QCOMPARE(fx->readFile("Libri.pro").size(), 2 * 3237);

        // Browsing from inside a field: Ctrl+Home and Ctrl+End are the archive's, not the field's.
        const auto shows = [&](const char* position, const char* title) {
            QCOMPARE(screen.lblPosizione->text(), QLatin1String(position));
            QCOMPARE(TestFixture::fieldText(screen, "Titolo"), QLatin1String(title));
        };
        // The browsing keys below are pressed with a line edit holding the focus, which is what
        // proves the field does not swallow them.
        QVERIFY(qobject_cast<QLineEdit*>(focused()));
        // PageUp goes one record back, from 2 to 1; Ctrl+End, Ctrl+Home and PageDown then move
        // across the two records.
        press(Qt::Key_PageUp);
        shows("1", "Primo libro");
        press(Qt::Key_End, Qt::ControlModifier);
        shows("2", "Secondo libro");
        press(Qt::Key_Home, Qt::ControlModifier);
        shows("1", "Primo libro");
        press(Qt::Key_PageDown);
        shows("2", "Secondo libro");

        Modal::setDriver("frmTrovaLibri", [](QDialog& d) { searchAndChooseFirst(d, "primo"); });
        // Ctrl+F opens the search; "primo" chooses record 1, and the card then shows its title and
        // author.
        press(Qt::Key_F, Qt::ControlModifier);
        shows("1", "Primo libro");
        QCOMPARE(TestFixture::fieldText(screen, "Autore"), QStringLiteral("Eco"));
        activate(screen);

        // Escape closes the screen through the closed signal, once, and adds no message to the two
        // already there.
        QSignalSpy closed(&screen, &CardScreen::closed);
        press(Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(TestFixture::messages().size(), 2);
    }

    // F4 in the Dewey field opens the table; the find and Enter on the line found import the class.
    void deweyTableFromTheKeyboard()
    {
        TfrmLibri screen;
        screen.show();
        activate(screen);
        // Six Enters walk the focus from Titolo to the Dewey field.
        for (int i = 0; i < 6; ++i)
            press(Qt::Key_Return);
        QCOMPARE(focused(), TestFixture::field(screen, "Dewey"));
        QString chosen;
        Modal::setDriver("frmCodici_Dewey", [&](QDialog& d) {
            activate(d);
            auto* list = d.findChild<ResultList*>("lstRecords");
            // The table's lines may arrive after the dialog shows, so the driver waits for the
            // list to fill.
            QTRY_VERIFY(list->count() > 0);
            // The text goes into the field that holds the focus; the first Enter only moves the
            // focus to btnTrova, and the second runs the find.
            typeKeys("scienze fisiche");
            press(Qt::Key_Return);
            QCOMPARE(focused(), d.findChild<QPushButton*>("btnTrova"));
            press(Qt::Key_Return);
            // The line the find selected is kept before the focus leaves, to be compared with what
            // the card receives.
            chosen = list->selectedLine();
            press(Qt::Key_Tab);
            QCOMPARE(focused(), list);
            press(Qt::Key_Return);
            QCOMPARE(d.result(), int(QDialog::Accepted));
        });
        press(Qt::Key_F4);
        QVERIFY(chosen.contains(QStringLiteral("SCIENZE FISICHE")));
        // The card takes the first three characters of the chosen line as its Dewey class.
        QCOMPARE(TestFixture::fieldText(screen, "Dewey"), chosen.left(3));
    }

    // On the member card, F4 in a field presses the button at its right, and the photo has keys.
    void memberFieldButtonsAndPhoto_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opened");
        // Each row gives a field, a key packed as one int, and the expected join of opened dialog
        // names and TMisc records; the e-mail row expects the quoted mailto text, and the last row
        // expects nothing at all.
        QTest::newRow("tax code") << "CodFisc" << int(Qt::Key_F4) << "frmCodFisc";
        QTest::newRow("card") << "Carta" << int(Qt::Key_F4) << "frmCarta";
        QTest::newRow("VAT") << "PartitaIva" << int(Qt::Key_F4) << "frmPartitaIva";
        QTest::newRow("IBAN") << "Iban" << int(Qt::Key_F4) << "frmIban";
        QTest::newRow("e-mail") << "Email" << int(Qt::Key_F4) << "\"mailto:rossi@example.org\"";
        // toCombined packs the Alt modifier and the Z key into one int, which the test splits
        // apart again.
        QTest::newRow("zoom") << "Note" << (Qt::ALT | Qt::Key_Z).toCombined() << "frmZoom";
        QTest::newRow("no button") << "Note" << int(Qt::Key_F4) << "";
    }

    void memberFieldButtonsAndPhoto()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(QString, opened);
        TfrmAnagrafica screen;
        screen.show();
        activate(screen);
        // The e-mail field is filled first, so the e-mail row has an address to hand on.
        screen.setText(fieldOf(&TSchedaTesserato::Email), QStringLiteral("rossi@example.org"));
        TestFixture::field(screen, field)->setFocus();
        // The modifier mask splits the packed int: Alt+Z gives Key_Z with AltModifier, while plain
        // F4 gives Key_F4 with no modifiers.
        press(key & ~int(Qt::KeyboardModifierMask), Qt::KeyboardModifiers(key & int(Qt::KeyboardModifierMask)));
        // Both lists are joined into one string, so the empty row passes only if no dialog opened
        // and nothing was recorded.
        QTRY_COMPARE((Modal::opened() + TMisc::recorded()).join(QString()), opened);
    }

    // The zoomed photo closes with Enter or the space bar, as with a click, and with Escape.
    void zoomClosesFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("escape") << int(Qt::Key_Escape);
    }

    void zoomClosesFromTheKeyboard()
    {
        QFETCH(int, key);
        // A blank 40 by 50 image is enough, since only the keys are tested.
        TfrmZoom zoom(QImage(40, 50, QImage::Format_RGB32), nullptr);
        zoom.show();
        activate(zoom);
        press(key);
        // Each of the three keys must close the zoom window.
        QVERIFY(!zoom.isVisible());
    }

    // The keys every card-screen command answers to, and the way the status line names them.
    void commandKeysAndTheirNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("new") << "cmdNuovo" << "Ctrl+N";
        QTest::newRow("save") << "cmdSalva" << "Ctrl+S";
        QTest::newRow("find") << "cmdTrova" << "Ctrl+F";
        QTest::newRow("print") << "cmdStampa" << "Ctrl+P";
        QTest::newRow("first") << "cmdPrimo" << "Ctrl+Inizio";
        QTest::newRow("back") << "cmdIndietro" << "Pag Su";
        QTest::newRow("forward") << "cmdAvanti" << "Pag Gi\u00F9";
        QTest::newRow("last") << "cmdUltimo" << "Ctrl+Fine";
        QTest::newRow("help") << "cmdGuida" << "F1";
        QTest::newRow("leave") << "cmdEsci" << "Esc";
        QTest::newRow("duplicate") << "cmdDuplica" << "Alt+D";
        QTest::newRow("attach") << "cmdFile" << "Alt+A";
        QTest::newRow("export") << "cmdEsporta" << "Alt+O";
        QTest::newRow("available") << "cmdDisponibili" << "Alt+B";
    }

    void commandKeysAndTheirNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        TfrmLibri screen;
        // The screen is never shown; only its child buttons are inspected.
        auto* button = screen.findChild<QToolButton*>(control);
        QVERIFY(button);
        // Keys::name gives the name the status line uses, such as "Pag Su" for the back command.
        QCOMPARE(Keys::name(Keys::of(button)), name);
        // TabFocus lets the buttons take the focus from Tab but not from a click.
        QCOMPARE(button->focusPolicy(), Qt::TabFocus);
        // The button's text, passed through Keys::plain, must hold no '&' mnemonic.
        QVERIFY(!Keys::plain(button->text()).contains(QLatin1Char('&')));
    }

    // The browsing buttons say the same on every screen that shows one record at a time.
    void browsingStatusTextsEverywhere_data()
    {
        QTest::addColumn<QString>("screen");
        for (const char* screen :
            {"frmLibri", "frmDVD", "frmConsultaLibri", "frmConsultaDVD", "frmAnagrafica", "frmTessera"})
            QTest::newRow(screen) << screen;
    }

    void browsingStatusTextsEverywhere()
    {
        QFETCH(QString, screen);
        // The screen is picked by its name; any name not matched falls through to TfrmTessera, and
        // the unique_ptr deletes the screen at the end of the row.
        std::unique_ptr<QWidget> window;
        if (screen == QLatin1String("frmLibri"))
            window = std::make_unique<TfrmLibri>();
        else if (screen == QLatin1String("frmDVD"))
            window = std::make_unique<TfrmDVD>();
        else if (screen == QLatin1String("frmConsultaLibri"))
            window = std::make_unique<TfrmConsultaLibri>();
        else if (screen == QLatin1String("frmConsultaDVD"))
            window = std::make_unique<TfrmConsultaDVD>();
        else if (screen == QLatin1String("frmAnagrafica"))
            window = std::make_unique<TfrmAnagrafica>();
        else
            window = std::make_unique<TfrmTessera>();
        window->show();
        activate(*window);
        auto* status = window->findChild<QLabel*>("panInfo");
        QVERIFY(status);
        const std::pair<const char*, QString> texts[] = {
            {"cmdPrimo", QStringLiteral("Visualizza la prima scheda in archivio.")},
            {"cmdIndietro", QStringLiteral("Visualizza la scheda precedente in archivio.")},
            {"cmdAvanti", QStringLiteral("Visualizza la scheda successiva in archivio.")},
            {"cmdUltimo", QStringLiteral("Visualizza l'ultima scheda in archivio.")},
        };
        for (const auto& [name, text] : texts) {
            auto* button = window->findChild<QToolButton*>(name);
            QVERIFY2(button, name);
            // Hovering a browsing button puts its text in panInfo, followed by its key name in
            // brackets: "(Pag Su)" for cmdIndietro.
            QTest::mouseMove(button, button->rect().center());
            const QString key = Keys::name(Keys::of(button));
            QCOMPARE(status->text(), text + QStringLiteral(" (") + key + QLatin1Char(')'));
        }
    }

    void statusTextsEndWithTheKey()
    {
        TfrmLibri screen;
        screen.show();
        activate(screen);
        // over moves the mouse to the widget's centre and returns whatever the status line then
        // shows.
        const auto over = [&](QWidget* widget) {
            QTest::mouseMove(widget, widget->rect().center());
            return screen.panInfo->text();
        };
        QCOMPARE(over(screen.cmdIndietro),
            QStringLiteral("Visualizza la scheda precedente in archivio. (Pag Su)"));
        QCOMPARE(over(screen.cmdDuplica),
            QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati "
                           "correnti. (Alt+D)"));
        // The Dewey button has no key of its own, so its text ends with "(F4 nel campo)" instead.
        QCOMPARE(over(screen.btnDewey),
            QStringLiteral("Visualizza la Tabella dei Codici Dewey. (F4 nel campo)"));
        // Tab to a button shows its text as well.
        TestFixture::field(screen, "Titolo")->setFocus();
        // Backtab from Titolo reaches cmdEsci, which places it just before the title in the tab
        // order; taking the focus from the keyboard also sets the status text.
        press(Qt::Key_Backtab);
        QCOMPARE(focused(), screen.cmdEsci);
        QCOMPARE(screen.panInfo->text(), QStringLiteral("Esci da questa schermata di lavoro. (Esc)"));
        // The check box's text has no key suffix, since no key is bound to it.
        QCOMPARE(over(screen.chkAnnullata),
            QStringLiteral("Contrassegna la scheda del libro come annullata per escluderla dai risultati di "
                           "ricerca."));
    }

    // A picture that acts as a button looks as it always did until the keyboard brings the focus
    // to it; then the orange frame stands around it, and Enter or the space bar press it.
    void picturesTakeTheFocusAndShowIt()
    {
        QWidget window;
        QPixmap picture(60, 40);
        picture.fill(QColor(0x2E, 0x86, 0xC1));
        auto* plain = new QLabel(&window);
        plain->setPixmap(picture);
        auto* button = new ClickableLabel(&window);
        button->setPixmap(picture);
        // Both labels show the same picture at the same size, so their grabs can be compared pixel
        // for pixel.
        plain->setGeometry(0, 0, 60, 40);
        button->setGeometry(0, 50, 60, 40);
        auto* before = new QLineEdit(&window);
        before->setGeometry(0, 100, 60, 20);
        window.show();
        activate(window);
        before->setFocus();
        // Without the focus, the clickable picture draws exactly like the plain label.
        QCOMPARE(button->grab().toImage(), plain->grab().toImage());

        // The plain label takes no focus, so Backtab from the edit lands on the clickable picture.
        press(Qt::Key_Backtab);
        QCOMPARE(focused(), button);
        const QImage framed = button->grab().toImage();
        QVERIFY(framed != plain->grab().toImage());
        // The middle of the top row is the orange frame, while the centre still shows the
        // picture's own colour.
        QCOMPARE(framed.pixelColor(framed.width() / 2, 1), QColor(0xE0, 0x8A, 0x00));
        QCOMPARE(framed.pixelColor(framed.width() / 2, framed.height() / 2), QColor(0x2E, 0x86, 0xC1));

        QSignalSpy clicked(button, &ClickableLabel::clicked);
        press(Qt::Key_Return);
        press(Qt::Key_Space);
        // Enter and the space bar each emit clicked once.
        QCOMPARE(clicked.count(), 2);
    }

    void mainMenuFromTheKeyboard()
    {
        TfrmAvvio menu;
        menu.show();
        activate(menu);
        // The arrows move through a grid of images: Right goes from imgAnagrafica to imgTessere,
        // Down to imgPrestiti, Left to imgDVD, and Up back to imgAnagrafica.
        QCOMPARE(focused(), menu.imgAnagrafica);
        press(Qt::Key_Right);
        QCOMPARE(focused(), menu.imgTessere);
        press(Qt::Key_Down);
        QCOMPARE(focused(), menu.imgPrestiti);
        press(Qt::Key_Left);
        QCOMPARE(focused(), menu.imgDVD);
        press(Qt::Key_Up);
        QCOMPARE(focused(), menu.imgAnagrafica);

        QList<TfrmAvvio::Area> chosen;
        connect(&menu, &TfrmAvvio::areaChosen, this, [&](TfrmAvvio::Area area) { chosen << area; });
        press(Qt::Key_Left);
        QCOMPARE(focused(), menu.imgCatalogo);
        // Space on imgCatalogo emits areaChosen with Catalogo.
        press(Qt::Key_Space);
        press(Qt::Key_Tab);
        QCOMPARE(focused(), menu.imgGuida);
        press(Qt::Key_Tab);
        QCOMPARE(focused(), menu.imgInfo);
        // Enter on imgInfo opens frmInfo, and F1 then opens frmGuida, in that order; three Tabs
        // afterwards lead from imgInfo to imgCopie.
        press(Qt::Key_Return);
        press(Qt::Key_F1);
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Tab);
        QCOMPARE(focused(), menu.imgCopie);
        press(Qt::Key_Tab);
        QCOMPARE(focused(), menu.imgEsci);
        // The spy is created just before Enter on imgEsci, so it counts only that press.
        QSignalSpy quit(&menu, &TfrmAvvio::quitRequested);
        press(Qt::Key_Return);
        // Only Catalogo was chosen: the Info and F1 keys opened dialogs, not areas.
        QCOMPARE(chosen, QList<TfrmAvvio::Area>({TfrmAvvio::Area::Catalogo}));
        QCOMPARE(Modal::opened(), QStringList({"frmInfo", "frmGuida"}));
        QCOMPARE(quit.count(), 1);
    }

    // Escape leaves each window as its own close or cancel command does.
    void escapeLeaves()
    {
        QStringList leftSearch;
        TfrmLibri books;
        books.show();
        activate(books);
        Modal::setDriver("frmTrovaLibri", [&](QDialog& d) {
            activate(d);
            // Escape in the search dialog rejects it, and the result is kept so the test can check
            // it after the dialog closes.
            press(Qt::Key_Escape);
            leftSearch << QString::number(d.result());
        });
        press(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(leftSearch, QStringList({QString::number(QDialog::Rejected)}));
        // Leaving the search leaves the books screen open behind it.
        QVERIFY(books.isVisible());

        TfrmMenuPrestiti desk;
        desk.show();
        activate(desk);
        QSignalSpy deskClosed(&desk, &TfrmMenuPrestiti::closed);
        press(Qt::Key_Escape);
        QCOMPARE(deskClosed.count(), 1);
        // The desk's closed signal carries "avvio" as its first argument.
        QCOMPARE(deskClosed.first().first().toString(), QStringLiteral("avvio"));

        // Leaving the consultation asks first; No keeps it on screen.
        TfrmMenuCatalogo consultation;
        consultation.show();
        activate(consultation);
        // The No answer is scripted before Escape, so the confirmation question gets it without
        // waiting.
        MessageBox::scriptAnswer(MessageBox::Answer::No);
        press(Qt::Key_Escape);
        // Exactly one message appeared, and it was a question.
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().kind, MessageBox::Kind::Question);
        QVERIFY(consultation.isVisible());

        TfrmPrestiti lending;
        lending.show();
        activate(lending);
        QSignalSpy lendingClosed(&lending, &TfrmPrestiti::closed);
        press(Qt::Key_Escape);
        QCOMPARE(lendingClosed.count(), 1);
    }

    // The consultation has no New and no Save: their keys do nothing there.
    void absentCommandsHaveNoKey()
    {
        Archive<TSchedaLibro>().append(book("L1", "Il barone rampante"));
        TfrmConsultaLibri screen;
        screen.show();
        activate(screen);
        // Ctrl+End goes to the last record, here the only one, at position 1.
        press(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(screen.lblPosizione->text(), QStringLiteral("1"));
        typeKeys("x");
        press(Qt::Key_S, Qt::ControlModifier);
        press(Qt::Key_N, Qt::ControlModifier);
        // After the typed "x", Ctrl+S and Ctrl+N leave the position and the title unchanged and
        // show no message or dialog.
        QCOMPARE(screen.lblPosizione->text(), QStringLiteral("1"));
        QCOMPARE(TestFixture::fieldText(screen, "Titolo"), QStringLiteral("Il barone rampante"));
        QVERIFY(TestFixture::messages().isEmpty());
        QVERIFY(Modal::opened().isEmpty());
    }

    // The day and month lists refuse typed text and still open and move with the keyboard.
    void summaryListsMoveButRefuseTyping()
    {
        TfrmMenuRiepilogoPrestiti menu;
        menu.show();
        activate(menu);
        // The focus starts on txtTipologia, and Enter moves it to the start-day list.
        QCOMPARE(focused(), menu.txtTipologia);
        press(Qt::Key_Return);
        QCOMPARE(focused(), menu.txtGiornoInizio);
        typeKeys("5");
        // A typed digit selects nothing: the index stays -1, the value of a list with no choice.
        QCOMPARE(menu.txtGiornoInizio->currentIndex(), -1);
        // From no choice, the first Down selects "01" and the second "02"; Up then goes back to
        // "01".
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QCOMPARE(menu.txtGiornoInizio->currentText(), QStringLiteral("02"));
        press(Qt::Key_Up);
        QCOMPARE(menu.txtGiornoInizio->currentText(), QStringLiteral("01"));
        typeKeys("3");
        QCOMPARE(menu.txtGiornoInizio->currentText(), QStringLiteral("01"));

        press(Qt::Key_Return);
        QCOMPARE(focused(), menu.txtMeseInizio);
        // Alt+Down opens the month list's popup; a typed letter does not move its current row.
        press(Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* view = menu.txtMeseInizio->view();
        QTRY_VERIFY(view->isVisible());
        const int before = view->currentIndex().row();
        typeKeys("m");
        QCOMPARE(view->currentIndex().row(), before);
        // These keys go straight to the popup view rather than to the focused widget, and two
        // Downs and Enter choose the row two below the starting one.
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(menu.txtMeseInizio->currentIndex(), before + 2);
        typeKeys("d");
        // Typing with the popup closed leaves the month choice unchanged as well.
        QCOMPARE(menu.txtMeseInizio->currentIndex(), before + 2);
    }

    void enterOnAListLine()
    {
        QWidget window;
        auto* acting = new ResultList(&window);
        auto* looking = new ResultList(&window);
        // Only the acting list is watched by the spy; the looking list is used below for Enter
        // with no double-click handler.
        acting->setLines(QStringList({"uno", "due"}));
        looking->setLines(QStringList({"tre"}));
        QSignalSpy chosen(acting, &ResultList::listDoubleClicked);
        window.show();
        activate(window);

        acting->setFocus();
        press(Qt::Key_Return);
        QCOMPARE(chosen.count(), 0); // no line selected yet
        // Home selects "uno" and Down moves to "due"; Enter then emits listDoubleClicked once, for
        // the selected line.
        press(Qt::Key_Home);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(acting->selectedLine(), QStringLiteral("due"));

        // A list that acts on no double-click leaves Enter to its window.
        looking->setFocus();
        press(Qt::Key_Home);
        // The event is sent directly, so its accepted flag can be read after delivery; if it stays
        // unaccepted, the list left Enter to the widgets around it.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(looking, &enter);
        QVERIFY(!enter.isAccepted());
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
