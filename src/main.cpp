/*
 * Tunes memory and sets the Italian locale before the application object exists, then installs the
 * translations and the look, starts the screens and runs the event loop.
 */
#include "Language.h"
#include "Look.h"
#include "Memory.h"
#include "Screens.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Memory::tune();
    setItalianLocale();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lettoria"));
    installItalianTranslations(application);
    installLook();

    Screens screens;
    screens.start();
    return QApplication::exec();
}
