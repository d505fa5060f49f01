#pragma once

#include <filesystem>
#include <optional>
#include <variant>
#include <vector>

namespace qlb {

// What the command line asks of level files without a window, and so without a display.

// --check FILE... [--verbose]
struct CheckRequest {
    std::vector<std::filesystem::path> files;
    bool verbose = false;

    friend bool operator==(const CheckRequest&, const CheckRequest&) = default;
};

// --render FILE OUT.png [--level N] [--scale K]
struct RenderRequest {
    static constexpr int kDefaultScale = 8;
    static constexpr int kLargestScale = 32;

    std::filesystem::path levelFile;
    std::filesystem::path picture;
    std::optional<int> level;  // counted from 1; without it, every level in use
    int scale = kDefaultScale;

    friend bool operator==(const RenderRequest&, const RenderRequest&) = default;
};

// --grid FILE
struct GridRequest {
    std::filesystem::path levelFile;

    friend bool operator==(const GridRequest&, const GridRequest&) = default;
};

using HeadlessRequest = std::variant<CheckRequest, RenderRequest, GridRequest>;

}  // namespace qlb
