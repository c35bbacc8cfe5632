#pragma once

#include <QString>
#include <QStringList>

// Texts that several windows show alike, written once.
namespace Texts {

// The warning when the calendar year of a register is not typed with four digits.
QString yearNotFourDigits();

// The names of the months, January first, as the lists and the charts show them.
const QStringList& monthNames();

} // namespace Texts
