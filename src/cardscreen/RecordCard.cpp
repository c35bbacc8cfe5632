/*
 * Drives the card buttons over one record file. First, last, next and previous each ask the file
 * for its record count and turn a failed count into AccessError and a count of zero into
 * EmptyArchive. They then load a record through show, which reads it, fills the view and writes
 * its number into the position label. That label is the only state: newCard and duplicate blank
 * it, and save reads it to choose between rewriting record p in place and appending. Every method
 * returns an Outcome and leaves telling the user to the caller.
 */
#include "RecordCard.h"

namespace {

// The number in lblPosizione; 0 for a new card.
qint64 positionOf(const CardView& view)
{
    // toLongLong yields 0 for empty or non-numeric text, so a new card and a garbled label both
    // read as position 0.
    return view.position().toLongLong();
}

} // namespace

RecordCard::RecordCard(CardView& view, RecordFile file)
    : m_view(view)
    , m_file(std::move(file))
{
}

RecordCard::Outcome RecordCard::first()
{
    const auto count = m_file.count();
    if (!count)
        return Outcome::AccessError;
    if (*count == 0)
        return Outcome::EmptyArchive;
    // Records are numbered from 1, so the first is record 1 and the last is record count.
    return show(1);
}

RecordCard::Outcome RecordCard::last()
{
    const auto count = m_file.count();
    if (!count)
        return Outcome::AccessError;
    if (*count == 0)
        return Outcome::EmptyArchive;
    return show(*count);
}

RecordCard::Outcome RecordCard::next()
{
    const auto count = m_file.count();
    if (!count)
        return Outcome::AccessError;
    if (*count == 0) {
        m_view.setPosition(QString());
        return Outcome::EmptyArchive;
    }
    const qint64 p = positionOf(m_view);
    // With 5 records, position 5 is not below the count and nothing moves; on a new card p is 0,
    // so next shows record 1.
    if (p < *count)
        return show(p + 1);
    return Outcome::Quiet;
}

RecordCard::Outcome RecordCard::previous()
{
    const auto count = m_file.count();
    if (!count)
        return Outcome::AccessError;
    // This test comes before the empty check, so previous on record 1 stays quiet even if the
    // archive has since been emptied.
    if (m_view.position() == QLatin1String("1"))
        return Outcome::Quiet;
    if (*count == 0)
        return Outcome::EmptyArchive;
    const qint64 p = positionOf(m_view);
    // A new card, with p of 0, steps to record 1 rather than to 0; from record 4 it shows 3.
    return show(p == 0 ? 1 : p - 1);
}

void RecordCard::newCard()
{
    m_view.clearCard();
    m_view.setPosition(QString());
}

RecordCard::Outcome RecordCard::save()
{
    if (!m_view.checkCard())
        return Outcome::Quiet;
    const QByteArray record = m_view.cardRecord();
    const qint64 p = positionOf(m_view);
    if (p > 0) {
        // Read and written under one lock, so that a loan made meanwhile on another computer stays.
        QByteArray stored;
        // The callback gets the bytes on file, starts from the card's record, lets the view copy
        // back the fields it does not own, and hands the mix back to be written.
        const auto written = m_file.update(p, [&](QByteArray& bytes) {
            stored = record;
            m_view.keepStoredFields(bytes, stored);
            bytes = stored;
            return true;
        });
        // A missing result and a false one both count as a failed write.
        if (!written.value_or(false))
            return Outcome::AccessError;
        // Kept fields that differ from what the card showed are put back on screen, so the card
        // shows what was written.
        if (stored != record)
            m_view.showRecord(stored);
        m_view.recordStored(p);
        return Outcome::ChangesSaved;
    }
    // The number the file gives the new record becomes the card's position, so a second save
    // rewrites it instead of appending again.
    const auto n = m_file.append(record);
    if (!n)
        return Outcome::AccessError;
    m_view.setPosition(QString::number(*n));
    m_view.recordStored(*n);
    return Outcome::CardAdded;
}

RecordCard::Outcome RecordCard::duplicate()
{
    if (m_view.position().isEmpty())
        return Outcome::DuplicateRefused;
    // The archive is checked first, so that a card that cannot become a copy stays as it was.
    if (!m_file.touch())
        return Outcome::DuplicateUnreachable;
    m_view.clearForDuplicate();
    m_view.setPosition(QString());
    m_view.focusCode();
    return Outcome::DuplicateReady;
}

RecordCard::Outcome RecordCard::show(qint64 n)
{
    const auto record = m_file.read(n);
    // A failed read leaves the card and its position as they were.
    if (!record)
        return Outcome::AccessError;
    m_view.showRecord(*record);
    m_view.setPosition(QString::number(n));
    m_view.recordLoaded(n);
    return Outcome::Quiet;
}
