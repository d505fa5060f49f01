#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "edit.h"
#include "editor_fixture.h"
#include "level_set.h"

namespace qlb {
namespace {

constexpr int kCount = 5;

// The numbered levels' marks, in their order: each level's own, an inserted empty level 0.
std::vector<CellKind> marks(const LevelSet& levels) {
    std::vector<CellKind> found;
    for (int level = 0; level < levels.count(); ++level) {
        found.push_back(levels.store().get(level, 0, 0));
    }
    return found;
}

struct WhereCase {
    const char* name;
    std::function<Edit(const LevelSet&)> edit;
    bool undone;  // the change of its undo, once it was done
    friend std::ostream& operator<<(std::ostream& out, const WhereCase& c) { return out << c.name; }
};

class WhereNow : public testing::TestWithParam<WhereCase> {};

// Every level the change leaves is found where it says; only a level taken out is gone.
TEST_P(WhereNow, FollowsEachLevelToItsNewPlace) {
    const WhereCase c = GetParam();
    LevelSet levels;
    levels.store() = numberedLevels(kCount);
    levels.setCount(kCount);
    const Edit edit = c.edit(levels);
    if (c.undone) {
        applyEdit(edit, levels);
    }
    const std::vector<CellKind> before = marks(levels);
    const LevelChange change = c.undone ? revertEdit(edit, levels) : applyEdit(edit, levels);
    const std::vector<CellKind> after = marks(levels);
    for (int place = 0; place < static_cast<int>(before.size()); ++place) {
        const std::optional<int> now = change.whereNow(place);
        const bool stays = std::find(after.begin(), after.end(), before[place]) != after.end();
        ASSERT_EQ(now.has_value(), stays) << "the level at " << place;
        if (now) {
            ASSERT_LT(*now, static_cast<int>(after.size()));
            EXPECT_EQ(after[static_cast<std::size_t>(*now)], before[place])
                << "the level at " << place;
        }
    }
}

Edit insertion(const LevelSet& levels, int at) {
    return LevelInsertion(levels, at, Level());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, WhereNow,
    testing::Values(
        WhereCase{"InsertFirst", [](const LevelSet& l) { return insertion(l, 0); }, false},
        WhereCase{"InsertInTheMiddle", [](const LevelSet& l) { return insertion(l, 2); }, false},
        WhereCase{"InsertAfterTheLast", [](const LevelSet& l) { return insertion(l, kCount); },
                  false},
        WhereCase{"InsertionUndone", [](const LevelSet& l) { return insertion(l, 2); }, true},
        WhereCase{"RemoveFirst", [](const LevelSet& l) { return Edit(LevelRemoval(l, 0)); }, false},
        WhereCase{"RemoveInTheMiddle", [](const LevelSet& l) { return Edit(LevelRemoval(l, 2)); },
                  false},
        WhereCase{"RemoveLast", [](const LevelSet& l) { return Edit(LevelRemoval(l, kCount - 1)); },
                  false},
        WhereCase{"RemovalUndone", [](const LevelSet& l) { return Edit(LevelRemoval(l, 2)); },
                  true},
        WhereCase{"MoveTowardsTheLast", [](const LevelSet&) { return Edit(LevelMove(1, 3)); },
                  false},
        WhereCase{"MoveTowardsTheFirst", [](const LevelSet&) { return Edit(LevelMove(3, 1)); },
                  false},
        WhereCase{"MoveUndone", [](const LevelSet&) { return Edit(LevelMove(1, 3)); }, true}),
    [](const testing::TestParamInfo<WhereCase>& info) { return info.param.name; });

// Levels read afresh, or cells painted, say nothing of where levels went: inside the range read
// no level can be followed, while painted cells leave every level in its place.
TEST(WhereNow, OfLevelsReadAfreshOrCellsPainted) {
    EXPECT_EQ(LevelChange::ofLevels(0, LevelSet::kMaxCount - 1, 0).whereNow(3), std::nullopt);
    EXPECT_EQ(LevelChange::ofLevels(2, 4, 2).whereNow(1), 1);
    EXPECT_EQ(LevelChange::ofCells(2, {}).whereNow(2), 2);
}

}  // namespace
}  // namespace qlb
