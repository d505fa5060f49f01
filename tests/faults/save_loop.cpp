#include <unistd.h>

#include <cstdio>

#include "level_file.h"
#include "seeded_levels.h"

using namespace qlb;

// Saves the levels of seed 1 and of seed 2 in turn into levels.qdl until it is killed, and
// writes one byte to standard output after each save, so that the test knows saving is under way.
int main() {
    const LevelStore stores[] = {seededLevels(1, LevelStore::kLevelSlots, kEveryKind),
                                 seededLevels(2, LevelStore::kLevelSlots, kEveryKind)};
    for (unsigned saves = 0;; ++saves) {
        saveLevels(stores[saves % 2], LevelStore::kLevelSlots);
        if (::write(STDOUT_FILENO, ".", 1) != 1) {
            std::perror("save_loop: cannot report a save");
            return 1;
        }
    }
}
