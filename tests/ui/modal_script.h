#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

class QWidget;

namespace qlb {

// Answers each modal window as it comes with the next step, the way a user would, and notes
// what each showed: a message box's text and its buttons, anything else by its class.
class ModalScript : public QObject {
    Q_OBJECT

  public:
    using Step = std::function<void(QWidget* modal)>;

    explicit ModalScript(std::deque<Step> steps);

    bool done() const { return steps_.empty(); }
    // "text [button, button]" for a message box, its visible buttons sorted.
    const QStringList& seen() const { return seen_; }

    static Step clickButton(const QString& text);
    static Step pressKey(Qt::Key key);

  private:
    void check();

    std::deque<Step> steps_;
    QStringList seen_;
    QTimer timer_;
};

}  // namespace qlb
