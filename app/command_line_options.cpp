#include "command_line_options.h"

#include <QCommandLineParser>

#include "command_line.h"

namespace qlb {

namespace {

// What the parser's help calls the program while no application object exists to name it.
constexpr const char* kUnnamedProgram = "<executable_name>";

constexpr const char* kExitStatus =
    "\nExit status:\n"
    "  0  the editor ended; every FILE loads (and OUT.png is written).\n"
    "  1  the editor's level file cannot be read; a FILE does not load, or OUT.png\n"
    "     cannot be written.\n"
    "  2  a usage mistake: an unknown option, a missing or extra operand, a --scale\n"
    "     beyond 1 to 32, a --level that is no level of FILE.\n";

}  // namespace

void CommandLineOptions::addTo(QCommandLineParser& parser) const {
    // The parser leaves the description's lines as they are.
    parser.setApplicationDescription(QStringLiteral(
        "Paints the levels of a brick-grid game, all kept in one level file, and saves\n"
        "them back in the game's own format. With --check, --render or --grid it reads\n"
        "level files without a window instead, and needs no display."));
    for (const QCommandLineOption* option :
         {&help, &version, &check, &verbose, &render, &level, &scale, &grid}) {
        parser.addOption(*option);
    }
    parser.addPositionalArgument(
        QStringLiteral("PATH"),
        QStringLiteral("The level file to work on, such as easy.qdl, or a folder, meaning "
                       "levels.qdl in it. Without PATH, levels.qdl in the working folder."));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A level file to read, of any name."));
    parser.addPositionalArgument(QStringLiteral("OUT.png"),
                                 QStringLiteral("The picture --render writes."));
}

bool CommandLineOptions::askForHeadlessWork(const QCommandLineParser& parser) const {
    for (const QCommandLineOption* option : {&check, &verbose, &render, &level, &scale, &grid}) {
        if (parser.isSet(*option)) {
            return true;
        }
    }
    return false;
}

std::string CommandLineOptions::usage() {
    const std::string command = CommandLine::kCommand;
    // Set out as GNU programs do, which help2man makes the manual page's synopsis of.
    const std::string more = "  or:  " + command + " ";
    return "Usage: " + command + " [options] [PATH]\n" + more + "--check [--verbose] FILE...\n" +
           more + "--render FILE OUT.png [--level N] [--scale K]\n" + more + "--grid FILE\n";
}

std::string CommandLineOptions::helpText(const QCommandLineParser& parser) {
    const std::string generated =
        parser.helpText()
            .replace(QLatin1String(kUnnamedProgram), QLatin1String(CommandLine::kCommand))
            .toStdString();
    // The parser's usage line knows one way to call the program; there are four.
    return usage() + "\n" + generated.substr(generated.find('\n') + 1) + kExitStatus;
}

}  // namespace qlb
