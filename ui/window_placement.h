#pragma once

class QWidget;

namespace qlb {

// Where the window first appears: centred on the screen by its frame where the desktop reports
// one, otherwise by its client area; on Wayland, where the compositor places windows, nowhere.
class WindowPlacement {
  public:
    explicit WindowPlacement(QWidget& window) : window_(window) {}

    // Centres the window before it is shown.
    void start();
    // Centres once more when the window manager has framed the window, once.
    void centreFramed();

  private:
    void centre();

    QWidget& window_;
    // Until a window manager's frame is known, the window is centred by its client area.
    bool framePlaced_ = false;
};

}  // namespace qlb
