#pragma once

#include <QLabel>

namespace qlb {

// The label that shows the brush: its name on its colour. A type of its own, so that assistive
// technology can be told that its text is its value (see AccessibleParts).
class BrushIndicator : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;
};

}  // namespace qlb
