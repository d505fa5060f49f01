/*
 * Records each widget's geometry, font, whether that font was its own, and a frame's line width at
 * construction; apply rebuilds each from those values times the zoom, so zooming again never
 * compounds. Widgets deleted since are skipped through QPointer.
 */
#include "zoomed_widgets.h"

#include <QFrame>

namespace qlb {

ZoomedWidgets::ZoomedWidgets(const QList<QWidget*>& widgets) {
    for (QWidget* const widget : widgets) {
        const auto* const frame = qobject_cast<const QFrame*>(widget);
        // A widget that is not a QFrame gets 0, which apply never uses.
        originals_.append({widget, widget->geometry(), widget->font(),
                           widget->testAttribute(Qt::WA_SetFont),
                           frame != nullptr ? frame->lineWidth() : 0});
    }
}

QFont ZoomedWidgets::scaled(const QFont& font, int factor) {
    QFont larger = font;
    // A font sized in pixels has pointSizeF -1, so its pixel size is scaled instead: 12 px at 3
    // gives 36 px.
    if (font.pointSizeF() > 0) {
        larger.setPointSizeF(font.pointSizeF() * factor);
    } else {
        larger.setPixelSize(font.pixelSize() * factor);
    }
    return larger;
}

void ZoomedWidgets::apply(ZoomFactor zoom) {
    const int factor = zoom.factor();
    for (const Original& original : originals_) {
        QWidget* const widget = original.widget;
        if (widget == nullptr) {
            continue;  // gone with its window
        }
        if (factor == ZoomFactor::kSmallest) {
            // Back to following its parent's font where it did.
            widget->setFont(original.fontSet ? original.font : QFont());
        } else {
            widget->setFont(scaled(original.font, factor));
        }
        if (auto* const frame = qobject_cast<QFrame*>(widget); frame != nullptr) {
            frame->setLineWidth(original.lineWidth * factor);
        }
        widget->setGeometry(zoom.toScreen(original.geometry));
    }
}

}  // namespace qlb
