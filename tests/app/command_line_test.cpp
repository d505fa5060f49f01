#include "command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "temporary_folder.h"

namespace qlb {
namespace {

namespace fs = std::filesystem;

CommandLine readArguments(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "/usr/bin/quandrel-level-builder");
    return CommandLine(arguments);
}

// A working folder holding easy.qdl, the folders levels/ and one named in Latin-1 bytes (no
// UTF-8), and linked, a link to levels/.
class CommandLineTest : public ::testing::Test {
  protected:
    CommandLineTest() {
        std::ofstream("easy.qdl") << "0\n";
        fs::create_directory("levels");
        fs::create_directory(kLatinFolder);
        fs::create_directory_symlink("levels", "linked");
    }

    static constexpr const char* kLatinFolder = "niveaux-\xe9t\xe9";
    TemporaryFolder folder_;
};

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
    for (const char* part : {"-h, --help", "-v, --version", "PATH", "levels.qdl"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part << " is not in:\n" << help;
    }
    EXPECT_TRUE(::testing::internal::RE::FullMatch(readArguments({"--version"}).output(),
                                                   "quandrel-level-builder [0-9.]+\n"));
}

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

}  // namespace
}  // namespace qlb
