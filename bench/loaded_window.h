#pragma once

#include <filesystem>

#include "form1.h"
#include "temporary_folder.h"
#include "zoom_factor.h"

namespace qlb {

// Whether the window keeps recovery copies of unsaved edits, as the program does.
enum class RecoveryCopies { Kept, None };

// The editor's window, shown, after it has read a full file of 21 levels from a folder of its
// own, as the program stands once it has started; keeping recovery copies in recoveryFolder()
// unless told otherwise, as the program does.
class LoadedWindow {
  public:
    explicit LoadedWindow(RecoveryCopies copies = RecoveryCopies::Kept);

    Form1& window() { return window_; }
    // Zooms the window as its zoom control does; throws if the screen is too small for it.
    void zoomTo(ZoomFactor zoom);
    std::filesystem::path recoveryFolder() const { return folder_.path() / "state"; }

  private:
    TemporaryFolder folder_;
    Form1 window_;
};

}  // namespace qlb
