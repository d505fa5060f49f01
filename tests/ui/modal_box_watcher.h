#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

namespace qlb {

// Watches for modal boxes while it lives, notes what each one shows and dismisses it, the way
// a user presses OK. Anything modal that is not a message box is noted too, and closed.
class ModalBoxWatcher : public QObject {
    Q_OBJECT

  public:
    struct Box {
        bool isMessageBox = false;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        bool windowStillShown = false;
    };

    // watched: the window that should stay shown beneath the box; noted in each Box.
    explicit ModalBoxWatcher(const QWidget* watched);

    const std::vector<Box>& boxes() const { return boxes_; }

  private:
    void check();

    const QWidget* watched_;
    QTimer timer_;
    std::vector<Box> boxes_;
};

}  // namespace qlb
