/*
 * Qt Test suite for the member register screen TfrmAnagrafica and the check windows it opens for
 * the tax code, the VAT number, the credit card and the IBAN. Each test gets a new TestFixture
 * from init; the fixture holds the archive file Tesserati.pro and the numbered member photos.
 * Archive<TSchedaTesserato> fills the archive before a screen opens, and records are addressed by
 * 1-based position. Modal dialogs are answered by callbacks registered with Modal::setDriver under
 * the dialog's object name. Messages are checked through MessageBox and TestFixture::messages,
 * launched mail links through TMisc::recorded, and print jobs through Printing::printed.
 */
#include "CheckWindows.h"
#include "Dialogs.h"
#include "LinuxTools.h"
#include "MessageBox.h"
#include "Modal.h"
#include "PdfWords.h"
#include "Pictures.h"
#include "Printing.h"
#include "RecordFile.h"
#include "ResultList.h"
#include "SearchWindow.h"
#include "ShortString.h"
#include "TMisc.h"
#include "TestFixture.h"
#include "TfrmAnagrafica.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Message shown after a new card is added. kSaved follows a save over a stored card, and kDateEnd
// ends both refusals for dates that do not exist.
const QString kAdded = QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.");
const QString kSaved
    = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kDateEnd = QStringLiteral(" non esiste.\n\r\n\rPer poter salvare la scheda \u00E8 necessario "
                                        "indicare una data valida nel formato gg/mm/aaaa.");

// Returns the line edit behind a field: a combo box's own line edit, otherwise the control cast to
// QLineEdit. The cast gives null for any other kind of control.
QLineEdit* edit(TfrmAnagrafica& screen, const QString& field)
{
    QWidget* control = TestFixture::field(screen, field);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(control);
}

// Clears the field first, so defaults such as the issue date or the notice days of "0" do not stay
// in front of the typed text.
void typeInto(TfrmAnagrafica& screen, const QString& field, const QString& text)
{
    QLineEdit* line = edit(screen, field);
    line->clear();
    TestFixture::type(line, text);
}

// A screen that fails to become active only logs a warning; tests that depend on focus then fail
// at their own checks.
std::unique_ptr<TfrmAnagrafica> openScreen()
{
    auto screen = std::make_unique<TfrmAnagrafica>();
    screen->show();
    if (!QTest::qWaitForWindowActive(screen.get()))
        qWarning("the member screen did not become active");
    return screen;
}

// A complete, not cancelled record whose contact number ends with the card number. For example,
// card "Due" gives "0544 Due", which is checked after an edit.
TSchedaTesserato member(const QString& name, const QString& card)
{
    TSchedaTesserato m;
    m.Tesserato = name;
    m.NumTessera = card;
    m.DataRil = "01/01/2015";
    m.DataScade = "31/12/2015";
    m.Preavviso = "10";
    m.Recapito = "0544 " + card;
    m.Annullata = ShortString::kNo;
    return m;
}

// The widest text of a code's form at the field's font: in each place, the widest character that
// may stand there ('9' a digit, 'A' a letter, 'X' either).
QString widestCode(const QLineEdit* field, const QString& form)
{
    const QFontMetrics metrics(field->font());
    // Picks the character with the largest advance. The strict comparison keeps the earliest one
    // on ties, so the form "AA99" yields the widest letter twice, then the widest digit twice.
    const auto widest = [&](const QString& alphabet) {
        QChar chosen = alphabet.front();
        for (const QChar c : alphabet) {
            if (metrics.horizontalAdvance(c) > metrics.horizontalAdvance(chosen))
                chosen = c;
        }
        return chosen;
    };
    const QString digits = QStringLiteral("0123456789");
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QString code;
    // Any character of the form other than '9' or 'A' takes the widest of the digits and letters
    // together.
    for (const QChar c : form)
        code += c == QLatin1Char('9') ? widest(digits)
            : c == QLatin1Char('A')   ? widest(letters)
                                      : widest(digits + letters);
    return code;
}

