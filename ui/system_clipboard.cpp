#include "system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace qlb::SystemClipboard {

namespace {

constexpr const char* kNoteType = "application/x-quandrel-block-origin";

}  // namespace

std::optional<std::string> text() {
    const QMimeData* const data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) {
        return std::nullopt;
    }
    return data->text().toStdString();
}

void setText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void setText(const std::string& text, const std::string& note) {
    auto* const data = new QMimeData;
    data->setText(QString::fromStdString(text));
    data->setData(QString::fromLatin1(kNoteType), QByteArray::fromStdString(note));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<std::string> note() {
    const QMimeData* const data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasFormat(QString::fromLatin1(kNoteType))) {
        return std::nullopt;
    }
    return data->data(QString::fromLatin1(kNoteType)).toStdString();
}

}  // namespace qlb::SystemClipboard
