#pragma once

#include <QString>

#include "editor_view.h"

class QWidget;

namespace qlb::ModalMessage {

// The program's one kind of message: modal over its parent, titled with the program's name, an
// OK button only, no icon. Returns once the user has dismissed it.
void show(QWidget* parent, const QString& text);
// The same message left open beside its parent, which goes on taking input: returns at once.
void showAside(QWidget* parent, const QString& text);
// Asks a question with Yes and No, where No is the default and Escape's answer, so that a hasty
// Enter or Escape never says yes. True for Yes.
bool ask(QWidget* parent, const QString& question);
// Asks whether to restore edits kept from an earlier run: "Restore", the default, or "Discard";
// Escape or the close box answer Later, keeping them for the next start.
RestoreAnswer askToRestore(QWidget* parent, const QString& question);
// Asks whether to delete files the editor has no use for: "Delete", or "Keep", the default and
// the answer of Escape and the close box. True for Delete.
bool askToDelete(QWidget* parent, const QString& question);

}  // namespace qlb::ModalMessage
