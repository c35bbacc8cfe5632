/*
 * Checks that the standard Qt dialogs the program opens show only Italian text. Each test installs
 * a driver with Modal::setDriver for one of the program's named dialogs, and a ModalWatcher for
 * any window Qt opens by itself. Both call walk, which records the window's class and gathers its
 * texts through textsOf. The test then expects englishIn to find no word of kEnglish among them.
 * Translations and locale are set once in initTestCase, while init and cleanup give each test a
 * fresh TestFixture and empty records.
 */
#include "Dialogs.h"
#include "Language.h"
#include "LinuxTools.h"
#include "ListReport.h"
#include "Modal.h"
#include "Printing.h"
#include "TestFixture.h"
#include "UserPlay.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

namespace {

// Words Qt's dialogs would show if a text of theirs were left untranslated.
const QStringList kEnglish = {"advanced", "all", "and", "apr", "aug", "automatic", "back", "banner",
    "billing", "binding", "bottom", "bytes", "cancel", "classified", "collate", "color", "colour",
    "confidential", "conflicts", "copies", "current", "custom", "date", "day", "dec", "delete", "detail",
    "directory", "double", "drive", "duplex", "end", "envelope", "executive", "export", "feb", "files",
    "first", "fit", "fix", "folder", "forward", "from", "gray", "grayscale", "height", "hidden", "hold",
    "immediately", "inches", "jan", "job", "jul", "jun", "landscape", "last", "layout", "left", "legal",
    "letter", "list", "location", "long", "look", "manual", "margin", "margins", "may", "millimeters",
    "modified", "my", "name", "new", "next", "night", "none", "oct", "of", "off", "open", "options", "order",
    "orientation", "output", "page", "pages", "paper", "parent", "places", "please", "points", "portrait",
    "postcard", "previous", "print", "printer", "priority", "properties", "range", "recent", "rename",
    "reverse", "right", "save", "scheduled", "secret", "selection", "sep", "setup", "sheet", "shift", "short",
    "shortcut", "show", "side", "sided", "size", "specify", "start", "the", "time", "to", "top", "type",
    "unknown", "view", "want", "width", "with", "yes", "you", "zoom"};

// Every text the window shows or may show: captions, buttons, tabs, groups, list items, headers,
// tips, the texts of its actions, also of the parts hidden until a tab or a button shows them.
QStringList textsOf(const QWidget* window)
{
    // findChildren searches recursively and includes hidden widgets, so tabs not yet shown and
    // their controls are read too.
    QStringList texts = {window->windowTitle()};
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        texts << w->toolTip() << w->whatsThis();
        if (auto* label = qobject_cast<const QLabel*>(w))
            texts << label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(w))
            texts << button->text();
        if (auto* group = qobject_cast<const QGroupBox*>(w))
            texts << group->title();
        if (auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
        }
        if (auto* combo = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
        if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
            texts << spin->text() << spin->specialValueText();
        if (auto* edit = qobject_cast<const QLineEdit*>(w))
            texts << edit->placeholderText();
        // Header texts come from the model's DisplayRole in the header's own orientation, so a
        // horizontal header gives the column titles.
        if (auto* header = qobject_cast<const QHeaderView*>(w); header && header->model()) {
            for (int i = 0; i < header->count(); ++i)
                texts << header->model()->headerData(i, header->orientation()).toString();
        }
        // Only the rows directly under rootIndex are read, not nested ones. In a file dialog's
        // detail view, these are the shown folder's entries with their name, size, type and date
        // columns.
        if (auto* view = qobject_cast<const QAbstractItemView*>(w); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
                for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                    const QModelIndex item = model->index(row, column, view->rootIndex());
                    texts << item.data().toString() << item.data(Qt::ToolTipRole).toString();
                }
            }
        }
    }
    // Actions are QObjects, not widgets, so the widget loop above never reaches the tool bar's and
    // menus' texts.
    for (const QAction* action : window->findChildren<QAction*>())
        texts << action->text() << action->toolTip() << action->iconText();
    // Unset tool tips and what's-this texts give empty strings, which are removed so they don't
    // fill the failure messages.
    texts.removeAll(QString());
    return texts;
}

