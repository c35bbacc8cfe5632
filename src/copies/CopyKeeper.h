#pragma once

#include "SafetyCopy.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <functional>

class QThread;

// Makes the safety copies on a worker thread, one at a time, while the program goes on: the daily
// copy after the password, and the copies and restores the librarian asks for. The worker touches
// no widget; its outcome comes back to the program's thread by a queued call. Closing the program
// stops a copy under way at its next block: its temporary folder is removed and nothing is left.
class CopyKeeper : public QObject {
    Q_OBJECT
public:
    explicit CopyKeeper(QObject* parent = nullptr);
    ~CopyKeeper() override;

    // After the password: a restore that a crash interrupted is undone first (said in a message),
    // then the daily copy starts when there is none of today.
    void startDay(QWidget* window);
    // A copy now, its messages over the window; false while another job runs.
    bool copyNow(QWidget* window);
    bool busy() const { return m_worker != nullptr; }
    // Restores a copy on the worker, and returns once it is done; the program's windows are painted
    // meanwhile. Nothing while another job runs.
    std::optional<SafetyCopy::Restored> restore(const QString& name);
    // Stops the job under way and waits for its end.
    void stop();

    // The main menu's note: the copy under way, or the date of the last copy.
    QString note() const;
    // The text of a copy's outcome, for the messages; empty for a copy done or not needed.
    static QString failureText(SafetyCopy::Outcome outcome);
    static QString secondPlaceText(SafetyCopy::Second second);

signals:
    void noteChanged(const QString& note);
    void copyFinished(const SafetyCopy::Made& made);

private:
    void runCopy(bool daily);
    // Runs the job on the worker, then done on this thread.
    void run(std::function<void()> job, std::function<void()> done);
    void setNote(const QString& note);

    QThread* m_worker = nullptr;
    std::atomic<bool> m_stop {false};
    QString m_note;
    QPointer<QWidget> m_window;
    bool m_toldMissing = false;
};
