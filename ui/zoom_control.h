#pragma once

#include <QComboBox>

#include "zoom_factor.h"

namespace qlb {

// The zoom in the level panel: "100 %" to "400 %", those that do not fit the screen greyed out.
class ZoomControl : public QComboBox {
    Q_OBJECT

  public:
    explicit ZoomControl(QWidget* parent = nullptr);

    // Shows the zoom in use and the largest one that fits, without signalling.
    void showZoom(ZoomFactor zoom, ZoomFactor largestFitting);

  signals:
    // The user chose this zoom.
    void chosen(ZoomFactor zoom);
};

}  // namespace qlb
