/*
 * Checks the program's look with Qt Test: the icon that installLook sets on the application and on
 * every screen and modal dialog, the pictures MessageBox puts on alert boxes and their buttons,
 * and where a dialog run through Modal lands relative to its caller. Each test function gets a
 * fresh TestFixture from init and drops it in cleanup. Modal dialogs are inspected by
 * Modal::setDriver callbacks keyed by object name. Message boxes are caught by a ModalWatcher
 * callback that records what it saw and then answers the box, so the blocking call can return.
 */
#include "Artwork.h"
#include "CatalogueScreen.h"
#include "Look.h"
#include "MessageBox.h"
#include "Modal.h"
#include "ProgramStyle.h"
#include "Screens.h"
#include "TestFixture.h"
#include "TfrmAnagrafica.h"
#include "TfrmAvvio.h"
#include "TfrmCambiaPassword.h"
#include "TfrmMenuCatalogo.h"
#include "TfrmMenuPrestiti.h"
#include "TfrmMenuRiepilogoPrestiti.h"
#include "TfrmPassword.h"
#include "TfrmPrestiti.h"
#include "TfrmRestituzioni.h"
#include "TfrmStatistiche.h"
#include "TfrmTessera.h"
#include "UserPlay.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

// A desktop style of the kind that puts Qt's stock pictures on dialog buttons (a tick on OK, a
// cross on Annulla), as the desktops without a theme of their own do.
class StockButtonStyle : public QProxyStyle {
public:
    // Answers 1 only for the hint that asks whether dialog button boxes carry icons, and passes
    // every other hint to the wrapped style, so this is the only behaviour that differs from the
    // base style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* data) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Renders the icon at size by size and converts it to ARGB32, so that two images from different
// sources can be compared pixel by pixel with QCOMPARE.
QImage picture(const QIcon& icon, int size)
{
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage picture(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Uses the frame geometry, so the centre includes the window decoration; dialogs and callers are
// both measured this way, which keeps the comparisons consistent.
QPoint centreOf(const QWidget* window)
{
    return window->frameGeometry().center();
}

} // namespace

class TestLook : public QObject {
    Q_OBJECT

    std::unique_ptr<TestFixture> fx;

private slots:
    // Each test function runs on its own fixture, and cleanup resets it before the next init.
    void init() { fx = std::make_unique<TestFixture>(); }
    void cleanup() { fx.reset(); }

    // The program's icon is in the program itself, in every size a title bar or a task switcher
    // asks for, and every window shows it.
    void everyWindowShowsTheProgramsIcon()
    {
        // The icon is read only after installLook, so the checks below see what it installed.
        installLook();
        const QIcon icon = QApplication::windowIcon();
        // Each listed size must be an exact entry of the icon and must match the resource picture
        // of that size pixel for pixel. For example, size 48 is compared with the 48-pixel
        // resource.
        for (const int size : {16, 32, 48, 64, 128, 256}) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
            QCOMPARE(
                picture(icon, size), picture(QPixmap(QStringLiteral(":/icons/lettoria-%1.png").arg(size))));
        }
        Screens screens;
        const QList<QWidget*> windows = {screens.window<TfrmPassword>(), screens.window<TfrmAvvio>(),
            screens.window<TfrmCambiaPassword>(), screens.window<TfrmAnagrafica>(),
            screens.window<TfrmTessera>(), screens.window<TfrmLibri>(), screens.window<TfrmDVD>(),
            screens.window<TfrmMenuPrestiti>(), screens.window<TfrmPrestiti>(),
            screens.window<TfrmRestituzioni>(), screens.window<TfrmMenuRiepilogoPrestiti>(),
            screens.window<TfrmStatistiche>(), screens.window<TfrmMenuCatalogo>(),
            screens.window<TfrmConsultaLibri>(), screens.window<TfrmConsultaDVD>()};
        // Each window is shown first, because windowHandle gives the native window only once the
        // widget has been shown. The icon is then checked on that native window at 32 pixels, and
        // the window is hidden again so the next one is checked on its own.
        for (QWidget* window : windows) {
            window->show();
            QVERIFY(window->windowHandle());
            QCOMPARE(picture(window->windowHandle()->icon(), 32), picture(icon, 32));
            window->hide();
        }
        // A plain QDialog parented to a screen checks that modal dialogs carry the icon too. Its
        // driver runs while the dialog is open, and Modal::opened confirms the dialog was run
        // exactly once.
        QDialog companion(screens.window<TfrmLibri>());
        companion.setObjectName("frmProva");
        Modal::setDriver(
            "frmProva", [&](QDialog& d) { QCOMPARE(picture(d.windowIcon(), 32), picture(icon, 32)); });
        Modal::exec(companion);
        QCOMPARE(Modal::opened(), QStringList({"frmProva"}));
    }

    // Warnings, errors, information and questions show the program's own pictures, and their
    // buttons no stock pictures, whatever the desktop's style would put there; each box stands
    // at the centre of the window that asked for it.
    void messageBoxesWearTheProgramsPictures()
    {
        // Wraps a style that asks for icons on dialog buttons inside ProgramStyle, so the test
        // shows that ProgramStyle overrides that hint. QApplication takes ownership of the style,
        // and the test sets Fusion back at its end so later tests do not inherit it.
        QApplication::setStyle(new ProgramStyle(new StockButtonStyle));
        MessageBox::stopRecording();

        QWidget caller;
        caller.setGeometry(QRect(QPoint(40, 60), QSize(700, 500)));
        caller.show();
        // Waits until the caller is exposed, so its frame geometry is final before any box is
        // centred on it.
        QVERIFY(QTest::qWaitForWindowExposed(&caller));
        struct Seen {
            QImage picture;
            int buttonsWithPictures;
            QPoint centre;
        };
        QList<Seen> seen;
        // For each box the watcher records the icon picture, the number of buttons with a non-null
        // icon and the frame centre. It then answers yes, so the blocking call returns and
        // question yields true.
        ModalWatcher watcher([&](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            QVERIFY(box);
            int withPictures = 0;
            for (QAbstractButton* button : box->buttons())
                withPictures += button->icon().isNull() ? 0 : 1;
            seen.append({picture(box->iconPixmap()), withPictures, centreOf(box)});
            answerYes(box);
        });
        // QTRY_COMPARE keeps processing events until the count is reached or the wait times out,
        // so each box is recorded before the next one is raised.
        const auto waitForBox = [&](qsizetype count) { QTRY_COMPARE(seen.size(), count); };
        MessageBox::warning(&caller, QStringLiteral("Attenzione: prova."));
        waitForBox(1);
        MessageBox::error(&caller, QStringLiteral("Attenzione: prova."));
        waitForBox(2);
        MessageBox::information(&caller, QStringLiteral("Prova."));
        waitForBox(3);
        QVERIFY(MessageBox::question(&caller, QStringLiteral("Si vuole provare?")));
        waitForBox(4);

        // The side is taken from the first box's picture, and each alert is compared with
        // Artwork's picture rendered at that same side, which must be at least 32.
        const int side = seen.at(0).picture.width();
        QVERIFY(side >= 32);
        const Artwork::Alert alerts[] = {Artwork::Alert::Warning, Artwork::Alert::Error,
            Artwork::Alert::Information, Artwork::Alert::Question};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(seen.at(i).picture, picture(Artwork::alert(alerts[i], side)));
            QCOMPARE(seen.at(i).buttonsWithPictures, 0);
            // A Manhattan distance of at most 2 allows for rounding with odd sizes: for example, a
            // centre at (390,310) against (391,311) gives 2 and passes.
            QVERIFY2((seen.at(i).centre - centreOf(&caller)).manhattanLength() <= 2,
                qPrintable(QStringLiteral("%1,%2").arg(seen.at(i).centre.x()).arg(seen.at(i).centre.y())));
        }
        QApplication::setStyle(QStringLiteral("Fusion"));
    }

