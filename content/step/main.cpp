// The main() of every step's program.
#include <cstdio>
#include <exception>

#include "kit/job.h"

// Exits with 2 for a wrong number of arguments, 1 if the step throws, and 0 by reaching the end of
// main.
int main(int count, char** arguments) {
    if (count != 4) {
        std::fprintf(stderr, "usage: %s CONTENT_SOURCES FOLDER BUNDLE\n", arguments[0]);
        return 2;
    }
    try {
        content::runStep(arguments[1], arguments[2], arguments[3]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
