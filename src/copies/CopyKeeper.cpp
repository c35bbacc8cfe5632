/*
 * Runs safety copies and restores on one QThread at a time, and brings their outcomes back to this
 * object's thread. run starts a job on a new worker; when the thread's finished signal arrives, it
 * deletes the worker and calls done. busy() only tests whether a worker exists, so copyNow and
 * restore refuse to start while one runs. runCopy updates the note before and after a copy and
 * shows its warnings over m_window. restore waits in a local event loop. stop raises m_stop, which
 * is handed to the copy functions, and blocks until the worker ends.
 */
#include "CopyKeeper.h"

#include "Clock.h"
#include "MessageBox.h"

#include <QEventLoop>
#include <QThread>

namespace {

const QString kRunning = QStringLiteral("Copia di sicurezza in corso\u2026");
const QString kLast = QStringLiteral("Ultima copia di sicurezza: %1");
const QString kNone = QStringLiteral("Nessuna copia di sicurezza");
const QString kFailedNote = QStringLiteral("Copia di sicurezza non riuscita");
const QString kElsewhere = QStringLiteral("Copia di sicurezza in corso su un altro computer");
const QString kFailed = QStringLiteral(
    "Attenzione: non \u00E8 stato possibile completare la copia di sicurezza, e nessuna copia parziale "
    "\u00E8 stata lasciata. Gli archivi non sono stati modificati.\n\r\n\rAccertarsi che il disco non sia "
    "pieno e di possedere i privilegi di scrittura nella cartella di installazione del programma.");
const QString kBusy = QStringLiteral(
    "Attenzione: un altro computer sta facendo una copia di sicurezza o sta scrivendo negli archivi."
    "\n\r\n\rRiprovare tra qualche minuto.");
const QString kSecondMissing = QStringLiteral(
    "Attenzione: la seconda cartella delle copie di sicurezza (%1) non \u00E8 raggiungibile: la copia "
    "\u00E8 stata fatta soltanto nella cartella del programma.\n\r\n\rSe si tratta di una chiavetta USB o di "
    "un disco esterno, collegarlo: la prossima copia sar\u00E0 scritta anche l\u00EC.");
const QString kSecondFailed = QStringLiteral(
    "Attenzione: non \u00E8 stato possibile scrivere la copia di sicurezza nella seconda cartella (%1): la "
    "copia \u00E8 stata fatta soltanto nella cartella del programma.\n\r\n\rAccertarsi che il disco non sia "
    "pieno e che la cartella permetta la scrittura.");
const QString kUndone = QStringLiteral(
    "Attenzione: il ripristino della copia di sicurezza del %1 era stato interrotto (il computer si \u00E8 "
    "spento o il programma si \u00E8 chiuso).\n\r\n\rGli archivi sono stati riportati com'erano prima del "
    "ripristino.");
const QString kNotUndone = QStringLiteral(
    "Attenzione: il ripristino della copia di sicurezza del %1 era stato interrotto, e non \u00E8 stato "
    "possibile riportare gli archivi com'erano prima.\n\r\n\rAprire le copie di sicurezza dal menu "
    "principale e ripristinare la copia del %2, che contiene gli archivi come erano prima del ripristino.");

// The copy's date, taken from its name by SafetyCopy::dateOf, in the day/month/year hours:minutes
// form the messages use.
QString shortDate(const QString& name)
{
    return SafetyCopy::dateOf(name).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

} // namespace

CopyKeeper::CopyKeeper(QObject* parent)
    : QObject(parent)
{
}

CopyKeeper::~CopyKeeper()
{
    // Stopping here means no worker outlives the object its job and done lambdas capture.
    stop();
}

QString CopyKeeper::failureText(SafetyCopy::Outcome outcome)
{
    switch (outcome) {
    case SafetyCopy::Outcome::Failed:
        return kFailed;
    case SafetyCopy::Outcome::Busy:
        return kBusy;
    case SafetyCopy::Outcome::Done:
    case SafetyCopy::Outcome::NotNeeded:
    case SafetyCopy::Outcome::Stopped:
        break;
    }
    return QString();
}

QString CopyKeeper::secondPlaceText(SafetyCopy::Second second)
{
    if (second == SafetyCopy::Second::Missing)
        return kSecondMissing.arg(SafetyCopy::secondPlace());
    if (second == SafetyCopy::Second::Failed)
        return kSecondFailed.arg(SafetyCopy::secondPlace());
    return QString();
}

void CopyKeeper::startDay(QWidget* window)
{
    m_window = window;
    // Recovery comes first, so the daily copy started below is taken of the archives as they stand
    // after any undone restore.
    const SafetyCopy::Recovered recovered = SafetyCopy::recoverInterruptedRestore();
    if (recovered.outcome == SafetyCopy::Recovered::Outcome::Undone)
        MessageBox::warning(window, kUndone.arg(shortDate(recovered.restoredName)));
    else if (recovered.outcome == SafetyCopy::Recovered::Outcome::Failed)
        MessageBox::error(
            window, kNotUndone.arg(shortDate(recovered.restoredName), shortDate(recovered.safetyName)));
    setNote(note());
    runCopy(true);
}

bool CopyKeeper::copyNow(QWidget* window)
{
    if (busy())
        return false;
    m_window = window;
    runCopy(false);
    return true;
}

void CopyKeeper::runCopy(bool daily)
{
    // Shared because the job writes the outcome on the worker and done reads it on this thread;
    // both lambdas hold it, so it lives until the later of the two ends. The time is read here, on
    // the calling thread.
    auto made = std::make_shared<SafetyCopy::Made>();
    const QDateTime now = Clock::now();
    setNote(kRunning);
    run([this, made, now,
            daily] { *made = daily ? SafetyCopy::makeDaily(now, m_stop) : SafetyCopy::makeNow(now, m_stop); },
        [this, made, daily] {
            if (made->outcome == SafetyCopy::Outcome::Busy)
                setNote(kElsewhere);
            else if (made->outcome == SafetyCopy::Outcome::Failed)
                setNote(kFailedNote);
            else
                setNote(note());
            // The window shows the copy before any message about it.
            emit copyFinished(*made);
            // Another computer making the daily copy is only noted; a missing second place is said
            // once a run.
            const QString failure = failureText(made->outcome);
            // Example: a daily copy finding Busy only sets the kElsewhere note, while a copyNow
            // finding Busy also shows kBusy. Failed is shown in both cases.
            if (!failure.isEmpty() && (!daily || made->outcome == SafetyCopy::Outcome::Failed))
                MessageBox::warning(m_window, failure);
            const QString second = secondPlaceText(made->second);
            const bool missing = made->second == SafetyCopy::Second::Missing;
            if (!second.isEmpty() && !(missing && m_toldMissing))
                MessageBox::warning(m_window, second);
            // The flag never goes back to false for this object, while a second place that failed
            // to be written warns on every copy.
            m_toldMissing = m_toldMissing || missing;
        });
}

std::optional<SafetyCopy::Restored> CopyKeeper::restore(const QString& name)
{
    if (busy())
        return std::nullopt;
    SafetyCopy::Restored restored;
    const QDateTime now = Clock::now();
    // restored and loop live on this frame and are captured by reference. done can only run once
    // this thread handles events, which the loop below provides, so the function does not return
    // before the job's result is in restored.
    QEventLoop loop;
    run([&restored, name, now] { restored = SafetyCopy::restore(name, now); },
        [this, &loop] {
            setNote(note());
            loop.quit();
        });
    // Input is blocked meanwhile by the caller's window; the windows go on painting.
    if (busy())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return restored;
}

void CopyKeeper::run(std::function<void()> job, std::function<void()> done)
{
    // Cleared for each job, so the stop request of an earlier job cannot cancel this one.
    m_stop = false;
    m_worker = QThread::create(std::move(job));
    // The worker is captured by value. stop() deletes the worker and nulls m_worker, so a finished
    // signal still queued after that finds a different pointer. deleteLater is used because the
    // slot runs in response to that thread's own signal.
    connect(m_worker, &QThread::finished, this, [this, worker = m_worker, done = std::move(done)] {
        // A worker stopped at the program's end is gone already.
        if (m_worker != worker)
            return;
        m_worker->deleteLater();
        m_worker = nullptr;
        done();
    });
    m_worker->start();
}

void CopyKeeper::stop()
{
    if (!m_worker)
        return;
    // m_stop is atomic because the worker reads it. wait blocks this thread until the job returns,
    // so the plain delete that follows happens after the thread has ended.
    m_stop = true;
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
}

QString CopyKeeper::note() const
{
    if (busy())
        return kRunning;
    // The date shown is that of the first entry SafetyCopy::list returns.
    const QList<SafetyCopy::Listed> copies = SafetyCopy::list();
    if (copies.isEmpty())
        return kNone;
    return kLast.arg(copies.first().made.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
}

void CopyKeeper::setNote(const QString& text)
{
    // The text is kept and noteChanged is emitted on every call, even when the text is unchanged.
    m_note = text;
    emit noteChanged(text);
}
