// The default data's distortion demos on the headless back end: the game logo waves like a flag
// and a line of letters bobs on a wave.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qelt_engine/nodes/qelt_image_grid_node.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "tests/support/default_data_engine.h"

namespace qelt_engine {
namespace {

using DefaultDataDistortionTest = qelt_test::DefaultDataEngineTest;

// Each test shows a named demo node, fixes the frame delta, steps the back end for two seconds and
// reads the quads each frame drew. It keeps the lowest and highest y of chosen corners and, once
// the loop is over, compares them with the expected swing. The node's type is asserted before the
// static cast, which checks nothing at run time.
TEST_F(DefaultDataDistortionTest, TheLogoWavesLikeAFlag) {
  const NodeHandle shown = Show(NodeFactory::Instance().LoadNamedNode("demo_flag"));
  ASSERT_EQ(shown->GetType(), 5);
  const auto grid = std::static_pointer_cast<ImageGridNode>(shown);
  ASSERT_NE(grid->GetEffect(), nullptr);
  EXPECT_EQ(grid->GetEffect()->GetName(), "flag");
  const platform::HTEXTURE logo = ResourceManager::FindTexture("logo_tolvarin")->GetHandle();
  ASSERT_NE(logo, 0u) << "the node loads the logo";

  hge_->SetFrameDelta(0.05f);
  float lowest = 1e9f, highest = -1e9f;
  int shaded = 0;
  for (int frame = 0; frame < 40; ++frame) {  // two seconds
    hge_->StepFrame();
    const auto& quads = hge_->last_frame_quads();
    // Eight rows of sixteen cells give 128 quads. The assertion must come before quads[7] is read.
    ASSERT_EQ(quads.size(), 8u * 16u);
    for (const platform::hgeQuad& q : quads) EXPECT_EQ(q.tex, logo);
    // The middle of the top edge, column 8 of row 0: rests at (192 + 320, 520).
    const platform::hgeVertex top = quads[7].v[1];
    EXPECT_NEAR(top.x, 512.0f, 6.01f);
    lowest = std::min(lowest, top.y);
    highest = std::max(highest, top.y);
    // The low byte of the colour is blue, so a value under 240 counts as visibly darkened.
    if ((top.col & 0xFFu) < 0xF0u) ++shaded;
  }
  // The frames sample the wave every 0.05 seconds and may miss its peak, so a swing of 8 pixels is
  // enough while 12 is the limit.
  EXPECT_LT(lowest, 520.0f - 8.0f);
  EXPECT_GT(highest, 520.0f + 8.0f);
  EXPECT_LE(highest, 520.0f + 12.01f);
  EXPECT_GT(shaded, 0) << "the crests are darker";
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(DefaultDataDistortionTest, TheWaveTextBobsItsLetters) {
  const NodeHandle shown = Show(NodeFactory::Instance().LoadNamedNode("demo_wave_text"));
  ASSERT_EQ(shown->GetType(), 4);
  const auto text = std::static_pointer_cast<TextNode>(shown);
  ASSERT_NE(text->GetEffect(), nullptr);
  EXPECT_EQ(text->GetEffect()->GetName(), "wave");
  const int letters = text->GetLetterCount();
  ASSERT_EQ(letters, 9) << "\"Tolvarin 3\" without its space";

  hge_->SetFrameDelta(0.02f);
  hge_->StepFrame();
  std::vector<float> first, lowest, highest;
  for (const platform::hgeQuad& q : hge_->last_frame_quads()) first.push_back(q.v[0].y);
  ASSERT_EQ(first.size(), 9u);
  // Starting from the first frame gives every letter its own real y as both extremes, and sizes
  // both vectors to nine.
  lowest = highest = first;
  for (int frame = 0; frame < 100; ++frame) {  // two seconds
    hge_->StepFrame();
    const auto& quads = hge_->last_frame_quads();
    // The count must hold on every frame, because i also indexes the nine-element vectors.
    ASSERT_EQ(quads.size(), 9u);
    for (std::size_t i = 0; i < quads.size(); ++i) {
      lowest[i] = std::min(lowest[i], quads[i].v[0].y);
      highest[i] = std::max(highest[i], quads[i].v[0].y);
    }
  }
  for (std::size_t i = 0; i < first.size(); ++i) {
    SCOPED_TRACE(i);
    // This is the whole travel from top to bottom: a letter swinging 10 pixels each way covers 20,
    // and sampling may lose up to 2.
    EXPECT_GT(highest[i] - lowest[i], 18.0f);
    EXPECT_LE(highest[i] - lowest[i], 20.01f);
  }
  EXPECT_EQ(ErrorLines(), 0);
}

}  // namespace
}  // namespace qelt_engine
