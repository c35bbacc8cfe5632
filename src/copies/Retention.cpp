#include "Retention.h"

#include <QSet>

namespace {

constexpr int kEveryCopyDays = 14;
constexpr int kMonthlyMonths = 12;

int monthOf(const QDate& day)
{
    return day.year() * 12 + day.month() - 1;
}

} // namespace

QList<QDateTime> copiesToRemove(const QList<QDateTime>& copies, const QDateTime& now)
{
    if (copies.isEmpty())
        return {};
    const QDateTime newest = *std::max_element(copies.begin(), copies.end());
    const QDate recentFrom = now.date().addDays(-(kEveryCopyDays - 1));
    // The months of the last year, this one included: 12 months in all.
    const int firstMonth = monthOf(now.date()) - (kMonthlyMonths - 1);
    // The newest copy of each month, among the copies older than the recent days.
    QHash<int, QDateTime> monthly;
    for (const QDateTime& copy : copies) {
        const int month = monthOf(copy.date());
        if (copy.date() < recentFrom && month >= firstMonth
            && (!monthly.contains(month) || copy > monthly.value(month)))
            monthly.insert(month, copy);
    }
    QList<QDateTime> removed;
    for (const QDateTime& copy : copies) {
        const bool kept
            = copy == newest || copy.date() >= recentFrom || monthly.value(monthOf(copy.date())) == copy;
        if (!kept)
            removed << copy;
    }
    return removed;
}
