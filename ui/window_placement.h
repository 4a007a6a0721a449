#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// Where the main window's dialogs and strategy windows open. A window manager
// puts a window that has no position of its own where it likes: a dialog
// centred over the main window, over its buttons, and strategy windows in the
// screen's corners, far from the window they came from. So each new window is
// given its position before it is shown.

// Which edge of the main window the first window of a kind lines up with.
enum class Edge { Left, Right };

// The first window of a kind opens over the upper part of the main window,
// just under its title bar and flush with one of its edges: over the tree,
// which is taller than any of the program's windows, and clear of the
// buttons below it. It stays on the screen.
QPoint firstPlace(const QWidget& mainWindow, QSize windowSize, Edge edge);

// The frame a window of `windowSize` will have once shown.
QSize expectedFrameSize(const QWidget& mainWindow, QSize windowSize);

// A window opened while others of its kind are open steps a title bar's height
// down and to the right of the newest of them, starting again at the screen's
// edge on the side where it would leave the screen.
QPoint cascadedFrom(const QWidget& newest);