// The English words in the texts, each with the text it stands in.
QStringList englishIn(const QStringList& texts)
{
    // \p{L} includes accented letters, so "Proprietà" stays one word, while "10/06/2015 10:30"
    // gives no words at all.
    static const QRegularExpression notLetters(QStringLiteral("[^\\p{L}]+"));
    QStringList found;
    for (const QString& text : texts) {
        QString words = text;
        // Removing the mnemonic marker keeps a word whole: "Pr&int" would otherwise split into
        // "Pr" and "int", and "Print" would be missed.
        words.remove(QLatin1Char('&'));
        for (const QString& word : words.split(notLetters, Qt::SkipEmptyParts)) {
            // The match ignores case, so "Page setup" yields "Page in \"Page setup\"", which names
            // both the word and its text in the failure output.
            if (kEnglish.contains(word.toLower()))
                found << word + QStringLiteral(" in \"") + text + QLatin1Char('"');
        }
    }
    return found;
}

// A one-row report for the printing tests to print and preview.
Report sheet()
{
    return listReport(QStringLiteral("Riepilogo libri in archivio"), {"Cod. L1"}, QDate(2015, 6, 10));
}

} // namespace

// Qt's own dialogs, as the program shows them (the file dialogs, the print dialog with its options
// and its printer's properties, the preview with its page setup, the copies dialog), speak
// Italian only.
class TestQtLanguage : public QObject {
    Q_OBJECT

    std::unique_ptr<TestFixture> fx;
    // Texts gathered from every window walked in the current test, with the fixture's folder path
    // removed.
    QStringList m_texts;
    QStringList m_windows; // the classes of the windows walked

    void walk(const QWidget* window)
    {
        // The class names are compared against the expected list, so a test also fails when an
        // expected dialog was never reached.
        m_windows << window->metaObject()->className();
        // The test's own folder has a random name, which is no word of the dialog's.
        const QString folder = QDir(fx->folder()).absolutePath();
        // The fixture's folder path is removed from each text, e.g. from a path box or a location
        // entry.
        for (const QString& text : textsOf(window))
            m_texts << QString(text).remove(folder);
    }

private slots:
    void initTestCase()
    {
        // This runs before any dialog is built, so every dialog is created with the Italian
        // translators already installed.
        QVERIFY(installItalianTranslations(*qApp));
        // As the program sets it when it starts.
        setItalianLocale();
    }

    void init()
    {
        fx = std::make_unique<TestFixture>();
        m_texts.clear();
        m_windows.clear();
    }

    void cleanup() { fx.reset(); }

    // A folder, a small file and a larger one, as the list shows them: types, sizes and dates.
    void fileDialogs()
    {
        // A folder, a 2048-byte file and a 3-byte file give the list its folder type and its sizes
        // in both bytes and kB.
        QVERIFY(QDir(fx->folder()).mkdir("Documenti_Allegati"));
        fx->writeFile("foto.jpg", QByteArray(2048, 'x'));
        fx->writeFile("nota.txt", "abc");
        for (const char* name : {"foto.jpg", "nota.txt"}) {
            QFile file(fx->file(name));
            QVERIFY(file.open(QIODevice::ReadWrite));
            // A fixed modification time makes the expected date text "10/06/2015 10:30"
            // independent of when the test runs.
            QVERIFY(file.setFileTime(
                QDateTime(QDate(2015, 6, 10), QTime(10, 30)), QFileDevice::FileModificationTime));
        }
        Modal::setDriver("dlgFile", [&](QDialog& d) {
            auto& dialog = static_cast<QFileDialog&>(d);
            dialog.setDirectory(fx->folder());
            dialog.setViewMode(QFileDialog::Detail);
            // The listing fills in after the dialog is shown, so QTRY_VERIFY polls until nota.txt
            // appears before the texts are taken.
            QTRY_VERIFY(textsOf(&dialog).contains(QStringLiteral("nota.txt")));
            walk(&dialog);
        });
        // The open and the save dialog both use the name "dlgFile", so the same driver walks each
        // of them once.
        Dialogs::openFile(nullptr, QStringLiteral("Carica foto"), QStringLiteral("Tutti i file (*)"));
        Dialogs::saveFile(nullptr, QStringLiteral("Stampa su file"), fx->file("scheda.pdf"));
        QCOMPARE(m_windows, QStringList({"QFileDialog", "QFileDialog"}));
#ifdef Q_OS_WIN
        // Windows names the file types itself, in its own language.
        const char* folderType = "Cartella di file";
#else
        const char* folderType = "Cartella";
#endif
        // Italian formats are expected: 2048 bytes shown as "2,0 kB" with a decimal comma, and 3
        // bytes shown as "3 byte".
        for (const char* shown : {folderType, "10/06/2015 10:30", "3 byte", "2,0 kB"})
            QVERIFY2(m_texts.contains(QString::fromUtf8(shown)), qPrintable(m_texts.join('|')));
        QCOMPARE(englishIn(m_texts), QStringList());
    }

