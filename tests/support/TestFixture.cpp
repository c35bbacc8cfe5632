/*
 * Sets up and tears down the isolated state each test runs in, and offers helpers to read files,
 * recorded messages, shown windows and form fields. The constructor points the program folder to
 * the fixture's own directory and fixes the clock. It also puts message boxes, modal loops,
 * dialogs, TMisc and printing into recording or testing mode. The destructor undoes these steps in
 * reverse order and also resets VisitorMode, so a test keeps one fixture alive for its whole run.
 */
#include "TestFixture.h"

#include "Clock.h"
#include "Dialogs.h"
#include "MessageBox.h"
#include "Modal.h"
#include "Printing.h"
#include "ProgramFolder.h"
#include "TMisc.h"
#include "VisitorMode.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

TestFixture::TestFixture()
{
    // Qt's own dialogs keep their settings in the test area, not in the user's.
    QStandardPaths::setTestModeEnabled(true);
    ProgramFolder::setPath(m_dir.path());
    // Every test sees the same now, 10 June 2015 at 10:30, the date the loan rows of the rule
    // tests are built around.
    Clock::setFixed(fixedNow());
    MessageBox::startRecording();
    Modal::startTesting();
    Dialogs::startTesting();
    TMisc::startRecording();
    // Printed output goes to the fixture's folder, where readFile can find it.
    Printing::startTesting(folder());
}

TestFixture::~TestFixture()
{
    VisitorMode::reset();
    Printing::stopTesting();
    TMisc::stopRecording();
    Dialogs::stopTesting();
    Modal::stopTesting();
    MessageBox::stopRecording();
    Clock::reset();
    ProgramFolder::setPath(QString());
}

QList<QWidget*> TestFixture::visibleWindows()
{
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        // Only shown top-level windows and dialogs count, so popups, tool tips and hidden windows
        // are left out.
        if (w->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            shown << w;
    }
    return shown;
}

QDateTime TestFixture::fixedNow()
{
    return QDateTime(QDate(2015, 6, 10), QTime(10, 30));
}

QString TestFixture::folder() const
{
    // The trailing slash lets file() append a bare name.
    return m_dir.path() + QLatin1Char('/');
}

QString TestFixture::file(const QString& name) const
{
    return folder() + name;
}

QByteArray TestFixture::readFile(const QString& name) const
{
    QFile f(file(name));
    // A file that cannot be opened reads as an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void TestFixture::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(file(name));
    // If the file cannot be opened, nothing is written and no error is reported.
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QStringList TestFixture::messages()
{
    QStringList texts;
    for (const auto& box : MessageBox::shown())
        texts << box.text;
    return texts;
}

QWidget* TestFixture::field(const QWidget& window, const QString& name)
{
    // Form controls are found by object name: txt followed by the field name, as in txtTitolo.
    return window.findChild<QWidget*>(QStringLiteral("txt") + name);
}

QString TestFixture::fieldText(const QWidget& window, const QString& name)
{
    QWidget* control = field(window, name);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    // A missing control, or one that is neither a combo box nor a line edit, reads as empty.
    return QString();
}

void TestFixture::type(QWidget* field, const QString& text)
{
    // Focus comes first so that the key clicks reach this field.
    field->setFocus();
    // Key clicks carry ASCII only; other characters arrive as typed text.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; })) {
        QTest::keyClicks(field, text);
        return;
    }
    // Non-ASCII text is inserted at the cursor, in a combo box through its line edit. Other widget
    // types receive nothing.
    if (auto* combo = qobject_cast<QComboBox*>(field))
        combo->lineEdit()->insert(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->insert(text);
}
