#include "modal_message.h"

#include <QMessageBox>

#include "program_name.h"

namespace qlb::ModalMessage {

void show(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kProgramName), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

}  // namespace qlb::ModalMessage
