#pragma once

#include <QTest>

// pdftotext, pdfimages and LibreOffice read the program's output back as a reader would see it.
// They are Linux programs: the Windows build of the tests, run under Wine, cannot start them, so
// there the checks that need them are skipped, saying why.
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_LINUX_TOOL(tool) QSKIP(tool " is a Linux program, out of reach of the Windows build")
#else
#define SKIP_WITHOUT_LINUX_TOOL(tool)
#endif

// On Windows Qt shows the system's own print and page setup dialogs, drawn by Windows in its own
// language, which no test can drive: the checks that play Qt's are skipped there, saying why.
#ifdef Q_OS_WIN
#define SKIP_WINDOWS_OWN_DIALOG(dialog) QSKIP(dialog " is drawn by Windows itself, out of reach of a test")
#else
#define SKIP_WINDOWS_OWN_DIALOG(dialog)
#endif
