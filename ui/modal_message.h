#pragma once

#include <QString>

class QWidget;

namespace qlb::ModalMessage {

// The program's one kind of message: modal over its parent, titled with the program's name, an
// OK button only, no icon. Returns once the user has dismissed it.
void show(QWidget* parent, const QString& text);

}  // namespace qlb::ModalMessage
