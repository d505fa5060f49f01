/*
 * Puts up the program's message boxes, each titled with the program's name and parented to the
 * caller's widget. Every function but showAside builds its box on the stack and blocks in exec()
 * until it is answered. The answer comes from exec()'s standard button where only standard buttons
 * are used, and from clickedButton() where the buttons are added by hand.
 */
#include "modal_message.h"

#include <QMessageBox>
#include <QPushButton>

#include "program_name.h"

namespace qlb::ModalMessage {

void show(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kProgramName), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

void showAside(QWidget* parent, const QString& text) {
    // The box is on the heap because the function returns before it is answered, and
    // WA_DeleteOnClose frees it once it is closed.
    auto* const box = new QMessageBox(QMessageBox::NoIcon, QString::fromUtf8(kProgramName), text,
                                      QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

bool ask(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kProgramName), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

RestoreAnswer askToRestore(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kProgramName), question,
                    QMessageBox::NoButton, parent);
    QPushButton* const restore = box.addButton(QStringLiteral("Restore"), QMessageBox::AcceptRole);
    QPushButton* const discard =
        box.addButton(QStringLiteral("Discard"), QMessageBox::DestructiveRole);
    // Escape and the close box need a button to stand for them; this one is never shown.
    QPushButton* const later = box.addButton(QStringLiteral("Later"), QMessageBox::RejectRole);
    later->hide();
    box.setDefaultButton(restore);
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == restore) {
        return RestoreAnswer::Restore;
    }
    // Escape and the close box press the hidden Later, so anything but Restore or Discard counts
    // as Later.
    return box.clickedButton() == discard ? RestoreAnswer::Discard : RestoreAnswer::Later;
}

bool askToDelete(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kProgramName), question,
                    QMessageBox::NoButton, parent);
    QPushButton* const remove =
        box.addButton(QStringLiteral("Delete"), QMessageBox::DestructiveRole);
    QPushButton* const keep = box.addButton(QStringLiteral("Keep"), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    // Keep, Escape and the close box all leave clickedButton() other than remove, so each of them
    // gives false.
    return box.clickedButton() == remove;
}

}  // namespace qlb::ModalMessage
