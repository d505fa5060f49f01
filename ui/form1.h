#pragma once

#include <QAbstractSlider>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "canvas_keyboard.h"
#include "editor_view.h"
#include "handler_queue.h"
#include "level_editor.h"
#include "level_file.h"
#include "start_up_choice.h"
#include "user_settings.h"
#include "window_placement.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace qlb {

class DrawingSurface;
class LevelDescriptions;
class LevelPanel;
class WindowZoom;

// The program's one window. It owns the editor, hands every event to it through dispatch(),
// and shows what the editor asks for. A failed save is reported and the editing goes on; any
// other failure is reported and ends the program with exit status 1, saving nothing.
class Form1 : public QWidget, public EditorView {
    Q_OBJECT

  public:
    // Whether the user named the level file, or the window works on levels.qdl in the working
    // folder for want of one, as when started from the desktop's menu.
    enum class PathGiven { No, Yes };

    // The window on the level file at levelFile; levels.qdl in the working folder by default.
    // Where no file was named and there is none at levelFile, start-up offers to open one
    // elsewhere or to start a new set.
    explicit Form1(std::filesystem::path levelFile = std::filesystem::path(kLevelFileName),
                   PathGiven pathGiven = PathGiven::No, QWidget* parent = nullptr);
    // Cuts the children's signals first: the surface loses the focus as the window goes, and
    // must not call into what is already gone.
    ~Form1() override;

    LevelEditor& editor() { return editor_; }
    // Keeps unsaved edits in recovery copies in folder from start-up on (see LevelEditor).
    void keepRecoveryCopiesIn(std::filesystem::path folder) {
        editor_.keepRecoveryCopiesIn(std::move(folder));
    }
    // The off-screen image of the client area, as plotted.
    const QImage& surfaceImage() const;

    void plotPoint(double x, double y, Colour colour) override;
    Colour backgroundColour() const override;
    void setStatus(const std::string& text) override;
    void setBrushCaption(const std::string& text) override;
    void setBrushColour(Colour colour) override;
    void setSelectorMin(std::int16_t value) override;
    void setSelectorMax(std::int16_t value) override;
    void setSelectorLargeChange(std::int16_t step) override;
    void setSelectorSmallChange(std::int16_t step) override;
    std::int16_t selectorValue() const override;
    void setSelectorValue(std::int16_t value) override;
    void showMessage(const std::string& text) override;
    bool confirmOverwrite(const std::string& question) override;
    RestoreAnswer askToRestore(const std::string& question) override;
    bool askToDelete(const std::string& question) override;
    void focusSolidButton() override;
    void setModified(bool modified) override;
    void levelsChanged(const LevelChange& change) override;
    ClipboardText clipboardText() const override;
    void setClipboardText(const std::string& text) override;
    void setClipboardBlock(const std::string& text, const std::string& origin) override;
    std::optional<std::string> clipboardBlockOrigin() const override;

  protected:
    bool event(QEvent* event) override;
    // Watches the native window for its first exposure.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createSurface();
    void createButtons();
    void createLabels();
    void createSelector();
    void createPanel();
    void createShortcuts();
    // Zooms the window's own part, the panel beside it laid out to fit the screen.
    void createZoom();
    // A stroke held still makes no more changes for the recovery copy to follow, so a timer
    // brings it up to date while one goes on.
    void createRecoveryTimer();
    // Keeps the scroll bar's tooltip and the accessible descriptions on the level shown.
    void describeLevel();
    void showDraggedLevel(int position);
    void onCursorKey(CanvasKey key, bool shift);
    void onMouseMove(std::int16_t button, std::int16_t shift, double x, double y);
    void showCursor();
    void setFocusOrder();
    void startUp();

    // Whether a handler that shows another level takes the keyboard focus to "Solid". The
    // window's own first controls do: the level selector, a click on one of its seven buttons,
    // and start-up. After the panel, the strip, the canvas or a key of the window, the focus
    // stays where the user left it.
    enum class OnLevelShown { FocusSolid, KeepFocus };

    // Runs one handler of the editor through handlers_, so it must own what it uses, and deals
    // with whatever failure leaves it.
    template <typename Handler>
    void dispatch(Handler handler, OnLevelShown onLevelShown = OnLevelShown::KeepFocus);
    void run(const std::function<void()>& handler, OnLevelShown onLevelShown);
    void endAfterFailure(const QString& text);
    static QString closingMessage(const QString& text);
    // Start-up could not read the levels: ends, or goes on with a file the user chooses.
    void startUpFailed(const QString& text);
    void startOn(const StartUpChoice::Choice& choice);
    void showTitle();
    // What Save does, naming the level file, for its tooltip.
    QString saveDoing() const;
    // Hides the window and ends the program with status 1.
    void end();
    // Changes the selector without its signal, then tells the editor if the position moved.
    template <typename Change>
    void changeSelector(Change change);
    // Moves the selector by action as a click on its arrows would, keeping the focus.
    void stepLevel(QAbstractSlider::SliderAction action);

    LevelEditor editor_;
    // The controls, created and owned as children of the window.
    DrawingSurface* surface_ = nullptr;
    QPushButton* command1_ = nullptr;  // "Solid"
    QPushButton* command2_ = nullptr;  // "Save"
    QPushButton* command3_ = nullptr;  // "Empty"
    QPushButton* command4_ = nullptr;  // "New"
    QPushButton* command5_ = nullptr;  // "Explosive"
    QPushButton* command6_ = nullptr;  // "Strong"
    QPushButton* command7_ = nullptr;  // "Delete"
    QLabel* label1_ = nullptr;         // the brush indicator: the brush's name on its colour
    QLabel* label2_ = nullptr;         // the status: "Loading...", "Saving..." or nothing
    QScrollBar* vscroll1_ = nullptr;   // the level selector, 1-based
    CanvasKeyboard keyboard_{editor_};
    HandlerQueue handlers_;
    std::unique_ptr<LevelDescriptions> descriptions_;
    // Events reach the editor only while Running: after start-up, and until a failure ends it.
    // Start-up runs on the first activation, or once the window is on screen if no activation
    // comes: some Wayland compositors never activate a new window.
    enum class Stage { Waiting, Running, Ended };
    Stage stage_ = Stage::Waiting;
    WindowPlacement placement_{*this};
    LevelPanel* panel_ = nullptr;
    UserSettings settings_;
    std::unique_ptr<WindowZoom> zoom_;
    PathGiven pathGiven_;
    OnLevelShown onLevelShown_ = OnLevelShown::KeepFocus;  // the handler's that runs now
};

}  // namespace qlb
