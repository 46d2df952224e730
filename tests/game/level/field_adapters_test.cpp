// What the game's HUD port reads for the specials from the game's tables, and how it reads what
// is missing or of the wrong type.
#include "game/field/field_ports.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/level/current_level.h"
#include "tests/game/level/level_test_support.h"

namespace tolvarin {
namespace {

// Loads small Lua tables into the game's state and checks what GameFieldHud gives back for a pair
// of interface numbers and for the current level's chip colours and skins. Missing data has to
// read as zeros or -1, and the count of warnings tells a missing value from one of the wrong type.
class FieldPortsTest : public tolvarin_test::LevelTest {
 protected:
  int Warnings() const { return CountLogLines("| Warning"); }
  GameFieldHud hud;
};

TEST_F(FieldPortsTest, ACoinPauseThatIsNotATableReadsZeroWithOneWarning) {
  struct Case {
    const char* value;
    std::array<int, 2> pair;
    int warnings;
  };
  for (const Case& c : std::vector<Case>{{"{ 100, 300 }", {100, 300}, 0},
                                         {"7", {0, 0}, 1},
                                         {"'slow'", {0, 0}, 1},
                                         {"nil", {0, 0}, 0},
                                         {"{ 100 }", {100, 0}, 0}}) {
    SCOPED_TRACE(c.value);
    Game(std::string("g_interface = { coin_fly_pause = ") + c.value + " }");
    // The log is emptied after the data is loaded, so the count covers the read alone.
    hge_->ClearLogLines();
    EXPECT_EQ(hud.InterfacePair("coin_fly_pause"), c.pair);
    EXPECT_EQ(Warnings(), c.warnings);
  }
  // Here the table itself is gone, not just its field.
  Game("g_interface = nil");
  EXPECT_EQ(hud.InterfacePair("coin_fly_pause"), (std::array<int, 2>{0, 0}));
}

TEST_F(FieldPortsTest, ALevelWithoutChipColoursMatchesNoSkin) {
  // The level's file is the key into levels_chips, so the entry t is the one read.
  CurrentLevel.file = "t";
  struct Case {
    const char* chips;
    int colours;
    int skin0;
  };
  // The two values fail separately: without num the skins still read, and without skin the count
  // does.
  for (const Case& c : std::vector<Case>{{"{ t = { num = 2, skin = { 5, 7 } } }", 2, 5},
                                         {"{ t = { skin = { 5, 7 } } }", 0, 5},
                                         {"{ t = { num = 2 } }", 2, -1},
                                         {"{}", 0, -1},
                                         {"nil", 0, -1}}) {
    SCOPED_TRACE(c.chips);
    Game(std::string("levels_chips = ") + c.chips);
    EXPECT_EQ(hud.ChipColours(), c.colours);
    EXPECT_EQ(hud.ChipSkin(0), c.skin0);
  }
}

}  // namespace
}  // namespace tolvarin
