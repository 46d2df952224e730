// The map's draw queue: which row a push lands in, the order of the flush, the cap of a row and
// what a flush keeps.
#include "game/city/draw_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/qelt_engine/nodes/node_test_support.h"
#include "tests/support/started_engine_test.h"

namespace tolvarin {
namespace {

using qelt_test::DrawLog;
using qelt_test::Probe;
using Names = std::vector<std::string>;

class MapDrawQueueTest : public qelt_test::StartedEngineTest {
 protected:
  void SetUp() override {
    StartedEngineTest::SetUp();
    _M_DRAWQUEUE.ResetForTests();
    DrawLog().clear();
  }
  void TearDown() override {
    _M_DRAWQUEUE.ResetForTests();
    StartedEngineTest::TearDown();
  }

  static std::shared_ptr<qelt_test::ProbeNode> At(const std::string& name, float y) {
    auto node = Probe(name);
    node->SetPosition(10.0f, y, false);
    return node;
  }

  // The one row that holds something, -1 when none or several do.
  static int OnlyUsedRow() {
    int found = -1;
    for (int row = 0; row < MapDrawQueue::kRows; ++row) {
      if (_M_DRAWQUEUE.GetRowCount(row) == 0) continue;
      if (found >= 0) return -1;
      found = row;
    }
    return found;
  }
};

TEST_F(MapDrawQueueTest, EachPushLandsInItsRowAndRowsOutsideTheScreenAreClamped) {
  struct Case {
    const char* what;
    int how;  // 0 by y, 1 at row, 2 bottom, 3 top
    float value;
    int row;
  };
  const Case cases[] = {
      {"y 300.2", 0, 300.2f, 300}, {"y 300.9", 0, 300.9f, 300}, {"y 301.0", 0, 301.0f, 301},
      {"y 767.5", 0, 767.5f, 767}, {"y 800", 0, 800.0f, 767},   {"y 0.7", 0, 0.7f, 0},
      {"y -0.5", 0, -0.5f, 0},     {"y -40", 0, -40.0f, 0},     {"y 1e30", 0, 1e30f, 767},
      {"row 0", 1, 0.0f, 0},       {"row 768", 1, 768.0f, 768}, {"row 1000", 1, 1000.0f, 768},
      {"row -3", 1, -3.0f, 0},     {"bottom", 2, 0.0f, 0},      {"top", 3, 0.0f, 768},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    _M_DRAWQUEUE.ResetForTests();
    const auto node = At("n", c.value);
    switch (c.how) {
      case 0: _M_DRAWQUEUE.PushByY(node); break;
      case 1: _M_DRAWQUEUE.PushAtRow(node, static_cast<int>(c.value)); break;
      case 2: _M_DRAWQUEUE.PushBottom(node); break;
      default: _M_DRAWQUEUE.PushTop(node); break;
    }
    EXPECT_EQ(OnlyUsedRow(), c.row);
    EXPECT_EQ(_M_DRAWQUEUE.GetRowCount(c.row), 1);
    EXPECT_TRUE(_M_DRAWQUEUE.IsDirty());
  }
}

TEST_F(MapDrawQueueTest, RowsDrawInAscendingOrderAndARowInPushOrder) {
  _M_DRAWQUEUE.PushTop(At("top", 0.0f));
  _M_DRAWQUEUE.PushByY(At("low", 800.0f));  // row 767: still before the top row
  _M_DRAWQUEUE.PushByY(At("b301", 301.0f));
  _M_DRAWQUEUE.PushByY(At("a300.9", 300.9f));
  _M_DRAWQUEUE.PushByY(At("a300.2", 300.2f));
  _M_DRAWQUEUE.PushBottom(At("bottom", 500.0f));
  _M_DRAWQUEUE.PushAtRow(At("over", 0.0f), 1000);
  _M_DRAWQUEUE.Flush();
  EXPECT_EQ(DrawLog(), (Names{"bottom", "a300.9", "a300.2", "b301", "low", "top", "over"}));
  EXPECT_FALSE(_M_DRAWQUEUE.IsDirty());
  for (const int row : {0, 300, 301, 767, 768}) EXPECT_EQ(_M_DRAWQUEUE.GetRowCount(row), 0);
}

TEST_F(MapDrawQueueTest, ARowDrawsItsFirst299NodesAndTheSpareSlotKeepsTheLast) {
  std::vector<std::shared_ptr<qelt_test::ProbeNode>> nodes;
  for (int i = 0; i < 305; ++i) {
    nodes.push_back(At("n" + std::to_string(i), 42.0f));
    _M_DRAWQUEUE.PushByY(nodes.back());
  }
  EXPECT_EQ(_M_DRAWQUEUE.GetRowCount(42), 299);
  EXPECT_EQ(_M_DRAWQUEUE.GetSlot(42, 299), nodes[304]);
  _M_DRAWQUEUE.Flush();
  Names expected;
  for (int i = 0; i < 299; ++i) expected.push_back("n" + std::to_string(i));
  EXPECT_EQ(DrawLog(), expected);
  // The slots keep their nodes after the flush; the 300th to 304th are let go as they are
  // replaced.
  EXPECT_EQ(_M_DRAWQUEUE.GetSlot(42, 0), nodes[0]);
  EXPECT_EQ(nodes[300].use_count(), 1);
  EXPECT_EQ(_M_DRAWQUEUE.GetSlot(42, 299), nodes[304]);
}

TEST_F(MapDrawQueueTest, AFlushDrawsOnlyWhatWasPushedSinceTheLastOne) {
  _M_DRAWQUEUE.Flush();
  EXPECT_TRUE(DrawLog().empty());

  const auto twice = At("twice", 100.0f);
  _M_DRAWQUEUE.PushByY(twice);
  _M_DRAWQUEUE.PushByY(twice);
  _M_DRAWQUEUE.Flush();
  EXPECT_EQ(DrawLog(), (Names{"twice", "twice"}));
  EXPECT_EQ(twice->updates, 2) << "a node pushed twice is stepped twice";

  _M_DRAWQUEUE.Flush();
  EXPECT_EQ(DrawLog().size(), 2u) << "a second flush in the same frame draws nothing";

  // A slot that a later frame reuses lets its old node go.
  const auto next = At("next", 100.0f);
  _M_DRAWQUEUE.PushByY(next);
  const long held = twice.use_count();  // still in slot 1
  _M_DRAWQUEUE.PushByY(next);
  EXPECT_EQ(twice.use_count(), held - 1);
}

}  // namespace
}  // namespace tolvarin
