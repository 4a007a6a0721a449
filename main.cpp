// Log-optimální sázení: start-up and the event loop.
#include <QApplication>

#include "model/program_state.h"
#include "ui/czech_translations.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("kelly")); // ties windows to kelly.desktop
    installCzechTranslations(app);

    ProgramState state; // the option tree with "Lambda", and the search's state
    MainWindow window(state);
    window.show();
    // Dialogs and strategy windows are children of the main window: closing it
    // closes them and ends the program.
    return QApplication::exec();
}
