/*
 * Tests the list search and the widgets built on it. findInList takes the lines, the selected
 * index, the key and a memory string holding the last key, and returns the index to select.
 * ListFinder joins a line edit, a button and a ResultList so that a click runs that search on the
 * list's lines. The widget tests create a TestFixture first, and MessageBox::shown() then holds
 * the messages shown while it lives.
 */
#include "ListFind.h"
#include "ListFinder.h"
#include "MessageBox.h"
#include "ResultList.h"
#include "TestFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

class TestListFind : public QObject {
    Q_OBJECT
private slots:
    // The memory starts empty and each call writes the key into it; with the key unchanged, each
    // search starts after the selected line and wraps, giving 0, then 2, then 0 again.
    void stepsThroughMatchesAndWraps()
    {
        const QStringList lines = {"alfa", "beta", "alfa due"};
        QString memory;
        int selected = -1;
        QList<int> steps;
        for (int i = 0; i < 3; ++i) {
            selected = findInList(lines, selected, "alfa", memory);
            steps << selected;
        }
        QCOMPARE(steps, QList<int>({0, 2, 0}));
        QCOMPARE(memory, QStringLiteral("alfa"));
    }

    // The lines are fixed in cases(): "alfa", "beta", "alfa due" and one accented line ending in
    // an upper-case X; -1 means no line is selected.
    void cases_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("memory");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("a new key restarts from the first line") << 2 << "alfa"
                                                                << "BETA" << 1;
        QTest::newRow("the same key tests the selected line last") << 1 << "beta"
                                                                   << "beta" << 1;
        QTest::newRow("no match keeps the selection") << 1 << ""
                                                      << "gamma" << 1;
        // When nothing matches and nothing was selected, the result is still 0, not -1.
        QTest::newRow("no selection selects the first line") << -1 << ""
                                                             << "gamma" << 0;
        // An empty key returns the selection unchanged instead of matching every line.
        QTest::newRow("an empty key never matches") << 2 << ""
                                                    << "" << 2;
        QTest::newRow("blanks are part of the key") << -1 << ""
                                                    << "a d" << 2;
        QTest::newRow("accented letters keep their case") << -1 << ""
                                                          << "\u00C8" << 0;
        QTest::newRow("accented letters in their case") << -1 << ""
                                                        << "\u00E8 x" << 3;
        QTest::newRow("a key letter found in upper case") << -1 << ""
                                                          << "x" << 3;
        QTest::newRow("a false start, then the match") << -1 << ""
                                                       << "a due" << 2;
        // "alfa" ends in "fa" and "beta" starts with "b", but each line is searched alone, so
        // selection 3 stays.
        QTest::newRow("a match across two lines is none") << 3 << ""
                                                          << "fab" << 3;
        QTest::newRow("the end of the last line") << 1 << ""
                                                  << " x" << 3;
        // No line holds either key, so both leave the selection at 1; together they check that a
        // character outside the lines' code page and a real question mark match nothing.
        QTest::newRow("a character no line can hold") << 1 << ""
                                                      << "alfa Ω" << 1;
        QTest::newRow("a question mark is one") << 1 << ""
                                                << "?" << 1;
    }

    void cases()
    {
        QFETCH(int, selected);
        QFETCH(QString, memory);
        QFETCH(QString, key);
        QFETCH(int, result);
        QCOMPARE(findInList({"alfa", "beta", "alfa due", "\u00E8 X"}, selected, key, memory), result);
    }

    // A click on an empty list shows one plain message and selects nothing.
    void listFillsWithoutSelectionAndFindsFromTheButton()
    {
        TestFixture fx;
        QWidget window;
        auto* field = new QLineEdit(&window);
        auto* button = new QPushButton(&window);
        auto* list = new ResultList(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(button);
        layout->addWidget(list);
        ListFinder finder(field, button, list);
        window.show();
        // Key clicks reach the field only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        button->click();
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().at(0).text,
            QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        QCOMPARE(MessageBox::shown().at(0).kind, MessageBox::Kind::Plain);

        // Filling the list selects no line, and the list uses a fixed-width font with the
        // horizontal scroll bar always shown.
        list->setLines({"alfa", "beta", "alfa due"});
        QCOMPARE(list->selectedIndex(), -1);
        QCOMPARE(list->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        field->setFocus();
        QTest::keyClicks(field, "Alfa");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), button);
        button->click();
        button->click();
        QCOMPARE(list->selectedIndex(), 2);
        QCOMPARE(list->selectedLine(), QStringLiteral("alfa due"));
    }

    void longLinesScrollSidewaysToTheirEnd()
    {
        TestFixture fx;
        ResultList list;
        list.resize(400, 200);
        list.setLines({QString(300, 'x') + "FINE", "breve"});
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // The width of the long line's 304 characters; even the short second line's rectangle must
        // be that wide, and the scroll bar must reach the end of the long line.
        const int lineWidth = list.fontMetrics().horizontalAdvance(QString(304, 'x'));
        QVERIFY(list.visualRect(list.model()->index(1, 0)).width() >= lineWidth);
        QVERIFY(list.horizontalScrollBar()->maximum() >= lineWidth - list.viewport()->width());
    }

    void doubleClickOnALineOnly()
    {
        TestFixture fx;
        ResultList list;
        list.resize(400, 300);
        list.setLines({"alfa"});
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.selectIndex(0);
        QSignalSpy clicked(&list, &ResultList::listDoubleClicked);
        // In a 300-pixel-high list, y 250 lies below the single line, so a double click there
        // emits nothing; on the line's centre it emits once.
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, QPoint(20, 250)); // below the only line
        QCOMPARE(clicked.count(), 0);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(0, 0)).center());
        QCOMPARE(clicked.count(), 1);
    }
};

// QTEST_MAIN builds a QApplication, which the widget tests need.
QTEST_MAIN(TestListFind)
#include "tst_listfind.moc"
