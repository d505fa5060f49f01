#include <exception>
#include <iostream>

#include "level_file.h"
#include "seeded_levels.h"

using namespace qlb;

// Saves three levels into levels.qdl in the working folder once, for a test to trace.
int main() {
    try {
        saveLevels(seededLevels(1, 3, kEveryKind), 3);
    } catch (const std::exception& error) {
        std::cerr << "save_once: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
