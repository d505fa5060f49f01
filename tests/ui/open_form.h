#pragma once

#include <QByteArray>
#include <stdexcept>

#include "form1.h"
#include "form_driver.h"
#include "level_folder.h"

namespace qlb {

// A window shown and started on a level file, in a working folder of its own, for a test to
// work with its driver; all of it goes, window first, when it is dropped.
enum class Shown { Now, Later };

template <typename Window = Form1>
struct OpenForm {
    // Shown::Later leaves the window unshown, and so not yet started, until driver.open().
    explicit OpenForm(const QByteArray& levelFile, Shown shown = Shown::Now)
        : folder(levelFile), driver(form) {
        if (shown == Shown::Now && !driver.open()) {
            throw std::runtime_error("The window never became active");
        }
    }

    LevelFolder folder;  // first, so that the window starts in it
    Window form;
    FormDriver driver;
};

}  // namespace qlb
