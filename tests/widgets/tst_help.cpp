/*
 * Checks the help topics and the window that shows them: the loaded text of the main-menu topic
 * and the order of every topic against the resource files, then the guide dialog driven through
 * Modal's test driver, then the PDF link's colour while pressed and the command it records. Each
 * window test builds a TestFixture first, so dialogs, message boxes and shell commands are
 * recorded instead of shown.
 */
#include "ClickableLabel.h"
#include "HelpTopic.h"
#include "Modal.h"
#include "TMisc.h"
#include "TestFixture.h"
#include "TfrmGuida.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void mainMenuText()
    {
        const HelpTopic help = HelpTopic::load("avvio");
        QCOMPARE(help.title, QStringLiteral("Uno sguardo a Lettoria 3.0."));
        QCOMPARE(help.paragraphs.size(), 40);
        QCOMPARE(help.paragraphs.first(),
            QStringLiteral(
                "Lettoria 3.0 fornisce tutto l'occorrente per la catalogazione dei libri e DVD, la "
                "gestione dei prestiti librari, l'archiviazione degli utenti della biblioteca e la "
                "stampa delle tessere di iscrizione."));
        const QString text = help.text();
        QVERIFY(text.contains("vendralopiskun"));
        QVERIFY(text.contains("otto caratteri"));
        // One fewer separator than the 40 paragraphs means the blank line only stands between
        // paragraphs and none is left at the end of the text.
        QCOMPARE(text.count(QStringLiteral("\r\n\r\n")), 39);
        // The guide opens with the first steps and the main menu, and holds every topic once.
        const QStringList topics = HelpTopic::all();
        QCOMPARE(topics.mid(0, 3), QStringList({"primi_passi", "avvio", "anagrafica"}));
        QCOMPARE(topics.last(), QStringLiteral("copie"));
        // Matching the count of .txt files in the help resources catches a topic file that all()
        // leaves out.
        const QStringList files = QDir(":/help").entryList({"*.txt"}, QDir::Files);
        QCOMPARE(topics.size(), files.size());
        for (const QString& topic : topics)
            QVERIFY2(!HelpTopic::load(topic).title.isEmpty(), qPrintable(topic));
    }

    void windowShowsTheTopicWithEmptyLinesBetweenParagraphs()
    {
        TestFixture fx;
        QWidget owner;
        QStringList titles;
        QList<QWidget*> windows;
        QString shown;
        // The driver runs in place of the modal loop; clicking btnChiudi closes the dialog, so
        // showTopic returns and the next call can run.
        Modal::setDriver("frmGuida", [&](QDialog& d) {
            titles << d.findChild<QLabel*>("lblTitolo")->text();
            shown = d.findChild<QPlainTextEdit*>("txtGuida")->toPlainText();
            QVERIFY(d.findChild<QPlainTextEdit*>("txtGuida")->isReadOnly());
            QCOMPARE(d.windowTitle(), QStringLiteral(" Guida all'utilizzo del software"));
            QCOMPARE(d.size(), QSize(670, 572));
            QCOMPARE(d.parentWidget(), &owner);
            // Changing the title here makes the second showTopic prove it gets a freshly filled
            // window, since the recorded title must be the topic's again.
            d.findChild<QLabel*>("lblTitolo")->setText("cambiato");
            d.findChild<QPushButton*>("btnChiudi")->click();
        });
        TfrmGuida::showTopic(&owner, "avvio");
        TfrmGuida::showTopic(&owner, "avvio");
        QCOMPARE(titles, QStringList(2, QStringLiteral("Uno sguardo a Lettoria 3.0.")));
        // The plain text separates paragraphs by one empty line, so splitting on two line feeds
        // must give back exactly the loaded paragraphs.
        const QStringList paragraphs = shown.split("\n\n");
        QCOMPARE(paragraphs.size(), 40);
        QCOMPARE(paragraphs, HelpTopic::load("avvio").paragraphs);
        // No TfrmGuida left under the owner shows each closed dialog is deleted, not kept hidden.
        QVERIFY(owner.findChildren<TfrmGuida*>().isEmpty());
    }

    void guideLinkOpensThePdfAndChangesColourWhilePressed()
    {
        TestFixture fx;
        TfrmGuida window(nullptr);
        window.show();
        auto* link = window.findChild<LinkLabel*>("lnkWeb");
        QCOMPARE(link->textLabel()->text(), QStringLiteral("Visualizza guida in formato PDF"));
        const auto colour = [&] { return link->textLabel()->palette().color(QPalette::WindowText); };
        QCOMPARE(colour(), QColor(0, 0, 0x80));
        // Dark blue at rest, orange while the picture is held down, dark blue again after release.
        QTest::mousePress(window.findChild<QLabel*>("imgPDF"), Qt::LeftButton);
        QCOMPARE(colour(), QColor(0xFF, 0x80, 0));
        QTest::mouseRelease(window.findChild<QLabel*>("imgPDF"), Qt::LeftButton);
        QCOMPARE(colour(), QColor(0, 0, 0x80));
        // The folder path already ends with its separator; the whole file path is quoted as one
        // shell argument.
        QCOMPARE(TMisc::recorded(), QStringList({"\"" + fx.folder() + "Guida.pdf\""}));
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
