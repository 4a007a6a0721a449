// Log-optimální sázení: start-up and the event loop.
#include "ui/program.h"

int main(int argc, char* argv[]) {
    Program program(argc, argv);
    return program.run();
}
