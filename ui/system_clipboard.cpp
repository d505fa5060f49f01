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
    // The raw bytes, not text(), which decodes all of them into a string of twice their size
    // before anything can look at it. Offered as UTF-8 by name, they come undecoded even from
    // another program; the toolkit sizes nothing before it has fetched them.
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