    // A companion window stands at the centre of its caller, and inside the screen when its caller
    // is near an edge.
    void companionsCentredOnTheirCaller()
    {
        // Uses the available geometry, which excludes areas reserved by the desktop, so room is
        // the space the dialog must stay inside.
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget caller;
        caller.setGeometry(QRect(QPoint(room.x() + 50, room.y() + 80), QSize(900, 600)));
        caller.show();
        QVERIFY(QTest::qWaitForWindowExposed(&caller));
        QDialog companion(&caller);
        companion.setObjectName("frmProva");
        // A fixed size keeps the expected centre independent of the dialog's layout.
        companion.setFixedSize(480, 262);
        QPoint centre;
        Modal::setDriver("frmProva", [&](QDialog& d) { centre = centreOf(&d); });
        Modal::exec(companion);
        QVERIFY2((centre - centreOf(&caller)).manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));

        // Puts the caller's left edge 300 pixels from the right edge of the available area. A
        // 900-wide caller then has its centre 150 pixels beyond that edge, so a dialog centred on
        // it would stick out and has to be pulled back inside.
        caller.move(room.right() - 300, room.bottom() - 200);
        QRect placed;
        Modal::setDriver("frmProva", [&](QDialog& d) { placed = d.frameGeometry(); });
        // The second run records the whole frame, which must lie entirely within the available
        // area.
        Modal::exec(companion);
        QVERIFY2(room.contains(placed), qPrintable(QStringLiteral("%1,%2").arg(placed.x()).arg(placed.y())));
    }
};

QTEST_MAIN(TestLook)
#include "tst_look.moc"
