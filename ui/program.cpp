#include "ui/program.h"

#include <iostream>

#include "ui/accessible_interfaces.h"
#include "ui/czech_translations.h"
#include "ui/desktop_identity.h"
#include "ui/main_window.h"

Program::Program(int& argc, char** argv)
    : application_(argc, argv) {
    // The windows belong to the installed desktop entry and a screen reader
    // tells them apart; Qt's own menus are Czech where its catalogue is
    // installed.
    presentToDesktop();
    installAccessibleInterfaces();
    installCzechTranslations(application_);
    window_ = std::make_unique<MainWindow>(tree_, solver_, std::cerr);
    window_->show();
}

Program::~Program() = default;

int Program::run() { return QApplication::exec(); }
