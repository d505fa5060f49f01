#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace qlb {

// The plainest reading of a level file's lines, kept apart from the real reader so that the
// fuzz target can hold the real one's fast paths against it.
class ReferenceReader {
  public:
    explicit ReferenceReader(std::string_view text);

    int lineCount() const { return static_cast<int>(lines_.size()); }
    // The number on a line (counted from 1) if it holds one that fits 16 bits, blanks around it
    // and one CR before the line end allowed.
    std::optional<int> number(int line) const;

  private:
    std::vector<std::string_view> lines_;
};

}  // namespace qlb
