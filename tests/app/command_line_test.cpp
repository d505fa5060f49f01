/*
 * Builds CommandLine from argument lists, with the program's path put in front as argv[0]. Each
 * test checks the level file it settles on, the request for work without a window, the text for
 * standard output and standard error, and the exit status. exitStatus is empty when the program
 * should go on, 0 after help or version, and 2 after a usage mistake. Each test's fixture makes
 * files, folders and a folder link that the cases name by relative path.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "temporary_folder.h"

namespace qlb {

// For the checks' messages; in qlb, where the lookup of the request's types finds it.
std::ostream& operator<<(std::ostream& out, const HeadlessRequest& request) {
    // HeadlessRequest is a variant of CheckRequest, RenderRequest and GridRequest. After the first
    // two are ruled out, std::get takes GridRequest as the one left. A render with no level prints
    // level 0.
    if (const auto* check = std::get_if<CheckRequest>(&request)) {
        out << "check " << ::testing::PrintToString(check->files) << " verbose " << check->verbose;
    } else if (const auto* render = std::get_if<RenderRequest>(&request)) {
        out << "render " << render->levelFile << " into " << render->picture << " level "
            << render->level.value_or(0) << " scale " << render->scale;
    } else {
        out << "grid " << std::get<GridRequest>(request).levelFile;
    }
    return out;
}

namespace {

namespace fs = std::filesystem;

// The list is taken by value, so the program's path can be put in front of the caller's arguments.
CommandLine readArguments(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "/usr/bin/quandrel-level-builder");
    return CommandLine(arguments);
}

// A working folder holding easy.qdl, the folders levels/ and one named in Latin-1 bytes (no
// UTF-8), and linked, a link to levels/.
class CommandLineTest : public ::testing::Test {
  protected:
    // folder_ is a member, so it is built before this body runs and makes these entries.
    // kLatinFolder's name is not valid UTF-8, which checks that a path is kept as raw bytes.
    CommandLineTest() {
        std::ofstream("easy.qdl") << "0\n";
        fs::create_directory("levels");
        fs::create_directory(kLatinFolder);
        fs::create_directory_symlink("levels", "linked");
    }

    static constexpr const char* kLatinFolder = "niveaux-\xe9t\xe9";
    TemporaryFolder folder_;
};

// With no argument, the file is levels.qdl. A folder gets /levels.qdl added with a single slash,
// even after a trailing one. Anything else is kept exactly as typed. After "--", a name that
// starts with '-' is a path, and "-" alone is a path too.
TEST_F(CommandLineTest, WorksOnTheFileNamedOrOnLevelsQdlInTheFolderNamed) {
    const std::string absolute = (folder_.path() / "levels").native();
    const struct {
        std::vector<std::string> arguments;
        std::string levelFile;
    } cases[] = {
        {{}, "levels.qdl"},
        {{"easy.qdl"}, "easy.qdl"},
        {{"levels"}, "levels/levels.qdl"},
        {{"levels/"}, "levels/levels.qdl"},
        {{absolute}, absolute + "/levels.qdl"},
        // As typed: neither the link nor the dots are resolved.
        {{"linked"}, "linked/levels.qdl"},
        {{"./levels/../easy.qdl"}, "./levels/../easy.qdl"},
        {{"missing/hard.qdl"}, "missing/hard.qdl"},
        {{kLatinFolder}, std::string(kLatinFolder) + "/levels.qdl"},
        {{"\xff\xfe.qdl"}, "\xff\xfe.qdl"},
        {{"--", "-odd.qdl"}, "-odd.qdl"},
        {{"-"}, "-"},
    };
    for (const auto& [arguments, levelFile] : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const CommandLine commandLine = readArguments(arguments);
        EXPECT_EQ(commandLine.exitStatus(), std::nullopt) << commandLine.errors();
        EXPECT_EQ(commandLine.levelFile().native(), levelFile);
        EXPECT_EQ(commandLine.output() + commandLine.errors(), "");
    }
}

// Help and version end with 0 and write nothing to standard error, even after a PATH. The usage
// line is the first line of help, and each part listed must appear somewhere in it.
TEST_F(CommandLineTest, HelpAndVersionGoToStandardOutputAndEndWithZero) {
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"easy.qdl", "--help"}, {"--version"}, {"-v"}}) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const CommandLine commandLine = readArguments(arguments);
        EXPECT_EQ(commandLine.exitStatus(), 0);
        EXPECT_EQ(commandLine.errors(), "");
    }
    const std::string help = readArguments({"--help"}).output();
    EXPECT_EQ(help.substr(0, help.find('\n')), "Usage: quandrel-level-builder [options] [PATH]");
    for (const char* part :
         {"-h, --help", "-v, --version", "PATH", "levels.qdl", "--check [--verbose] FILE...",
          "--render FILE OUT.png [--level N] [--scale K]", "--grid FILE",
          "FILE:LINE: error:", "--level <N>", "--scale <K>", "diff", "Exit status:"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part << " is not in:\n" << help;
    }
    // The version text is the program's name, a version of digits and dots, and a line end, with
    // nothing more.
    EXPECT_TRUE(::testing::internal::RE::FullMatch(readArguments({"--version"}).output(),
                                                   "quandrel-level-builder [0-9.]+\n"));
}

// Every mistake ends with 2. The message starts with the program's name, and the usage follows on
// a new line. An unknown option is a mistake even after --version. An option that takes no value
// is refused with one, as --help=yes is. Two PATHs and an empty PATH are refused too.
TEST_F(CommandLineTest, AMistakeGoesToStandardErrorWithTheUsageAndEndsWithTwo) {
    const struct {
        std::vector<std::string> arguments;
        std::string reason;
    } cases[] = {
        {{"--bogus"}, "Unknown option 'bogus'"},
        {{"-x", "easy.qdl"}, "Unknown option 'x'"},
        {{"--version", "--bogus"}, "Unknown option 'bogus'"},
        {{"--help=yes"}, "'--help'"},
        {{"easy.qdl", "levels"}, "not 2"},
        {{""}, "empty PATH"},
    };
    for (const auto& [arguments, reason] : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const CommandLine commandLine = readArguments(arguments);
        EXPECT_EQ(commandLine.exitStatus(), 2);
        EXPECT_EQ(commandLine.output(), "");
        const std::string& errors = commandLine.errors();
        EXPECT_EQ(errors.rfind("quandrel-level-builder: ", 0), 0u) << errors;
        EXPECT_NE(errors.find(reason), std::string::npos) << errors;
        EXPECT_NE(errors.find("\nUsage: quandrel-level-builder [options] [PATH]\n"),
                  std::string::npos)
            << errors;
    }
}

// Builds a RenderRequest field by field, for the table of expected requests below.
RenderRequest rendering(const char* file, const char* picture, std::optional<int> level,
                        int scale) {
    RenderRequest request;
    request.levelFile = file;
    request.picture = picture;
    request.level = level;
    request.scale = scale;
    return request;
}

// Options and operands may come in any order. --scale and --level take their value either as the
// next argument or after '='. A render with neither option asks for all levels (no level) at scale
// 8. A plain PATH asks for no work without a window.
TEST_F(CommandLineTest, AsksToCheckRenderOrPrintLevelFilesWithoutAWindow) {
    const std::string latinFile = std::string(kLatinFolder) + ".qdl";
    const struct {
        std::vector<std::string> arguments;
        HeadlessRequest request;
    } cases[] = {
        {{"--check", "easy.qdl"}, CheckRequest{{"easy.qdl"}, false}},
        {{"--check", "a.qdl", "b.qdl", "--verbose"}, CheckRequest{{"a.qdl", "b.qdl"}, true}},
        // A folder is a file to check like any other, which the editor's reader refuses.
        {{"--verbose", "--check", "levels"}, CheckRequest{{"levels"}, true}},
        {{"--check", latinFile}, CheckRequest{{latinFile}, false}},
        {{"--render", "easy.qdl", "out.png"}, rendering("easy.qdl", "out.png", std::nullopt, 8)},
        {{"--render", "easy.qdl", "out.png", "--level", "3", "--scale=1"},
         rendering("easy.qdl", "out.png", 3, 1)},
        {{"--scale", "32", "--level=21", "--render", "e.qdl", "o.png"},
         rendering("e.qdl", "o.png", 21, 32)},
        {{"--grid", "easy.qdl"}, GridRequest{"easy.qdl"}},
        {{"--grid", "--", "-odd.qdl"}, GridRequest{"-odd.qdl"}},
    };
    for (const auto& [arguments, request] : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const CommandLine commandLine = readArguments(arguments);
        EXPECT_EQ(commandLine.exitStatus(), std::nullopt) << commandLine.errors();
        EXPECT_EQ(commandLine.headlessRequest(), request);
        EXPECT_EQ(commandLine.output() + commandLine.errors(), "");
    }
    EXPECT_EQ(readArguments({"easy.qdl"}).headlessRequest(), std::nullopt);
}

// Each mistake ends with 2, makes no request and prints the usage, the --render form included. The
// scale must be a whole number from 1 to 32, written as bare digits, so "+8" is refused. A level
// is counted from 1, and one too large for the number type is refused. A second output name that
// looks like a level file is refused too.
TEST_F(CommandLineTest, AMistakeInTheWorkWithoutAWindowEndsWithTwo) {
    const struct {
        std::vector<std::string> arguments;
        std::string reason;
    } cases[] = {
        {{"--check"}, "--check needs a level FILE"},
        {{"--check", ""}, "An empty operand"},
        {{"--check", "a.qdl", "--render", "b.qdl", "c.png"}, "one of --check, --render and --grid"},
        {{"--verbose", "a.qdl"}, "--verbose goes with --check only"},
        {{"--grid", "a.qdl", "--verbose"}, "--verbose goes with --check only"},
        {{"--check", "a.qdl", "--level", "2"}, "--level and --scale go with --render only"},
        {{"--scale", "2", "a.qdl"}, "--level and --scale go with --render only"},
        {{"--render", "a.qdl"}, "not 1 operand."},
        {{"--render", "a.qdl", "b.png", "c.png"}, "not 3 operands."},
        {{"--render", "a.qdl", "b.qdl"}, "'b.qdl' has a level file's name"},
        {{"--render", "a.qdl", "b.png", "--scale", "0"}, "from 1 to 32, not '0'"},
        {{"--render", "a.qdl", "b.png", "--scale", "33"}, "from 1 to 32, not '33'"},
        {{"--render", "a.qdl", "b.png", "--scale", "-1"}, "from 1 to 32, not '-1'"},
        {{"--render", "a.qdl", "b.png", "--scale", "+8"}, "from 1 to 32, not '+8'"},
        {{"--render", "a.qdl", "b.png", "--scale", "eight"}, "from 1 to 32, not 'eight'"},
        {{"--render", "a.qdl", "b.png", "--level", "0"}, "counted from 1, not '0'"},
        {{"--render", "a.qdl", "b.png", "--level", "1.5"}, "counted from 1, not '1.5'"},
        {{"--render", "a.qdl", "b.png", "--level", " 2"}, "counted from 1, not ' 2'"},
        {{"--render", "a.qdl", "b.png", "--level", "99999999999"}, "not '99999999999'"},
        {{"--render", "a.qdl", "b.png", "--level"}, "Missing value after '--level'"},
        {{"--grid"}, "not 0 operands."},
        {{"--grid", "a.qdl", "b.qdl"}, "not 2 operands."},
    };
    for (const auto& [arguments, reason] : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const CommandLine commandLine = readArguments(arguments);
        EXPECT_EQ(commandLine.exitStatus(), 2);
        EXPECT_EQ(commandLine.headlessRequest(), std::nullopt);
        EXPECT_EQ(commandLine.output(), "");
        const std::string& errors = commandLine.errors();
        EXPECT_NE(errors.find(reason), std::string::npos) << errors;
        EXPECT_NE(errors.find("\n  or:  quandrel-level-builder --render FILE OUT.png [--level N] "
                              "[--scale K]\n"),
                  std::string::npos)
            << errors;
    }
}

}  // namespace
}  // namespace qlb
