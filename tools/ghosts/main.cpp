/*
 * Hands the process arguments and standard streams to runGhostHost, returning its status.
 */
#include "ghosts/Program.h"

#include <iostream>

int main(int argc, char** argv) {
    return vesko::halloween::runGhostHost(argc, argv, std::cout, std::cerr);
}
