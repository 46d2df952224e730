// The names a cell's nodes are built by, and the builders that load them.
#include "game/field/cell_nodes.h"

#include <gtest/gtest.h>

#include "tests/game/field/field_test_support.h"

namespace tolvarin_test {
namespace {

using tolvarin::_G_GAMEFIELD;
using tolvarin::GemNaming;

// A skin of -1 leaves the name to the kind. With a skin set the skin wins, as the rows for kinds 3
// and 40 with skin 12 show.
_G_GAMEFIELD::CellContent Element(int kind, int skin = -1) {
  _G_GAMEFIELD::CellContent c;
  c.kind = kind;
  c.skin = skin;
  return c;
}

TEST(FieldNodeNames, ElementsByKindAndSkin) {
  struct Case {
    int kind, skin, extra;
    const char* name;
  } cases[] = {
      {3, 12, 0, "element_0_12"},
      {40, 12, 0, "element_0_12"},
      {15, -1, 0, "time"},
      {16, -1, 0, "ochki"},
      {11, -1, 0, "izumrud_1"},
      {20, -1, 0, "bon_magnit"},
      {21, -1, 0, "bon_unichtoj"},
      {28, -1, 0, "bon_2"},
      {35, -1, 0, "moneta"},
      {36, -1, 0, "moneta_sv"},
      {31, -1, 0, "bomba"},
      {32, -1, 0, "bomba_mega"},
      {40, -1, 0, "sunduk"},
      {41, -1, 0, "kombo"},
      {43, -1, 2, "klyuch_2"},
      {44, -1, 2, "dver_2"},
      {46, -1, 4, "triger_4"},
      {96, -1, 1, "port_zakrit_1"},
      {97, -1, 1, "port_vihod_1"},
      {8, -1, 3, "kamen_3"},
      {50, -1, 0, ""},
      {-1, -1, 0, ""},
  };
  for (const Case& k : cases) {
    _G_GAMEFIELD::CellContent c = Element(k.kind, k.skin);
    // One number goes into all four fields, so a row needs a single extra column whichever field
    // its kind reads.
    c.keyDoorType = c.triggerColour = c.portId = c.stoneVariant = k.extra;
    EXPECT_EQ(tolvarin::ElementNodeName(c, GemNaming()), k.name) << k.kind << " " << k.skin;
  }
}

TEST(FieldNodeNames, GemByLevel) {
  _G_GAMEFIELD::CellContent gem = Element(7);
  gem.gemNumber = 3;
  GemNaming plain, first, castle, crash, crashCastle, crashShort;
  first.firstLevel = true;
  castle.castle = true;
  castle.firstLevel = true;
  crash.crash = true;
  crash.crashParts = {"p1", "p2", "p3", "p4", "p5"};
  // Copied with its five parts, so the castle name is seen to win even where a crash part could be
  // given. For the plain crash level gemNumber 3 counts from 0 and picks p4; with one part it is
  // out of range and the name is empty.
  crashCastle = crash;
  crashCastle.castle = true;
  crashShort.crash = true;
  crashShort.crashParts = {"p1"};
  const std::pair<GemNaming, const char*> cases[] = {
      {plain, "gem_3"},
      {first, "gem_a_3"},
      {castle, "g_laureal_gf"},
      {crash, "p4"},
      {crashCastle, "g_laureal_gf"},
      {crashShort, ""},
  };
  for (const auto& k : cases) EXPECT_EQ(tolvarin::ElementNodeName(gem, k.first), k.second);
}

TEST(FieldNodeNames, FloorsLocksAndMonoliths) {
  EXPECT_EQ(tolvarin::TileNodeName(0), "tile_0");
  // A lock's name counts from 0 and so takes the count less one, while a tile's name takes its
  // count as it is.
  EXPECT_EQ(tolvarin::LockNodeName(3), "zamok_2");
  EXPECT_EQ(tolvarin::LockNodeName(1), "zamok_0");
  _G_GAMEFIELD::CellView v;
  EXPECT_EQ(tolvarin::MonolithNodeName(v, 6), "empty");
  EXPECT_EQ(tolvarin::HitMonolithNodeName(v, 6), "");
  // The first number in the name is the hits left, the second the hidden element.
  v.monolithHits = 1;
  EXPECT_EQ(tolvarin::MonolithNodeName(v, 6), "monolit_1_6");
  v.monolithHits = 0;
  EXPECT_EQ(tolvarin::HitMonolithNodeName(v, 6), "monolit_0_6");
  v.megaMonolith = true;
  EXPECT_EQ(tolvarin::MonolithNodeName(v, 6), "monolit_mega");
  EXPECT_EQ(tolvarin::HitMonolithNodeName(v, 6), "monolit_0_6") << "a hit looks at the size alone";
}

TEST(FieldNodeBuilders, StoneDrawsItsVariantOnceAndKeepsIt) {
  FieldRig field;
  tolvarin::_G_GAMEFIELD::CellContent& c = field->Content(2, 3);
  c = Element(8);
  // A second draw would give 1 and load kamen_1. Two loads of kamen_4 and one recorded ask show
  // that the variant stays in the cell's content.
  field.random.queue = {4, 1};
  field->CreateCellNode(2, 3);
  field->CreateCellNode(2, 3);
  EXPECT_EQ(c.stoneVariant, 4);
  EXPECT_EQ(field.view.Count("load 2 3 element kamen_4"), 2);
  ASSERT_EQ(field.random.asked.size(), 1u);
  // The upper bound is excluded, so the variants run from 0 to 4.
  EXPECT_EQ(field.random.asked[0], std::make_pair(0, 5));
}

TEST(FieldNodeBuilders, GemAsksTheLevelAndOtherKindsKeepTheirNode) {
  FieldRig field;
  field.hud.gems.castle = true;
  field->Content(0, 0) = Element(7);
  field->CreateCellNode(0, 0);
  // Kind 50 has no node name, so the second build loads nothing and just resets the effect; the
  // exact list below would show any extra load.
  field->Content(0, 0).kind = 50;
  field->CreateCellNode(0, 0);
  EXPECT_EQ(field.view.calls,
            (std::vector<std::string>{"load 0 0 element g_laureal_gf", "fx 0 0 element nofx",
                                      "fx 0 0 element nofx"}));
}

TEST(FieldNodeBuilders, MonolithAfterAHitKeepsItsHiddenElement) {
  FieldRig field;
  // No level is started here, so the size and the pixel position that the placing reads are set by
  // hand.
  tolvarin::_G_GAMEFIELD::CellView& v = field->View(1, 1);
  v.monolithHits = 1;
  v.pixelX = 40;
  v.pixelY = 60;
  field->Content(1, 1).hiddenElement = 6;
  field->CreateMonolithNode(1, 1);
  v.monolithHits = 0;
  field->UpdateMonolithNode(1, 1);
  // At -1 there is no monolith to draw, and the update adds no call: the list ends after two pairs
  // of load and place.
  v.monolithHits = -1;
  field->UpdateMonolithNode(1, 1);
  EXPECT_EQ(field.view.calls,
            (std::vector<std::string>{
                "load 1 1 monolith monolit_1_6", "place 1 1 monolith 40 60 restart",
                "load 1 1 monolith monolit_0_6", "place 1 1 monolith 40 60 restart"}));
}

}  // namespace
}  // namespace tolvarin_test
