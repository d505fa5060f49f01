#pragma once

#include <cstdint>
#include <ostream>

namespace qlb {

// How the selector of every EditorView must behave: each case starts the selector at a range
// and position, makes one change, and gives where it ends and how many times the editor's
// VScroll1_Change is called (at most once, and never for a position that did not move). The
// window and the recording view both run these, so the stand-in cannot drift from the window.
struct SelectorState {
    std::int16_t min;
    std::int16_t max;
    std::int16_t value;
};

struct SelectorCase {
    enum class Change {
        Min,        // setSelectorMin(argument)
        Max,        // setSelectorMax(argument)
        Value,      // setSelectorValue(argument)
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
