// The field's drawing order on the recorder: which nodes a frame draws, back to front.
#include <gtest/gtest.h>

#include <functional>

#include "tests/game/field/field_test_support.h"

namespace tolvarin_test {
namespace {

using Field = tolvarin::_G_GAMEFIELD;

// A shown cell at rest; the case then changes what it needs.
void Shown(Field& f, int column, int row, int kind = 0) {
  // The rig hasn't started a level, so a cell takes part in a frame only once these flags are set.
  // Cases call this first and then override single values.
  Field::CellView& v = f.View(column, row);
  v.exists = v.appeared = v.occupied = true;
  Field::CellContent& c = f.Content(column, row);
  c.hasElement = true;
  c.kind = kind;
}

// Keeps the draw calls in the order made and cuts the five characters of "draw ", so that expected
// lists need only cell and layer. Pool updates are left out; the next test covers them.
std::vector<std::string> Draws(const RecorderView& view) {
  std::vector<std::string> out;
  for (const std::string& c : view.calls)
    if (c.rfind("draw ", 0) == 0) out.push_back(c.substr(5));
  return out;
}

// With no cell set up, nothing is drawn, yet the seven pools are still updated. Comparing the
// whole call list fixes their order: 3, 5, 6 and 4 before 0, 1 and 2.
TEST(FieldRender, PoolsBetweenThePassesInOrder) {
  FieldRig field;
  field->Render();
  EXPECT_EQ(
      field.view.calls,
      (std::vector<std::string>{"update pool 3", "update pool 5", "update pool 6", "update pool 4",
                                "update pool 0", "update pool 1", "update pool 2"}));
}

// The floors of the cells come before the elements, so where a case sets two cells, the expected
// list tells whether a layer is a pass of its own or goes cell by cell.
TEST(FieldRender, EdgeCases) {
  struct Case {
    const char* what;
    std::function<void(Field&)> setUp;
    std::vector<std::string> draws;
  } cases[] = {
      {"a cell not yet appeared draws nothing, not even its floor",
       [](Field& f) {
         Shown(f, 1, 1);
         f.View(1, 1).appeared = false;
         // The border would be a second thing to draw, so the empty result shows that it waits for
         // the cell as well.
         f.Content(1, 1).borderSides[0] = true;
       },
       {}},
      {"the chain highlight shows while the turn waits for input",
       [](Field& f) {
         Shown(f, 1, 1);
         f.View(1, 1).inChain = true;
         f.turnPhase = 3;
       },
       {"1 1 tile", "1 1 selected", "1 1 element"}},
      {"not while the chain resolves",
       [](Field& f) {
         Shown(f, 1, 1);
         f.View(1, 1).inChain = true;
         f.turnPhase = 2;
       },
       {"1 1 tile", "1 1 element"}},
      {"a resting gem above later chips and borders",
       [](Field& f) {
         // The gem's cell comes first in the field, so drawn cell by cell it would precede the
         // chip at (5, 5); coming last shows that resting gems have a later pass.
         Shown(f, 0, 0, 7);
         Shown(f, 5, 5, 2);
         f.Content(5, 5).borderSides[3] = true;
       },
       {"0 0 tile", "5 5 tile", "5 5 element", "5 5 border", "0 0 element"}},
      {"a falling gem above every falling chip",
       [](Field& f) {
         Shown(f, 0, 0, 9);
         Shown(f, 3, 0, 1);
         // Both fall, so the order depends on kind alone: the chip at (3, 0) precedes the gem at
         // (0, 0) although its cell comes later.
         f.Content(0, 0).moving = f.Content(3, 0).moving = true;
       },
       {"0 0 tile", "3 0 tile", "3 0 element", "0 0 element"}},
      {"a lock on a resting element above its feather",
       [](Field& f) {
         Shown(f, 2, 2);
         f.View(2, 2).lockCount = 1;
         f.Content(2, 2).phoenixFeather = true;
       },
       {"2 2 tile", "2 2 element", "2 2 feather", "2 2 lock"}},
      {"a lock on a falling element goes with the element",
       [](Field& f) {
         Shown(f, 2, 2);
         Shown(f, 4, 2);
         f.View(2, 2).lockCount = 1;
         // Falling puts this element after the resting one at (4, 2), and its lock follows it
         // directly.
         f.Content(2, 2).moving = true;
       },
       {"2 2 tile", "4 2 tile", "4 2 element", "2 2 element", "2 2 lock"}},
      {"no bomb preview on the chain's own cells",
       [](Field& f) {
         Shown(f, 1, 0);
         Shown(f, 2, 0);
         f.View(1, 0).blastMark = f.View(2, 0).blastMark = true;
         // Both cells carry the blast mark; the one in the chain shows its highlight instead, and
         // only (2, 0) gets the preview.
         f.View(1, 0).inChain = true;
       },
       {"1 0 tile", "1 0 selected", "2 0 tile", "1 0 element", "2 0 element", "2 0 blast"}},
      {"hero markers only while shown; an empty monolith cell shows its monolith",
       [](Field& f) {
         Shown(f, 1, 0);
         Shown(f, 2, 0);
         f.Content(1, 0).heroTarget = true;
         f.Content(2, 0).hasElement = false;
         // A count of 0 still draws the monolith here, once the cell has no element.
         f.View(2, 0).monolithHits = 0;
       },
       {"1 0 tile", "2 0 tile", "1 0 element", "2 0 monolith"}},
      {"a chain arrow above the locks",
       [](Field& f) {
         Shown(f, 1, 0);
         Shown(f, 2, 0);
         f.Content(1, 0).hasArrow = true;
         // The lock belongs to the later cell and still comes before the arrow of (1, 0), so
         // arrows follow the locks of the other cells too.
         f.View(2, 0).lockCount = 2;
       },
       {"1 0 tile", "2 0 tile", "1 0 element", "2 0 element", "2 0 lock", "1 0 arrow"}},
  };
  for (const Case& k : cases) {
    // A new field for each case, since the set-ups only add flags and never take back those of the
    // case before.
    FieldRig field;
    k.setUp(*field);
    field->Render();
    EXPECT_EQ(Draws(field.view), k.draws) << k.what;
  }
}

TEST(FieldRender, HintEndsOnceEveryHintedChipHasPlayed) {
  FieldRig field;
  Shown(*field, 1, 1);
  Shown(*field, 2, 1);
  // Values that can be found again in the place call below, which must put the element back at its
  // cell's own pixel position.
  field->View(1, 1).pixelX = 70;
  field->View(1, 1).pixelY = 80;
  field->hintGroup = 4;
  field->hintShown = true;
  auto& entries = field->moveGroups[4].entries;
  entries[0] = {true, 1, 1, 0, true};
  entries[1] = {true, 2, 1, 0, true};
  field->View(1, 1).hinted = field->View(2, 1).hinted = true;
  // Only the chip at (2, 1) is still playing, so the first update finds (1, 1) finished and must
  // end that one alone.
  field.view.running.insert(RecorderView::Cell(2, 1, FieldSlot::kElement));

  field->UpdateHint();
  EXPECT_FALSE(field->View(1, 1).hinted);
  EXPECT_TRUE(field->View(2, 1).hinted);
  EXPECT_FALSE(entries[0].used);
  EXPECT_TRUE(entries[1].used);
  EXPECT_TRUE(field->hintShown);
  // Order matters: the element is placed back with a restart first and stopped after it. The chip
  // still playing gets no call.
  EXPECT_EQ(field.view.calls,
            (std::vector<std::string>{"place 1 1 element 70 80 restart", "stop 1 1 element"}));

  field.view.FinishAll();
  field->UpdateHint();
  EXPECT_FALSE(entries[1].used || entries[1].pending);
  // The hint as a whole ends only when its last entry does; after the first update it was still
  // shown.
  EXPECT_FALSE(field->hintShown);
}

}  // namespace
}  // namespace tolvarin_test
