#pragma once

#include "Report.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <utility>

// The member sheet "Scheda informativa": the title, a row of each caption and value given, and the date
// and time of printing.
Report memberSheet(const QList<std::pair<QString, QString>>& rows, const QDateTime& printedAt);
