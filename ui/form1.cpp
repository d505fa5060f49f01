#include "form1.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <array>
#include <exception>
#include <utility>

#include "accessible_parts.h"
#include "brush_indicator.h"
#include "colour_conversion.h"
#include "drawing_surface.h"
#include "key_tooltip.h"
#include "label_fonts.h"
#include "level_descriptions.h"
#include "level_panel.h"
#include "load_error.h"
#include "modal_message.h"
#include "program_name.h"
#include "save_error.h"
#include "start_up_choice.h"
#include "system_clipboard.h"
#include "window_colours.h"
#include "window_system.h"
#include "window_zoom.h"

namespace qlb {

namespace {

constexpr QSize kClientSize(347, 337);
constexpr int kDragTipGap = 90;  // pixels left of the pointer, clear of the thumb

// Keys without a button of their own.
constexpr QKeyCombination kNextLevelKey = Qt::CTRL | Qt::Key_PageDown;
constexpr QKeyCombination kPreviousLevelKey = Qt::CTRL | Qt::Key_PageUp;
constexpr QKeyCombination kCanvasKey = Qt::Key_F6;

constexpr Qt::WindowFlags kWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

struct ButtonSetup {
    QPushButton* Form1::*control;
    const char* name;
    const char* text;
    QRect geometry;
    void (LevelEditor::*click)();
    QKeySequence key;  // the same as a click, from anywhere in the window
    QString doing;     // what the button does, for its tooltip
};

// "easy.qdl — Quandrel Level Builder", with the desktop's mark for unsaved edits after the name.
QString windowTitleFor(const std::string& levelFile) {
    return QString::fromStdString(levelFile) + QStringLiteral("[*] \u2014 ") +
           QString::fromUtf8(kProgramName);
}

void setBackground(QLabel& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, colour);
    label.setPalette(palette);
}

void setColours(QLabel& label, Colour background) {
    setBackground(label, toQColor(background));
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, toQColor(WindowColours::kWindowText));
    label.setPalette(palette);
}

}  // namespace

Form1::Form1(std::filesystem::path levelFile, PathGiven pathGiven, QWidget* parent)
    : QWidget(parent, kWindowFlags), editor_(*this, std::move(levelFile)), pathGiven_(pathGiven) {
    AccessibleParts::install();
    createSurface();
    createButtons();
    showTitle();
    createLabels();
    createPanel();
    createSelector();
    createShortcuts();
    createZoom();
    createRecoveryTimer();
    setFocusOrder();
    command1_->setFocus();
    placement_.start();
}

Form1::~Form1() {
    disconnect(surface_, nullptr, this, nullptr);
}

const QImage& Form1::surfaceImage() const {
    return surface_->image();
}

void Form1::createSurface() {
    surface_ = new DrawingSurface(kClientSize, toQColor(WindowColours::kButtonFace),
                                  toQColor(WindowColours::kWindowText), this);
    surface_->setObjectName(QStringLiteral("Surface"));
    connect(surface_, &DrawingSurface::mousePressed, this,
            [this](std::int16_t button, std::int16_t shift, double x, double y) {
                dispatch([=, this] { editor_.Form_MouseDown(button, shift, x, y); });
            });
    connect(surface_, &DrawingSurface::mouseMoved, this, &Form1::onMouseMove);
    connect(surface_, &DrawingSurface::mouseReleased, this,
            [this](std::int16_t button, std::int16_t shift, double x, double y) {
                dispatch([=, this] { editor_.Form_MouseUp(button, shift, x, y); });
            });
    surface_->setAccessibleName(QStringLiteral("Level canvas"));
    connect(surface_, &DrawingSurface::cursorKeyPressed, this, &Form1::onCursorKey);
    connect(surface_, &DrawingSurface::shiftReleased, this,
            [this] { dispatch([this] { keyboard_.release(); }); });
    connect(surface_, &DrawingSurface::pointerLeft, this,
            [this] { dispatch([this] { editor_.pointerLeft(); }); });
    showCursor();
}

