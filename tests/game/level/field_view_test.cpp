// The field's view in the game on the headless back end: cell nodes by name, borders with their
// tinted variant child, and the fading copy held for its pause in milliseconds.
#include "game/level/field_view.h"

#include <gtest/gtest.h>

#include "qelt_engine/fx/qelt_fx.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/scene/qelt_scene.h"
#include "tests/support/started_engine_test.h"

namespace tolvarin {
namespace {

using qelt_engine::NodeHandle;

// Runs GameFieldView on a started engine with three identical node templates and one fading effect
// defined in Lua. The frame function updates the scene once per engine frame, while the pool of
// fading borders advances only when a test calls UpdatePool after its frame. The scene is reached
// through global functions, so it is cleared both before and after a test.
bool UpdateTheScene() {
  qelt_engine::UpdateScene();
  return false;
}

class FieldViewTest : public qelt_test::StartedEngineTest {
 protected:
  FieldViewTest() { frame_func_ = UpdateTheScene; }
  void SetUp() override {
    StartedEngineTest::SetUp();
    qelt_engine::ClearScene();
    // Four frames make one second, which the loops of the fading test count on.
    hge_->SetFrameDelta(0.25f);
    ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(R"(
      FX = { ugasanie_bordyura = { stopflags = 1, lifetime = 500, pos = { 0, 0, 0, 0 } } }
      local white = { 255, 255, 255, 255 }
      local plain = { node_data = { hscale = 1, vscale = 1, color = white } }
      NODES = { tile_0 = plain, border_u = plain, border2_u_2 = plain }
    )"),
              0);
  }
  void TearDown() override {
    qelt_engine::ClearScene();
    StartedEngineTest::TearDown();
  }
};

TEST_F(FieldViewTest, SlotsHoldTheirNodesAndAnEmptySlotHasFinished) {
  GameFieldView view;
  view.LoadNode(3, 4, FieldSlot::kTile, "tile_0");
  ASSERT_TRUE(view.Node(3, 4, FieldSlot::kTile));
  view.PlaceNode(3, 4, FieldSlot::kTile, 40.0f, 50.0f, true);
  EXPECT_FLOAT_EQ(view.Position(3, 4, FieldSlot::kTile).x, 40.0f);
  EXPECT_TRUE(view.FxFinished(3, 4, FieldSlot::kElement));
  // An empty name unloads the slot, so the node loaded above must be gone.
  view.LoadNode(3, 4, FieldSlot::kTile, "");
  EXPECT_FALSE(view.Node(3, 4, FieldSlot::kTile));
  EXPECT_FALSE(view.Node(16, 0, FieldSlot::kTile)) << "off the grid is never read";
}

TEST_F(FieldViewTest, ABorderCarriesItsVariantTintedWithTheColour) {
  GameFieldView view;
  view.LoadBorder(0, 0, 0, "border_u", "border2_u_2", 0x80ff0000u);
  const NodeHandle border = view.Node(0, 0, FieldSlot::kBorder0);
  ASSERT_TRUE(border);
  const NodeHandle variant = border->GetChild(0);
  ASSERT_TRUE(variant);
  // The tint is read from the world data, so the border and its child are updated first.
  border->UpdateWorld(true);
  // The colour's top byte 0x80 is 128, and 128 / 255 is 0.502.
  EXPECT_NEAR(variant->GetWorldData().a, 0.5f, 0.01f) << "alpha from the colour";
}

TEST_F(FieldViewTest, AFadingBorderWaitsItsPauseInMilliseconds) {
  GameFieldView view;
  view.ResetPool(FieldPool::kBorder, 7);
  const int id = view.AddFadingBorder("border_u", "border2_u_2", 0xffffffffu, 10.0f, 20.0f, 2600);
  ASSERT_GE(id, 0);
  for (int i = 0; i < 8; ++i) {  // 2 s
    hge_->StepFrame();
    view.UpdatePool(FieldPool::kBorder);
  }
  EXPECT_FALSE(view.PoolDone(FieldPool::kBorder, id)) << "still held within 2.6 s";
  // The pause of 2.6 s and the fade of 0.5 s end at 3.1 s, between the 2 s checked above and the 4
  // s reached here.
  for (int i = 0; i < 8; ++i) {  // 4 s: the pause and the 0.5 s fade are over
    hge_->StepFrame();
    view.UpdatePool(FieldPool::kBorder);
  }
  EXPECT_TRUE(view.PoolDone(FieldPool::kBorder, id)) << "a pause in seconds would hold it 43 min";
}

}  // namespace
}  // namespace tolvarin
