#pragma once

#include <QString>

class QWidget;

// The program's one kind of message: modal over its parent, OK button only, no icon.
class ModalMessage {
  public:
    static constexpr const char* kTitle = "Quandrel Level Builder";

    ModalMessage() = delete;

    // Returns once the user has dismissed the box.
    static void show(QWidget* parent, const QString& text);
};
