#pragma once

#include "form1.h"
#include "temporary_folder.h"

namespace qlb {

// The editor's window, shown, after it has read a full file of 21 levels from a folder of its
// own, as the program stands once it has started.
class LoadedWindow {
  public:
    LoadedWindow();

    Form1& window() { return window_; }

  private:
    TemporaryFolder folder_;
    Form1 window_;
};

}  // namespace qlb
