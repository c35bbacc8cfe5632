/*
 * Defines the four record types as plain sets of QString members, each with a constexpr table that
 * gives every field a name and a capacity. A field takes capacity + 1 bytes, a leading length byte
 * and then its text, and the fields follow each other in table order, so a field's offset is the
 * sum of the widths of the entries before it. Compile-time checks tie each table to its struct and
 * to its stated size, while the byte conversion is only declared here.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// The four record types of the archives. Every field is a short text; each type has one field
// table (name, capacity, member) that drives its byte layout and everything else that walks its
// fields.

struct TSchedaLibro {
    // The order of the members here does not matter: fieldOf walks the table, so the table alone
    // sets the order of the bytes.
    QString Titolo, Codice, Convalida, Scaffale, Autore, Nazione, Curatore, Dewey, Pagine, Genere, Giudizio,
        Editore, Isbn, Citta, Anno, Volumi, Prezzo, Collana, Formato, Originale, Lingua, Prima, Traduttore,
        Versione, Prestato, Scadenza, Note, Annullata, File01, File02, File03, Desc01, Desc02, Desc03;
};

struct TSchedaDVD {
    QString Titolo, Codice, Convalida, Scaffale, Regia, Nazione, Protagonista, Anno, Durata, Genere, Giudizio,
        Distribuzione, Sceneggiatura, Collana, Prezzo, Cast, Contenuti, Originale, Lingua, AltreLingue,
        Sottotitoli, Premi, Note, Prestato, Scadenza, Annullata, File01, File02, File03, Desc01, Desc02,
        Desc03;
};

// A member card. memberProblems checks its name, card number, both card dates and Preavviso, and
// lending writes its card number after the lent prefix into an item's Prestato.
struct TSchedaTesserato {
    QString Tesserato, Carica, NumTessera, DataRil, DataScade, DataNasc, ComuneNasc, ProvNasc, Sesso,
        ComuneRes, ProvRes, CapRes, IndirizzoRes, Preavviso, Titoli, TelCasa, TelUff, TelCel, Recapito, Fax,
        Email, CodFisc, Carta, ScadeCarta, PartitaIva, Iban, Intestatario, Note, Annullata, File01, File02,
        File03, Desc01, Desc02, Desc03;
};

// One loan as the register stores it: the member's name, card and contact, the item's type word,
// code and title, and three dates. A blank DataRes marks a loan that is still open.
struct TSchedaPrestito {
    QString Tesserato, NumTessera, Recapito, Tipo, Codice, Titolo, Data, DataSca, DataRes;
};

// One table entry: the name that keys a record's values, the most characters the field holds, and
// the member that holds its text.
template <class R> struct FieldDef {
    const char* name;
    int capacity;
    QString R::*member;
};

// Each field costs its capacity plus one length byte. For the loan table, 263 characters over 9
// fields give 263 + 9 = 272.
template <class R, size_t N> constexpr int recordSizeOf(const std::array<FieldDef<R>, N>& fields)
{
    int size = 0;
    for (const auto& f : fields)
        size += f.capacity + 1;
    return size;
}

// Per record type: its field table, its size in bytes and its archive file.
template <class R> struct RecordLayout;

template <> struct RecordLayout<TSchedaLibro> {
    using R = TSchedaLibro;
    // Table order is byte order. Moving an entry or changing a capacity shifts the offset of every
    // later field, and the layout then no longer matches archives that were already written.
    static constexpr std::array<FieldDef<R>, 34> fields {{
        {"Titolo", 250, &R::Titolo},
        {"Codice", 24, &R::Codice},
        {"Convalida", 2, &R::Convalida},
        {"Scaffale", 50, &R::Scaffale},
        {"Autore", 50, &R::Autore},
        {"Nazione", 50, &R::Nazione},
        {"Curatore", 50, &R::Curatore},
        {"Dewey", 3, &R::Dewey},
        {"Pagine", 12, &R::Pagine},
        {"Genere", 50, &R::Genere},
        {"Giudizio", 50, &R::Giudizio},
        {"Editore", 50, &R::Editore},
        {"Isbn", 50, &R::Isbn},
        {"Citta", 50, &R::Citta},
        {"Anno", 30, &R::Anno},
        {"Volumi", 30, &R::Volumi},
        {"Prezzo", 30, &R::Prezzo},
        {"Collana", 50, &R::Collana},
        {"Formato", 50, &R::Formato},
        {"Originale", 250, &R::Originale},
        {"Lingua", 30, &R::Lingua},
        {"Prima", 30, &R::Prima},
        {"Traduttore", 50, &R::Traduttore},
        {"Versione", 30, &R::Versione},
        {"Prestato", 120, &R::Prestato},
        {"Scadenza", 10, &R::Scadenza},
        {"Note", 250, &R::Note},
        {"Annullata", 2, &R::Annullata},
        {"File01", 250, &R::File01},
        {"File02", 250, &R::File02},
        {"File03", 250, &R::File03},
        {"Desc01", 250, &R::Desc01},
        {"Desc02", 250, &R::Desc02},
        {"Desc03", 250, &R::Desc03},
    }};
    // This must equal the sum computed from the table; the static_asserts at the end of the file
    // refuse a mismatch at compile time.
    static constexpr int size = 3237;
    // RecordType::archive looks this name up in the program folder.
    static constexpr const char* fileName = "Libri.pro";
};

template <> struct RecordLayout<TSchedaDVD> {
    using R = TSchedaDVD;
    // Prestato and Scadenza are the fields that LoanRegister overwrites when the item is lent or
    // returned; the rest of the record keeps its bytes.
    static constexpr std::array<FieldDef<R>, 32> fields {{
        {"Titolo", 250, &R::Titolo},
        {"Codice", 24, &R::Codice},
        {"Convalida", 2, &R::Convalida},
        {"Scaffale", 50, &R::Scaffale},
        {"Regia", 50, &R::Regia},
        {"Nazione", 50, &R::Nazione},
        {"Protagonista", 50, &R::Protagonista},
        {"Anno", 4, &R::Anno},
        {"Durata", 30, &R::Durata},
        {"Genere", 50, &R::Genere},
        {"Giudizio", 50, &R::Giudizio},
        {"Distribuzione", 50, &R::Distribuzione},
        {"Sceneggiatura", 50, &R::Sceneggiatura},
        {"Collana", 50, &R::Collana},
        {"Prezzo", 30, &R::Prezzo},
        {"Cast", 250, &R::Cast},
        {"Contenuti", 250, &R::Contenuti},
        {"Originale", 250, &R::Originale},
        {"Lingua", 30, &R::Lingua},
        {"AltreLingue", 50, &R::AltreLingue},
        {"Sottotitoli", 50, &R::Sottotitoli},
        {"Premi", 50, &R::Premi},
        {"Note", 250, &R::Note},
        {"Prestato", 120, &R::Prestato},
        {"Scadenza", 10, &R::Scadenza},
        {"Annullata", 2, &R::Annullata},
        {"File01", 250, &R::File01},
        {"File02", 250, &R::File02},
        {"File03", 250, &R::File03},
        {"Desc01", 250, &R::Desc01},
        {"Desc02", 250, &R::Desc02},
        {"Desc03", 250, &R::Desc03},
    }};
    static constexpr int size = 3634;
    static constexpr const char* fileName = "DVD.pro";
};

template <> struct RecordLayout<TSchedaTesserato> {
    using R = TSchedaTesserato;
    static constexpr std::array<FieldDef<R>, 35> fields {{
        {"Tesserato", 50, &R::Tesserato},
        {"Carica", 50, &R::Carica},
        {"NumTessera", 24, &R::NumTessera},
        {"DataRil", 10, &R::DataRil},
        {"DataScade", 10, &R::DataScade},
        {"DataNasc", 10, &R::DataNasc},
        {"ComuneNasc", 50, &R::ComuneNasc},
        {"ProvNasc", 2, &R::ProvNasc},
        {"Sesso", 1, &R::Sesso},
        {"ComuneRes", 50, &R::ComuneRes},
        {"ProvRes", 2, &R::ProvRes},
        {"CapRes", 5, &R::CapRes},
        {"IndirizzoRes", 50, &R::IndirizzoRes},
        {"Preavviso", 3, &R::Preavviso},
        {"Titoli", 250, &R::Titoli},
        {"TelCasa", 30, &R::TelCasa},
        {"TelUff", 30, &R::TelUff},
        {"TelCel", 30, &R::TelCel},
        {"Recapito", 50, &R::Recapito},
        {"Fax", 30, &R::Fax},
        {"Email", 50, &R::Email},
        {"CodFisc", 16, &R::CodFisc},
        {"Carta", 30, &R::Carta},
        {"ScadeCarta", 30, &R::ScadeCarta},
        {"PartitaIva", 11, &R::PartitaIva},
        {"Iban", 27, &R::Iban},
        {"Intestatario", 50, &R::Intestatario},
        {"Note", 250, &R::Note},
        {"Annullata", 2, &R::Annullata},
        {"File01", 250, &R::File01},
        {"File02", 250, &R::File02},
        {"File03", 250, &R::File03},
        {"Desc01", 250, &R::Desc01},
        {"Desc02", 250, &R::Desc02},
        {"Desc03", 250, &R::Desc03},
    }};
    static constexpr int size = 2738;
    static constexpr const char* fileName = "Tesserati.pro";
};

// This layout has no fileName: a register is chosen by year through LoanRegister::path, and
// RecordType::of gives this type an empty file name.
template <> struct RecordLayout<TSchedaPrestito> {
    using R = TSchedaPrestito;
    static constexpr std::array<FieldDef<R>, 9> fields {{
        {"Tesserato", 50, &R::Tesserato},
        {"NumTessera", 24, &R::NumTessera},
        {"Recapito", 50, &R::Recapito},
        {"Tipo", 5, &R::Tipo},
        {"Codice", 24, &R::Codice},
        {"Titolo", 80, &R::Titolo},
        {"Data", 10, &R::Data},
        {"DataSca", 10, &R::DataSca},
        {"DataRes", 10, &R::DataRes},
    }};
    static constexpr int size = 272;
};

// Every member of the record stands once in its table: with only texts as members, as many distinct
// entries as the record has room for leave none out. So a field named by its member is always found.
template <class R> constexpr bool listsEveryMember()
{
    // Two conditions together prove that nothing is left out: no member is listed twice, and there
    // are as many entries as the struct has members.
    const auto& fields = RecordLayout<R>::fields;
    for (size_t i = 0; i < fields.size(); ++i) {
        for (size_t j = i + 1; j < fields.size(); ++j) {
            if (fields[i].member == fields[j].member)
                return false;
        }
    }
    // With only QString members, the struct's size divided by the size of a QString counts its
    // members; N distinct entries for N members leave none out.
    return sizeof(R) == fields.size() * sizeof(QString);
}

static_assert(listsEveryMember<TSchedaLibro>());
static_assert(listsEveryMember<TSchedaDVD>());
static_assert(listsEveryMember<TSchedaTesserato>());
static_assert(listsEveryMember<TSchedaPrestito>());
// Each table's summed widths must match the size declared for it.
static_assert(recordSizeOf(RecordLayout<TSchedaLibro>::fields) == RecordLayout<TSchedaLibro>::size);
static_assert(recordSizeOf(RecordLayout<TSchedaDVD>::fields) == RecordLayout<TSchedaDVD>::size);
static_assert(recordSizeOf(RecordLayout<TSchedaTesserato>::fields) == RecordLayout<TSchedaTesserato>::size);
static_assert(recordSizeOf(RecordLayout<TSchedaPrestito>::fields) == RecordLayout<TSchedaPrestito>::size);

// Record values to and from their bytes. decodeRecord reads exactly RecordLayout<R>::size bytes.
template <class R> QByteArray encodeRecord(const R& record);

template <class R> R decodeRecord(const char* bytes);

template <class R> R decodeRecord(const QByteArray& bytes)
{
    // Precondition: exactly RecordLayout<R>::size bytes. Q_ASSERT checks this only in debug
    // builds.
    Q_ASSERT(bytes.size() == RecordLayout<R>::size);
    return decodeRecord<R>(bytes.constData());
}

// Declared extern, so a file that includes this header uses instantiations compiled in another
// translation unit and does not instantiate these templates itself.
extern template QByteArray encodeRecord(const TSchedaLibro&);
extern template QByteArray encodeRecord(const TSchedaDVD&);
extern template QByteArray encodeRecord(const TSchedaTesserato&);
extern template QByteArray encodeRecord(const TSchedaPrestito&);
extern template TSchedaLibro decodeRecord(const char*);
extern template TSchedaDVD decodeRecord(const char*);
extern template TSchedaTesserato decodeRecord(const char*);
extern template TSchedaPrestito decodeRecord(const char*);