// Whether the field shows the whole of its text: with the cursor at the end, the text has not
// scrolled to the left (the field scrolls as it paints itself).
bool showsWhole(QLineEdit* field)
{
    // Each reading follows a repaint, so the scroll offset matches the cursor position just set.
    const auto cursorX = [field] {
        field->repaint();
        return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    field->setCursorPosition(0);
    const int start = cursorX();
    field->setCursorPosition(int(field->text().size()));
    const int end = cursorX();
    // If the cursor's travel from start to end covers the whole text's advance, less one pixel of
    // tolerance, no part of the text was scrolled out of view.
    return end - start >= field->fontMetrics().horizontalAdvance(field->text()) - 1;
}

// A solid 40 by 50 picture whose colour photoColour can recognise after a JPEG round trip.
QImage filled(const QColor& colour)
{
    QImage image(40, 50, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The colour at the centre of the photo box's picture.
QColor photoColour(const TfrmAnagrafica& screen)
{
    const QImage photo = screen.photo();
    return photo.pixelColor(photo.width() / 2, photo.height() / 2);
}

// True only when the photo box shows exactly the imgBianco placeholder picture.
bool showsSilhouette(const TfrmAnagrafica& screen)
{
    return screen.photo() == screen.imgBianco->pixmap().toImage();
}

} // namespace

class TestAnagrafica : public QObject {
    Q_OBJECT

    std::unique_ptr<TestFixture> fx;

private slots:
    // A new fixture for each test, so archive and photo files never carry over between tests.
    void init() { fx = std::make_unique<TestFixture>(); }
    void cleanup() { fx.reset(); }

    void newMemberTypedAndSaved()
    {
        auto screen = openScreen();
        QCOMPARE(screen->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        // The issue date starts at today's date, the same day that renewalSchedule counts from,
        // and the notice days start at "0".
        QCOMPARE(TestFixture::fieldText(*screen, "DataRil"), QStringLiteral("10/06/2015"));
        QCOMPARE(TestFixture::fieldText(*screen, "Preavviso"), QStringLiteral("0"));
        QVERIFY(showsSilhouette(*screen));
        // The placeholder picture and the photo box share the 157 by 174 size.
        QCOMPARE(screen->imgBianco->pixmap().size(), QSize(157, 174));
        QCOMPARE(screen->imgFoto->size(), QSize(157, 174));

        // A new card puts the focus on the name field, and Return moves it on to the role field.
        screen->cmdNuovo->click();
        QCOMPARE(QApplication::focusWidget(), TestFixture::field(*screen, "Tesserato"));
        QTest::keyClicks(TestFixture::field(*screen, "Tesserato"), "Rossi Mario");
        QTest::keyClick(TestFixture::field(*screen, "Tesserato"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), TestFixture::field(*screen, "Carica"));
        typeInto(*screen, "NumTessera", "27");
        typeInto(*screen, "DataScade", "31/12/2015");
        // The card is saved once cancelled and once not. The slice at offset 1229 is the only
        // checked part that differs between the two saves.
        screen->chkAnnullata->setChecked(true);
        screen->cmdSalva->click();
        QCOMPARE(TestFixture::messages(), QStringList({kAdded}));
        QCOMPARE(screen->lblPosizione->text(), QStringLiteral("1"));

        // The archive holds one record. Its bytes are compared at fixed offsets that hold the
        // name, the issue date and the notice days.
        const QByteArray bytes = fx->readFile("Tesserati.pro");
        QCOMPARE(bytes.size(), 2738);
        QCOMPARE(bytes.mid(0, 12), QByteArray("\x0BRossi Mario"));
        QCOMPARE(bytes.mid(127, 11), QByteArray("\x0A" "10/06/2015"));
        QCOMPARE(bytes.mid(327, 2), QByteArray("\x01" "0"));
        QCOMPARE(bytes.mid(1229, 3), QByteArray("\x02\x53\xEC"));
        // A photo file named after the record's position is written on save, at the box size, even
        // though no photo was loaded.
        const QImage photo = Pictures::load(fx->file("1.jpg"));
        QCOMPARE(photo.size(), QSize(157, 174));

        screen->chkAnnullata->setChecked(false);
        MessageBox::clearShown();
        // Saving again while a position is shown rewrites the same record: the message is kSaved
        // and the file does not grow.
        screen->cmdSalva->click();
        QCOMPARE(TestFixture::messages(), QStringList({kSaved}));
        QCOMPARE(fx->readFile("Tesserati.pro").size(), 2738);
        QCOMPARE(fx->readFile("Tesserati.pro").mid(1229, 3), QByteArray("\x02\x4E\x6F"));
    }

    void saveRefusals_data()
    {
        // Each row holds the five typed values in the order of the fields in saveRefusals, the
        // expected refusal, its message box kind and the widget that should have the focus
        // afterwards.
        QTest::addColumn<QStringList>("card"); // name, card number, issued, expires, notice days
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("focus");
        const int warning = int(MessageBox::Kind::Warning);
        const int plain = int(MessageBox::Kind::Plain);
        QTest::newRow("no name") << QStringList({"", "27", "01/03/2015", "31/12/2015", "0"})
                                 << "Attenzione: per salvare la scheda \u00E8 necessario indicare il nome "
                                    "delL'utente."
                                 << warning << "txtTesserato";
        QTest::newRow("no card number")
            << QStringList({"Rossi", "", "01/03/2015", "31/12/2015", "0"})
            << "Attenzione: per salvare la scheda \u00E8 necessario indicare il numero di tessera delL'utente."
            << warning << "txtNumTessera";
        QTest::newRow("no issue date")
            << QStringList({"Rossi", "27", "", "31/12/2015", "0"})
            << "Attenzione: per salvare la scheda \u00E8 necessario indicare la data di rilascio della tessera."
            << warning << "txtDataRil";
        // A single space counts as a missing expiry date.
        QTest::newRow("no expiry date")
            << QStringList({"Rossi", "27", "01/03/2015", " ", "0"})
            << "Attenzione: per salvare la scheda \u00E8 necessario indicare la data di scadenza della tessera."
            << warning << "txtDataScade";
        // Dates that do not exist get a plain message instead of a warning, and the focus still
        // moves to the field in error.
        QTest::newRow("an issue date that does not exist")
            << QStringList({"Rossi", "27", "31/02/2015", "31/12/2015", "0"})
            << "Attenzione: la data di rilascio della tessera 31/02/2015" + kDateEnd << plain << "txtDataRil";
        QTest::newRow("an expiry date that does not exist")
            << QStringList({"Rossi", "27", "01/03/2015", "29/02/2015", "0"})
            << "Attenzione: la data di scadenza della tessera 29/02/2015" + kDateEnd << plain << "txtDataScade";
        // An expiry one day before the issue date is refused. This is the only row where the focus
        // stays on txtNote, which was focused before saving.
        QTest::newRow("expiry before issue")
            << QStringList({"Rossi", "27", "10/03/2015", "09/03/2015", "0"})
            << "Attenzione: la data di scadenza (09/03/2015) non pu\u00F2 essere anteriore a quella di rilascio "
               "della tessera (10/03/2015)."
            << plain << "txtNote";
        // Equal dates pass the order check, so the missing notice days are reported next.
        QTest::newRow("no notice days")
            << QStringList({"Rossi", "27", "10/03/2015", "10/03/2015", ""})
            << "Attenzione: per salvare la scheda \u00E8 necessario indicare i giorni di preavviso." << warning
            << "txtPreavviso";
    }

    void saveRefusals()
    {
        QFETCH(QStringList, card);
        QFETCH(QString, message);
        QFETCH(int, kind);
        QFETCH(QString, focus);
        auto screen = openScreen();
        const QStringList fields = {"Tesserato", "NumTessera", "DataRil", "DataScade", "Preavviso"};
        // Each value is typed into a cleared field, one field after another.
        for (int i = 0; i < fields.size(); ++i)
            typeInto(*screen, fields.at(i), card.at(i));
        // The order check moves the focus nowhere: it stays where the user was.
        TestFixture::field(*screen, "Note")->setFocus();
        screen->cmdSalva->click();
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().at(0).text, message);
        QCOMPARE(int(MessageBox::shown().at(0).kind), kind);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // A refused save writes nothing to the archive and leaves the position blank.
        QCOMPARE(fx->readFile("Tesserati.pro"), QByteArray());
        QVERIFY(screen->lblPosizione->text().isEmpty());
    }

    void equalDatesAreAccepted()
    {
        // Seven records are stored first, so the new card becomes record 8 with its photo in
        // 8.jpg.
        for (int i = 0; i < 7; ++i)
            Archive<TSchedaTesserato>().append(member("Socio", QString::number(i)));
        auto screen = openScreen();
        typeInto(*screen, "Tesserato", "Bianchi Ada");
        typeInto(*screen, "NumTessera", "8");
        typeInto(*screen, "DataRil", "10/03/2015");
        typeInto(*screen, "DataScade", "10/03/2015");
        screen->cmdSalva->click();
        QCOMPARE(TestFixture::messages(), QStringList({kAdded}));
        // An expiry equal to the issue date is accepted.
        QCOMPARE(screen->lblPosizione->text(), QStringLiteral("8"));
        QVERIFY(!Pictures::load(fx->file("8.jpg")).isNull());
    }

    void browsingLoadsEachPhotoOrTheSilhouette()
    {
        Archive<TSchedaTesserato> members;
        // Here the card numbers equal the names, so the contact numbers come out as "0544 Uno",
        // "0544 Due" and "0544 Tre".
        for (const char* name : {"Uno", "Due", "Tre"})
            members.append(member(name, name));
        QVERIFY(Pictures::saveJpeg(filled(Qt::red), fx->file("2.jpg")));
        // 3.jpg exists but is not a picture, so record 3 falls back to the silhouette without any
        // message.
        fx->writeFile("3.jpg", "non una foto");
        auto screen = openScreen();
        screen->cmdPrimo->click();
        QCOMPARE(TestFixture::fieldText(*screen, "Tesserato"), QStringLiteral("Uno"));
        QVERIFY(showsSilhouette(*screen));
        screen->cmdAvanti->click();
        QCOMPARE(TestFixture::fieldText(*screen, "Tesserato"), QStringLiteral("Due"));
        QVERIFY(photoColour(*screen).red() > 200 && photoColour(*screen).green() < 60);
        screen->cmdUltimo->click();
        QVERIFY(showsSilhouette(*screen));
        QVERIFY(TestFixture::messages().isEmpty());

        // A stored card edited and saved in place, with the photo it shows.
        screen->cmdIndietro->click();
        // Back from record 3 to record 2; only the name is changed before saving.
        typeInto(*screen, "Tesserato", "Due, riveduto");
        screen->cmdSalva->click();
        QCOMPARE(TestFixture::messages(), QStringList({kSaved}));
        // The archive still holds three records. Record 2 is rewritten and keeps its contact
        // number, and 2.jpg is rewritten from the red photo the box shows.
        QCOMPARE(members.count(), std::optional<qint64>(3));
        QCOMPARE(members.read(2)->Tesserato, QStringLiteral("Due, riveduto"));
        QCOMPARE(members.read(2)->Recapito, QStringLiteral("0544 Due"));
        const QImage rewritten = Pictures::load(fx->file("2.jpg"));
        QVERIFY(rewritten.pixelColor(20, 25).red() > 200);
    }

    void searchHitLoadsTheMemberWithThePhoto()
    {
        Archive<TSchedaTesserato> members;
        members.append(member("Rossi Mario", "27"));
        members.append(member("Verdi Anna", "28"));
        QVERIFY(Pictures::saveJpeg(filled(Qt::blue), fx->file("2.jpg")));
        auto screen = openScreen();
        QString marker;
        // The driver searches for lowercase "verdi", picks the first hit and double-clicks it,
        // which loads that record into the screen.
        Modal::setDriver("frmTrovaAnagrafica", [&](QDialog& d) {
            auto& window = static_cast<SearchWindow&>(d);
            marker = window.lblMemory->text();
            window.criterion(0)->setText("verdi");
            window.btnCerca->click();
            window.lstRecords->selectIndex(0);
            emit window.lstRecords->listDoubleClicked();
        });
        screen->cmdTrova->click();
        // Opened from this screen, the search window's lblMemory reads "anagrafica", where the
        // card screen gives "tessera".
        QCOMPARE(marker, QStringLiteral("anagrafica"));
        QCOMPARE(TestFixture::fieldText(*screen, "Tesserato"), QStringLiteral("Verdi Anna"));
        QCOMPARE(screen->lblPosizione->text(), QStringLiteral("2"));
        QVERIFY(photoColour(*screen).blue() > 200);
    }

    // A letter typed in the middle of a code that the rules turn to upper case stays where it was
    // typed, and so does the cursor: the next key lands after it, on the card and in the check
    // windows alike.
    void typingInTheMiddleKeepsTheCursor_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        // An empty window name means the field on the member screen itself. Otherwise, a check
        // window is built on its own with an empty starting code.
        QTest::newRow("card: tax code") << QString() << QStringLiteral("CodFisc");
        QTest::newRow("card: IBAN") << QString() << QStringLiteral("Iban");
        QTest::newRow("check: tax code") << QStringLiteral("frmCodFisc") << QStringLiteral("txtCodFisc");
        QTest::newRow("check: IBAN") << QStringLiteral("frmIban") << QStringLiteral("txtIban");
    }

    void typingInTheMiddleKeepsTheCursor()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        std::unique_ptr<TfrmAnagrafica> screen;
        std::unique_ptr<CheckWindow> check;
        if (window == QLatin1String("frmCodFisc"))
            check = std::make_unique<TfrmCodFisc>(QString(), nullptr);
        else if (window == QLatin1String("frmIban"))
            check = std::make_unique<TfrmIban>(QString(), nullptr);
        else
            screen = openScreen();
        if (check)
            check->show();
        QLineEdit* code = check ? check->edit : edit(*screen, field);
        code->setFocus();
        // Worked example: "rssmra" shows as "RSSMRA", and Home with two Right keys puts the cursor
        // after "RS". "xy" then lands there as "XY", giving "RSXYSMRA" with the cursor at 4.
        QTest::keyClicks(code, "rssmra");
        QTest::keyClick(code, Qt::Key_Home);
        QTest::keyClick(code, Qt::Key_Right);
        QTest::keyClick(code, Qt::Key_Right);
        QTest::keyClicks(code, "xy");
        QCOMPARE(code->text(), QStringLiteral("RSXYSMRA"));
        QCOMPARE(code->cursorPosition(), 4);
    }

    void typingRules()
    {
        auto screen = openScreen();
        // The province, the tax code and the sex are upper-cased as they are typed.
        QTest::keyClicks(TestFixture::field(*screen, "ProvNasc"), "rm");
        QCOMPARE(TestFixture::fieldText(*screen, "ProvNasc"), QStringLiteral("RM"));
        QTest::keyClicks(TestFixture::field(*screen, "CodFisc"), "abc");
        QCOMPARE(TestFixture::fieldText(*screen, "CodFisc"), QStringLiteral("ABC"));
        // The IBAN drops the space and is upper-cased, so "it60 x" becomes "IT60X".
        QTest::keyClicks(TestFixture::field(*screen, "Iban"), "it60 x");
        QCOMPARE(TestFixture::fieldText(*screen, "Iban"), QStringLiteral("IT60X"));
        // The notice days default to "0", so the field is cleared first. After that only digits
        // are kept, so "1a2b" becomes "12"; the card number filters its digits the same way.
        edit(*screen, "Preavviso")->clear();
        QTest::keyClicks(TestFixture::field(*screen, "Preavviso"), "1a2b");
        QCOMPARE(TestFixture::fieldText(*screen, "Preavviso"), QStringLiteral("12"));
        QTest::keyClicks(TestFixture::field(*screen, "Carta"), "41x1");
        QCOMPARE(TestFixture::fieldText(*screen, "Carta"), QStringLiteral("411"));
        // Spaces typed around the address are dropped.
        QTest::keyClicks(TestFixture::field(*screen, "Email"), " rossi@esempio.it ");
        QCOMPARE(TestFixture::fieldText(*screen, "Email"), QStringLiteral("rossi@esempio.it"));
        QTest::keyClicks(TestFixture::field(*screen, "Sesso"), "f");
        QCOMPARE(TestFixture::fieldText(*screen, "Sesso"), QStringLiteral("F"));

        // The province list is a typing aid: a typed letter is not completed to a code.
        TestFixture::field(*screen, "ProvRes")->setFocus();
        QTest::keyClicks(TestFixture::field(*screen, "ProvRes"), "a");
        QTest::keyClick(TestFixture::field(*screen, "ProvRes"), Qt::Key_Tab);
        QCOMPARE(TestFixture::fieldText(*screen, "ProvRes"), QStringLiteral("A"));
        // The province combo holds 112 codes, with "AG" first and "VV" last, and the typed "A"
        // stays as free text after Tab.
        auto* provinces = qobject_cast<QComboBox*>(TestFixture::field(*screen, "ProvRes"));
        QCOMPARE(provinces->count(), 112);
        QCOMPARE(provinces->itemText(0), QStringLiteral("AG"));
        QCOMPARE(provinces->itemText(111), QStringLiteral("VV"));
        // The name is limited to 50 characters and the IBAN to 27, the same length the IBAN check
        // asks for.
        QCOMPARE(edit(*screen, "Tesserato")->maxLength(), 50);
        QCOMPARE(edit(*screen, "Iban")->maxLength(), 27);
    }

    void enterChainWrapsRound()
    {
        auto screen = openScreen();
        TestFixture::field(*screen, "Tesserato")->setFocus();
        QStringList names;
        // Twenty-nine presses over twenty-eight fields: the last Return wraps from txtNote back to
        // txtTesserato.
        for (int i = 0; i < 29; ++i) {
            names << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(names,
            QStringList({"txtTesserato", "txtCarica", "txtNumTessera", "txtDataRil", "txtDataScade", "txtDataNasc",
                "txtComuneNasc", "txtProvNasc", "txtSesso", "txtComuneRes", "txtProvRes", "txtCapRes",
                "txtIndirizzoRes", "txtPreavviso", "txtTitoli", "txtTelCasa", "txtTelUff", "txtTelCel",
                "txtRecapito", "txtFax", "txtEmail", "txtCodFisc", "txtCarta", "txtScadeCarta", "txtPartitaIva",
                "txtIban", "txtIntestatario", "txtNote", "txtTesserato"}));
        // name.mid(3) drops "txt", so each field needs a frame named "eff" plus the rest; for
        // example, txtCarica needs effCarica.
        for (const QString& name : names)
            QVERIFY2(screen->findChild<QFrame*>("eff" + name.mid(3)), qPrintable(name));
    }

    void identifierChecksAreRouted()
    {
        auto screen = openScreen();
        QList<std::pair<QString, QString>> shown;
        // Each driver only records the window's name and the text it was handed, without pressing
        // any button.
        for (const char* window : {"frmCodFisc", "frmPartitaIva", "frmCarta", "frmIban"}) {
            Modal::setDriver(window, [&](QDialog& d) {
                shown.append({d.objectName(), static_cast<CheckWindow&>(d).edit->text()});
            });
        }
        // The same cmdCodFisc button opens different windows depending on the content: empty text
        // opens frmCodFisc, eleven digits open frmPartitaIva, and a 16-character code opens
        // frmCodFisc again.
        screen->cmdCodFisc->click();
        typeInto(*screen, "CodFisc", "12345670157");
        screen->cmdCodFisc->click();
        typeInto(*screen, "CodFisc", "RSSMRA80A01H501U");
        screen->cmdCodFisc->click();
        typeInto(*screen, "PartitaIva", "00000001206");
        screen->cmdPartitaIva->click();
        typeInto(*screen, "Carta", "4111111111111111");
        screen->cmdCarta->click();
        typeInto(*screen, "Iban", "IT60X0542811101000000123456");
        screen->cmdIban->click();
        QCOMPARE(shown,
            (QList<std::pair<QString, QString>> {{"frmCodFisc", ""}, {"frmPartitaIva", "12345670157"},
                {"frmCodFisc", "RSSMRA80A01H501U"}, {"frmPartitaIva", "00000001206"},
                {"frmCarta", "4111111111111111"}, {"frmIban", "IT60X0542811101000000123456"}}));
    }

    // The card and the check windows show every identifier whole, at its widest, and each record's
    // texts from their first character.
    void identifiersShownWhole_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("form");
        QTest::newRow("codice fiscale") << "CodFisc" << "AAAAAA99A99A999A";
        QTest::newRow("carta") << "Carta" << "9999999999999999999";
        QTest::newRow("partita IVA") << "PartitaIva" << "99999999999";
        QTest::newRow("IBAN") << "Iban" << "AA99A9999999999XXXXXXXXXXXX";
    }

    void identifiersShownWhole()
    {
        QFETCH(QString, field);
        QFETCH(QString, form);
        auto screen = openScreen();
        QLineEdit* line = edit(*screen, field);
        // The stored code is the widest that the form allows, so a pass here holds for the
        // narrower codes of the same form.
        const QString code = widestCode(line, form);
        // The long name and town check that loading leaves each cursor at 0, so every text is
        // shown from its first character.
        TSchedaTesserato m = member("Bartolomei Montanari Giovanni Maria", "2015/000127");
        m.ComuneRes = QStringLiteral("Castelnuovo di Garfagnana");
        const QHash<QString, QString TSchedaTesserato::*> codes = {{"CodFisc", &TSchedaTesserato::CodFisc},
            {"Carta", &TSchedaTesserato::Carta}, {"PartitaIva", &TSchedaTesserato::PartitaIva},
            {"Iban", &TSchedaTesserato::Iban}};
        // The hash maps the field name to the record member that holds its code, so each row sets
        // CodFisc, Carta, PartitaIva or Iban.
        m.*codes.value(field) = code;
        Archive<TSchedaTesserato>().append(m);
        screen->cmdPrimo->click();
        QCOMPARE(line->text(), code);
        QCOMPARE(line->cursorPosition(), 0);
        QCOMPARE(edit(*screen, "ComuneRes")->cursorPosition(), 0);
        QVERIFY2(showsWhole(line), qPrintable(QStringLiteral("%1 in %2 px").arg(code).arg(line->width())));
        QVERIFY(showsWhole(edit(*screen, "ComuneRes")));

        // Each check window is named "frm" plus the field name, and fieldButton("cmd" + field)
        // opens it with the field's code.
        const QString window = "frm" + field;
        Modal::setDriver(window, [&](QDialog& d) {
            auto& check = static_cast<CheckWindow&>(d);
            QVERIFY(QTest::qWaitForWindowExposed(&check));
            QCOMPARE(check.edit->text(), code);
            QVERIFY2(showsWhole(check.edit), qPrintable(QString::number(check.edit->width())));
            // The check window must be no wider than 1280 pixels.
            QVERIFY(check.width() <= 1280);
        });
        screen->fieldButton("cmd" + field)->click();
        // Only that one check window was opened.
        QCOMPARE(Modal::opened(), QStringList({window}));
    }

    void digitsInTheTaxCodeFieldReachTheVatCheckWhole()
    {
        // Fourteen digits typed where the tax code goes: the VAT check gets all of them and
        // complains of the length, instead of judging the first eleven.
        auto screen = openScreen();
        typeInto(*screen, "CodFisc", "12345670157999");
        QString handed;
        bool stayedOpen = false;
        // The driver clicks the check button and records whether the window is still open after
        // the length complaint.
        Modal::setDriver("frmPartitaIva", [&](QDialog& d) {
            auto& check = static_cast<CheckWindow&>(d);
            handed = check.edit->text();
            check.btnControlla->click();
            stayedOpen = check.isVisible();
        });
        screen->cmdCodFisc->click();
        QCOMPARE(handed, QStringLiteral("12345670157999"));
        QVERIFY(stayedOpen);
        QCOMPARE(TestFixture::messages(),
            QStringList({"Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."}));
        // The complaint leaves the screen's field unchanged.
        QCOMPARE(TestFixture::fieldText(*screen, "CodFisc"), QStringLiteral("12345670157999"));
    }

    void checkWindowsReportAndClose()
    {
        // Ten digits, one short of the eleven the check wants.
        TfrmPartitaIva vat("1234567015", nullptr);
        QCOMPARE(vat.windowTitle(), QStringLiteral(" Controllo partita IVA"));
        vat.show();
        QVERIFY(QTest::qWaitForWindowActive(&vat));
        QCOMPARE(QApplication::focusWidget(), vat.edit);
        // Return in the edit moves the focus to btnControlla, and Return there runs the check.
        QTest::keyClick(vat.edit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), vat.btnControlla);
        QTest::keyClick(vat.btnControlla, Qt::Key_Return);
        // A length complaint keeps the window open, the focus back in the edit.
        QCOMPARE(TestFixture::messages(),
            QStringList({"Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."}));
        QVERIFY(vat.isVisible());
        QCOMPARE(QApplication::focusWidget(), vat.edit);
        // The letter is refused, so only the 7 is added, reaching the eleven digits "12345670157".
        QTest::keyClicks(vat.edit, "7x");
        QCOMPARE(vat.edit->text(), QStringLiteral("12345670157"));
        vat.btnControlla->click();
        // A valid number closes the window and reports the office that issued it.
        QVERIFY(!vat.isVisible());
        QCOMPARE(TestFixture::messages().last(),
            QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato "
                           "dall'Ufficio IVA del Comune di Milano 1."));

        MessageBox::clearShown();
        TfrmCodFisc taxCode("", nullptr);
        taxCode.show();
        // Fifteen characters, upper-cased as typed, draw the 16-character complaint. The added "u"
        // completes the code, which is found valid and closes the window.
        QTest::keyClicks(taxCode.edit, "rssmra80a01h501");
        QCOMPARE(taxCode.edit->text(), QStringLiteral("RSSMRA80A01H501"));
        taxCode.btnControlla->click();
        QVERIFY(taxCode.isVisible());
        QTest::keyClicks(taxCode.edit, "u");
        taxCode.btnControlla->click();
        QVERIFY(!taxCode.isVisible());
        QCOMPARE(TestFixture::messages(),
            QStringList({"Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.",
                "Il codice fiscale digitato \u00E8 VALIDO."}));

        MessageBox::clearShown();
        // 26 characters, one short of 27, so the window reports the length and stays open.
        TfrmIban iban("IT60X054281110100000012345", nullptr);
        iban.show();
        iban.btnControlla->click();
        QVERIFY(iban.isVisible());
        TfrmCarta card("", nullptr);
        card.show();
        // An empty card number first draws a request for one. The number set next is judged wrong,
        // yet that verdict still closes the window.
        card.btnControlla->click();
        QVERIFY(card.isVisible());
        card.edit->setText("3200000000000002");
        card.btnControlla->click();
        QVERIFY(!card.isVisible());
        QCOMPARE(TestFixture::messages(),
            QStringList({"Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.",
                "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.",
                "Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon \u00E8 quindi possibile fornire "
                "informazioni relative al tipo di carta di credito."}));
    }

    void photoLoadClearAndZoom()
    {
        auto screen = openScreen();
        // The file dialog is scripted to return this green picture.
        QVERIFY(Pictures::saveJpeg(filled(Qt::green), fx->file("ritratto.jpg")));
        Dialogs::scriptFile(fx->file("ritratto.jpg"));
        screen->btnSfoglia->click();
        QVERIFY(photoColour(*screen).green() > 200);
        // A cancelled dialog changes nothing; a file that is no picture leaves the silhouette.
        screen->btnSfoglia->click();
        QVERIFY(photoColour(*screen).green() > 200);
        fx->writeFile("testo.jpg", "soltanto testo");
        Dialogs::scriptFile(fx->file("testo.jpg"));
        screen->btnSfoglia->click();
        QVERIFY(showsSilhouette(*screen));
        // The green photo is loaded again so that btnCancFoto has a picture to clear.
        Dialogs::scriptFile(fx->file("ritratto.jpg"));
        screen->btnSfoglia->click();
        screen->btnCancFoto->click();
        QVERIFY(showsSilhouette(*screen));

        QSize zoomed;
        // The driver reads the size of the zoom dialog's picture label, then clicks the picture.
        Modal::setDriver("frmZoom", [&](QDialog& d) {
            d.show();
            zoomed = d.findChild<QLabel*>("imgFoto")->size();
            QTest::mouseClick(d.findChild<QLabel*>("imgFoto"), Qt::LeftButton);
        });
        screen->btnZoom->click();
        // The picture fills the screen less 60 by 90 pixels; for example, a 1920 by 1080 screen
        // gives 1860 by 990.
        QCOMPARE(zoomed, screen->screen()->size() - QSize(60, 90));
        QVERIFY(TestFixture::messages().isEmpty());
    }

    void mailToTheMember()
    {
        auto screen = openScreen();
        // With no address, the mail is refused and the focus moves to the address field.
        screen->cmdEmail->click();
        QCOMPARE(TestFixture::messages(), QStringList({"Attenzione: indicare l'indirizzo e-mail dell'utente."}));
        QCOMPARE(QApplication::focusWidget(), TestFixture::field(*screen, "Email"));
        typeInto(*screen, "Email", "rossi@esempio.it");
        screen->cmdEmail->click();
        // The launched text is the mailto link wrapped in double quotes.
        QCOMPARE(TMisc::recorded(), QStringList({"\"mailto:rossi@esempio.it\""}));
    }

    // Today 10/06/2015: due from the expiry less the notice days, active cards only; a damaged
    // record is skipped, not the end of the list.
    void renewalSchedule()
    {
        Archive<TSchedaTesserato> members;
        // Appends a record with the given expiry, notice days and cancelled flag; the card number
        // and contact are the same for all records.
        const auto add = [&](const char* name, const char* expiry, const char* notice, const QString& cancelled) {
            TSchedaTesserato m = member(name, "1");
            m.DataScade = expiry;
            m.Preavviso = notice;
            m.Annullata = cancelled;
            m.Recapito = "0544";
            members.append(m);
        };
        // Ten notice days before an expiry ten days ahead make the card due today. With nine days
        // the card is due only tomorrow, so "Nove giorni" is left out.
        add("Dieci giorni", "20/06/2015", "10", ShortString::kNo);
        add("Nove giorni", "20/06/2015", "9", ShortString::kNo);
        add("Scaduta", "01/01/2015", "0", ShortString::kNo);
        // The cancelled card is left out even though it has expired.
        add("Annullata", "01/01/2015", "0", ShortString::kYes);
        // This record's expiry does not exist in the calendar, so the record is skipped and the
        // records after it are still listed.
        add("Rovinata", "31/02/2015", "0", ShortString::kNo);
        add("Gemello", "01/06/2015", "0", ShortString::kNo);
        add("Gemello", "01/06/2015", "0", ShortString::kNo);
        // The second twin gets its own address, so the loaded card can be traced back to one
        // record.
        TSchedaTesserato twin = *members.read(7);
        twin.IndirizzoRes = "Via del secondo";
        members.write(7, twin);
        auto screen = openScreen();
        QStringList names;
        Modal::setDriver("frmSospesi", [&](QDialog& d) {
            auto* list = d.findChild<ResultList*>("lstRecords");
            for (const QString& line : list->lines())
                names << line.left(30).trimmed();
            // The third line is the first "Gemello", record 6, not the twin at 7: the loaded card
            // shows position 6 and no address.
            list->selectIndex(2);
            emit list->listDoubleClicked();
        });
        screen->cmdScadute->click();
        QCOMPARE(names, QStringList({"Dieci giorni", "Scaduta", "Gemello", "Gemello"}));
        QCOMPARE(screen->lblPosizione->text(), QStringLiteral("6"));
        QCOMPARE(TestFixture::fieldText(*screen, "IndirizzoRes"), QString());

        // On a second opening the driver prints the list instead of choosing a card.
        Modal::setDriver("frmSospesi", [&](QDialog& d) { d.findChild<QPushButton*>("btnStampa")->click(); });
        screen->cmdScadute->click();
        QCOMPARE(Printing::printed().at(0).report.object("txtTitolo")->text,
            QStringLiteral("Riepilogo tessere in attesa di rinnovo"));
    }

    void reminderMail()
    {
        auto screen = openScreen();
        const QStringList refusals = {
            "Attenzione: per inviare l'avviso \u00E8 necessario indicare cognome e nome dell'utente.",
            "Attenzione: per inviare l'avviso \u00E8 necessario indicare il numero della tessera.",
            "Attenzione: per inviare l'avviso \u00E8 necessario indicare la data di rilascio del tesserino.",
            "Attenzione: per inviare l'avviso \u00E8 necessario indicare la data di scadenza del tesserino.",
            "Attenzione: per inviare l'avviso \u00E8 necessario indicare l'indirizzo e-mail dell'utente."};
        const QList<std::pair<const char*, const char*>> fields = {{"Tesserato", "Rossi Carlo"},
            {"NumTessera", "AA07654567"}, {"DataRil", "04/03/2014"}, {"DataScade", "03/03/2015"},
            {"Email", "carlo@esempio.it"}};
        // The issue date starts filled with today's date, so it is cleared to reach its own
        // refusal.
        edit(*screen, "DataRil")->clear();
        // Each click reports the first field still missing, in the order of refusals, and moves
        // the focus there. Filling that field lets the next click reach the following one.
        for (int i = 0; i < fields.size(); ++i) {
            MessageBox::clearShown();
            screen->btnEmail->click();
            QCOMPARE(TestFixture::messages(), QStringList({refusals.at(i)}));
            QCOMPARE(QApplication::focusWidget(), TestFixture::field(*screen, fields.at(i).first));
            typeInto(*screen, fields.at(i).first, fields.at(i).second);
        }
        // With all five fields filled, the reminder mail is launched with a subject and a body
        // built from the card.
        screen->btnEmail->click();
        QCOMPARE(TMisc::recorded(),
            QStringList({"\"mailto:carlo@esempio.it?subject=Rinnovo tessera biblioteca&body=Gentilissimo Utente Rossi "
                         "Carlo, con la presente le ricordiamo che la sua tessera n. AA07654567, rilasciata in data "
                         "04/03/2014 e con scadenza in data 03/03/2015, ha bisogno di essere rinnovata. Pertanto, la "
                         "preghiamo di recarsi con cortese sollecitudine presso i nostri uffici per provvedere al "
                         "rinnovo. In attesa di un suo riscontro, le porgiamo cordiali saluti.\""}));
    }

    void memberSheetPrintedAndPreviewed()
    {
        SKIP_WITHOUT_LINUX_TOOL("pdftotext");
        auto screen = openScreen();
        typeInto(*screen, "Tesserato", "Rossi Mario");
        typeInto(*screen, "ComuneNasc", "Pisa");
        // Typed as "pi", the province is upper-cased before printing.
        typeInto(*screen, "ProvNasc", "pi");
        typeInto(*screen, "ComuneRes", "Lucca");
        typeInto(*screen, "ProvRes", "LU");
        screen->cmdStampa->click();
        screen->cmdAnteprima->click();
        QCOMPARE(Printing::printed().size(), 2);
        QVERIFY(!Printing::printed().at(0).preview);
        QVERIFY(Printing::printed().at(1).preview);
        const Report& sheet = Printing::printed().at(0).report;
        QCOMPARE(sheet.object("txtTitolo")->text, QStringLiteral("SCHEDA ANAGRAFICA UTENTE"));
        // The birth town and its province are joined by one space, while the residence town and
        // its province are joined by two.
        QCOMPARE(sheet.object("txtCampo07")->text, QStringLiteral("Pisa PI"));
        QCOMPARE(sheet.object("txtCampo08")->text, QStringLiteral("Lucca  LU"));
        QCOMPARE(sheet.object("titCampo11")->text, QStringLiteral("Titoli posseduti:"));
        QCOMPARE(sheet.object("titCampo24")->geometry, QRectF(3.0, 254.0, 52.0, 6.0));
        QCOMPARE(sheet.object("txtCalce")->text, QStringLiteral("Stampa eseguita in data 10/06/2015 alle ore 10:30:00"));
        const QList<PdfWord> words = pdfWords(Printing::printed().at(0).pdf);
        QRectF found;
        // Keeps the box of the last PDF word equal to "Lucca".
        for (const PdfWord& w : words) {
            if (w.text == "Lucca")
                found = w.box;
        }
        // The expected box is offset by 10 in both directions and widened by 0.5 on each side and
        // by 0.8 above and below.
        QVERIFY(QRectF(10 + 60.0, 10 + 94.0, 128.0, 6.0).adjusted(-0.5, -0.8, 0.5, 0.8).contains(found));
    }

    // Real mouse moves over the screen: described controls show their text, everything else
    // empties the line, and a new showing starts from the initial text.
    void statusLineFollowsTheMouse()
    {
        auto screen = openScreen();
        const auto over = [&](QWidget* widget) {
            // Moves the mouse to the widget's centre and returns the status text that results.
            QTest::mouseMove(widget, widget->rect().center());
            return screen->panInfo->text();
        };
        QCOMPARE(over(screen->cmdSalva), QStringLiteral("Salva la scheda corrente in archivio. (Ctrl+S)"));
        QCOMPARE(over(screen->lblPosizione), QString());
        QCOMPARE(over(screen->btnZoom), QStringLiteral("Visualizza la foto a tutto schermo. (Alt+Z)"));
        QCOMPARE(over(screen->findChild<QWidget*>("imgAnnullata")), QString());
        QCOMPARE(over(screen->cmdIban), QStringLiteral("Controlla l'IBAN. (F4 nel campo)"));
        QCOMPARE(over(TestFixture::field(*screen, "Tesserato")), QString());
        QCOMPARE(over(screen->chkAnnullata),
            QStringLiteral("Contrassegna la tessera come annullata per escluderla dai risultati di ricerca."));
        QCOMPARE(over(screen->findChild<QWidget*>("imgSezione1")), QString());
        // The mouse is over the exit button when it is clicked, so the initial text checked after
        // showing again proves a reset on show, not leftover text.
        over(screen->cmdEsci);
        screen->cmdEsci->click();
        screen->show();
        QCOMPARE(screen->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        // After showing again, these actions and the reminder button are enabled, and the save
        // button keeps its pointing-hand cursor.
        for (QToolButton* now : {screen->cmdAllega, screen->cmdAnteprima, screen->cmdStampa, screen->cmdScadute,
                 screen->cmdExcel})
            QVERIFY(now->isEnabled());
        QVERIFY(screen->btnEmail->isEnabled());
        QCOMPARE(screen->cmdSalva->cursor().shape(), Qt::PointingHandCursor);
    }
};

QTEST_MAIN(TestAnagrafica)
#include "tst_anagrafica.moc"
