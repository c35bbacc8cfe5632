#pragma once

#include "Artwork.h"
#include "RecordType.h"
#include "TypingRules.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct SearchTable;

// One data field of a card screen: its control is "txt" + the record field's name. Its length is the
// field's capacity in the record layout.
struct CardField {
    enum class Kind { Edit, Combo, ReadOnly };
    // Where the field stands: a row of its own, the left or right cell of a row, or beside the
    // field before it in the same cell.
    enum class Place { Row, Left, Right, Beside };
    using Typing = TypingRule;

    FieldSpot field;
    const char* label;
    Kind kind;
    Place place;
    int section;
    bool narrow = false;
    Typing typing = Typing::Free;
    // The small button at the field's right, if any, and its picture.
    const char* button = nullptr;
    Artwork::Symbol buttonSymbol = Artwork::Symbol::Check;
    // Items of a combo box.
    QStringList (*items)() = nullptr;
    // A field that holds more than the user may type: what may be typed (0: the whole field).
    int typedLimit = 0;
    // A field that holds a code: the code's widest form (see codeWidth()), which it shows whole.
    const char* code = nullptr;
};

// One button of a card screen's button bar; "lblPosizione" stands for the position label.
struct BarButton {
    const char* name;
    QString text;
    Artwork::Symbol symbol;
};

// The browsing group of a button bar: first, back, the position label, forward, last.
std::vector<BarButton> browsingGroup();

// Everything that tells one card screen from another, as far as the shared base goes.
struct CardForm {
    QString objectName;
    QString caption;
    QString helpTopic;
    const RecordType* type = nullptr;
    // The fields of every card that no data control shows: the cancelled flag, held by
    // chkAnnullata, and the three attachments with their descriptions, held by hidden labels.
    FieldSpot cancelled;
    std::array<FieldSpot, 3> files;
    std::array<FieldSpot, 3> descriptions;
    std::vector<CardField> fields; // in the order of the Enter chain
    std::vector<Artwork::Symbol> sectionPictures;
    // The minimum widths of the label, field, label and field columns of every section.
    std::array<int, 4> columns {128, 330, 118, 330};
    std::vector<std::vector<BarButton>> buttonBar; // groups, left to right; the last stands apart
    QString cancelledText; // the caption of chkAnnullata
    const SearchTable* findTable = nullptr;
    QString marker; // written into the search windows' lblMemory
    QHash<QString, QString> statusTexts; // control name -> status-line text
    // Whether showing the screen puts the focus in the first field, as the New button does.
    bool focusOnShow = true;
    // The status line's first text.
    QString readyText = QStringLiteral("Pronto per archiviare una nuova scheda...");
    // A screen to look at records with, never to change them: every field read-only, every list
    // closed, no hand cursor on the cancelled box.
    bool readOnly = false;

    // Sets the record type and the fields every card has.
    template <class R> void setRecord()
    {
        type = &RecordType::of<R>();
        cancelled = fieldOf(&R::Annullata);
        files = {fieldOf(&R::File01), fieldOf(&R::File02), fieldOf(&R::File03)};
        descriptions = {fieldOf(&R::Desc01), fieldOf(&R::Desc02), fieldOf(&R::Desc03)};
    }
};
