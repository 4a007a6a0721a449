#pragma once

// Gives the program's windows the roles a screen reader announces them by.
// Qt gives any plain QWidget window the role "filler" on the accessibility
// bus, so the main window and the strategy windows would not be announced
// as windows, nor "Nová možnost" as a dialog. They stay plain widgets, which
// keeps Return unbound and adds no Cancel; only their accessible role
// changes. Call once the application object exists, before any window is
// shown.
void installWindowRoles();
