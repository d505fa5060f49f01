/*
 * Tests the recovery copy text. formatRecoveryCopy writes the levels exactly as a level file, then
 * a marker line and the file, made and identity detail lines. parseRecoveryCopy reads this back,
 * or fails with a message naming the copy, the line and the fault. The round trips also feed the
 * same text to parseLevels, which must read the levels and ignore what follows. Further cases pin
 * what the reader tolerates: bare line feeds, and percent escapes in either case. They also pin
 * sameLevels, which compares only the count and the used area of each level.
 */
#include "recovery_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "level_text.h"
#include "load_failure.h"
#include "seeded_levels.h"

using namespace qlb;

namespace {

// The named kinds plus unnamed values, negative values and both ends of the 16-bit range, so a
// round trip shows that any cell value survives and not only known kinds.
constexpr CellKind kForeignKinds[] = {kEmpty, kSolid, kExplosive, kStrong, -7, 4, 32767, -32768};

// One round trip: the level count and the origin details (level file path, time made, optional
// file identity) to write; operator<< prints the case name in test output.
struct RoundTrip {
    const char* name;
    std::int16_t count;
    std::string levelFile;
    std::int64_t madeAt;
    std::optional<FileIdentity> identity;
    friend std::ostream& operator<<(std::ostream& out, const RoundTrip& t) { return out << t.name; }
};

class RecoveryTextRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(RecoveryTextRoundTrip, ReadsBackWhatItWrote) {
    const RoundTrip& trip = GetParam();
    // Every slot is filled whatever the count, drawing cells from kForeignKinds with seed 7.
    const LevelStore store = seededLevels(7, LevelStore::kLevelSlots, kForeignKinds);
    const std::string text =
        formatRecoveryCopy(store, trip.count, {trip.levelFile, trip.madeAt, trip.identity});

    // The path given here is the copy's own path; the origin read back must still be the level
    // file's path that was written.
    const RecoveredLevels recovered = parseRecoveryCopy(text, "/state/copy.qdl");
    EXPECT_EQ(recovered.count, trip.count);
    EXPECT_TRUE(sameLevels(recovered.store, recovered.count, store, trip.count));
    EXPECT_EQ(recovered.origin.levelFile.native(), trip.levelFile);
    EXPECT_EQ(recovered.origin.madeAt, trip.madeAt);
    EXPECT_EQ(recovered.origin.levelFileIdentity, trip.identity);

    // The game and the editor read a copy as a level file: its levels, and nothing after them.
    const std::string levels = formatLevels(store, trip.count);
    // The copy must begin with exactly the text formatLevels gives for the same store and count,
    // so the details only ever follow the levels.
    EXPECT_EQ(text.substr(0, levels.size()), levels);
    LevelStore asLevelFile;
    std::int16_t count = 0;
    // parseLevels reports the count it read through the first callback; the second callback is
    // ignored here.
    parseLevels(
        text, "levels.qdl", asLevelFile, [&](std::int16_t n) { count = n; }, [](int, int, int) {});
    EXPECT_EQ(count, trip.count);
    EXPECT_TRUE(sameLevels(asLevelFile, count, store, trip.count));
}

// The cases cover a zero count, a negative count, all 21 slots, and a path holding spaces, percent
// signs, line breaks and raw bytes. They also cover the largest 64-bit inode, nanoseconds at
// 999999999, and times before the epoch.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecoveryTextRoundTrip,
    testing::Values(
        RoundTrip{"NoLevelsAndNoFileOnDisk", 0, "/home/ann/levels.qdl", 0, std::nullopt},
        RoundTrip{"NegativeCount", -3, "/levels.qdl", 1, std::nullopt},
        RoundTrip{"EveryLevelAndAPathOfAnyBytes", 21,
                  "/home/ann/a b%41/line\nbreak\r/\xff\xfe\x01\x7f levels.qdl", 1712345678,
                  FileIdentity{2049, 18446744073709551615ull, 78125, {1712345000, 999999999}}},
        RoundTrip{"TimeBeforeTheEpoch", 2, "/x", -86400, FileIdentity{0, 0, 0, {-5, 0}}}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return info.param.name; });

