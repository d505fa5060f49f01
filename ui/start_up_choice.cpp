/*
 * Shows the start-up message in a loop and, on Open… or New…, hands off to a file chooser. A
 * chosen path ends the loop, and a cancelled chooser shows the message again. OK, Escape or the
 * close box end it with nothing. Paths cross between QString and std::filesystem through the local
 * file name encoding.
 */
#include "start_up_choice.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "level_file.h"
#include "program_name.h"

namespace qlb::StartUpChoice {

namespace {

const QString kFilter = QStringLiteral("Level files (*.qdl);;All files (*)");

std::filesystem::path pathOf(const QString& chosen) {
    // encodeName gives the file system's own bytes for the chosen name.
    return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

QString folderText(const std::filesystem::path& folder) {
    return QFile::decodeName(QByteArray::fromStdString(folder.string()));
}

std::optional<Choice> choose(QWidget* parent, Choice::Kind kind,
                             const std::filesystem::path& folder) {
    // New uses a save chooser, so a file not yet there can be named; it proposes kLevelFileName
    // inside folder.
    const QString chosen =
        kind == Choice::Kind::Open
            ? QFileDialog::getOpenFileName(parent, QStringLiteral("Open a level file"),
                                           folderText(folder), kFilter)
            : QFileDialog::getSaveFileName(parent, QStringLiteral("Where the new levels go"),
                                           folderText(folder / kLevelFileName), kFilter);
    // An empty string means the chooser was cancelled.
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return Choice{kind, pathOf(chosen)};
}

}  // namespace

std::optional<Choice> ask(QWidget* parent, const QString& text,
                          const std::filesystem::path& folder) {
    for (;;) {
        QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kProgramName), text, QMessageBox::Ok,
                        parent);
        QPushButton* const open =
            box.addButton(QStringLiteral("Open\u2026"), QMessageBox::ActionRole);
        QPushButton* const create =
            box.addButton(QStringLiteral("New\u2026"), QMessageBox::ActionRole);
        open->setToolTip(QStringLiteral("Open a level file from another folder"));
        create->setToolTip(QStringLiteral("Choose where a new, empty set of levels goes"));
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        box.exec();
        // The kind is worked out before it is known that a chooser button was pressed, and it is
        // used only once the next check passes.
        const Choice::Kind kind =
            box.clickedButton() == open ? Choice::Kind::Open : Choice::Kind::New;
        if (box.clickedButton() != open && box.clickedButton() != create) {
            return std::nullopt;
        }
        if (std::optional<Choice> chosen = choose(parent, kind, folder)) {
            return chosen;
        }
    }
}

}  // namespace qlb::StartUpChoice
