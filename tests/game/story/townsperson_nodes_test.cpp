// A townsperson's nodes on the map: what it queues into the draw queue and in which rows, the
// body of its look and facing, the tint of a walk, and nodes made once and reused.
#include <gtest/gtest.h>

#include <string>

#include "game/city/draw_queue.h"
#include "game/story/townspeople.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "tests/game/story/story_test_support.h"

namespace tolvarin {
namespace {

// Every node the cast can ask for, each with its name as id; the tool pile sits at (5, -3) from
// its townsperson; a walk at half alpha.
const char* const kNodes = R"(
  texts = { man_names = {} }
  NODES = NODES or {}
  local function node(name, kind, x, y)
    NODES[name] = { type = kind, id = name,
      node_data = { x = x or 0, y = y or 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
  end
  for _, look in ipairs({ "man_m_1", "man_m_2", "sheep_m_1" }) do
    for _, stem in ipairs({ "walk", "stand" }) do
      node("m_man_" .. look .. "_" .. stem .. "_l", 2)
      node("m_man_" .. look .. "_" .. stem .. "_r", 2)
    end
  end
  node("empty_anim", 2)
  node("empty", 0)
  node("m_man_shadow", 0)
  node("m_sheep_shadow", 0)
  node("m_man_dtext_main", 0)
  node("m_man_tools", 0, 5, -3)
  node("m_man_icon_main", 0, 0, -42)
  node("m_man_icon_good_1", 0)
  node("m_man_icon_bad_2", 0)
  FX = FX or {}
  FX.m_test_walk = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
    velocity = { type = 1, param = 1, data = { 0, 60, 60, 100, 60, 60 } },
    color_a = { type = 1, param = 0, data = { 0, 128, 128, 1000, 128, 128 } } }
)";

class ManNodesTest : public tolvarin_test::StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    ASSERT_EQ(qelt_engine::Lua::State::Instance().DoString(kNodes), 0);
    ASSERT_EQ(MapLua(kMapManIcons)
                  .DoString("empty = 'empty' icon_good_1 = 'm_man_icon_good_1' "
                            "icon_bad_2 = 'm_man_icon_bad_2'"),
              0);
    _M_DRAWQUEUE.ResetForTests();
  }
  void TearDown() override {
    _M_DRAWQUEUE.ResetForTests();
    StoryTest::TearDown();
  }
  void Quests(const std::string& lua) {
    ASSERT_EQ(MapLua(kMapQuest).DoString(lua), 0);
    _M_MAN_LIST::Init();
  }
  static std::string IdAt(int row, int slot) {
    const qelt_engine::NodeHandle& node = _M_DRAWQUEUE.GetSlot(row, slot);
    return node ? node->GetId() : std::string("(none)");
  }
  static _M_MAN& Man(int i) { return _M_MAN_LIST::At(i); }
};

