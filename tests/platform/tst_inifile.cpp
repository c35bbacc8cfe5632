/*
 * Tests `IniFile` against files in a fresh folder owned by `TestFixture`, comparing the exact
 * bytes on disk. A read returns an optional string. It holds an empty string for a missing file,
 * section or key, and has no value when the file cannot be read or is too large. Writes return
 * false in the same cases and then leave the file as it was. Sections and keys match regardless of
 * case, lines end in CRLF, and è is written as the single byte 0xE8.
 */
#include "IniFile.h"
#include "TestFixture.h"

#include <QDir>
#include <QTest>

class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    void missingFileReadsEmpty()
    {
        TestFixture fx;
        // A missing file is not an error: the optional holds an empty string.
        const auto value = IniFile(fx.file("x.ini")).read("Accesso", "Valore");
        QVERIFY(value.has_value());
        QCOMPARE(*value, QString());
    }

    void writeCreatesFileWithCrLf()
    {
        TestFixture fx;
        QVERIFY(IniFile(fx.file("x.ini")).write("Accesso", "Valore", "4EE9"));
        QCOMPARE(fx.readFile("x.ini"), QByteArray("[Accesso]\r\nValore=4EE9\r\n"));
    }

    void writeKeepsOtherLinesAndReplacesTheKey()
    {
        TestFixture fx;
        fx.writeFile("x.ini",
            "; nota\r\n[Stampa]\r\nMargine Sinistro=10\r\nriga senza uguale\r\n\r\n"
            "[Accesso]\r\nvalore=OLD\r\nAltro=1\r\n");
        IniFile ini(fx.file("x.ini"));
        // The section and key match regardless of case, and the line is rewritten with the
        // caller's spelling, so "valore=OLD" becomes "Valore=NEW".
        QVERIFY(ini.write("ACCESSO", "Valore", "NEW"));
        // The new key goes after the section's last non-blank line, before the blank separator.
        // Lines without "=" are kept.
        QVERIFY(ini.write("Stampa", "Margine Alto", "5"));
        // A missing section is appended at the end of the file.
        QVERIFY(ini.write("Ente", "Nome", "Biblioteca \u00E8"));
        QCOMPARE(fx.readFile("x.ini"),
            QByteArray(
                "; nota\r\n[Stampa]\r\nMargine Sinistro=10\r\nriga senza uguale\r\nMargine Alto=5\r\n\r\n"
                "[Accesso]\r\nValore=NEW\r\nAltro=1\r\n[Ente]\r\nNome=Biblioteca \xE8\r\n"));
        QCOMPARE(*ini.read("stampa", "margine sinistro"), QStringLiteral("10"));
        QCOMPARE(*ini.read("Ente", "Nome"), QStringLiteral("Biblioteca \u00E8"));
        QCOMPARE(*ini.read("Ente", "Manca"), QString());
        QCOMPARE(*ini.read("Manca", "Nome"), QString());
    }

    void quotedValuesReadWithoutTheirQuotes()
    {
        TestFixture fx;
        fx.writeFile(
            "x.ini", "[A]\r\nDoppie = \"4EE9\" \r\nSingole='x y'\r\nUna=\"a\r\nDentro=a \"b\" c\r\n");
        IniFile ini(fx.file("x.ini"));
        QCOMPARE(*ini.read("A", "Doppie"), QStringLiteral("4EE9"));
        QCOMPARE(*ini.read("A", "Singole"), QStringLiteral("x y"));
        QCOMPARE(*ini.read("A", "Una"), QStringLiteral("\"a"));
        QCOMPARE(*ini.read("A", "Dentro"), QStringLiteral("a \"b\" c"));
    }

    void unreadableFileIsAnError()
    {
        TestFixture fx;
        // A folder named x.ini stands where the file should be, so both read and write fail.
        QVERIFY(QDir(fx.folder()).mkdir("x.ini"));
        IniFile ini(fx.file("x.ini"));
        QVERIFY(!ini.read("Accesso", "Valore").has_value());
        QVERIFY(!ini.write("Accesso", "Valore", "1"));
    }

    // A settings file is small; a huge one is damaged and is neither read whole nor rewritten.
    void oversizedFileIsAnError()
    {
        TestFixture fx;
        const QByteArray small = "[Accesso]\r\nValore=4EE9\r\n";
        // Padding brings the file to exactly 64 × 1024 bytes, which is still read. The second file
        // adds the full 65,536 bytes of padding to the 23-byte header and is rejected.
        fx.writeFile("x.ini", small + QByteArray(64 * 1024 - small.size(), ';'));
        IniFile ini(fx.file("x.ini"));
        QCOMPARE(ini.read("Accesso", "Valore"), std::optional<QString>("4EE9"));
        fx.writeFile("x.ini", small + QByteArray(64 * 1024, ';'));
        const QByteArray big = fx.readFile("x.ini");
        QVERIFY(!ini.read("Accesso", "Valore").has_value());
        QVERIFY(!ini.write("Accesso", "Valore", "1"));
        // The refused write must leave the oversized file byte-for-byte unchanged.
        QCOMPARE(fx.readFile("x.ini"), big);
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
