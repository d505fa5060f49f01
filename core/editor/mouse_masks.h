#pragma once

#include <cstdint>

// The bits of the Button and Shift masks that the editor's mouse handlers are given: which mouse
// buttons and which modifier keys are held.
namespace qlb::MouseMasks {

inline constexpr std::int16_t kLeftButton = 1;
inline constexpr std::int16_t kRightButton = 2;
inline constexpr std::int16_t kMiddleButton = 4;
inline constexpr std::int16_t kShiftKey = 1;
inline constexpr std::int16_t kCtrlKey = 2;
inline constexpr std::int16_t kAltKey = 4;

}  // namespace qlb::MouseMasks
