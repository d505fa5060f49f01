/*
 * Every 10 ms, looks at the active modal widget, records it in boxes_ and dismisses it, for as
 * long as the watcher lives.
 */
#include "modal_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>

namespace qlb {

ModalBoxWatcher::ModalBoxWatcher(const QWidget* watched) : watched_(watched) {
    connect(&timer_, &QTimer::timeout, this, &ModalBoxWatcher::check);
    timer_.start(10);
}

void ModalBoxWatcher::check() {
    QWidget* const modal = QApplication::activeModalWidget();
    // Nothing modal, or not shown yet: this tick does nothing.
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    Box seen;
    // Records whether the watched window is still shown at the moment the box is seen.
    seen.windowStillShown = watched_->isVisible();
    auto* const box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
        // Not a message box: recorded with isMessageBox false, then closed.
        boxes_.push_back(seen);
        modal->close();
        return;
    }
    seen.isMessageBox = true;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    boxes_.push_back(seen);
    // Presses OK when the box has one; otherwise done(0) closes it with result 0.
    if (QAbstractButton* const ok = box->button(QMessageBox::Ok)) {
        ok->click();
    } else {
        box->done(0);
    }
}

}  // namespace qlb
