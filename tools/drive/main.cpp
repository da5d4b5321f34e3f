/*
 * Hands the arguments and the standard streams to runProgram and returns its exit status.
 */
#include "drive/Program.h"

#include <iostream>

int main(int argc, char** argv) {
    return vesko::drive::runProgram(argc, argv, std::cin, std::cout, std::cerr);
}
