#pragma once

#include <cstdint>
#include <ostream>

namespace qlb {

// The selector's rule (editor_view.h) as one table that the window and the recording view both
// run, so that the stand-in cannot drift from the window.
struct SelectorState {
    std::int16_t min;
    std::int16_t max;
    std::int16_t value;
};

// One change from start, then where the selector stands and how often VScroll1_Change ran.
struct SelectorCase {
    enum class Change {
        Min,
        Max,
        Value,
        UserMoves,  // the user puts the thumb at argument, as far as the range lets it go
    };

    const char* name;
    SelectorState start;
    Change change;
    std::int16_t argument;
    SelectorState end;
    int notifications;

    friend std::ostream& operator<<(std::ostream& out, const SelectorCase& c) {
        return out << c.name;
    }
};

inline constexpr SelectorCase kSelectorCases[] = {
    {"ValueInside", {1, 5, 2}, SelectorCase::Change::Value, 4, {1, 5, 4}, 1},
    {"ValueUnchanged", {1, 5, 3}, SelectorCase::Change::Value, 3, {1, 5, 3}, 0},
    {"ValueAboveMax", {1, 5, 2}, SelectorCase::Change::Value, 9, {1, 5, 5}, 1},
    {"ValueBelowMin", {1, 5, 3}, SelectorCase::Change::Value, -2, {1, 5, 1}, 1},
    {"ValueBeyondTheEndItStandsAt", {1, 5, 5}, SelectorCase::Change::Value, 7, {1, 5, 5}, 0},
    {"ValueLargest", {1, 21, 1}, SelectorCase::Change::Value, 32767, {1, 21, 21}, 1},
    {"ValueSmallest", {1, 21, 21}, SelectorCase::Change::Value, -32768, {1, 21, 1}, 1},
    {"MaxAboveValue", {1, 5, 3}, SelectorCase::Change::Max, 8, {1, 8, 3}, 0},
    {"MaxAtValue", {1, 5, 3}, SelectorCase::Change::Max, 3, {1, 3, 3}, 0},
    {"MaxBelowValue", {1, 5, 4}, SelectorCase::Change::Max, 2, {1, 2, 2}, 1},
    {"MaxBelowMinLowersMin", {2, 5, 3}, SelectorCase::Change::Max, 1, {1, 1, 1}, 1},
    {"MinBelowValue", {1, 5, 3}, SelectorCase::Change::Min, 2, {2, 5, 3}, 0},
    {"MinUnchanged", {1, 5, 1}, SelectorCase::Change::Min, 1, {1, 5, 1}, 0},
    {"MinAboveValue", {1, 5, 2}, SelectorCase::Change::Min, 4, {4, 5, 4}, 1},
    {"MinAboveMaxRaisesMax", {1, 3, 2}, SelectorCase::Change::Min, 6, {6, 6, 6}, 1},
    {"MinFromZeroAsAtStartUp", {0, 0, 0}, SelectorCase::Change::Min, 1, {1, 1, 1}, 1},
    {"UserMovesInside", {1, 12, 1}, SelectorCase::Change::UserMoves, 6, {1, 12, 6}, 1},
    {"UserMovesNowhere", {1, 12, 6}, SelectorCase::Change::UserMoves, 6, {1, 12, 6}, 0},
    {"UserMovesPastTheEnd", {1, 12, 6}, SelectorCase::Change::UserMoves, 40, {1, 12, 12}, 1},
};

}  // namespace qlb
