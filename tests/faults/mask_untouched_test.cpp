/*
 * Checks that saving levels gives a new file the mode the creation mask allows without the program
 * ever calling umask, and that the mask is parsed from the process status text. umask is replaced
 * here so that each call from the program is counted.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

#include "file_creation_mask.h"
#include "level_file.h"
#include "seeded_levels.h"
#include "temporary_folder.h"

using namespace qlb;

namespace {

// Calls of umask() from the program, which this test program takes over from the C library.
std::atomic<int> maskChanges{0};

// Goes straight to the system call, so the test's own mask changes are not counted.
mode_t setMaskUncounted(mode_t mask) {
    return static_cast<mode_t>(::syscall(SYS_umask, mask));
}

}  // namespace

extern "C" mode_t umask(mode_t mask) {
    ++maskChanges;
    return setMaskUncounted(mask);
}

namespace {

TEST(FileCreationMask, ASaveGivesANewFileItsModeWithoutEverChangingTheMask) {
    const TemporaryFolder folder;
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{0}, mode_t{027}}) {
        SCOPED_TRACE("mask " + std::to_string(mask));
        const mode_t before = setMaskUncounted(mask);
        maskChanges = 0;
        EXPECT_EQ(fileCreationMask(), mask);
        saveLevels(seededLevels(1, 1, kEveryKind), 1);
        setMaskUncounted(before);
        EXPECT_EQ(maskChanges, 0);
        struct stat info {};
        ASSERT_EQ(::stat("levels.qdl", &info), 0);
        // For example, mask 027 gives 0640.
        EXPECT_EQ(info.st_mode & 07777, 0666 & ~mask);
        ASSERT_EQ(::unlink("levels.qdl"), 0);
    }
}

TEST(FileCreationMask, IsReadFromTheUmaskLineOfTheProcessStatus) {
    struct Case {
        const char* status;
        std::optional<mode_t> mask;
    };
    // A missing line, non-numeric text, 1777 and empty text give no mask; a last line without a
    // newline still counts.
    const Case cases[] = {
        {"Name:\tprogram\nUmask:\t0022\nState:\tR (running)\n", 022},
        {"Umask:\t0077\n", 077},
        {"Name:\tprogram\nUmask:\t0000", 0},
        {"Name:\tprogram\nState:\tR (running)\n", std::nullopt},
        {"Umask:\tnone\n", std::nullopt},
        {"Umask:\t1777\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(maskInStatus(test.status), test.mask) << test.status;
    }
}

}  // namespace
