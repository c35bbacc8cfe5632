// A second copy of the program on the same folder, for the copies tests that need another process:
//   copy <folder> <yyyy-MM-ddTHH:mm:ss> <daily> <step>   makes a copy (the daily one when daily is 1),
//       ending abruptly at the step given (0: never), and prints its outcome;
//   restore <folder> <copy> <yyyy-MM-ddTHH:mm:ss> <step>   restores a copy, ending at the step given.
#include "Disk.h"
#include "ProgramFolder.h"
#include "SafetyCopy.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 5)
        return 2;
    ProgramFolder::setPath(args.at(1));
    if (const int step = args.at(4).toInt())
        Disk::crashAtStep(step, true);
    if (args.at(0) == QLatin1String("copy")) {
        const std::atomic<bool> never {false};
        const QDateTime now = QDateTime::fromString(args.at(2), Qt::ISODate);
        const SafetyCopy::Made made = args.at(3) == QLatin1String("1") ? SafetyCopy::makeDaily(now, never)
                                                                       : SafetyCopy::makeNow(now, never);
        QTextStream(stdout) << int(made.outcome) << ' ' << made.name << Qt::endl;
        return 0;
    }
    if (args.at(0) == QLatin1String("restore")) {
        const auto restored = SafetyCopy::restore(args.at(2), QDateTime::fromString(args.at(3), Qt::ISODate));
        QTextStream(stdout) << int(restored.outcome) << Qt::endl;
        return 0;
    }
    return 2;
}
