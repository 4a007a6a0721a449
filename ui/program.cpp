#include "ui/program.h"

#include <iostream>

#include "ui/czech_translations.h"
#include "ui/main_window.h"

Program::Program(int& argc, char** argv) : application_(argc, argv) {
    QGuiApplication::setDesktopFileName(QStringLiteral(KELLY_APP_ID)); // ties windows to the desktop entry
    installCzechTranslations(application_); // without the catalogue Qt's menus stay English
    window_ = std::make_unique<MainWindow>(tree_, search_, std::cerr);
    window_->show();
}

Program::~Program() = default;

int Program::run() { return QApplication::exec(); }
