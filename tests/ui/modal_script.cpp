/*
 * Every 10 ms, looks at the active modal widget; if it has no answered mark, records it in seen_
 * and runs the next step on it. Steps are used in order, one for each modal window. Once they run
 * out, later modals are left alone, which done() reports.
 */
#include "modal_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace qlb {

namespace {

// The dynamic property that marks a modal window as already answered.
constexpr const char* kAnswered = "answeredByScript";

}  // namespace

ModalScript::ModalScript(std::deque<Step> steps) : steps_(std::move(steps)) {
    connect(&timer_, &QTimer::timeout, this, &ModalScript::check);
    timer_.start(10);
}

void ModalScript::check() {
    QWidget* const modal = QApplication::activeModalWidget();
    // A mark on the window itself: a later box may take the address of one gone.
    if (modal == nullptr || !modal->isVisible() || steps_.empty() ||
        modal->property(kAnswered).toBool()) {
        return;
    }
    // Marked before the step runs, so a step that leaves the window open is not answered again on
    // the next tick.
    modal->setProperty(kAnswered, true);
    if (auto* const box = qobject_cast<QMessageBox*>(modal)) {
        QStringList buttons;
        for (QAbstractButton* const button : box->buttons()) {
            if (button->isVisible()) {
                buttons << button->text();
            }
        }
        // Sorted so the record does not depend on the order in which the style lays out buttons.
        buttons.sort();
        seen_ << box->text() + QStringLiteral(" [") + buttons.join(QStringLiteral(", ")) +
                     QStringLiteral("]");
    } else {
        seen_ << QString::fromUtf8(modal->metaObject()->className());
    }
    // Taken off the queue before it runs: if the step opens a nested modal loop, the timer fires
    // inside it and must find the next step, not this one.
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    step(modal);
}

ModalScript::Step ModalScript::clickButton(const QString& text) {
    // When the modal is not a message box, or no button has this text, the test is marked failed
    // and the window is left open.
    return [text](QWidget* modal) {
        auto* const box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box != nullptr);
        for (QAbstractButton* const button : box->buttons()) {
            if (button->text() == text) {
                button->click();
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no button ") + text));
    };
}

ModalScript::Step ModalScript::pressKey(Qt::Key key) {
    // Clicks the key straight on the modal window, wherever the focus is.
    return [key](QWidget* modal) { QTest::keyClick(modal, key); };
}

}  // namespace qlb
