/*
 * Tests Password's conversion of text to upper-case hexadecimal and back, its normalisation of
 * typed text, and its storage in the password file kept under a TestFixture. encipher, decipher
 * and readStored return optionals. An empty optional means the input cannot be represented or
 * read, so the tests dereference them only where a value must exist.
 */
#include "Password.h"
#include "TestFixture.h"

#include <QTest>

class TestPassword : public QObject {
    Q_OBJECT
private slots:
    void knownValues()
    {
        // Each character becomes exactly two hex digits, and the empty string enciphers to an
        // empty string rather than failing.
        QCOMPARE(*Password::encipher("A"), QStringLiteral("4E"));
        QCOMPARE(*Password::encipher("AB"), QStringLiteral("4EE9"));
        QCOMPARE(*Password::encipher("VENDRALOPISKUN"), QStringLiteral("59AE039BE640E06F988B8081C1B6"));
        QCOMPARE(*Password::encipher(""), QString());
    }

    void everyByteRoundTrips()
    {
        QString all;
        // Every code from 1 to 255 gives two digits and deciphers back to itself. The 255
        // characters together give 510 digits in upper case, and decipher accepts them in lower
        // case too.
        for (int c = 1; c <= 255; ++c) {
            const QString one = QString(QChar(char16_t(c)));
            const QString hex = *Password::encipher(one);
            QCOMPARE(hex.size(), 2);
            QCOMPARE(*Password::decipher(hex), one);
            all.append(one);
        }
        const QString hex = *Password::encipher(all);
        QCOMPARE(hex.size(), 510);
        QCOMPARE(hex, hex.toUpper());
        QCOMPARE(*Password::decipher(hex), all);
        QCOMPARE(*Password::decipher(hex.toLower()), all);
    }

    void decipherErrorsAndOddLength()
    {
        QVERIFY(!Password::decipher("4G").has_value());
        QVERIFY(!Password::decipher("4EZ9").has_value());
        QVERIFY(!Password::decipher(" 4E").has_value());
        // Input of odd length is not refused: the trailing single digit is dropped, so "4E9" reads
        // the same as "4E".
        QCOMPARE(*Password::decipher("4E9"), QStringLiteral("A"));
    }

    void passwordsTheFileCannotHold()
    {
        // Limits of the file: at most 255 characters, each with a code from 1 to 255. Both 256
        // characters and a code of 0 or above 255 are refused.
        QVERIFY(!Password::encipher(QString(256, 'A')).has_value());
        QVERIFY(Password::encipher(QString(255, 'A')).has_value());
        QVERIFY(!Password::encipher(QStringLiteral("\u0100")).has_value());
        QVERIFY(!Password::encipher(QString(QChar(0))).has_value());
    }

    void normalised()
    {
        // Trims surrounding whitespace and upper-cases only the letters a to z, so an accented
        // letter stays as it is.
        QCOMPARE(Password::normalised(" \tvendralopiskun  "), QStringLiteral("VENDRALOPISKUN"));
        QCOMPARE(Password::normalised("\u00E0bc"), QStringLiteral("\u00E0BC"));
    }

    void storedPassword()
    {
        TestFixture fx;
        // With no file, the stored value is an empty string, which is a valid value and not a
        // failure.
        QCOMPARE(*Password::readStored(), QString()); // no file: empty, not an error
        QVERIFY(Password::writeStored(" segreto "));
        // The value is normalised before it is written, and the file holds an Accesso section with
        // a Valore key, with lines ending in CRLF.
        QCOMPARE(fx.readFile("unins000.dll"),
            "[Accesso]\r\nValore=" + Password::encipher("SEGRETO")->toLatin1() + "\r\n");
        QCOMPARE(*Password::readStored(), QStringLiteral("SEGRETO"));
        // A stored value that is not valid hexadecimal makes readStored fail instead of returning
        // a partial value.
        fx.writeFile("unins000.dll", "[Accesso]\r\nValore=4X\r\n");
        QVERIFY(!Password::readStored().has_value());
    }
};

QTEST_GUILESS_MAIN(TestPassword)
#include "tst_password.moc"
