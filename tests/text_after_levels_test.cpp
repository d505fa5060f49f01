/*
 * Tests firstLineWithText, which is given text already held plus a reader that fills a buffer and
 * returns its byte count, 0 meaning no more. Pieces plays that reader from a fixed list. The cases
 * check line counting across CR, LF, tabs and spaces, and that reading stops once the line is
 * found.
 */
#include "text_after_levels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace qlb;

namespace {

// Gives its pieces one by one, and records how many were asked for.
struct Pieces {
    std::vector<std::string> pieces;
    std::size_t taken = 0;

    // Returns 0 once every piece has been given; EXPECT_LE flags a reader asked for less room than
    // its next piece needs.
    std::size_t operator()(char* into, std::size_t room) {
        if (taken == pieces.size()) {
            return 0;
        }
        const std::string& piece = pieces[taken++];
        EXPECT_LE(piece.size(), room);
        std::memcpy(into, piece.data(), piece.size());
        return piece.size();
    }
};

TEST(TextAfterLevels, FindsTheFirstLineWithMoreThanBlanksAcrossPieces) {
    const struct {
        const char* name;
        std::string held;
        std::vector<std::string> more;
        std::optional<int> line;
    } cases[] = {
        {"Nothing", "", {}, std::nullopt},
        {"BlankLinesOfEveryKind", "\r\n \t \r\n\n\r", {"  ", "\r\n"}, std::nullopt},
        {"TextOnTheFirstLine", "x", {}, 1},
        {"TextAfterBlanksOnItsLine", " \t.", {}, 1},
        {"TextInWhatIsHeld", "\r\n\r\n 0\r\n", {}, 3},
        {"TextInALaterPiece", "\r\n", {"\r\n", "\t", "\r\ny"}, 4},
        {"ANullByteIsText", "\n", {std::string(1, '\0')}, 2},
        {"FarOn", "", {std::string(100000, '\n') + "z"}, 100001},
    };
    for (const auto& [name, held, more, line] : cases) {
        SCOPED_TRACE(name);
        // A piece larger than one read takes arrives in reads of the most it takes.
        Pieces source;
        for (const std::string& piece : more) {
            // The FarOn piece of 100001 bytes is split into reads of 65536 and 34465 bytes.
            for (std::size_t start = 0; start < piece.size(); start += 64 * 1024) {
                source.pieces.push_back(piece.substr(start, 64 * 1024));
            }
        }
        EXPECT_EQ(firstLineWithText(held, source), line);
    }
}

TEST(TextAfterLevels, ReadsNoFurtherThanTheLineWithText) {
    Pieces source{{"\r\n", "more", "never read", "nor this"}};
    EXPECT_EQ(firstLineWithText("", source), 2);
    EXPECT_EQ(source.taken, 2u);
}

}  // namespace
