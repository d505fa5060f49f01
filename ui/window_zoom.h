#pragma once

#include <QList>
#include <QMargins>
#include <QObject>
#include <QSize>

#include "user_settings.h"
#include "zoom_factor.h"
#include "zoomed_widgets.h"

class QWidget;

namespace qlb {

class DrawingSurface;
class LevelPanel;
class ZoomControl;

// The zoom of the window's own part, the canvas and the controls around it, beside the level
// panel, which keeps its size and lays itself out for the window's height. The whole window,
// frame included, stays on the screen's available area: a zoom that would not fit is refused,
// saying so, and one remembered from a larger screen is reduced. Its keys work anywhere in the
// window, and Ctrl with the mouse wheel over the canvas.
class WindowZoom : public QObject {
    Q_OBJECT

  public:
    struct Parts {
        QWidget& window;
        DrawingSurface& surface;
        LevelPanel& panel;
        // The window's own controls, the surface among them, at their places at 100 %.
        QList<QWidget*> zoomed;
    };

    // Lays the window out at the zoom the settings remember, or the largest that fits.
    WindowZoom(Parts parts, UserSettings& settings);

    ZoomFactor zoom() const { return zoom_; }
    // Takes the zoom, if the window then fits the screen, and remembers it.
    void zoomTo(ZoomFactor zoom);

    static constexpr const char* kSettingsKey = "view/zoom";

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createKeys();
    // The client area's size at this zoom with the panel at its narrowest.
    QSize narrowestSize(ZoomFactor zoom) const;
    QMargins frameMargins() const;
    bool fits(ZoomFactor zoom) const;
    // Whether the window as it is now, frame included, fits the screen's available area.
    bool windowFits() const;
    ZoomFactor largestFitting() const;
    void apply(ZoomFactor zoom);
    // Moves the framed window back inside the available area where a new size took it out.
    void keepOnScreen();
    void refuse(ZoomFactor zoom);
    // Ctrl with the wheel: a step for each notch, however finely the wheel reports.
    bool wheel(int angle);
    void tellSettingsTrouble();

    QWidget& window_;
    DrawingSurface& surface_;
    LevelPanel& panel_;
    ZoomedWidgets zoomed_;
    UserSettings& settings_;
    ZoomControl* control_ = nullptr;
    ZoomFactor zoom_;
    int wheelAngle_ = 0;
};

}  // namespace qlb
