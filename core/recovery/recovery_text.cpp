/*
 * Writes and reads the recovery copy format: the levels as formatLevels writes them, then four
 * CRLF-ended trailer lines. These hold the marker and format version, the level file's
 * percent-encoded absolute path, when the copy was made, and the level file's identity or "none".
 * parseRecoveryCopy lets parseLevels read the levels, then counts the lines they take to find
 * where the trailer starts. It walks the trailer with a TrailerReader that carries the line
 * number, so every LoadError names the copy and line. sameLevels compares only the levels that the
 * counts cover.
 */
#include "recovery_text.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "hex_digits.h"
#include "level_text.h"
#include "load_error.h"

namespace qlb {

namespace {

constexpr std::size_t kQuotedTextLimit = 40;

// Bytes that stand for themselves in an encoded path: printable ASCII but blank and '%'.
bool isPlain(unsigned char c) {
    // Blanks, control bytes, '%' and every byte from 0x7f up get encoded, so an encoded path never
    // holds a space and stays one word when the trailer line is split.
    return c > 0x20 && c < 0x7f && c != '%';
}

std::string percentEncoded(std::string_view bytes) {
    std::string out;
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (isPlain(c)) {
            out += ch;
        } else {
            out += '%';
            // Example: a blank, 0x20, becomes "%20".
            out += hexDigit(c >> 4, true);
            out += hexDigit(c & 0xf, true);
        }
    }
    return out;
}

std::optional<std::string> percentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            // A raw byte that percentEncoded would have encoded makes the whole text invalid.
            if (!isPlain(static_cast<unsigned char>(text[i]))) {
                return std::nullopt;
            }
            out += text[i];
            continue;
        }
        // high needs two characters after the '%', and low is read only when high is valid. So a
        // '%' at the end, or with one character after it, fails instead of reading past the text.
        const int high = i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
        if (low < 0) {
            return std::nullopt;
        }
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

template <typename Number>
bool parseWhole(std::string_view text, Number& value) {
    // The whole field must be consumed: "12x", an empty field, or a value out of the Number's
    // range all fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Splits at every single space and keeps empty words: "a  b" gives "a", "", "b", and "" gives one
// empty word. A doubled space therefore changes the word count and fails the checks that follow.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    for (std::size_t start = 0;;) {
        const std::size_t space = text.find(' ', start);
        found.push_back(text.substr(start, space - start));
        if (space == std::string_view::npos) {
            return found;
        }
        start = space + 1;
    }
}

std::string quoted(std::string_view text) {
    std::string shown;
    // Shows at most 40 bytes, with non-printable ones as '?', and adds "..." when cut, so failure
    // messages stay short and printable.
    for (const char c : text.substr(0, kQuotedTextLimit)) {
        shown += (c >= 0x20 && c < 0x7f) ? c : '?';
    }
    return "\"" + shown + (text.size() > kQuotedTextLimit ? "..." : "") + "\"";
}

std::string identityText(const std::optional<FileIdentity>& identity) {
    if (!identity) {
        return "none";
    }
    // Five numbers in the order parseIdentity reads them: device, inode, size, seconds,
    // nanoseconds.
    return std::to_string(identity->device) + " " + std::to_string(identity->inode) + " " +
           std::to_string(identity->size) + " " + std::to_string(identity->modified.tv_sec) + " " +
           std::to_string(identity->modified.tv_nsec);
}

std::optional<FileIdentity> parseIdentity(const std::vector<std::string_view>& fields) {
    FileIdentity identity;
    // After parsing, the size must be non-negative and the nanoseconds must fall within one
    // second.
    if (fields.size() == 5 && parseWhole(fields[0], identity.device) &&
        parseWhole(fields[1], identity.inode) && parseWhole(fields[2], identity.size) &&
        parseWhole(fields[3], identity.modified.tv_sec) &&
        parseWhole(fields[4], identity.modified.tv_nsec) && identity.size >= 0 &&
        identity.modified.tv_nsec >= 0 && identity.modified.tv_nsec < 1'000'000'000) {
        return identity;
    }
    return std::nullopt;
}

// The lines the levels take: the count's and every cell's.
int levelLineCount(std::int16_t count) {
    // Example: count 2 takes 1 + 2 * kRows * kColumns lines; a negative count takes only the count
    // line.
    return 1 + std::max<int>(count, 0) * LevelStore::kRows * LevelStore::kColumns;
}

// Where the lines after the levels begin; the end of the text when the levels reach it.
std::size_t trailerStart(std::string_view text, int levelLines) {
    std::size_t at = 0;
    for (int line = 0; line < levelLines; ++line) {
        // Each line is counted by its '\n', so a CR before it stays with the level lines. If the
        // text runs out first, the trailer is empty and readMarker reports the missing line.
        at = text.find('\n', at);
        if (at == std::string_view::npos) {
            return text.size();
        }
        ++at;
    }
    return at;
}

// Hands out the lines after the levels, each without its line end, and words the failures.
class TrailerReader {
  public:
    // lineNumber starts at the number of level lines, so every line number reported counts from
    // the top of the copy.
    TrailerReader(std::string_view text, int lineNumber, std::string copyName)
        : rest_(text), lineNumber_(lineNumber), copyName_(std::move(copyName)) {}