TEST_F(ManNodesTest, AStandingFigureQueuesBodyFreeNodeIconAndShadowInItsRowsItsWindowAfter) {
  // A reset puts the empty free node back after the first action has started: the tool pile is
  // left by the second.
  Quests(R"(q_walk = { term = {}, actions = {
    { type = "qa_pause", ttime = { 0, 0 } },
    { type = "qa_freenode", freenode = { "m_man_tools", 1500, false } },
    { type = "qa_stayanim_time", node = "stand", ttime = { 100000, 100001 }, dirx = -1 },
  } })");
  _M_MAN& ann = Man(0);
  for (int i = 0; i < 2; ++i) {
    Frame(16);
    _M_MAN_LIST::Update();
  }
  ASSERT_EQ(ann.actionType, QuestActionType::kStayAnimTime);
  _M_MAN_LIST::Render();

  const int row = static_cast<int>(ann.y);
  ASSERT_GT(row, 0) << "ann stands in 20..39, apart from cid's row 0";
  ASSERT_EQ(_M_DRAWQUEUE.GetRowCount(row), 3);
  EXPECT_EQ(IdAt(row, 0), "m_man_man_m_1_stand_l");
  EXPECT_EQ(IdAt(row, 1), "empty") << "the status icon holder";
  EXPECT_EQ(IdAt(row, 2), "m_man_shadow");
  EXPECT_FLOAT_EQ(_M_DRAWQUEUE.GetSlot(row, 2)->GetPosition().y, ann.y - 0.01f);
  EXPECT_FLOAT_EQ(_M_DRAWQUEUE.GetSlot(row, 0)->GetPosition().x, ann.x);

  ASSERT_EQ(_M_DRAWQUEUE.GetRowCount(500), 2) << "row mode 1500 is row 500: ann's, then cid's";
  EXPECT_EQ(IdAt(500, 0), "m_man_tools");
  const qelt_engine::hgeVector tools = _M_DRAWQUEUE.GetSlot(500, 0)->GetPosition();
  EXPECT_FLOAT_EQ(tools.x, ann.x + 5) << "placed relative to the figure";
  EXPECT_FLOAT_EQ(tools.y, ann.y - 3);

  // Cid the sheep in row 0; bob is absent and queues nothing. The speech windows are no part of
  // the queue: the map draws them after it, each at its figure.
  EXPECT_EQ(_M_DRAWQUEUE.GetRowCount(MapDrawQueue::kTopRow), 0);
  EXPECT_EQ(IdAt(0, 0), "m_man_sheep_m_1_stand_l");
  EXPECT_EQ(IdAt(0, 2), "m_sheep_shadow");
  _M_MAN_LIST::RenderSpeechWindows();
  EXPECT_EQ(ann.speech.container->GetId(), "m_man_dtext_main");
  EXPECT_FLOAT_EQ(ann.speech.container->GetPosition().x, ann.x);
  EXPECT_FLOAT_EQ(ann.speech.container->GetPosition().y, ann.y);
}

TEST_F(ManNodesTest, AWalkDrawsItsFacingAtTheMotionsPlaceAndAlpha) {
  Quests(R"(q_walk = { term = {}, actions = {
    { type = "qa_goto", dest_rect = { 0, 30, 0, 30 }, fx = "m_test_walk", node = "walk" },
    { type = "qa_goto", dest_rect = { 400, 30, 400, 30 }, fx = "m_test_walk", node = "walk" },
  } })");
  _M_MAN& ann = Man(0);
  const float x0 = ann.x;
  for (int i = 0; i < 5; ++i) {
    Frame(16);
    _M_MAN_LIST::Update();
  }
  _M_DRAWQUEUE.ResetForTests();
  _M_MAN_LIST::Render();
  const int row = static_cast<int>(ann.y);
  ASSERT_GE(_M_DRAWQUEUE.GetRowCount(row), 1);
  const qelt_engine::NodeHandle walker = _M_DRAWQUEUE.GetSlot(row, 0);
  EXPECT_EQ(walker->GetId(), "m_man_man_m_1_walk_l") << "walking to the left";
  EXPECT_LT(ann.x, x0);
  EXPECT_FLOAT_EQ(walker->GetPosition().x, ann.x);
  EXPECT_NEAR(walker->GetLocalData().a, 128.0f / 255.0f, 0.01f);
  EXPECT_NEAR(_M_DRAWQUEUE.GetSlot(row, 2)->GetLocalData().a, 128.0f / 255.0f, 0.01f)
      << "the shadow takes the body's alpha";

  // The walk back to the right uses the look's other node; the nodes are made once per look.
  const qelt_engine::NodeHandle left = ann.body[0];
  for (int i = 0; i < 120 && ann.actionIndex == 1; ++i) {
    Frame(16);
    _M_MAN_LIST::Update();
  }
  ASSERT_EQ(ann.actionIndex, 2);
  Frame(16);
  _M_MAN_LIST::Update();
  EXPECT_EQ(ann.facing, Facing::kRight);
  EXPECT_EQ(ann.body[1]->GetId(), "m_man_man_m_1_walk_r");
  EXPECT_EQ(ann.body[0], left) << "the same node, not a new one";
}