    // The print dialog with its options and the properties of its printer.
    void printDialog()
    {
        SKIP_WINDOWS_OWN_DIALOG("The print dialog");
        Printing::showDialogs();
        // The watcher takes windows Qt opens on its own, here the printer's properties, walks them
        // and closes them.
        ModalWatcher watcher([this](QWidget* window) {
            walk(window);
            window->close();
        });
        Modal::setDriver("dlgStampa", [&](QDialog& dialog) {
            walk(&dialog);
            auto* properties = dialog.findChild<QAbstractButton*>(QStringLiteral("properties"));
            QVERIFY(properties);
            // The properties dialog opens and is walked by the watcher before click returns, so
            // its texts come after the print dialog's.
            properties->click();
            dialog.reject();
        });
        // The driver rejects the dialog, and print is expected to return false.
        QVERIFY(!Printing::print(nullptr, sheet()));
        QCOMPARE(m_windows, QStringList({"QPrintDialog", "QPrintPropertiesDialog"}));
        // On failure, the message lists each English word together with the text it was found in.
        QVERIFY2(englishIn(m_texts).isEmpty(), qPrintable(englishIn(m_texts).join('|')));
    }

    // The preview's tool bar, and the page setup it opens.
    void previewAndPageSetup()
    {
        SKIP_WINDOWS_OWN_DIALOG("The page setup");
        Printing::showDialogs();
        ModalWatcher watcher([this](QWidget* window) {
            walk(window);
            window->close();
        });
        Modal::setDriver("dlgStampa", [](QDialog& dialog) { dialog.reject(); });
        Modal::setDriver("dlgAnteprima", [&](QDialog& dialog) {
            walk(&dialog);
            // The action is matched by its translated label, so the lookup finds the Italian "Page
            // setup" item.
            const QString pageSetup = QCoreApplication::translate("QPrintPreviewDialog", "Page setup");
            for (QAction* action : dialog.findChildren<QAction*>()) {
                if (action->text() == pageSetup)
                    action->trigger();
            }
            dialog.reject();
        });
        Printing::preview(nullptr, sheet());
        // The page setup dialog appears only because the loop above triggered its action.
        QCOMPARE(m_windows, QStringList({"QPrintPreviewDialog", "QPageSetupDialog"}));
        QCOMPARE(englishIn(m_texts), QStringList());
    }

    void copiesDialog()
    {
        // The driver only walks the dialog and leaves it to close by itself.
        Modal::setDriver("dlgNumero", [this](QDialog& dialog) { walk(&dialog); });
        Dialogs::askNumber(nullptr, QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"), 1);
        QCOMPARE(m_windows, QStringList({"QInputDialog"}));
        QCOMPARE(englishIn(m_texts), QStringList());
    }
};

QTEST_MAIN(TestQtLanguage)
#include "tst_qtlanguage.moc"
