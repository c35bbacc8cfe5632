#pragma once

#include <Qt>

// A fixed-size dialog: a title bar without the system buttons, and no resizing.
constexpr Qt::WindowFlags kFixedDialog
    = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

// A fixed-size window of its own, not a dialog: the same title bar, and no resizing.
constexpr Qt::WindowFlags kFixedWindow
    = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