// A copy of one level, of which only the last cell is 3, with the given lines after it.
std::string copyWith(const std::string& trailer) {
    // Row 39, column 30 is the last cell of the 40-row by 31-column used area, so the level's text
    // runs right up to the end of the levels.
    LevelStore store;
    store.set(0, 39, 30, kStrong);
    return formatLevels(store, 1) + trailer;
}

// Well-formed detail lines, each ending in a carriage return and line feed; the damage cases put
// them together in order, out of order, or with one line spoiled.
const std::string kMarker = "qlb-recovery 1\r\n";
const std::string kFile = "file /home/ann/levels.qdl\r\n";
const std::string kMade = "made 1712345678\r\n";
const std::string kIdentity = "identity none\r\n";
// The text every failure message begins with, built from the path that the damage test passes to
// the parser.
const std::string kCopy = "Recovery copy /state/c.qdl";

// A damaged text, and the message that parsing it must fail with.
struct Damage {
    const char* name;
    std::string text;
    std::string message;
    friend std::ostream& operator<<(std::ostream& out, const Damage& d) { return out << d.name; }
};

class DamagedRecoveryCopy : public testing::TestWithParam<Damage> {};

TEST_P(DamagedRecoveryCopy, FailsNamingTheCopyTheLineAndTheFault) {
    // failsToLoad runs the parse and checks that it fails with exactly the given message.
    EXPECT_TRUE(failsToLoad([] { parseRecoveryCopy(GetParam().text, "/state/c.qdl"); },
                            GetParam().message));
}

