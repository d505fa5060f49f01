#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "level_file.h"

namespace qlb {

namespace {

// What the parser's help calls the program while no application object exists to name it.
constexpr const char* kUnnamedProgram = "<executable_name>";

QString usageLine() {
    return QStringLiteral("Usage: %1 [options] [PATH]").arg(QLatin1String(CommandLine::kCommand));
}

// The bytes the path came in: decoding them for the parser may have lost some, which a file
// name may still hold.
std::string pathBytes(const QString& path, const std::vector<std::string>& arguments) {
    const auto given = std::find_if(
        arguments.begin() + 1, arguments.end(),
        [&](const std::string& argument) { return QString::fromLocal8Bit(argument) == path; });
    return given != arguments.end() ? *given : path.toLocal8Bit().toStdString();
}

std::filesystem::path levelFileAt(const std::filesystem::path& path) {
    std::error_code unknown;
    // A path that cannot even be looked at is taken as a file: reading it then says why.
    return std::filesystem::is_directory(path, unknown) ? path / kLevelFileName : path;
}

}  // namespace

CommandLine::CommandLine(const std::vector<std::string>& arguments) : levelFile_(kLevelFileName) {
    QCommandLineParser parser;
    // The parser leaves the description's lines as they are.
    parser.setApplicationDescription(QStringLiteral(
        "Paints the levels of a brick-grid game, all kept in one level file, and saves\n"
        "them back in the game's own format."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and exits."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(
        QStringLiteral("PATH"),
        QStringLiteral("The level file to work on, such as easy.qdl, or a folder, meaning "
                       "levels.qdl in it. Without PATH, levels.qdl in the working folder."),
        QStringLiteral("[PATH]"));

    QStringList decoded;
    for (const std::string& argument : arguments) {
        decoded.append(QString::fromLocal8Bit(argument));
    }
    if (!parser.parse(decoded)) {
        refuse(parser.errorText().toStdString());
        return;
    }
    if (parser.isSet(help)) {
        output_ = parser.helpText()
                      .replace(QLatin1String(kUnnamedProgram), QLatin1String(kCommand))
                      .toStdString();
        exitStatus_ = 0;
        return;
    }
    if (parser.isSet(version)) {
        output_ = std::string(kCommand) + " " + QLB_VERSION + "\n";
        exitStatus_ = 0;
        return;
    }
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
        levelFile_ = levelFileAt(pathBytes(paths.front(), arguments));
        pathGiven_ = true;
    }
}

void CommandLine::refuse(const std::string& reason) {
    errors_ = std::string(kCommand) + ": " + reason + "\n" + usageLine().toStdString() + "\nTry '" +
              kCommand + " --help' for more.\n";
    exitStatus_ = 2;
}

}  // namespace qlb
