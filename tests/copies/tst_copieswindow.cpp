/*
 * Tests the safety copies as the user meets them: the log-in that starts the day's copy, the main
 * menu's picture and note, and the copies window restoring, refusing, copying and choosing a
 * second place. Each test gets a fresh TestFixture with a stored password and one book. It then
 * logs in through a Screens instance and waits for the keeper to finish the day's copy. The copies
 * window is modal, so each test hands Modal::setDriver a function that works the window while it
 * is open; the checks after that run once it has closed.
 */
#include "CatalogueScreen.h"
#include "ClickableLabel.h"
#include "CopyKeeper.h"
#include "Dialogs.h"
#include "Modal.h"
#include "Password.h"
#include "RecordFile.h"
#include "Screens.h"
#include "TestFixture.h"
#include "TfrmAvvio.h"
#include "TfrmCopie.h"
#include "TfrmPassword.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

TSchedaLibro book(const QString& title)
{
    TSchedaLibro b;
    b.Titolo = title;
    b.Codice = QStringLiteral("A1");
    b.Annullata = QStringLiteral("No");
    return b;
}

} // namespace

class TestCopiesWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TestFixture> fx;
    // Made by logIn only; cleanup resets it before the fixture.
    std::unique_ptr<Screens> screens;

    void logIn()
    {
        screens = std::make_unique<Screens>();
        screens->start();
        QTest::keyClicks(screens->window<TfrmPassword>()->txtPassword, "vendralopiskun");
        QTest::keyClick(screens->window<TfrmPassword>()->txtPassword, Qt::Key_Return);
        // Logging in starts the day's copy; waiting here lets each test start with it done.
        QTRY_VERIFY(!screens->copyKeeper()->busy());
    }

