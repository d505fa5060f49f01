#pragma once

#include "level_change.h"

namespace qlb {

// What a level operation of the document did: the change it made, nothing when it had nothing
// to work on, or the refusal of a level past the most the editor makes.
class OperationOutcome {
  public:
    static OperationOutcome done(const LevelChange& change) { return OperationOutcome(change); }
    static OperationOutcome nothing() { return OperationOutcome(Kind::Nothing); }
    static OperationOutcome tooManyLevels() { return OperationOutcome(Kind::TooManyLevels); }

    bool refused() const { return kind_ == Kind::TooManyLevels; }
    // The change, when one was made.
    const LevelChange* change() const { return kind_ == Kind::Done ? &change_ : nullptr; }

  private:
    enum class Kind { Done, Nothing, TooManyLevels };
    explicit OperationOutcome(Kind kind) : kind_(kind), change_(LevelChange::ofLevels(0, 0, 0)) {}
    explicit OperationOutcome(const LevelChange& change) : kind_(Kind::Done), change_(change) {}

    Kind kind_;
    LevelChange change_;
};

}  // namespace qlb
