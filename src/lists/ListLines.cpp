/*
 * Defines the LineBuilder layouts used by the member and loan lists. Each layout is built on the
 * first call into a function-local static and then returned by reference. The member layout has
 * two forms, with and without a conditional cancelled marker. The loan layout takes the label
 * written before the due date. summaryLine has a layout of its own, with a narrower title followed
 * by the return date and the member.
 */
#include "ListLines.h"

namespace {

LineBuilder memberLine(bool markCancelled)
{
    using R = TSchedaTesserato;
    LineBuilder b;
    b.pad(fieldOf(&R::Tesserato), 30)
        .text("  Tessera n. ")
        .pad(fieldOf(&R::NumTessera), 20)
        .text("  Scad. ")
        .pad(fieldOf(&R::DataScade), 10)
        .text("  Tel. ")
        .pad(fieldOf(&R::Recapito), 12)
        .text("  ");
    if (markCancelled)
        b.textIf(fieldOf(&R::Annullata), "S\xEC", "[SCHEDA ANNULLATA]  ");
    b.trim(fieldOf(&R::Note));
    return b;
}

LineBuilder loanLine(const char* dueLabel)
{
    using R = TSchedaPrestito;
    LineBuilder b;
    // loanCardLine and addedLoanLine differ only in the due-date label, which goes between the two
    // trimmed dates.
    b.pad(fieldOf(&R::Tipo), 5)
        .text("  Cod. ")
        .pad(fieldOf(&R::Codice), 24)
        .text("  ")
        .pad(fieldOf(&R::Titolo), 80)
        .text("  Data: ")
        .trim(fieldOf(&R::Data))
        .text(dueLabel)
        .trim(fieldOf(&R::DataSca));
    return b;
}

} // namespace

const LineBuilder& memberListLine()
{
    static const LineBuilder line = memberLine(false);
    return line;
}

const LineBuilder& markedMemberListLine()
{
    static const LineBuilder line = memberLine(true);
    return line;
}

const LineBuilder& loanCardLine()
{
    static const LineBuilder line = loanLine("  Scad: ");
    return line;
}

const LineBuilder& addedLoanLine()
{
    static const LineBuilder line = loanLine("  Scad. ");
    return line;
}

const LineBuilder& summaryLine()
{
    // The lambda runs once, when the static is first initialized.
    static const LineBuilder line = [] {
        using R = TSchedaPrestito;
        LineBuilder b;
        b.pad(fieldOf(&R::Tipo), 5)
            .text("  Cod. ")
            .pad(fieldOf(&R::Codice), 24)
            .text("  ")
            .pad(fieldOf(&R::Titolo), 48)
            .text("  Data: ")
            .trim(fieldOf(&R::Data))
            .text("  Rest. ")
            .pad(fieldOf(&R::DataRes), 10)
            .text("  Utente: ")
            .trim(fieldOf(&R::Tesserato));
        return b;
    }();
    return line;
}