private slots:
    void init()
    {
        fx = std::make_unique<TestFixture>();
        // The password that logIn types, stored before any screen starts.
        QVERIFY(Password::writeStored("vendralopiskun"));
        // Record 1 of the books, which the day's copy then holds.
        QVERIFY(Archive<TSchedaLibro>().append(book(QStringLiteral("Il Gattopardo"))));
    }
    void cleanup()
    {
        // The screens go first, while the fixture's folder still exists.
        screens.reset();
        fx.reset();
    }

    void thePasswordStartsTheDaysCopyAndTheMenuNotesIt()
    {
        logIn();
        QCOMPARE(screens->window<TfrmAvvio>()->lblCopie->text(),
            QString("Ultima copia di sicurezza: 10/06/2015 10:30"));
        QCOMPARE(SafetyCopy::list().size(), 1);
        // The one book written in init.
        QCOMPARE(SafetyCopy::list().first().books, 1);
    }

    // The picture stands in the bottom row beside the exit, and no note moves the six areas.
    void theCopiesPictureStandsBesideTheCornerControls()
    {
        logIn();
        TfrmAvvio* menu = screens->window<TfrmAvvio>();
        // The six areas of the menu; their places are taken before the note changes.
        const QList<ClickableLabel*> areas = {menu->imgAnagrafica, menu->imgTessere, menu->imgLibri,
            menu->imgDVD, menu->imgPrestiti, menu->imgCatalogo};
        QList<QRect> places;
        for (ClickableLabel* area : areas) {
            places << area->geometry();
            QVERIFY(!area->geometry().intersects(menu->imgCopie->geometry()));
        }
        QVERIFY(menu->imgCopie->isVisible());
        QCOMPARE(menu->imgCopie->geometry().bottom(), menu->imgEsci->geometry().bottom());
        QVERIFY(menu->imgCopie->geometry().right() < menu->imgEsci->geometry().left());
        menu->lblCopie->setText(
            QStringLiteral("Copia di sicurezza in corso\u2026 e una nota molto pi\u00F9 lunga"));
        // Lets the layout settle after the long text before the places are compared.
        QApplication::processEvents();
        for (int i = 0; i < areas.size(); ++i)
            QCOMPARE(areas.at(i)->geometry(), places.at(i));
    }

    // By the keyboard alone: the picture, Enter; a copy restored, and the book screen, which had
    // shown the record as it was changed, then shows the restored record.
    void aCopyIsRestoredFromTheWindow()
    {
        logIn();
        // Changed after log-in, so the day's copy still holds the original title.
        QVERIFY(Archive<TSchedaLibro>().write(1, book(QStringLiteral("Cambiato per errore"))));
        TfrmAvvio* menu = screens->window<TfrmAvvio>();
        CardScreen* books = screens->window<TfrmLibri>();
        QTest::mouseClick(menu->btnLibri, Qt::LeftButton);
        QTest::mouseClick(books->findChild<QToolButton*>("cmdPrimo"), Qt::LeftButton);
        // The book screen shows the changed record before the restore.
        QCOMPARE(books->findChild<QLineEdit*>("txtTitolo")->text(), QString("Cambiato per errore"));
        books->cmdEsci->click();
        QTRY_VERIFY(menu->isVisible());
        QStringList rows;
        Modal::setDriver("frmCopie", [&](QDialog& dialog) {
            auto& window = static_cast<TfrmCopie&>(dialog);
            QCOMPARE(window.grdCopie->model()->rowCount(), 1);
            // Column 2 of the single row reads 1, the same count as the one book written in init.
            QCOMPARE(window.grdCopie->model()->index(0, 2).data().toString(), QString("1"));
            QVERIFY(window.cmdRipristina->isEnabled());
            // Enter on the chosen copy restores it, after the question.
            QTest::keyClick(window.grdCopie, Qt::Key_Return);
            // After the restore the grid has two rows; column 7 of each is collected, the copy
            // made before the restore first with its note, then the day's copy with none.
            for (int row = 0; row < window.grdCopie->model()->rowCount(); ++row)
                rows << window.grdCopie->model()->index(row, 7).data().toString();
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        menu->imgCopie->setFocus();
        // Enter on the focused picture opens the window as a click would; the driver function runs
        // while it is open.
        QTest::keyClick(menu->imgCopie, Qt::Key_Return);
        QVERIFY(Modal::opened().contains("frmCopie"));
        // The restore question and the completion message.
        QCOMPARE(TestFixture::messages().size(), 2);
        QVERIFY(TestFixture::messages().at(0).startsWith(
            "Si vuole ripristinare la copia di sicurezza del 10/06/2015 10:30?"));
        QVERIFY(TestFixture::messages().at(1).startsWith("Ripristino completato"));
        QCOMPARE(rows, (QStringList {"Prima del ripristino della copia del 10/06/2015 10:30", ""}));
        QCOMPARE(Archive<TSchedaLibro>().read(1)->Titolo, QString("Il Gattopardo"));

        QTest::mouseClick(menu->btnLibri, Qt::LeftButton);
        QTest::mouseClick(books->findChild<QToolButton*>("cmdPrimo"), Qt::LeftButton);
        // The book screen, opened again, shows the restored title.
        QCOMPARE(books->findChild<QLineEdit*>("txtTitolo")->text(), QString("Il Gattopardo"));
    }

    // A copy with a changed byte is refused, saying so, and nothing changes; a copy made from the
    // window; the second place chosen and saved; Escape closes.
    void theWindowsCommands()
    {
        logIn();
        const QString name = SafetyCopy::list().first().name;
        // Byte 100 of the day's copy of Libri.pro is overwritten, so that copy fails its check.
        QFile archive(fx->file("Copie_di_sicurezza/" + name + "/Libri.pro"));
        QVERIFY(archive.open(QIODevice::ReadWrite));
        archive.seek(100);
        archive.write("Z");
        archive.close();
        // The live file is changed afterwards and must stay so, the restore being refused.
        QVERIFY(Archive<TSchedaLibro>().write(1, book(QStringLiteral("Cambiato"))));
        const QByteArray changed = fx->readFile("Libri.pro");
        QTemporaryDir stick;
        // The file dialog is scripted to answer with the temporary folder, later set as second
        // place.
        Dialogs::scriptFile(stick.path());
        bool closed = false;
        Modal::setDriver("frmCopie", [&](QDialog& dialog) {
            auto& window = static_cast<TfrmCopie&>(dialog);
            window.activateWindow();
            // The Alt shortcuts go to the active window, so the test waits for this window to be
            // active first.
            QTRY_COMPARE(QApplication::activeWindow(), &window);
            // A button's underlined letter presses it as a click does, a moment later.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
            // The second message must say the copy is damaged, and the grid keeps its one row.
            QTRY_COMPARE(TestFixture::messages().size(), 2);
            QVERIFY(TestFixture::messages().at(1).startsWith(
                "Attenzione: la copia di sicurezza del 10/06/2015 10:30 è danneggiata"));
            QCOMPARE(window.grdCopie->model()->rowCount(), 1);

            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
            // The second place is stored with native separators.
            QTRY_COMPARE(SafetyCopy::secondPlace(), QDir::toNativeSeparators(stick.path()));
            QCOMPARE(
                window.lblSeconda->text(), "Seconda cartella: " + QDir::toNativeSeparators(stick.path()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
            // The copy made from the window adds a second row.
            QTRY_COMPARE(window.grdCopie->model()->rowCount(), 2);
            QVERIFY(!screens->copyKeeper()->busy());
            QCOMPARE(
                window.grdCopie->model()->index(0, 6).data().toString(), QString("Entrambe le cartelle"));
            QVERIFY(window.cmdCopia->isEnabled());
            QTest::keyClick(window.grdCopie, Qt::Key_Escape);
            // Escape on the grid closes the window.
            closed = !window.isVisible();
        });
        screens->window<TfrmAvvio>()->imgCopie->click();
        QVERIFY(closed);
        // The refused restore left the changed file untouched.
        QCOMPARE(fx->readFile("Libri.pro"), changed);
    }

    void visitorsNeverReachTheCopies()
    {
        logIn();
        QTest::mouseClick(screens->window<TfrmAvvio>()->btnScarico, Qt::LeftButton);
        // The request is emitted directly after entering through btnScarico, and still must not
        // open the copies window.
        emit screens->window<TfrmAvvio>()->copiesRequested();
        QVERIFY(!Modal::opened().contains("frmCopie"));
    }
};

QTEST_MAIN(TestCopiesWindow)
#include "tst_copieswindow.moc"
