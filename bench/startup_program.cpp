// The program's start-up, as main() runs it, up to the main window shown:
// then it leaves at once, so that its teardown is not timed. startup_bench
// launches it beside startup_bare.
#include <cstdlib>

#include <QTest>

#include "ui/main_window.h"
#include "ui/program.h"

int main(int argc, char* argv[]) {
    Program program(argc, argv);
    const bool shown = QTest::qWaitForWindowExposed(&program.mainWindow());
    std::_Exit(shown ? EXIT_SUCCESS : EXIT_FAILURE);
}
