#include "ui/program.h"

#include "ui/czech_translations.h"
#include "ui/main_window.h"

Program::Program(int& argc, char** argv) : application_(argc, argv) {
    QGuiApplication::setDesktopFileName(QStringLiteral("kelly")); // ties windows to kelly.desktop
    installCzechTranslations(application_); // without the catalogue Qt's menus stay English
    window_ = std::make_unique<MainWindow>(state_);
    window_->show();
}

Program::~Program() = default;

int Program::run() { return QApplication::exec(); }
