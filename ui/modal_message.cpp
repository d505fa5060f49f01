#include "modal_message.h"

#include <QMessageBox>

void ModalMessage::show(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kTitle), text, QMessageBox::Ok, parent);
    box.exec();
}
