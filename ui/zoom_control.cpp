/*
 * A combo box with one item per zoom from kSmallest to kLargest, so an item's index plus kSmallest
 * is its factor: index 1 is 200 %.
 */
#include "zoom_control.h"

#include <QSignalBlocker>
#include <QStandardItemModel>

namespace qlb {

ZoomControl::ZoomControl(QWidget* parent) : QComboBox(parent) {
    setObjectName(QStringLiteral("Zoom"));
    setAccessibleName(QStringLiteral("Zoom"));
    setFocusPolicy(Qt::StrongFocus);
    for (int factor = ZoomFactor::kSmallest; factor <= ZoomFactor::kLargest; ++factor) {
        addItem(ZoomFactor(factor).percent());
    }
    // activated comes only from the user, not from setCurrentIndex, so chosen means a choice.
    connect(this, &QComboBox::activated, this,
            [this](int index) { emit chosen(ZoomFactor(ZoomFactor::kSmallest + index)); });
}

void ZoomControl::showZoom(ZoomFactor zoom, ZoomFactor largestFitting) {
    // No signal while the index is set.
    const QSignalBlocker blocker(this);
    auto* const items = qobject_cast<QStandardItemModel*>(model());
    for (int index = 0; index < count(); ++index) {
        items->item(index)->setEnabled(ZoomFactor::kSmallest + index <= largestFitting.factor());
    }
    setCurrentIndex(zoom.factor() - ZoomFactor::kSmallest);
}

}  // namespace qlb
