#pragma once

#include <QFont>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "zoom_factor.h"

namespace qlb {

// Widgets laid out at fixed places, shown larger as a whole: each at the zoom's multiple of its
// place and size, its text in a font the zoom's times as large, drawn by the toolkit at that
// size, and a frame's line as many times as thick. At the smallest zoom each is as it was.
class ZoomedWidgets {
  public:
    // Takes each widget's place, font and frame as it is now as its own at the smallest zoom.
    explicit ZoomedWidgets(const QList<QWidget*>& widgets);

    void apply(ZoomFactor zoom);

  private:
    struct Original {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
        bool fontSet;   // whether the widget had a font of its own, rather than its parent's
        int lineWidth;  // a frame's, or 0
    };

    static QFont scaled(const QFont& font, int factor);

    QList<Original> originals_;
};

}  // namespace qlb
