#pragma once

#include <QString>

// The program's name as the desktop shows it: the main window's title, and the
// application's name on the accessibility bus.
inline QString programName() { return QStringLiteral("Log-optimální sázení"); }

// Tells the desktop which program this is, once the application object
// exists and before any window is made:
//  - the desktop entry's id as the application name, so that the X window
//    class matches the entry (StartupWMClass) and Wayland's app id names it;
//  - the icon, which every window of the program carries;
//  - programName() as the application's accessible name.
// Qt's display name is left unset: on X11 it would be appended to every
// window title.
void presentToDesktop();