void Form1::onMouseMove(std::int16_t button, std::int16_t shift, double x, double y) {
    dispatch([=, this] {
        if (editor_.keyboardStroke()) {
            return;  // the keyboard's stroke: the pointer takes no part in it
        }
        // A pen down with no button held lost its release, as to a message box that came up
        // during the stroke: it ended there, a shape unpainted, and moving on must not paint.
        if (button == 0 && editor_.penDown()) {
            editor_.cancelShape();
            editor_.Form_MouseUp(button, shift, x, y);
        }
        editor_.Form_MouseMove(button, shift, x, y);
    });
}

void Form1::onCursorKey(CanvasKey key, bool shift) {
    dispatch([this, key, shift] {
        keyboard_.press(key, shift);
        showCursor();
    });
}

void Form1::showCursor() {
    const Cell cell = keyboard_.cursor().cell();
    surface_->setCursorOutline(LevelCanvas::cellOutline(cell.row, cell.column));
}

void Form1::createButtons() {
    // Inside a member, as the table names the private fields it fills.
    const std::array<ButtonSetup, 7> buttons{{
        {&Form1::command1_, "Command1", "Solid", QRect(8, 216, 97, 33),
         &LevelEditor::Command1_Click, QKeySequence(Qt::Key_1), "Paint Solid bricks"},
        {&Form1::command5_, "Command5", "Explosive", QRect(112, 216, 97, 33),
         &LevelEditor::Command5_Click, QKeySequence(Qt::Key_2), "Paint Explosive bricks"},
        {&Form1::command3_, "Command3", "Empty", QRect(8, 256, 97, 33),
         &LevelEditor::Command3_Click, QKeySequence(Qt::Key_0), "Erase: paint Empty cells"},
        {&Form1::command6_, "Command6", "Strong", QRect(112, 256, 97, 33),
         &LevelEditor::Command6_Click, QKeySequence(Qt::Key_3), "Paint Strong bricks"},
        {&Form1::command7_, "Command7", "Delete", QRect(220, 256, 100, 17),
         &LevelEditor::Command7_Click, QKeySequence(Qt::CTRL | Qt::Key_Delete),
         "Delete the level shown"},
        {&Form1::command2_, "Command2", "Save", QRect(8, 312, 97, 20), &LevelEditor::Command2_Click,
         QKeySequence(QKeySequence::Save), saveDoing()},
        {&Form1::command4_, "Command4", "New", QRect(248, 312, 97, 20),
         &LevelEditor::Command4_Click, QKeySequence(QKeySequence::New),
         "Add an empty level after the last"},
    }};
    for (const ButtonSetup& setup : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(setup.text), this);
        this->*setup.control = button;
        button->setObjectName(QString::fromUtf8(setup.name));
        button->setGeometry(setup.geometry);
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setToolTip(keyTooltip(setup.doing, setup.key));
        const auto handle = [this, click = setup.click](OnLevelShown onLevelShown) {
            dispatch([this, click] { (editor_.*click)(); }, onLevelShown);
        };
        connect(button, &QPushButton::clicked, this,
                [handle] { handle(OnLevelShown::FocusSolid); });
        connect(new QShortcut(setup.key, this), &QShortcut::activated, this,
                [handle] { handle(OnLevelShown::KeepFocus); });
    }
}

void Form1::createShortcuts() {
    const auto bind = [this](const QList<QKeySequence>& keys, auto handler) {
        auto* const shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        connect(shortcut, &QShortcut::activated, this, handler);
    };
    bind(QKeySequence::keyBindings(QKeySequence::Undo),
         [this] { dispatch([this] { editor_.undo(); }); });
    QList<QKeySequence> redo = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        if (!redo.contains(key)) {
            redo.append(key);
        }
    }
    bind(redo, [this] { dispatch([this] { editor_.redo(); }); });
    bind({kCanvasKey}, [this] { surface_->setFocus(Qt::ShortcutFocusReason); });
    bind({kNextLevelKey}, [this] { stepLevel(QAbstractSlider::SliderSingleStepAdd); });
    bind({kPreviousLevelKey}, [this] { stepLevel(QAbstractSlider::SliderSingleStepSub); });
}

