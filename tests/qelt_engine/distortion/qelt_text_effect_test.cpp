/*
 * Checks the text effects move, zoom and wave, which shift or scale the letters of a text node one
 * by one. Most tests load a node whose "algorithm" table names the effect, step the effect by hand
 * with Update, and then read the glyph quads the node draws. Drawing does not advance the effect's
 * clock, so a state can be read as often as needed between steps. The effects take only the name
 * from their descriptor and start with fixed defaults; other values are set through their
 * parameters.
 */
#include "qelt_engine/distortion/qelt_text_effect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "qelt_engine/distortion/qelt_effect_registry.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node_factory.h"
#include "qelt_engine/nodes/qelt_text_node.h"
#include "tests/qelt_engine/nodes/text_test_support.h"

namespace qelt_engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// A drawn glyph: its top-left corner and its width.
struct Glyph {
  float x, y, width;
  std::uint32_t color;
};

class TextEffectTest : public qelt_test::TextTest {
 protected:
  void SetUp() override { StartWithFont(); }

  // A text node in the test font at the origin, its effect from the given "algorithm" table.
  std::shared_ptr<TextNode> Text(const std::string& text, const std::string& algorithm) {
    // The text is pasted between single quotes, so it must not hold a quote or a backslash.
    const std::string lua = "NODES['fx'] = { type = 4, font = 'test', text = '" + text +
                            "', algorithm = " + algorithm +
                            ", node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, "
                            "255 } } }";
    EXPECT_EQ(Lua::State::Instance().DoString(lua), 0) << lua;
    auto node = std::dynamic_pointer_cast<TextNode>(NodeFactory::Instance().LoadNamedNode("fx"));
    EXPECT_NE(node, nullptr);
    return node;
  }
  TextEffectHandle Effect(const std::string& table) {
    Lua::State& lua = Lua::State::Instance();
    EXPECT_EQ(lua.DoString("text_effect_test = " + table), 0) << table;
    return CreateTextEffect(lua.GetGlobal("text_effect_test"));
  }
  // The glyphs as drawn now, without stepping the node.
  std::vector<Glyph> Glyphs(TextNode& node) const {
    std::vector<Glyph> out;
    // The node is updated and rendered without Step, since Step would run the effect and move its
    // clock. Corners 0 and 1 of a quad are its top left and top right, so their difference in x is
    // the drawn width.
    for (const platform::hgeQuad& q : Drawn([&node] {
           node.UpdateWorld(false);
           node.Render();
         }))
      out.push_back(Glyph{q.v[0].x, q.v[0].y, q.v[1].x - q.v[0].x, q.v[0].col});
    return out;
  }
  std::vector<float> Ys(TextNode& node) const {
    std::vector<float> ys;
    for (const Glyph& g : Glyphs(node)) ys.push_back(g.y);
    return ys;
  }
};

TEST_F(TextEffectTest, MoveSlidesEachLetterToItsPlaceOneAfterAnother) {
  // The descriptor's other keys change nothing: dy stays at its default of -300.
  const auto node = Text("bbb", "{ name = 'move', dy = 50 }");
  const TextEffectHandle move = node->GetEffect();
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(move->GetName(), "move");
  // A step of 0 places the letters for the start of the clock; before an update the effect has not
  // touched them.
  move->Update(*node, 0.0f);
  EXPECT_EQ(Ys(*node), (std::vector<float>{-300, -300, -300}));
  // Letter 2 started at 0.4 s and has come 70 pixels.
  move->Update(*node, 0.75f);
  // Letter i starts after 0.2 x i seconds and moves at 200 pixels per second from -300. At 0.75 s
  // the letters have come 150, 0.55 x 200 = 110 and 0.35 x 200 = 70.
  const std::vector<float> ys = Ys(*node);
  ASSERT_EQ(ys.size(), 3u);
  EXPECT_NEAR(ys[0], -150.0f, 1e-3f);
  EXPECT_NEAR(ys[1], -190.0f, 1e-3f);
  EXPECT_NEAR(ys[2], -230.0f, 1e-3f);
  const std::vector<Glyph> glyphs = Glyphs(*node);
  EXPECT_FLOAT_EQ(glyphs[1].x, 10.0f) << "dx is 0";
  // The clock reaches 2 s. The last letter needs 0.4 + 300 / 200 = 1.9 s, so all have arrived and
  // must stop at 0 instead of running past it.
  move->Update(*node, 1.25f);
  EXPECT_EQ(Ys(*node), (std::vector<float>{0, 0, 0}));

  // Any other mode leaves the places for the offset.
  auto* params = dynamic_cast<Parametrized*>(move.get());
  params->SetParam("mode", "1");
  // The clock has to go back to 0, or the new mode would be seen with its movement already over.
  move->Reset();
  move->Update(*node, 0.0f);
  EXPECT_EQ(Ys(*node), (std::vector<float>{0, 0, 0}));
  move->Update(*node, 2.0f);
  EXPECT_EQ(Ys(*node), (std::vector<float>{-300, -300, -300}));

  // Without an offset the letters stay put, even at the very start.
  params->SetParam("delta_y", "0");
  for (float dt : {0.0f, 0.5f}) {
    move->Update(*node, dt);
    EXPECT_EQ(Ys(*node), (std::vector<float>{0, 0, 0}));
    EXPECT_FLOAT_EQ(Glyphs(*node)[2].x, 20.0f);
  }
}

