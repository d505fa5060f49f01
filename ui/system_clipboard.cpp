#include "system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <string_view>

namespace qlb::SystemClipboard {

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

}  // namespace qlb::SystemClipboard
