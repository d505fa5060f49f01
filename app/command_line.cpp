/*
 * Reads the program's arguments once, in the constructor, and turns them into an exit status with
 * text to print (help, version or a usage mistake), a request for work without a window, or the
 * editor's level file. The constructor decodes each argument for the parser and then branches on
 * which options were set. Each read helper either stores its result or calls refuse, which sets
 * the errors and status 2 and returns early. operandPath maps a decoded operand back to the bytes
 * it came in, so a file name that decoding changed still opens.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <charconv>

#include "command_line_options.h"
#include "command_result.h"
#include "level_file.h"

namespace qlb {

namespace {

// For a folder such as maps, gives maps/ joined with kLevelFileName; anything else, a missing path
// included, is returned unchanged.
std::filesystem::path levelFileAt(const std::filesystem::path& path) {
    std::error_code unknown;
    // A path that cannot even be looked at is taken as a file: reading it then says why.
    return std::filesystem::is_directory(path, unknown) ? path / kLevelFileName : path;
}

// A whole number in digits alone, as an option's value; nothing for anything else, or for a
// number too large to be any option's.
std::optional<int> wholeNumber(const QString& text) {
    // The all-digits test rejects "-3", "+3", " 3" and "12x", which from_chars alone would partly
    // accept; from_chars then fails only on overflow, such as "99999999999".
    const std::string digits = text.toStdString();
    int value = 0;
    const char* const end = digits.data() + digits.size();
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        std::from_chars(digits.data(), end, value).ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

// Gives "0 operands", "1 operand" or "3 operands" for the usage messages.
std::string operandCount(qsizetype count) {
    return std::to_string(count) + (count == 1 ? " operand" : " operands");
}

}  // namespace

// levelFile_ starts as the bare file name, which is relative and so names the file in the working
// folder when no PATH replaces it.
CommandLine::CommandLine(const std::vector<std::string>& arguments)
    : arguments_(arguments), levelFile_(kLevelFileName) {
    QCommandLineParser parser;
    const CommandLineOptions options;
    options.addTo(parser);
    QStringList decoded;
    for (const std::string& argument : arguments) {
        decoded.append(QString::fromLocal8Bit(argument));
    }
    // The order decides which request wins: a parse error, such as an unknown option or one
    // missing its value, comes first, then --help before --version, and both of these come before
    // any work.
    if (!parser.parse(decoded)) {
        refuse(parser.errorText().toStdString());
    } else if (parser.isSet(options.help)) {
        output_ = CommandLineOptions::helpText(parser);
        exitStatus_ = CommandResult::kSuccess;
    } else if (parser.isSet(options.version)) {
        output_ = std::string(kCommand) + " " + QLB_VERSION + "\n";
        exitStatus_ = CommandResult::kSuccess;
    } else if (options.askForHeadlessWork(parser)) {
        readHeadlessRequest(parser, options);
    } else {
        readEditorPath(parser);
    }
}

// With reason "x", this gives the command name, ": x" and a newline, then the usage lines, then
// the line pointing to --help.
std::string CommandLine::mistake(const std::string& reason) {
    return std::string(kCommand) + ": " + reason + "\n" + CommandLineOptions::usage() + "Try '" +
           kCommand + " --help' for more.\n";
}

void CommandLine::refuse(const std::string& reason) {
    errors_ = mistake(reason);
    exitStatus_ = CommandResult::kUsageMistake;
}

// With no PATH, levelFile_ keeps its default and pathGiven_ stays false.
void CommandLine::readEditorPath(const QCommandLineParser& parser) {
    const QStringList paths = parser.positionalArguments();
    if (paths.size() > 1) {
        refuse("Give one level file or folder, not " + std::to_string(paths.size()) + ".");
        return;
    }
    if (paths.size() == 1) {
        if (paths.front().isEmpty()) {
            refuse("An empty PATH names no level file.");
            return;
        }
        levelFile_ = levelFileAt(operandPath(paths.front()));
        pathGiven_ = true;
    }
}

void CommandLine::readHeadlessRequest(const QCommandLineParser& parser,
                                      const CommandLineOptions& options) {
    // The refusals are checked in order, so clashing options are reported before the operands are
    // looked at, and an empty operand is refused for every command before any command reads its
    // operands.
    const auto given = [&](const QCommandLineOption& option) { return parser.isSet(option); };
    const auto commands = std::count_if(options.commands.begin(), options.commands.end(),
                                        [&](const auto* option) { return given(*option); });
    // With none of them, --verbose, --level or --scale came alone, which the checks below refuse.
    if (commands > 1) {
        refuse("Give one of --check, --render and --grid, not more.");
    } else if (given(options.verbose) && !given(options.check)) {
        refuse("--verbose goes with --check only.");
    } else if ((given(options.level) || given(options.scale)) && !given(options.render)) {
        refuse("--level and --scale go with --render only.");
    } else if (parser.positionalArguments().contains(QString())) {
        refuse("An empty operand names no file.");
    } else if (given(options.check)) {
        readCheck(parser, options);
    } else if (given(options.render)) {
        readRender(parser, options);
    } else {
        readGrid(parser);
    }
}

void CommandLine::readCheck(const QCommandLineParser& parser, const CommandLineOptions& options) {
    // Every operand is a file to check, and duplicates are kept, so a file given twice is checked
    // twice.
    CheckRequest request;
    for (const QString& file : parser.positionalArguments()) {
        request.files.push_back(operandPath(file));
    }
    if (request.files.empty()) {
        refuse("--check needs a level FILE to check, or more.");
        return;
    }
    request.verbose = parser.isSet(options.verbose);
    headlessRequest_ = request;
}

void CommandLine::readRender(const QCommandLineParser& parser, const CommandLineOptions& options) {
    const QStringList operands = parser.positionalArguments();
    // Exactly two operands: "--render a.qdl" and "--render a.qdl b.png c" are both refused, and
    // the count shows in the message.
    if (operands.size() != 2) {
        refuse("--render needs a level FILE and the OUT.png to draw it in, not " +
               operandCount(operands.size()) + ".");
        return;
    }
    RenderRequest request;
    request.levelFile = operandPath(operands[0]);
    request.picture = operandPath(operands[1]);
    // Most likely a slip, as for --check of two files, that would put a picture over levels.
    if (request.picture.extension() == ".qdl") {
        refuse("'" + request.picture.string() +
               "' has a level file's name, and --render would put a picture over it: give a "
               "PNG file's name for OUT.png.");
        return;
    }
    if (parser.isSet(options.level)) {
        const QString text = parser.value(options.level);
        request.level = wholeNumber(text);
        // value_or(0) lets one test refuse both a value that is not a number and a 0; a level past
        // the file's last level passes here and is refused only after the file is read.
        if (request.level.value_or(0) < 1) {
            refuse("--level takes the number of a level, counted from 1, not '" +
                   text.toStdString() + "'.");
            return;
        }
    }
    if (parser.isSet(options.scale)) {
        const QString text = parser.value(options.scale);
        // A value that is not a number becomes 0 and so fails the range test; "08" is all digits
        // and is read as 8.
        request.scale = wholeNumber(text).value_or(0);
        if (request.scale < 1 || request.scale > RenderRequest::kLargestScale) {
            refuse("--scale takes a whole number from 1 to " +
                   std::to_string(RenderRequest::kLargestScale) + ", not '" + text.toStdString() +
                   "'.");
            return;
        }
    }
    headlessRequest_ = request;
}

void CommandLine::readGrid(const QCommandLineParser& parser) {
    const QStringList operands = parser.positionalArguments();
    if (operands.size() != 1) {
        refuse("--grid needs one level FILE, not " + operandCount(operands.size()) + ".");
        return;
    }
    headlessRequest_ = GridRequest{operandPath(operands[0])};
}

// Searches from the argument after the program's name, so arguments_ must hold at least that name.
// The first raw argument that decodes to the operand is taken; when none does, the operand is
// encoded back to local bytes instead.
std::filesystem::path CommandLine::operandPath(const QString& operand) const {
    const auto given = std::find_if(
        arguments_.begin() + 1, arguments_.end(),
        [&](const std::string& argument) { return QString::fromLocal8Bit(argument) == operand; });
    return given != arguments_.end() ? *given : operand.toLocal8Bit().toStdString();
}

}  // namespace qlb
