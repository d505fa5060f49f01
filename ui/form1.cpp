#include "form1.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWindow>
#include <array>
#include <exception>

#include "colour_conversion.h"
#include "drawing_surface.h"
#include "label_fonts.h"
#include "load_error.h"
#include "modal_message.h"
#include "program_name.h"
#include "save_error.h"
#include "window_system.h"

namespace qlb {

namespace {

constexpr QSize kClientSize(347, 337);
constexpr Qt::WindowFlags kWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

struct ButtonSetup {
    QPushButton* Form1::*control;
    const char* name;
    const char* text;
    QRect geometry;
    void (LevelEditor::*click)();
};

QColor paletteColour(const QWidget& widget, QPalette::ColorRole role) {
    return widget.palette().color(QPalette::Active, role);
}

void setBackground(QLabel& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, colour);
    label.setPalette(palette);
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent, kWindowFlags), editor_(*this) {
    setWindowTitle(QString::fromUtf8(kProgramName));
    setFixedSize(kClientSize);
    createSurface();
    createButtons();
    createLabels();
    createSelector();
    setFocusOrder();
    command1_->setFocus();
    if (onWayland()) {
        framePlaced_ = true;
    } else {
        centreOnScreen();
    }
}

const QImage& Form1::surfaceImage() const {
    return surface_->image();
}

void Form1::createSurface() {
    surface_ = new DrawingSurface(kClientSize, paletteColour(*this, QPalette::Button),
                                  paletteColour(*this, QPalette::WindowText), this);
    surface_->setObjectName(QStringLiteral("Surface"));
    connect(surface_, &DrawingSurface::mousePressed, this,
            [this](std::int16_t button, std::int16_t shift, double x, double y) {
                dispatch([&] { editor_.Form_MouseDown(button, shift, x, y); });
            });
    connect(surface_, &DrawingSurface::mouseMoved, this,
            [this](std::int16_t button, std::int16_t shift, double x, double y) {
                dispatch([&] { editor_.Form_MouseMove(button, shift, x, y); });
            });
    connect(surface_, &DrawingSurface::mouseReleased, this,
            [this](std::int16_t button, std::int16_t shift, double x, double y) {
                dispatch([&] { editor_.Form_MouseUp(button, shift, x, y); });
            });
}

void Form1::createButtons() {
    // Inside a member, as the table names the private fields it fills.
    const std::array<ButtonSetup, 7> buttons{{
        {&Form1::command1_, "Command1", "Solid", QRect(8, 216, 97, 33),
         &LevelEditor::Command1_Click},
        {&Form1::command5_, "Command5", "Explosive", QRect(112, 216, 97, 33),
         &LevelEditor::Command5_Click},
        {&Form1::command3_, "Command3", "Empty", QRect(8, 256, 97, 33),
         &LevelEditor::Command3_Click},
        {&Form1::command6_, "Command6", "Strong", QRect(112, 256, 97, 33),
         &LevelEditor::Command6_Click},
        {&Form1::command7_, "Command7", "Delete", QRect(220, 256, 100, 17),
         &LevelEditor::Command7_Click},
        {&Form1::command2_, "Command2", "Save", QRect(8, 312, 97, 20),
         &LevelEditor::Command2_Click},
        {&Form1::command4_, "Command4", "New", QRect(248, 312, 97, 20),
         &LevelEditor::Command4_Click},
    }};
    for (const ButtonSetup& setup : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(setup.text), this);
        this->*setup.control = button;
        button->setObjectName(QString::fromUtf8(setup.name));
        button->setGeometry(setup.geometry);
        button->setAutoDefault(false);
        button->setDefault(false);
        connect(button, &QPushButton::clicked, this,
                [this, click = setup.click] { dispatch([&] { (editor_.*click)(); }); });
    }
}

void Form1::createLabels() {
    label1_ = new QLabel(QStringLiteral("Solid"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(220, 216, 100, 25);
    label1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    label1_->setLineWidth(1);
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setFont(LabelFonts::brushIndicator());
    label1_->setAutoFillBackground(true);
    setBackground(*label1_, paletteColour(*this, QPalette::Base));

    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setGeometry(112, 304, 129, 28);
    label2_->setAlignment(Qt::AlignCenter);
    label2_->setFont(LabelFonts::status());
    label2_->setAutoFillBackground(true);
    setBackground(*label2_, paletteColour(*this, QPalette::Button));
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
    connect(vscroll1_, &QScrollBar::valueChanged, this,
            [this] { dispatch([this] { editor_.VScroll1_Change(); }); });
}

void Form1::setFocusOrder() {
    // The labels never take the focus.
    const std::array<QWidget*, 8> order{command1_, command2_, command3_, vscroll1_,
                                        command4_, command5_, command6_, command7_};
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void Form1::centreOnScreen() {
    if (const QScreen* const display = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(display->availableGeometry().center());
        // A window's position is its frame's.
        move(frame.topLeft());
    }
}

void Form1::centreFramedWindow() {
    const QWindow* const handle = windowHandle();
    if (framePlaced_ || handle == nullptr || !handle->isExposed()) {
        return;
    }
    // Without a frame the client area is centred already; a frame may still come.
    if (frameGeometry() == geometry()) {
        return;
    }
    framePlaced_ = true;
    centreOnScreen();
}

void Form1::startUp() {
    // Once only: the window becomes active again after every message box.
    if (stage_ != Stage::Waiting || !isVisible()) {
        return;
    }
    stage_ = Stage::Running;
    dispatch([this] { editor_.Form_Activate(); });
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
        centreFramedWindow();
    }
    return handled;
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle() &&
        windowHandle()->isExposed()) {
        centreFramedWindow();
        if (stage_ == Stage::Waiting) {
            // Queued: after the first paint, and outside the delivery of the exposure, as
            // start-up may hold a message box open.
            QMetaObject::invokeMethod(this, &Form1::startUp, Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

template <typename Handler>
void Form1::dispatch(Handler handler) {
    // Before the levels are read, a click could save an empty level list over the file.
    if (stage_ != Stage::Running) {
        return;
    }
    try {
        handler();
    } catch (const SaveError& failure) {
        // Every edit is still here: the user can save again.
        ModalMessage::show(this, QString::fromUtf8(failure.what()));
    } catch (const LoadError& failure) {
        // Start-up found no levels it could use: there is nothing to edit.
        endAfterFailure(QString::fromUtf8(failure.what()));
    } catch (const std::exception& failure) {
        // A fault of the program's own, such as an index out of range: the edits cannot be
        // trusted any more, so nothing is saved either.
        endAfterFailure(QString::fromUtf8(failure.what()));
    }
}

void Form1::endAfterFailure(const QString& text) {
    stage_ = Stage::Ended;
    ModalMessage::show(this, text + QStringLiteral("\n\nThe editor closes now, saving nothing."));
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
    return toColour(paletteColour(*this, QPalette::Button));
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

void Form1::focusSolidButton() {
    command1_->setFocus(Qt::OtherFocusReason);
}

}  // namespace qlb
