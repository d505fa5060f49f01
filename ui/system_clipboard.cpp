#include "system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <string_view>

namespace qlb::SystemClipboard {

namespace {

constexpr const char* kNoteType = "application/x-quandrel-block-origin";

}  // namespace

ClipboardText text() {
    const QMimeData* const data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr) {
        return ClipboardText::none();
    }
    // The raw bytes, not text(), which decodes them all into a string twice their size before
    // anything can look at them. Another program's text offered as UTF-8 by name comes as it
    // is; plain text from X the toolkit decodes on the way, and tells no size before it has
    // fetched all of it.
    for (const QString& format :
         {QStringLiteral("text/plain;charset=utf-8"), QStringLiteral("text/plain")}) {
        if (data->hasFormat(format)) {
            const QByteArray bytes = data->data(format);
            return ClipboardText::of(
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        }
    }
    return ClipboardText::none();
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
