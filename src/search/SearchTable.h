#pragma once

#include "LineBuilder.h"
#include "RecordType.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <array>

struct SearchCriterion {
    const char* label;
    FieldSpot field;
};

// What makes one search window differ from another.
struct SearchTable {
    QString objectName;
    QString caption;
    const RecordType* type = nullptr;
    // The flag of a cancelled record.
    FieldSpot cancelled;
    // The "disponibili" windows leave out lent items: those whose due date is filled.
    FieldSpot lentUntil;
    // Cancelled records are left out, except by the returns screen's member search: a member
    // cancelled with a book still out must be able to give it back.
    bool withCancelled = false;
    std::array<SearchCriterion, 10> criteria;
    QString printTitle;
    // The callers' markers this window answers, and for each the fields it hands back.
    QHash<QString, QList<FieldSpot>> handBack;

    // The list line of a record.
    LineBuilder listLine;
};

const SearchTable& booksTable();
const SearchTable& availableBooksTable();
const SearchTable& dvdsTable();
const SearchTable& availableDvdsTable();
const SearchTable& membersTable();
// The returns screen's member search: cancelled members too, marked in their lines.
const SearchTable& returnsMembersTable();
// The lending screen's pickers of available books and DVDs.
const SearchTable& loanBooksTable();
const SearchTable& loanDvdsTable();