void Form1::stepLevel(QAbstractSlider::SliderAction action) {
    dispatch([this, action] { changeSelector([&] { vscroll1_->triggerAction(action); }); });
}

void Form1::createRecoveryTimer() {
    auto* const timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] {
        if (editor_.penDown()) {
            dispatch([this] { editor_.keepRecoveryUpToDate(); });
        }
    });
    timer->start(RecoveryKeeper::kStrokeInterval);
}

void Form1::createLabels() {
    label1_ = new BrushIndicator(QStringLiteral("Solid"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(220, 216, 100, 25);
    label1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    label1_->setLineWidth(1);
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setFont(LabelFonts::brushIndicator());
    label1_->setAutoFillBackground(true);
    label1_->setAccessibleName(QStringLiteral("Brush"));
    setColours(*label1_, WindowColours::kWindowBackground);

    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setGeometry(112, 304, 129, 28);
    label2_->setAlignment(Qt::AlignCenter);
    label2_->setFont(LabelFonts::status());
    label2_->setAutoFillBackground(true);
    label2_->setAccessibleName(QStringLiteral("Status"));
    setColours(*label2_, WindowColours::kButtonFace);
}

void Form1::createPanel() {
    const auto dispatchHandler = [this](std::function<void()> handler) { dispatch(handler); };
    const auto showLevel = [this](int level) {
        dispatch([this, level] { setSelectorValue(static_cast<std::int16_t>(level + 1)); });
    };
    panel_ = new LevelPanel(editor_, {dispatchHandler, showLevel}, this);
}

void Form1::createZoom() {
    // Every control of the window's own but the panel beside it.
    QList<QWidget*> own = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    own.removeOne(panel_);
    zoom_ =
        std::make_unique<WindowZoom>(WindowZoom::Parts{*this, *surface_, *panel_, own}, settings_);
}

void Form1::describeLevel() {
    descriptions_->update(editor_, keyboard_.cursor());
    panel_->follow();
    surface_->showMirrorAxis(editor_.mirror());
    surface_->showSelection(editor_.selection());
}

void Form1::showDraggedLevel(int position) {
    // Tracking is off, so the level changes only on release: say where the thumb would land.
    QToolTip::showText(QCursor::pos() + QPoint(-kDragTipGap, 0),
                       LevelDescriptions::levelText(position, editor_.levelCount()), vscroll1_);
}

void Form1::createSelector() {
    vscroll1_ = new QScrollBar(Qt::Vertical, this);
    vscroll1_->setObjectName(QStringLiteral("VScroll1"));
    vscroll1_->setGeometry(328, 8, 17, 300);
    // Set before connecting: the editor's own set-up later moves nothing from here.
    vscroll1_->setRange(1, 1);
    vscroll1_->setValue(1);
    // A thumb drag reports once, on release.
    vscroll1_->setTracking(false);
    vscroll1_->setFocusPolicy(Qt::StrongFocus);
    vscroll1_->setAccessibleName(QStringLiteral("Level"));
    connect(vscroll1_, &QScrollBar::valueChanged, this,
            [this] { dispatch([this] { editor_.VScroll1_Change(); }, OnLevelShown::FocusSolid); });
    connect(vscroll1_, &QScrollBar::sliderMoved, this, &Form1::showDraggedLevel);
    descriptions_ = std::make_unique<LevelDescriptions>(
        *vscroll1_, *surface_, QKeySequence(kPreviousLevelKey), QKeySequence(kNextLevelKey));
    describeLevel();
}

void Form1::setFocusOrder() {
    // The labels never take the focus. The canvas comes last, after the panel beside it.
    const QList<QWidget*> order = QList<QWidget*>{command1_, command2_, command3_, vscroll1_,
                                                  command4_, command5_, command6_, command7_}
                                  << panel_->focusOrder() << surface_;
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void Form1::startUp() {
    // Once only: the window becomes active again after every message box.
    if (stage_ != Stage::Waiting || !isVisible()) {
        return;
    }
    stage_ = Stage::Running;
    dispatch([this] { editor_.Form_Activate(); }, OnLevelShown::FocusSolid);
}

bool Form1::event(QEvent* event) {
    if (event->type() == QEvent::Show) {
        // The native window exists from showing on, and is exposed only afterwards.
        if (QWindow* const handle = windowHandle()) {
            handle->installEventFilter(this);
        }
    }
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate) {
        startUp();
    } else if (event->type() == QEvent::Move) {
        // A window manager that frames the window after its exposure moves it doing so.
        placement_.centreFramed();
    }
    return handled;
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle() &&
        windowHandle()->isExposed()) {
        placement_.centreFramed();
        if (stage_ == Stage::Waiting) {
            // Queued: after the first paint, and outside the delivery of the exposure, as
            // start-up may hold a message box open.
            QMetaObject::invokeMethod(this, &Form1::startUp, Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

template <typename Handler>
void Form1::dispatch(Handler handler, OnLevelShown onLevelShown) {
    // Before the levels are read, a click could save an empty level list over the file.
    if (stage_ != Stage::Running) {
        return;
    }
    handlers_.run([this, handler, onLevelShown] {
        if (stage_ == Stage::Running) {
            run(handler, onLevelShown);
        }
    });
}

void Form1::run(const std::function<void()>& handler, OnLevelShown onLevelShown) {
    onLevelShown_ = onLevelShown;
    try {
        handler();
        // Any handler may change the level shown or the count of levels.
        describeLevel();
    } catch (const SaveError& failure) {
        // Every edit is still here: the user can save again.
        ModalMessage::show(this, QString::fromUtf8(failure.what()));
    } catch (const LoadError& failure) {
        // Start-up found no levels it could use: there is nothing to edit.
        startUpFailed(QString::fromUtf8(failure.what()));
    } catch (const std::exception& failure) {
        // A fault of the program's own, such as an index out of range: the edits cannot be
        // trusted any more, so nothing is saved either.
        endAfterFailure(QString::fromUtf8(failure.what()));
    }
    onLevelShown_ = OnLevelShown::KeepFocus;
}

QString Form1::closingMessage(const QString& text) {
    return text + QStringLiteral("\n\nThe editor closes now, saving nothing.");
}

void Form1::endAfterFailure(const QString& text) {
    stage_ = Stage::Ended;
    ModalMessage::show(this, closingMessage(text));
    end();
}

void Form1::startUpFailed(const QString& text) {
    // Without a file named, as from the desktop's menu, the user may look for one.
    const bool mayChoose =
        pathGiven_ == PathGiven::No && editor_.file().whatIsAtPath() == AtName::Nothing;
    if (!mayChoose) {
        endAfterFailure(text);
        return;
    }
    stage_ = Stage::Ended;
    const std::filesystem::path folder =
        std::filesystem::absolute(editor_.filePath()).parent_path();
    const std::optional<StartUpChoice::Choice> choice =
        StartUpChoice::ask(this, closingMessage(text), folder);
    if (!choice) {
        end();
        return;
    }
    // Ended until then: nothing, not even a first activation, reaches the editor in between.
    // Queued: once this handler is done, as another start-up.
    QMetaObject::invokeMethod(
        this, [this, chosen = *choice] { startOn(chosen); }, Qt::QueuedConnection);
}

void Form1::startOn(const StartUpChoice::Choice& choice) {
    stage_ = Stage::Running;
    // The keyboard back from the chooser, also where no window manager gives it.
    if (!onWayland()) {
        activateWindow();
    }
    const auto start = [this, choice] {
        if (choice.kind == StartUpChoice::Choice::Kind::Open) {
            // As if named on the command line: a failure to read it ends the editor.
            pathGiven_ = PathGiven::Yes;
            editor_.useFile(choice.file);
            showTitle();
            editor_.Form_Activate();
        } else {
            editor_.startNew(choice.file);
            showTitle();
        }
    };
    dispatch(start, OnLevelShown::FocusSolid);
}

void Form1::showTitle() {
    setWindowTitle(windowTitleFor(editor_.file().name()));
    command2_->setToolTip(keyTooltip(saveDoing(), QKeySequence(QKeySequence::Save)));
}

QString Form1::saveDoing() const {
    return QStringLiteral("Save every level to ") + QString::fromStdString(editor_.file().name());
}

void Form1::end() {
    stage_ = Stage::Ended;
    hide();
    // Queued, so that it also ends a program whose event loop has yet to start.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
}

template <typename Change>
void Form1::changeSelector(Change change) {
    const int before = vscroll1_->value();
    {
        const QSignalBlocker blocker(vscroll1_);
        change();
    }
    // Called here rather than through the signal, so a failure in it leaves through the
    // handler that moved the selector.
    if (vscroll1_->value() != before) {
        editor_.VScroll1_Change();
    }
}

void Form1::plotPoint(double x, double y, Colour colour) {
    surface_->plot(x, y, toRgb(colour));
}

Colour Form1::backgroundColour() const {
    return WindowColours::kButtonFace;
}

void Form1::setStatus(const std::string& text) {
    label2_->setText(QString::fromStdString(text));
}

void Form1::setBrushCaption(const std::string& text) {
    label1_->setText(QString::fromStdString(text));
}

void Form1::setBrushColour(Colour colour) {
    setBackground(*label1_, toQColor(colour));
}

void Form1::setSelectorMin(std::int16_t value) {
    changeSelector([&] { vscroll1_->setMinimum(value); });
}

void Form1::setSelectorMax(std::int16_t value) {
    changeSelector([&] { vscroll1_->setMaximum(value); });
}

void Form1::setSelectorLargeChange(std::int16_t step) {
    vscroll1_->setPageStep(step);
}

void Form1::setSelectorSmallChange(std::int16_t step) {
    vscroll1_->setSingleStep(step);
}

std::int16_t Form1::selectorValue() const {
    return static_cast<std::int16_t>(vscroll1_->value());
}

void Form1::setSelectorValue(std::int16_t value) {
    changeSelector([&] { vscroll1_->setValue(value); });
}

void Form1::showMessage(const std::string& text) {
    ModalMessage::show(this, QString::fromStdString(text));
}

bool Form1::confirmOverwrite(const std::string& question) {
    return ModalMessage::ask(this, QString::fromStdString(question));
}

void Form1::setModified(bool modified) {
    setWindowModified(modified);
}

RestoreAnswer Form1::askToRestore(const std::string& question) {
    return ModalMessage::askToRestore(this, QString::fromStdString(question));
}

bool Form1::askToDelete(const std::string& question) {
    return ModalMessage::askToDelete(this, QString::fromStdString(question));
}

void Form1::levelsChanged(const LevelChange& change) {
    panel_->levelsChanged(change);
}

ClipboardText Form1::clipboardText() const {
    return SystemClipboard::text();
}

void Form1::setClipboardText(const std::string& text) {
    SystemClipboard::setText(text);
}

void Form1::setClipboardBlock(const std::string& text, const std::string& origin) {
    SystemClipboard::setText(text, origin);
}

std::optional<std::string> Form1::clipboardBlockOrigin() const {
    return SystemClipboard::note();
}

void Form1::focusSolidButton() {
    if (onLevelShown_ == OnLevelShown::FocusSolid) {
        command1_->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace qlb