TEST_F(ManNodesTest, HiddenAndIdleFiguresQueueLess) {
  Quests(R"(
    q_walk = { term = {}, actions = { { type = "qa_nodraw", ttime = { -1, -1 } } } }
    q_free = { term = {}, actions = { { type = "qa_pause", ttime = { 100000, 100001 } } } }
  )");
  _M_MAN& cid = Man(2);
  _M_MAN_LIST::Render();
  for (int row = 0; row < MapDrawQueue::kRows; ++row)
    EXPECT_EQ(_M_DRAWQUEUE.GetRowCount(row), 0) << "qa_nodraw queues nothing, row " << row;
  Man(0).speech.container->SetPosition(-7, -7, false);
  _M_MAN_LIST::RenderSpeechWindows();
  EXPECT_FLOAT_EQ(Man(0).speech.container->GetPosition().x, -7) << "nor draws its window";

  cid.AddQuest("q_free", 101);
  cid.StopQuest();
  cid.PickQuest();
  Frame(16);
  _M_MAN_LIST::Update();
  _M_MAN_LIST::Render();
  EXPECT_EQ(_M_DRAWQUEUE.GetRowCount(0), 1) << "the idle quest draws no icon and no shadow";
  EXPECT_EQ(IdAt(0, 0), "empty_anim") << "a pause keeps the figure it had";
  EXPECT_EQ(_M_DRAWQUEUE.GetRowCount(MapDrawQueue::kTopRow), 0) << "its window comes after";
}

// Each change of the status icon fades the current node out and a new one in, in the other slot,
// both under the main node over the head, slot 0 first; an id without an entry shows nothing.
TEST_F(ManNodesTest, AnIconChangeCrossFadesThroughTheTwoSlots) {
  Quests(
      R"(q_walk = { term = {}, actions = { { type = "qa_pause", ttime = { 100000, 100001 } } } })");
  _M_MAN& ann = Man(0);
  ASSERT_TRUE(ann.iconMain);
  EXPECT_EQ(ann.iconMain->GetId(), "m_man_icon_main");
  EXPECT_EQ(ann.iconHolder->GetChild(0), ann.iconMain);

  const int before = ann.iconSlot;
  ann.SetIcon(0, "icon_good_1", 1000);
  const int now = ann.iconSlot;
  EXPECT_EQ(now, 1 - before);
  EXPECT_EQ(ann.iconNodes[now]->GetId(), "m_man_icon_good_1");
  EXPECT_TRUE(ann.iconNodes[now]->GetFx()) << "fading in";
  EXPECT_TRUE(ann.iconNodes[before]->GetFx()) << "fading out";
  ASSERT_EQ(ann.iconMain->GetChildCount(), 2);
  EXPECT_EQ(ann.iconMain->GetChild(0), ann.iconNodes[0]);
  EXPECT_EQ(ann.iconMain->GetChild(1), ann.iconNodes[1]);

  const qelt_engine::NodeHandle good = ann.iconNodes[now];
  ann.SetIcon(0, "icon_bad_2", 1000);
  EXPECT_EQ(ann.iconSlot, before);
  EXPECT_EQ(ann.iconNodes[before]->GetId(), "m_man_icon_bad_2");
  EXPECT_EQ(ann.iconNodes[now], good) << "the outgoing icon stays while it fades";
  EXPECT_EQ(ann.iconMain->GetChildCount(), 2);

  hge_->ClearLogLines();
  ann.SetIcon(1, "icon_nowhere", 1000);
  EXPECT_TRUE(ann.iconShown);
  EXPECT_EQ(ann.iconNodes[ann.iconSlot]->GetId(), "") << "an empty node";
  EXPECT_EQ(CountLogLines("node [] not found"), 1) << "the factory's line";
}

}  // namespace
}  // namespace tolvarin
