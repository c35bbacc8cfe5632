/*
 * Supplies the Italian texts shared by the windows: a fixed warning about the year, built anew on
 * each call, and the twelve month names in calendar order.
 */
#include "Texts.h"

namespace Texts {

QString yearNotFourDigits()
{
    return QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
}

const QStringList& monthNames()
{
    // The static list is built on the first call only; every later caller gets a reference to that
    // same list, which stays valid until the program ends.
    static const QStringList names = {QStringLiteral("Gennaio"), QStringLiteral("Febbraio"),
        QStringLiteral("Marzo"), QStringLiteral("Aprile"), QStringLiteral("Maggio"), QStringLiteral("Giugno"),
        QStringLiteral("Luglio"), QStringLiteral("Agosto"), QStringLiteral("Settembre"),
        QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
    return names;
}

} // namespace Texts