    // The next line, which should say `what`.
    std::string_view next(std::string_view what) {
        if (rest_.empty()) {
            throw LoadError(copyName_ + " ends before line " + std::to_string(lineNumber_ + 1) +
                            ", which should say " + std::string(what));
        }
        ++lineNumber_;
        const std::size_t end = rest_.find('\n');
        // A last line without '\n' is refused, so a copy that was only partly written is not read
        // as whole.
        if (end == std::string_view::npos) {
            fail("the line is cut short: " + quoted(rest_));
        }
        std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        // One trailing CR is stripped, so CRLF lines, as formatRecoveryCopy writes them, and LF
        // lines both read.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        return line;
    }

    // The words of the next line after keyword, which that line should start with.
    std::vector<std::string_view> field(std::string_view keyword, std::string_view what) {
        const std::string expected = "\"" + std::string(keyword) + "\" and " + std::string(what);
        const std::string_view line = next(expected);
        std::vector<std::string_view> found = words(line);
        // A keyword with nothing after it fails; the keyword is dropped from what is returned.
        if (found.size() < 2 || found.front() != keyword) {
            fail("expected " + expected + ", found " + quoted(line));
        }
        found.erase(found.begin());
        return found;
    }

    void expectEnd() {
        if (!rest_.empty()) {
            ++lineNumber_;
            fail("unexpected text after the recovery details: " + quoted(rest_));
        }
    }

    [[noreturn]] void fail(const std::string& reason) const {
        throw LoadError(copyName_ + ", line " + std::to_string(lineNumber_) + ": " + reason);
    }

  private:
    std::string_view rest_;
    int lineNumber_;
    std::string copyName_;
};

void readMarker(TrailerReader& reader) {
    const std::string expected =
        std::string(kRecoveryMarker) + " " + std::to_string(kRecoveryVersion);
    const std::string_view line = reader.next("\"" + expected + "\"");
    const std::vector<std::string_view> found = words(line);
    int version = 0;
    // The version is parsed apart from the marker, so a copy in another version gets its own
    // message rather than a generic mismatch.
    if (found.size() != 2 || found[0] != kRecoveryMarker || !parseWhole(found[1], version)) {
        reader.fail("expected \"" + expected + "\" after the levels, found " + quoted(line));
    }
    if (version != kRecoveryVersion) {
        reader.fail("the copy is in version " + std::to_string(version) +
                    " of the recovery format, and this editor reads version " +
                    std::to_string(kRecoveryVersion));
    }
}

RecoveryOrigin readOrigin(TrailerReader& reader) {
    RecoveryOrigin origin;
    const auto file = reader.field("file", "the level file's absolute path");
    // The path must be one word that decodes to text starting with '/'; a NUL or any other byte it
    // decodes to is kept as is.
    const std::optional<std::string> path =
        file.size() == 1 ? percentDecoded(file[0]) : std::nullopt;
    if (!path || path->empty() || path->front() != '/') {
        reader.fail("the level file's path is not an absolute path, percent-encoded");
    }
    origin.levelFile = *path;
    const auto made = reader.field("made", "seconds since the epoch");
    if (made.size() != 1 || !parseWhole(made[0], origin.madeAt)) {
        reader.fail("when the copy was made is not a whole number of seconds");
    }
    const auto identity = reader.field("identity", "the level file's identity");
    // A lone "none" leaves levelFileIdentity empty; anything else must parse as five numbers.
    if (identity.size() != 1 || identity[0] != "none") {
        origin.levelFileIdentity = parseIdentity(identity);
        if (!origin.levelFileIdentity) {
            reader.fail(
                "the level file's identity is neither \"none\" nor five whole numbers (device, "
                "inode, size, seconds and nanoseconds of its modification time)");
        }
    }
    return origin;
}

}  // namespace

std::string formatRecoveryCopy(const LevelStore& store, std::int16_t count,
                               const RecoveryOrigin& origin) {
    // The trailer order written here is the order readMarker and readOrigin expect; changing one
    // side breaks reading older copies of the same version.
    return formatLevels(store, count) + std::string(kRecoveryMarker) + " " +
           std::to_string(kRecoveryVersion) + "\r\nfile " +
           percentEncoded(origin.levelFile.native()) + "\r\nmade " + std::to_string(origin.madeAt) +
           "\r\nidentity " + identityText(origin.levelFileIdentity) + "\r\n";
}

RecoveredLevels parseRecoveryCopy(std::string_view text, const std::filesystem::path& copyPath) {
    const std::string copyName = "Recovery copy " + copyPath.string();
    RecoveredLevels recovered;
    parseLevels(
        text, copyName, recovered.store, [&](std::int16_t count) { recovered.count = count; },
        [](int, int, int) {});
    const int levelLines = levelLineCount(recovered.count);
    // The trailer reader sees only the text after the level lines.
    TrailerReader reader(text.substr(trailerStart(text, levelLines)), levelLines, copyName);
    readMarker(reader);
    recovered.origin = readOrigin(reader);
    // Any text after the identity line makes the copy unreadable.
    reader.expectEnd();
    return recovered;
}

bool sameLevels(const LevelStore& a, std::int16_t countA, const LevelStore& b,
                std::int16_t countB) {
    // A negative count counts as zero levels, so two stores with negative counts compare equal.
    const int levels = std::max<int>(countA, 0);
    if (levels != std::max<int>(countB, 0)) {
        return false;
    }
    for (int level = 0; level < levels; ++level) {
        for (int row = 0; row < LevelStore::kRows; ++row) {
            for (int column = 0; column < LevelStore::kColumns; ++column) {
                // Only cells within the first count levels are compared; the stores may differ
                // beyond them.
                if (a.get(level, row, column) != b.get(level, row, column)) {
                    return false;
                }
            }
        }
    }
    return true;
}

}  // namespace qlb
