#pragma once

#include "RecordCard.h"

class QWidget;

// Tells the user what a card button did: the message box of the outcome, over the card's window.
// A quiet outcome shows nothing.
void tellCardOutcome(QWidget* card, RecordCard::Outcome outcome);