// The levels take lines 1 to 1241; the marker is line 1242.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRecoveryCopy,
    testing::Values(
        Damage{"CutInTheLevels", copyWith("").substr(0, 33),
               kCopy + " ends before line 12: level 1 of the 1 levels declared on line 1 is "
                       "incomplete"},
        Damage{"MalformedCell", "1\r\nbrick\r\n" + copyWith("").substr(6),
               kCopy + ", line 2: \"brick\" is not a whole number"},
        Damage{"LastLevelWithoutLineEnd", copyWith("").substr(0, copyWith("").size() - 2),
               kCopy + " ends before line 1242, which should say \"qlb-recovery 1\""},
        Damage{"CutAfterTheLevels", copyWith(""),
               kCopy + " ends before line 1242, which should say \"qlb-recovery 1\""},
        Damage{"CutWithinALine", copyWith(kMarker + "file /home/an"),
               kCopy + ", line 1243: the line is cut short: \"file /home/an\""},
        Damage{"CutBeforeALine", copyWith(kMarker + kFile),
               kCopy + " ends before line 1244, which should say \"made\" and seconds since the "
                       "epoch"},
        Damage{"AnotherMarker", copyWith("qlb-backup 1\r\n" + kFile + kMade + kIdentity),
               kCopy + ", line 1242: expected \"qlb-recovery 1\" after the levels, found "
                       "\"qlb-backup 1\""},
        Damage{"AnotherVersion", copyWith("qlb-recovery 2\r\n" + kFile + kMade + kIdentity),
               kCopy + ", line 1242: the copy is in version 2 of the recovery format, and this "
                       "editor reads version 1"},
        Damage{"FieldsInAnotherOrder", copyWith(kMarker + kMade + kFile + kIdentity),
               kCopy + ", line 1243: expected \"file\" and the level file's absolute path, found "
                       "\"made 1712345678\""},
        Damage{"RelativePath", copyWith(kMarker + "file levels.qdl\r\n" + kMade + kIdentity),
               kCopy + ", line 1243: the level file's path is not an absolute path, "
                       "percent-encoded"},
        Damage{"BrokenEscape", copyWith(kMarker + "file /a%4\r\n" + kMade + kIdentity),
               kCopy + ", line 1243: the level file's path is not an absolute path, "
                       "percent-encoded"},
        Damage{"TimeNotANumber", copyWith(kMarker + kFile + "made 17123x\r\n" + kIdentity),
               kCopy + ", line 1244: when the copy was made is not a whole number of seconds"},
        Damage{"IdentityTooShort", copyWith(kMarker + kFile + kMade + "identity 1 2 3 4\r\n"),
               kCopy + ", line 1245: the level file's identity is neither \"none\" nor five whole "
                       "numbers (device, inode, size, seconds and nanoseconds of its "
                       "modification time)"},
        Damage{"NanosecondsOutOfRange",
               copyWith(kMarker + kFile + kMade + "identity 1 2 3 4 1000000000\r\n"),
               kCopy + ", line 1245: the level file's identity is neither \"none\" nor five whole "
                       "numbers (device, inode, size, seconds and nanoseconds of its "
                       "modification time)"},
        Damage{"TextAfterTheDetails", copyWith(kMarker + kFile + kMade + kIdentity + "more\r\n"),
               kCopy + ", line 1246: unexpected text after the recovery details: \"more??\""}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

// With bare line feeds after the levels, and with both %2f and %2F decoding to a slash, the path
// reads as /a/b/c and the last cell still holds kStrong.
TEST(RecoveryText, AcceptsTheDetailsWithLineFeedsAndTheEscapesInEitherCase) {
    const RecoveredLevels recovered = parseRecoveryCopy(
        copyWith("qlb-recovery 1\nfile /a%2fb%2Fc\nmade 5\nidentity none\n"), "/state/c.qdl");
    EXPECT_EQ(recovered.origin.levelFile, "/a/b/c");
    EXPECT_EQ(recovered.store.get(0, 39, 30), kStrong);
}

// Two counts, a cell of b to change (a negative level changes none), and whether a and b should
// then compare as the same.
struct Comparison {
    const char* name;
    std::int16_t countA;
    std::int16_t countB;
    int level, row, column;  // the cell changed in b
    bool same;
    friend std::ostream& operator<<(std::ostream& out, const Comparison& c) {
        return out << c.name;
    }
};

class SameLevels : public testing::TestWithParam<Comparison> {};

TEST_P(SameLevels, ComparesTheCountAndTheUsedAreaOfEachLevel) {
    const Comparison& c = GetParam();
    const LevelStore a = seededLevels(3, LevelStore::kLevelSlots, kForeignKinds);
    LevelStore b = a;
    // A negative level leaves b an exact copy of a.
    if (c.level >= 0) {
        // Adding one always yields a different value, even at 32767 where the cast wraps, so the
        // chosen cell surely differs.
        b.set(c.level, c.row, c.column, static_cast<CellKind>(a.get(c.level, c.row, c.column) + 1));
    }
    EXPECT_EQ(sameLevels(a, c.countA, b, c.countB), c.same);
    // Checked both ways round, so that the result does not depend on which side holds the larger
    // count or the changed cell.
    EXPECT_EQ(sameLevels(b, c.countB, a, c.countA), c.same);
}

// Changes at row 40, at column 31, or at level 3 with a count of 3 lie outside what is compared,
// so they leave the stores the same. A count of -2 compares like 0 levels.
INSTANTIATE_TEST_SUITE_P(Cases, SameLevels,
                         testing::Values(Comparison{"Equal", 3, 3, -1, 0, 0, true},
                                         Comparison{"FirstCell", 3, 3, 0, 0, 0, false},
                                         Comparison{"LastCellOfLastLevel", 3, 3, 2, 39, 30, false},
                                         Comparison{"UnusedRow", 3, 3, 1, 40, 0, true},
                                         Comparison{"UnusedColumn", 3, 3, 1, 0, 31, true},
                                         Comparison{"LevelBeyondTheCount", 3, 3, 3, 0, 0, true},
                                         Comparison{"OneLevelMore", 3, 4, -1, 0, 0, false},
                                         Comparison{"NegativeCountIsNone", -2, 0, 0, 0, 0, true},
                                         Comparison{"EveryLevel", 21, 21, 20, 39, 30, false}),
                         [](const testing::TestParamInfo<Comparison>& info) {
                             return info.param.name;
                         });

}  // namespace
