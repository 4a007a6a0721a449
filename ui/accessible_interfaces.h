#pragma once

// What a screen reader hears of the program's windows where Qt's own
// accessible interfaces would mislead it: Qt gives any plain QWidget window
// the role "filler" on the accessibility bus, so the main window and the
// strategy windows would not be announced as windows, nor "Nová možnost" as
// a dialog. They stay plain widgets, which keeps Return unbound and adds no
// Cancel; only their role changes.
// Call once the application object exists, before any window is shown.
void installAccessibleInterfaces();
