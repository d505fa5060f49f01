#pragma once

#include <QObject>
#include <functional>

namespace qlb {

// Ends the program's event loop right after the first frame that a widget paints once ready()
// holds, so that a whole-process timer measures start-up up to that frame.
class FirstFrameExit : public QObject {
  public:
    FirstFrameExit(QObject& watched, std::function<bool()> ready);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<bool()> ready_;
    bool ending_ = false;
};

}  // namespace qlb
