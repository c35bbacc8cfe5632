/*
 * Drives the main menu and the screens reached from it through Screens, which hands out one window
 * of each type and starts the program at the password window. Each test writes a stored password
 * in a fresh TestFixture, builds Screens, and usually logs in by typing that password. The checks
 * compare the list of visible windows after each click, to show which screen replaces which. The
 * end of the program is observed through the programEnded signal, message boxes through
 * MessageBox's list or a scripted answer, modal dialogs through Modal drivers keyed by object
 * name, and the links the program would open through TMisc::recorded.
 */
#include "CardScreen.h"
#include "CatalogueScreen.h"
#include "ClickableLabel.h"
#include "Language.h"
#include "MessageBox.h"
#include "Modal.h"
#include "Password.h"
#include "Screens.h"
#include "TMisc.h"
#include "TestFixture.h"
#include "TfrmAnagrafica.h"
#include "TfrmAvvio.h"
#include "TfrmCambiaPassword.h"
#include "TfrmMenuCatalogo.h"
#include "TfrmMenuPrestiti.h"
#include "TfrmPassword.h"
#include "TfrmPrestiti.h"
#include "TfrmRestituzioni.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

class TestMainMenu : public QObject {
    Q_OBJECT

    std::unique_ptr<TestFixture> fx;
    std::unique_ptr<Screens> screens;
    TfrmAvvio* menu = nullptr;

    // Starts the program and submits the password that init stored, using the Return key. The menu
    // must be visible afterwards, so a test that calls this begins on the main menu.
    void logIn()
    {
        screens->start();
        QTest::keyClicks(screens->window<TfrmPassword>()->txtPassword, "vendralopiskun");
        QTest::keyClick(screens->window<TfrmPassword>()->txtPassword, Qt::Key_Return);
        QVERIFY(menu->isVisible());
    }

private slots:
    void init()
    {
        fx = std::make_unique<TestFixture>();
        // Written before Screens is built, so the password window has a stored value to check the
        // typed text against.
        QVERIFY(Password::writeStored("vendralopiskun"));
        screens = std::make_unique<Screens>();
        menu = screens->window<TfrmAvvio>();
    }

    void cleanup()
    {
        // Screens is reset before the fixture, the reverse of the order in which init created
        // them.
        screens.reset();
        fx.reset();
    }

    void onlyThePasswordWindowAtStart()
    {
        screens->start();
        QCOMPARE(TestFixture::visibleWindows(), QList<QWidget*>({screens->window<TfrmPassword>()}));
        logIn();
        QCOMPARE(TestFixture::visibleWindows(), QList<QWidget*>({menu}));
        QCOMPARE(menu->windowTitle(), QStringLiteral(" Lettoria 3.0"));
        QVERIFY(menu->windowState() & Qt::WindowMaximized);
        QCOMPARE(menu->findChild<QWidget*>("panMenu")->size(), QSize(995, 692));
    }

    void archivesComeBackToTheSameMenu()
    {
        logIn();
        // The six parts cover a picture and a caption for each of the three archives; both members
        // of a pair must lead to the same screen.
        for (ClickableLabel* part : {menu->imgAnagrafica, menu->btnAnagrafica, menu->imgLibri, menu->btnLibri,
                 menu->imgDVD, menu->btnDVD}) {
            QVERIFY(part->isEnabled());
            QTest::mouseClick(part, Qt::LeftButton);
            // Picks the expected screen by the pair the clicked part belongs to: the Anagrafica
            // parts lead to TfrmAnagrafica, the Libri parts to TfrmLibri, and all others to
            // TfrmDVD. The cast to CardScreen lets cmdEsci be reached through the common base.
            CardScreen* screen = (part == menu->imgAnagrafica || part == menu->btnAnagrafica)
                ? static_cast<CardScreen*>(screens->window<TfrmAnagrafica>())
                : (part == menu->imgLibri || part == menu->btnLibri)
                ? static_cast<CardScreen*>(screens->window<TfrmLibri>())
                : screens->window<TfrmDVD>();
            QCOMPARE(TestFixture::visibleWindows(), QList<QWidget*>({screen}));
            QVERIFY(screen->windowState() & Qt::WindowMaximized);
            // Leaving through cmdEsci must hide the archive and show the menu again, so the next
            // iteration starts from the menu alone.
            screen->cmdEsci->click();
            QCOMPARE(TestFixture::visibleWindows(), QList<QWidget*>({menu}));
        }
        QCOMPARE(
            screens->window<TfrmLibri>()->windowTitle(), QStringLiteral(" Lettoria 3.0 - Archivio Libri"));
        QCOMPARE(screens->window<TfrmDVD>()->windowTitle(), QStringLiteral(" Lettoria 3.0 - Archivio DVD"));
        QCOMPARE(screens->window<TfrmAnagrafica>()->windowTitle(),
            QStringLiteral(" Lettoria 3.0 - Archivio Utenti"));
    }

