#pragma once

#include <initializer_list>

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

// Where a new window of `windowSize` opens.
//  - The first window of a kind opens over the upper part of the main
//    window, just under its title bar and flush with one of its edges: over
//    the tree, which is taller than any of the program's windows, and clear
//    of the buttons below it. It stays on the screen.
//  - A window opened while others of its kind are open steps a title bar's
//    height down and to the right of `newestOfItsKind`, starting again at the
//    screen's edge on the side where it would leave the screen.
//  - Where that step would cover any of `keepClear` (the main window's
//    buttons), it starts again from the first place.
QPoint placeFor(const QWidget& mainWindow, QSize windowSize, Edge edge, const QWidget* newestOfItsKind,
                std::initializer_list<const QWidget*> keepClear);
