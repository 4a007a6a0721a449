#pragma once

#include <QIcon>
#include <QString>

// The program's name as the desktop shows it: the main window's title, and the
// application's name on the accessibility bus.
inline QString programName() { return QStringLiteral("Log-optimální sázení"); }

// What the program does, in the desktop entry's words: the application's
// description on the accessibility bus.
inline QString programDescription() {
    return QStringLiteral("Spočítá, na které možnosti vsadit a jakou část kapitálu vsadit na každou");
}

// The program's icon. The main window sets it as its own, and the windows it
// opens, its children, show it as theirs. Set as the application's icon
// instead, it would reach the X server twice for every window, as the window
// is made and again as it is shown: 256 KB each time, and 5 ms of start-up
// under X11 rather than 1.5.
QIcon programIcon();

// Tells the desktop which program this is, once the application object
// exists and before any window is made:
//  - the desktop entry's id as the application name, so that the X window
//    class matches the entry (StartupWMClass) and Wayland's app id names it;
//  - programName() and programDescription() as the application's
//    accessible name and description.
// Qt's display name is left unset: on X11 it would be appended to every
// window title.
void presentToDesktop();