    // The loan desk menu leads to lending or returns, which close back to the main menu; closing the
    // loan desk menu itself shows the main menu.
    void loanDeskMenuLeadsOn()
    {
        logIn();
        QTest::mouseClick(menu->btnCarico, Qt::LeftButton);
        TfrmMenuPrestiti* loans = screens->window<TfrmMenuPrestiti>();
        QCOMPARE(TestFixture::visibleWindows(), QList<QWidget*>({loans}));
        QCOMPARE(loans->windowTitle(), QStringLiteral(" Lettoria 3.0 - Prestiti Libri e DVD"));
        QCOMPARE(loans->lblMemory->text(), QStringLiteral("avvio"));
        QVERIFY(loans->btnApriRiepStorico->isEnabled());
        QVERIFY(loans->btnApriRiepStats->isEnabled());
        loans->btnApriPrestito->click();
        QCOMPARE(TestFixture::visibleWindows(), QList<QWidget*>({screens->window<TfrmPrestiti>()}));
        QCOMPARE(screens->window<TfrmPrestiti>()->windowTitle(),
            QStringLiteral(" Lettoria 3.0 - Prestiti Libri e DVD anno 2015"));
        // Leaving the lending screen goes straight back to the main menu, not to the loan desk
        // menu that opened it.
        screens->window<TfrmPrestiti>()->btnEsci->click();
        QCOMPARE(TestFixture::visibleWindows(), QList<QWidget*>({menu}));

        // imgPrestiti is a second way into the same loan desk menu, reused here for the returns
        // path.
        QTest::mouseClick(menu->imgPrestiti, Qt::LeftButton);
        loans->btnApriRestituzione->click();
        QCOMPARE(TestFixture::visibleWindows(), QList<QWidget*>({screens->window<TfrmRestituzioni>()}));
        QCOMPARE(screens->window<TfrmRestituzioni>()->windowTitle(),
            QStringLiteral(" Lettoria 3.0 - Restituzioni Libri e DVD"));
        // Closing the window itself, rather than pressing a button, also leads back to the main
        // menu.
        screens->window<TfrmRestituzioni>()->close();
        QCOMPARE(TestFixture::visibleWindows(), QList<QWidget*>({menu}));

        QTest::mouseClick(menu->imgPrestiti, Qt::LeftButton);
        loans->close();
        QCOMPARE(TestFixture::visibleWindows(), QList<QWidget*>({menu}));
    }

    // The consultation never leads back to the management screens: leaving it ends the program.
    void consultationEndsTheProgram()
    {
        logIn();
        // The spy is created before any click, so it counts every programEnded emission made
        // during the test.
        QSignalSpy ended(screens.get(), &Screens::programEnded);
        QTest::mouseClick(menu->btnScarico, Qt::LeftButton);
        TfrmMenuCatalogo* catalogue = screens->window<TfrmMenuCatalogo>();
        QCOMPARE(TestFixture::visibleWindows(), QList<QWidget*>({catalogue}));
        QVERIFY(catalogue->windowState() & Qt::WindowMaximized);
        QCOMPARE(catalogue->windowTitle(), QStringLiteral(" Lettoria 3.0 - Consultazione Catalogo Libri e DVD"));
        catalogue->btnApriLibri->click();
        QCOMPARE(TestFixture::visibleWindows(), QList<QWidget*>({screens->window<TfrmConsultaLibri>()}));
        screens->window<TfrmConsultaLibri>()->close();
        QCOMPARE(TestFixture::visibleWindows(), QList<QWidget*>({catalogue}));
        QTest::mouseClick(catalogue->icoDVD, Qt::LeftButton);
        QCOMPARE(TestFixture::visibleWindows(), QList<QWidget*>({screens->window<TfrmConsultaDVD>()}));
        screens->window<TfrmConsultaDVD>()->close();

        // The scripted No refuses the exit question that imgEsci raises, so the catalogue stays
        // open and programEnded is not emitted.
        MessageBox::scriptAnswer(MessageBox::Answer::No);
        QTest::mouseClick(catalogue->imgEsci, Qt::LeftButton);
        QCOMPARE(TestFixture::visibleWindows(), QList<QWidget*>({catalogue}));
        QCOMPARE(ended.count(), 0);
        // Closing the window raises the same confirmation, whose text is the last recorded
        // message. This time the program ends: programEnded fires once and no window stays
        // visible.
        catalogue->close();
        QCOMPARE(TestFixture::messages().last(),
            QStringLiteral("Attenzione: chiudendo questa schermata di lavoro, l'applicazione sar\u00E0 terminata.\r\n\r\n"
                           "Si conferma la chiusura del programma?"));
        QCOMPARE(ended.count(), 1);
        QVERIFY(TestFixture::visibleWindows().isEmpty());
    }