TEST_F(TextEffectTest, TheNodeRunsItsEffectOnTheFrameTimeAndItsCloneTakesTheClockAlong) {
  const auto node = Text("bbb", "{ name = 'move' }");
  // Step takes its time from the frame, so three frames of 0.25 s bring the effect to the 0.75 s
  // of the test above.
  hge_->SetFrameDelta(0.25f);
  for (int i = 0; i < 3; ++i) {
    hge_->StepFrame();
    node->Step(false);
  }
  EXPECT_NEAR(Ys(*node)[0], -150.0f, 1e-3f);
  const auto copy = std::static_pointer_cast<TextNode>(node->Clone());
  ASSERT_NE(copy->GetEffect(), nullptr);
  EXPECT_NE(copy->GetEffect(), node->GetEffect());
  // The copy goes on from 0.75 s to 1 s: letter 0 has come 200 pixels and letter 2 has come 0.6 x
  // 200 = 120. A copy starting from 0 would stand at -250 instead of -100.
  copy->Step(false);
  const std::vector<float> ys = Ys(*copy);
  EXPECT_NEAR(ys[0], -100.0f, 1e-3f);
  EXPECT_NEAR(ys[2], -180.0f, 1e-3f);
  EXPECT_NEAR(Ys(*node)[0], -150.0f, 1e-3f) << "the original's clock did not move";
}

TEST_F(TextEffectTest, ZoomSwellsEachLetterOnceAHalfSecondApart) {
  const auto node = Text("bb", "{ name = 'zoom' }");
  const TextEffectHandle zoom = node->GetEffect();
  ASSERT_NE(zoom, nullptr);
  zoom->Update(*node, 0.0f);
  EXPECT_FLOAT_EQ(Glyphs(*node)[0].width, 16.0f);
  zoom->Update(*node, kPi / 2);
  std::vector<Glyph> glyphs = Glyphs(*node);
  EXPECT_NEAR(glyphs[0].width, 48.0f, 1e-3f);
  // The scale is 1 + (3 - 1) x sin(t - 0.5 x i), for one half swing of the sine. Letter 0 peaks at
  // 3 x 16 = 48, while letter 1, half a second behind, is at about 44.1.
  EXPECT_NEAR(glyphs[1].width, 16.0f * (1.0f + 2.0f * std::sin(kPi / 2 - 0.5f)), 1e-3f);
  zoom->Update(*node, kPi / 2);
  glyphs = Glyphs(*node);
  EXPECT_FLOAT_EQ(glyphs[0].width, 16.0f);
  EXPECT_GT(glyphs[1].width, 16.0f);
  // At t = pi the first letter is done and stays at its own size, though the second is still
  // swollen. Half a second later the second has finished its half swing too.
  zoom->Update(*node, 0.5f);
  EXPECT_FLOAT_EQ(Glyphs(*node)[1].width, 16.0f);
}

