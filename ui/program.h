#pragma once

#include <memory>

#include <QApplication>

#include "model/option_tree.h"
#include "solver/strategy_solver.h"

class MainWindow;

// The program as start-up leaves it: Qt's application object with the
// program's identity and Qt's own texts in Czech, the option tree holding
// "Lambda" with the solver beside it, and the main window on screen. The
// program-wide state is these: the tree, the solver, and the item list the
// main window keeps.
// main() runs it; the tests start it the same way.
class Program {
public:
    Program(int& argc, char** argv);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The event loop, until the main window is closed. Dialogs and strategy
    // windows are children of the main window and close with it.
    int run();

    const OptionTree& tree() const { return tree_; }
    MainWindow& mainWindow() { return *window_; }

private:
    QApplication application_;
    OptionTree tree_;
    StrategySolver solver_;
    std::unique_ptr<MainWindow> window_;
};
