#pragma once

#include <QString>

// The messages more than one window shows, in one place.

// Shown by every screen when an archive cannot be reached.
extern const QString kAccessError;