    // Qt's standard buttons and dialogs speak Italian.
    void qtTextsAreItalian()
    {
        QVERIFY(installItalianTranslations(*qApp));
        // QPlatformTheme is the context Qt uses for the texts of its standard buttons, so these
        // lookups show that Qt's own translations were loaded.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&S\u00EC"));
    }

    void closingTheMenuEndsTheProgramWithoutAQuestion()
    {
        logIn();
        QSignalSpy ended(screens.get(), &Screens::programEnded);
        // Unlike leaving the catalogue, closing the main menu ends the program with no message
        // recorded.
        menu->close();
        QCOMPARE(ended.count(), 1);
        QVERIFY(MessageBox::shown().isEmpty());
        QVERIFY(TestFixture::visibleWindows().isEmpty());
    }

    void exitPictureEndsTheProgram()
    {
        logIn();
        QSignalSpy ended(screens.get(), &Screens::programEnded);
        QTest::mouseClick(menu->imgEsci, Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
        QVERIFY(TestFixture::visibleWindows().isEmpty());
    }

    void helpOfTheMainMenu()
    {
        logIn();
        QString title;
        // The driver runs while the guide dialog is open and reads its title label before the
        // dialog returns.
        Modal::setDriver("frmGuida", [&](QDialog& d) { title = d.findChild<QLabel*>("lblTitolo")->text(); });
        QTest::mouseClick(menu->imgGuida, Qt::LeftButton);
        QCOMPARE(Modal::opened(), QStringList({"frmGuida"}));
        QCOMPARE(title, QStringLiteral("Uno sguardo a Lettoria 3.0."));
    }

    void informationWindowMailLink()
    {
        logIn();
        // Besides checking title and size, the driver clicks the mail picture and then presses
        // btnChiudi, so the dialog closes and exec returns.
        Modal::setDriver("frmInfo", [](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral(" Informazioni su Lettoria 3.0"));
            QCOMPARE(d.size(), QSize(473, 579));
            QTest::mouseClick(d.findChild<QLabel*>("imgEmail"), Qt::LeftButton);
            d.findChild<QPushButton*>("btnChiudi")->click();
        });
        QTest::mouseClick(menu->imgInfo, Qt::LeftButton);
        // The mail link is recorded once, as a single quoted string carrying the subject and body.
        QCOMPARE(TMisc::recorded(),
            QStringList({"\"mailto:info@lettoria.example.org?subject=Software Lettoria 3.0&body=Salve, "
                         "desidererei avere le seguenti informazioni sul software in oggetto:\""}));
    }

    void creditsAndWebSite()
    {
        logIn();
        Modal::setDriver("frmSplash", [](QDialog& d) {
            QCOMPARE(d.size(), QSize(661, 467));
            QTest::mouseClick(d.findChild<QLabel*>("imgWeb"), Qt::LeftButton);
        });
        // Two paths record the same site: the web picture inside the splash dialog opened from
        // imgCopyright, and icoSito directly. That gives two identical entries while only one
        // modal dialog was opened.
        QTest::mouseClick(menu->imgCopyright, Qt::LeftButton);
        QTest::mouseClick(menu->icoSito, Qt::LeftButton);
        QCOMPARE(Modal::opened(), QStringList({"frmSplash"}));
        QCOMPARE(TMisc::recorded(), QStringList(2, "\"https://www.lettoria.example.org\""));
    }
};

QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
