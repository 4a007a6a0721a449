#pragma once

#include <QString>

// The program's name as the desktop shows it: the main window's title, and the
// application's name on the accessibility bus.
inline QString programName() { return QStringLiteral("Log-optimální sázení"); }

// What the program does, in the desktop entry's words: the application's
// description on the accessibility bus.
inline QString programDescription() {
    return QStringLiteral("Spočítá, na které možnosti vsadit a jakou část kapitálu vsadit na každou");
}

// Tells the desktop which program this is, once the application object
// exists and before any window is made:
//  - the desktop entry's id as the application name, so that the X window
//    class matches the entry (StartupWMClass) and Wayland's app id names it;
//  - the icon, which every window of the program carries;
//  - programName() and programDescription() as the application's
//    accessible name and description.
// Qt's display name is left unset: on X11 it would be appended to every
// window title.
void presentToDesktop();