TEST_F(TextEffectTest, WaveBobsLettersWithinItsAmplitudeAndTouchesNothingElse) {
  const auto node = Text("bbbb", "{ name = 'wave', amplitude = 99 }");
  const TextEffectHandle wave = node->GetEffect();
  ASSERT_NE(wave, nullptr);
  // Both extremes start from the rest place 0. The 200 small steps cover 2.6 s, so some sample
  // falls near a peak on each side; the limit of 10 is the default amplitude and shows that the 99
  // was not read.
  float lowest = 0.0f, highest = 0.0f;
  for (int step = 0; step < 200; ++step) {
    wave->Update(*node, 0.013f);
    const std::vector<Glyph> glyphs = Glyphs(*node);
    ASSERT_EQ(glyphs.size(), 4u);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      EXPECT_FLOAT_EQ(glyphs[i].x, 10.0f * i);
      EXPECT_FLOAT_EQ(glyphs[i].width, 16.0f);
      EXPECT_EQ(glyphs[i].color, 0xFFFFFFFFu);
      lowest = std::min(lowest, glyphs[i].y);
      highest = std::max(highest, glyphs[i].y);
    }
  }
  EXPECT_GE(lowest, -10.0f);
  EXPECT_LE(highest, 10.0f);
  EXPECT_LT(lowest, -9.0f);
  EXPECT_GT(highest, 9.0f);

  // A shorter text needs nothing of the effect: it works on the letters there are.
  node->SetWideText(L"b");
  // The effect ran on four letters before. It has to ask the node for its letters on each update,
  // since an index kept from the longer text would now lie past the end.
  wave->Update(*node, 0.1f);
  EXPECT_EQ(Glyphs(*node).size(), 1u);
}

TEST_F(TextEffectTest, EffectsSaveTheirDefaultsAndIgnoreTheirDescriptors) {
  const struct {
    const char* name;
    const char* saved;
  } cases[] = {
      {"move", "{ name = \"move\", dx = 0, dy = -300, mode = 0, delay = 0.2, velocity = 200 }"},
      {"zoom", "{ name = \"zoom\", scale = 3, velocity = 1, delay = 0.5 }"},
      {"wave", "{ name = \"wave\", amplitude = 10, frequency = 5, velocity = 200 }"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The keys dx, scale and amplitude each belong to one of the effects, so for every case one of
    // them would show in the saved text if it were read.
    const TextEffectHandle effect =
        Effect(std::string("{ name = '") + c.name + "', dx = 1, scale = 2, amplitude = 3 }");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetName(), c.name);
    EXPECT_EQ(effect->Save(), c.saved);
    EXPECT_FALSE(effect->IsFinished());
    const TextEffectHandle again = Effect(effect->Save());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetName(), c.name);
  }
  // The name flag belongs to a mesh effect and is unknown here. As with the mesh effects, a name
  // that is not found gives a null handle and no log line.
  for (const char* table : {"{ name = 'flag' }", "{ name = 'Move' }", "{ dy = 5 }"})
    EXPECT_EQ(Effect(table), nullptr) << table;
  EXPECT_TRUE(hge_->log_lines().empty());
}

TEST_F(TextEffectTest, ParametersGoByTheirOwnNames) {
  const TextEffectHandle move = Effect("{ name = 'move' }");
  auto* params = dynamic_cast<Parametrized*>(move.get());
  ASSERT_NE(params, nullptr);
  EXPECT_EQ(params->GetParamNames(),
            (std::vector<std::string>{"delta_x", "delta_y", "velocity", "delay", "mode"}));
  params->SetParam("delta_x", "12");
  // The key dx of the saved text is not a parameter name, so this leaves delta_x at 12.
  params->SetParam("dx", "40");
  EXPECT_EQ(params->GetParam("delta_x"), "12.000000");
  EXPECT_EQ(params->GetParam("dx"), "");
  EXPECT_EQ(params->GetParam("mode"), "0");
  params->SetParam("mode", "2");
  // Text that is not a number keeps the old delay of 0.2.
  params->SetParam("delay", "later");
  EXPECT_EQ(move->Save(),
            "{ name = \"move\", dx = 12, dy = -300, mode = 2, delay = 0.2, velocity = 200 }");

  const TextEffectHandle zoom = Effect("{ name = 'zoom' }");
  EXPECT_EQ(dynamic_cast<Parametrized*>(zoom.get())->GetParamNames(),
            (std::vector<std::string>{"scale", "delay", "velocity"}));
  const TextEffectHandle wave = Effect("{ name = 'wave' }");
  auto* wave_params = dynamic_cast<Parametrized*>(wave.get());
  EXPECT_EQ(wave_params->GetParamNames(),
            (std::vector<std::string>{"amplitude", "frequency", "velocity"}));
  wave_params->SetParam("amplitude", "2.5");
  EXPECT_EQ(wave_params->GetParam("amplitude"), "2.500000");
}

}  // namespace
}  // namespace qelt_engine
