#pragma once

#include <QKeySequence>
#include <QString>

namespace qlb {

// "What it does (Key)", the key as the desktop writes it: the tooltip of every control that has
// a key.
inline QString keyTooltip(const QString& doing, const QKeySequence& key) {
    return doing + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) +
           QStringLiteral(")");
}

}  // namespace qlb
