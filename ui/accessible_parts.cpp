/*
 * Installs a factory that the accessibility framework asks for an interface to each object. Form1
 * is given the Window role, DrawingSurface the Canvas role, and BrushIndicator a static text whose
 * value is its text. For every other object the factory returns nullptr, so the toolkit's usual
 * interface applies.
 */
#include "accessible_parts.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "brush_indicator.h"
#include "drawing_surface.h"
#include "form1.h"

namespace qlb::AccessibleParts {

namespace {

// A label whose text is its value, under a name of its own.
class ValueLabel : public QAccessibleWidget {
  public:
    explicit ValueLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    // Only the Value kind is the label's text; the name and every other kind come from the base
    // class.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (auto* window = qobject_cast<Form1*>(object)) {
        return new QAccessibleWidget(window, QAccessible::Window);
    }
    if (auto* surface = qobject_cast<DrawingSurface*>(object)) {
        return new QAccessibleWidget(surface, QAccessible::Canvas);
    }
    if (auto* indicator = qobject_cast<BrushIndicator*>(object)) {
        return new ValueLabel(indicator);
    }
    // Declining lets the toolkit build its usual interface for this object.
    return nullptr;
}

}  // namespace

void install() {
    QAccessible::installFactory(&interfaceFor);
}

}  // namespace qlb::AccessibleParts
