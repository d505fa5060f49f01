#pragma once

#include <QCommandLineOption>
#include <QString>
#include <array>
#include <string>

class QCommandLineParser;

namespace qlb {

// The program's options as the toolkit's parser takes them, and the help made from them.
struct CommandLineOptions {
    CommandLineOptions() = default;
    CommandLineOptions(const CommandLineOptions&) = delete;
    CommandLineOptions& operator=(const CommandLineOptions&) = delete;

    void addTo(QCommandLineParser& parser) const;
    // Whether parser saw an option of the work without a window.
    bool askForHeadlessWork(const QCommandLineParser& parser) const;

    // The usage lines, one for the editor and one for each command without a window.
    static std::string usage();
    // The help as --help prints it, from parser with these options added.
    static std::string helpText(const QCommandLineParser& parser);

    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits.")};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and exits.")};
    const QCommandLineOption check{
        QStringLiteral("check"),
        QStringLiteral(
            "Reads each level FILE exactly as the editor reads it, and prints each problem on "
            "standard error as compilers do: 'FILE:LINE: error: ...' for what makes the editor "
            "refuse the file, 'FILE:LINE: warning: ...' for what it takes but may not be meant (a "
            "value that is no kind, the first of each level; text after the last level; a "
            "negative count). Nothing for a good file.")};
    const QCommandLineOption verbose{
        QStringLiteral("verbose"),
        QStringLiteral("With --check, also prints 'FILE: N levels' on standard output for each "
                       "file that loads.")};
    const QCommandLineOption render{
        QStringLiteral("render"),
        QStringLiteral(
            "Draws the levels of FILE into the PNG picture OUT.png, each cell a square in its "
            "kind's colour as on the canvas, values that are no kind as Empty: every level in "
            "use, numbered, seven to a row, or the one --level names. OUT.png is replaced whole, "
            "or not at all when anything fails; it may be neither FILE itself nor a .qdl file.")};
    const QCommandLineOption level{
        QStringLiteral("level"),
        QStringLiteral("With --render, draws level N alone (counted from 1): 31K x 40K pixels."),
        QStringLiteral("N")};
    const QCommandLineOption scale{
        QStringLiteral("scale"),
        QStringLiteral("With --render, makes each cell K x K pixels, K from 1 to 32 (8 without "
                       "--scale)."),
        QStringLiteral("K")};
    const QCommandLineOption grid{
        QStringLiteral("grid"),
        QStringLiteral(
            "Prints every level in use of FILE on standard output as text: a line 'Level N', then "
            "its 40 rows of 31 characters, '.' Empty, '#' Solid, '*' Explosive, '+' Strong, '?' "
            "any other value. Made for git's textconv, so that a diff of level files shows the "
            "cells that changed.")};
    // Each of the work without a window; one at a time.
    const std::array<const QCommandLineOption*, 3> commands{&check, &render, &grid};
};

}  // namespace qlb
