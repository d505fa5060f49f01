#pragma once

#include <QKeySequence>
#include <QPoint>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <stdexcept>
#include <string>

#include "form1.h"

namespace qlb {

// Works a Form1 the way a user does: input goes in through its native window, so the toolkit
// finds the control under the pointer and grabs the mouse on a press, as on a desktop.
// Points are in client-area pixels.
class FormDriver {
  public:
    explicit FormDriver(Form1& form) : form_(form) {}

    // Shows the window and makes it active, as the program's entry does; false if it never
    // became active.
    bool open();

    template <typename Control = QWidget>
    Control* control(const char* name) const {
        auto* const found = form_.findChild<Control*>(QString::fromUtf8(name));
        if (found == nullptr) {
            throw std::runtime_error(std::string("The window has no control ") + name);
        }
        return found;
    }
    QPoint centreOf(const char* name) const;
    // A client-area point inside the bar of the level's cell.
    static QPoint inCell(int row, int column);
    // Where a part of VScroll1 is now, such as its thumb or an arrow.
    QPoint scrollBarPart(QStyle::SubControl part) const;

    void click(const char* name) { click(centreOf(name)); }
    void click(QPoint at);
    void press(QPoint at);
    void move(QPoint to);
    void release(QPoint at);
    void pressTab();
    // Presses keys as the user does, to whatever control has the focus.
    void pressKeys(const QKeySequence& keys);

    // The pixel as the editor plotted it, and as the screen shows it once the window has
    // repainted (check it with QTRY_COMPARE, so that the repaint can happen).
    QRgb plotted(QPoint at) const;
    QRgb shown(QPoint at) const;

  private:
    QWindow* window() const;

    Form1& form_;
};

}  // namespace qlb
