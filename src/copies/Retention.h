#pragma once

#include <QDateTime>
#include <QList>

// Which safety copies are kept: every copy of the last 14 days, then the newest copy of each month
// for a year; the newest copy of all is never removed, however old. The copies to remove, in the
// order given.
QList<QDateTime> copiesToRemove(const QList<QDateTime>& copies, const QDateTime& now);
