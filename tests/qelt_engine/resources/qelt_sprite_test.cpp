/*
 * Checks how an IMAGES entry becomes a sprite and what that sprite hands to the back end: texture
 * coordinates, frames, flips, hot spot, colours and the final quad. The fixture starts the engine
 * with two pictures and a table of entries, and most tests make a sprite from one entry by name,
 * change it and compare the corners. The second argument of LoadImage decides whether the texture
 * is loaded at once. This matters to the expected numbers, since coordinates are divided by the
 * texture size only when the texture is loaded.
 */
#include "qelt_engine/resources/qelt_sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/resources/qelt_resource_manager.h"
#include "tests/qelt_engine/resources/engine_data_test.h"

namespace qelt_engine {
namespace {

// Texture coordinates of the four corners, top-left first.
struct Uv {
  // The corners run clockwise: 1 is top right, 2 bottom right and 3 bottom left.
  float u[4], v[4];
};
// Returns a copy, so a result taken before a change can be compared with one taken after it.
Uv UvOf(const Sprite& s) {
  Uv uv;
  for (int i = 0; i < 4; ++i) {
    uv.u[i] = s.GetQuad().v[i].tx;
    uv.v[i] = s.GetQuad().v[i].ty;
  }
  return uv;
}
// Takes the edges as the corners should show them, so a mirrored sprite is expressed by swapping
// arguments: 0.25 as left and 0 as right is a 64 pixel cell of the 256 wide picture, flipped
// sideways.
void ExpectUv(const Sprite& s, float left, float top, float right, float bottom) {
  const Uv uv = UvOf(s);
  EXPECT_FLOAT_EQ(uv.u[0], left);
  EXPECT_FLOAT_EQ(uv.v[0], top);
  EXPECT_FLOAT_EQ(uv.u[1], right);
  EXPECT_FLOAT_EQ(uv.v[1], top);
  EXPECT_FLOAT_EQ(uv.u[2], right);
  EXPECT_FLOAT_EQ(uv.v[2], bottom);
  EXPECT_FLOAT_EQ(uv.u[3], left);
  EXPECT_FLOAT_EQ(uv.v[3], bottom);
}

// Supplies the entries the tests share. The 256 pixel picture gives exact fractions, while the 100
// wide strip is no multiple of its 32 pixel cells and leaves 4 pixels over in a row. The entries
// with 1e10 lie beyond int's range, and thin and far_thin have no width to divide by.
class SpriteTest : public qelt_test::EngineDataTest {
 protected:
  void SetUp() override {
    WritePicture("big.png", 256, 256);
    WritePicture("strip.png", 100, 64);
    Start(R"(
      TEXTURES = {
        big = { file = "big.png", group = "sprites" },
        strip = { file = "strip.png", group = "sprites" },
      }
      IMAGES = {
        rect = { tex = "big", x = 0, y = 0, w = 64, h = 32, hot_spot = { 0, 0 }, blend_mode = 3,
                 frames = 4 },
        frames = { tex = "strip", x = 0, y = 0, w = 32, h = 16, hot_spot = { 0, 0 }, frames = 10 },
        centred = { tex = "big", x = 10, y = 10, w = 40, h = 20, hot_spot = { 0.5, 0.5 },
                    hot_stop_relative = true },
        bounded = { tex = "strip", texture_bounded = true, x = 5, y = 5, w = 1, h = 1,
                    hot_spot = { 0, 0 } },
        flipped = { tex = "big", x = 0, y = 0, w = 64, h = 32, hot_spot = { 0, 0 }, h_flip = true },
        unknown_tex = { name = "unknown_tex", tex = "no such texture", x = 3, y = 4, w = 30, h = 40,
                        hot_spot = { 0, 0 } },
        no_hot_spot = { tex = "big", x = 0, y = 0, w = 10, h = 10 },
        no_frames = { tex = "strip", x = 0, y = 0, w = 32, h = 16, hot_spot = { 0, 0 } },
        thin = { tex = "strip", x = 0, y = 0, w = 0, h = 16, hot_spot = { 0, 0 }, frames = 3 },
        far = { tex = "strip", x = 1e10, y = 0, w = 32, h = 16, hot_spot = { 0, 0 }, frames = 3 },
        far_left = { tex = "strip", x = -1e10, y = 0, w = 32, h = 16, hot_spot = { 0, 0 },
                     frames = 3 },
        far_thin = { tex = "strip", x = 1e10, y = 0, w = 0, h = 16, hot_spot = { 0, 0 }, frames = 3 },
        wide = { tex = "strip", x = 0, y = 0, w = 1e10, h = 16, hot_spot = { 0, 0 }, frames = 3 },
      })");
  }
};

TEST_F(SpriteTest, ARectangleBecomesTextureCoordinatesOfTheLoadedTexture) {
  const SpriteHandle s = Sprite::LoadImage("rect", true);
  EXPECT_TRUE(ResourceManager::Find("big")->IsLoaded()) << "making the sprite loads its texture";
  // 64 / 256 and 32 / 256.
  ExpectUv(*s, 0.0f, 0.0f, 0.25f, 0.125f);
  EXPECT_EQ(s->GetBlendMode(), 3);
  EXPECT_EQ(s->GetFrameCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s->GetQuad().v[i].col, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(s->GetQuad().v[i].z, 0.5f);
  }
}

TEST_F(SpriteTest, OnATextureThatIsNotLoadedTheCoordinatesAreThePixels) {
  const SpriteHandle s = Sprite::LoadImage("centred", false);
  EXPECT_FALSE(ResourceManager::Find("big")->IsLoaded());
  // A texture that is not loaded counts as 1 wide, so the division leaves pixels: x runs from 10
  // to 10 + 40 and y from 10 to 10 + 20.
  EXPECT_FLOAT_EQ(s->GetTextureWidth(), 1.0f);
  ExpectUv(*s, 10.0f, 10.0f, 50.0f, 30.0f);
  const auto quads = Drawn([&] { s->RenderEx(0, 0); });
  ASSERT_EQ(quads.size(), 1u);
  // Drawing does not load the texture either; the quad goes out untextured.
  EXPECT_EQ(quads[0].tex, 0u);
}

TEST_F(SpriteTest, FramesRunAlongTheRowAndWrapToTheNextRows) {
  // Cells of 32 by 16 on a picture 100 wide: three to a row.
  SpriteHandle s = Sprite::LoadImage("frames", true);
  struct Case {
    int frame, shown;
    float u, v;
  };
  // The column is shown % 3 and the row shown / 3: frame 4 is column 1, row 1, at pixel 32, 16.
  // Numbers outside 0 to 9 wrap in both directions, so 12 shows 2, and -1 and -11 both show 9.
  const Case cases[] = {
      {0, 0, 0, 0},  {2, 2, 64, 0},  {3, 3, 0, 16},  {4, 4, 32, 16},  {6, 6, 0, 32},
      {9, 9, 0, 48}, {-1, 9, 0, 48}, {12, 2, 64, 0}, {-11, 9, 0, 48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    s->SetFrame(c.frame);
    EXPECT_EQ(s->GetFrame(), c.shown);
    ExpectUv(*s, c.u / 100.0f, c.v / 64.0f, (c.u + 32.0f) / 100.0f, (c.v + 16.0f) / 64.0f);
  }
  EXPECT_FLOAT_EQ(s->GetX(), 0.0f) << "frames leave the rectangle where it is";
}

TEST_F(SpriteTest, SpritesWithoutFramesOrWidthStepWithoutDividingByZero) {
  SpriteHandle none = Sprite::LoadImage("no_frames", true);
  EXPECT_EQ(none->GetFrameCount(), 0);
  const Uv before = UvOf(*none);
  // With a frame count of 0 there is nothing to wrap by, so each call leaves frame 0 and the
  // coordinates alone.
  for (int n : {0, 1, -3, 1000}) none->SetFrame(n);
  EXPECT_EQ(none->GetFrame(), 0);
  EXPECT_FLOAT_EQ(UvOf(*none).u[1], before.u[1]);

  SpriteHandle thin = Sprite::LoadImage("thin", true);
  for (int n : {0, 1, 2, 5}) thin->SetFrame(n);
  // Frames still wrap when the cell has no width: 5 % 3 is 2.
  EXPECT_EQ(thin->GetFrame(), 2);

  Sprite empty;
  empty.SetFrame(3);
  EXPECT_EQ(empty.GetFrame(), 0);
}

// Rectangles past int's range from the picture: the cell counts saturate instead of overflowing.
TEST_F(SpriteTest, FramesOfARectangleFarOutsideThePictureStepWithoutOverflow) {
  for (const char* name : {"far", "far_left", "far_thin", "wide"}) {
    SCOPED_TRACE(name);
    SpriteHandle s = Sprite::LoadImage(name, true);
    for (int n : {0, 1, 2, 4}) {
      s->SetFrame(n);
      // The four entries have 3 frames each, so 4 shows 1. The coordinate is only required to be a
      // number, as no cell of the picture is meant.
      EXPECT_EQ(s->GetFrame(), n % 3);
      EXPECT_FALSE(std::isnan(UvOf(*s).u[0]));
    }
  }
}

TEST_F(SpriteTest, FlipsSwapCoordinatesOnceAndSurviveFramesAndRectangles) {
  SpriteHandle s = Sprite::LoadImage("rect", true);
  s->SetFlip(true, false, false);
  // A flip is a state to set, not a toggle: asking twice mirrors once.
  s->SetFlip(true, false, false);
  ExpectUv(*s, 0.25f, 0.0f, 0.0f, 0.125f);
  s->SetFlip(true, true, false);
  ExpectUv(*s, 0.25f, 0.125f, 0.0f, 0.0f);
  s->SetFlip(false, false, false);
  ExpectUv(*s, 0.0f, 0.0f, 0.25f, 0.125f);

  s->SetFlip(true, false, false);
  s->SetFrame(1);
  // Frame 1 covers pixels 64 to 128, or 0.25 to 0.5, and the flip set before it swaps the two.
  ExpectUv(*s, 0.5f, 0.0f, 0.25f, 0.125f);
  s->SetTextureRect(0, 128, 32, 64, true);
  // The new rectangle is shown as given, without an offset for frame 1, and is still mirrored: x
  // is 0 to 32 / 256, y is 128 / 256 to 192 / 256.
  ExpectUv(*s, 0.125f, 0.5f, 0.0f, 0.75f);
  EXPECT_FLOAT_EQ(s->GetWidth(), 32.0f);

  // h_flip of the entry mirrors the picture, not the hot spot.
  SpriteHandle f = Sprite::LoadImage("flipped", true);
  ExpectUv(*f, 0.25f, 0.0f, 0.0f, 0.125f);
  EXPECT_FLOAT_EQ(f->GetHotSpotX(), 0.0f);
}

TEST_F(SpriteTest, AHotSpotFlipMirrorsTheHotSpotOnceWhateverTheFrame) {
  SpriteHandle s = Sprite::LoadImage("rect", true);
  s->SetHotSpot(10, 4);
  s->SetFlip(true, true, true);
  // Mirrored within the 64 by 32 rectangle: 64 - 10 and 32 - 4.
  EXPECT_FLOAT_EQ(s->GetHotSpotX(), 54.0f);
  EXPECT_FLOAT_EQ(s->GetHotSpotY(), 28.0f);
  // Frame and rectangle changes work out the coordinates again. If they mirrored the hot spot
  // again too, it would jump between 54 and 10.
  for (int n : {1, 2, 3}) s->SetFrame(n);
  s->SetTextureRect(0, 0, 64, 32, false);
  EXPECT_FLOAT_EQ(s->GetHotSpotX(), 54.0f);
  EXPECT_FLOAT_EQ(s->GetHotSpotY(), 28.0f);
  // Taking the flip back restores the hot spot although the third argument is now false.
  s->SetFlip(false, false, false);
  EXPECT_FLOAT_EQ(s->GetHotSpotX(), 10.0f);
  EXPECT_FLOAT_EQ(s->GetHotSpotY(), 4.0f);
}

TEST_F(SpriteTest, TheHotSpotLandsOnTheDrawingPointScaledAndRotated) {
  SpriteHandle s = Sprite::LoadImage("centred", true);
  // The entry gives the hot spot as a share of the size: half of 40 and half of 20.
  EXPECT_FLOAT_EQ(s->GetHotSpotX(), 20.0f);
  EXPECT_FLOAT_EQ(s->GetHotSpotY(), 10.0f);
  struct Case {
    float angle, hscale, vscale;
    float x[4], y[4];
  };
  const float half_pi = 1.5707963f;
  // A vscale of 0 means the same as hscale: in the second case the left edge is 100 - 20 * 2 = 60
  // and the top is 100 - 10 * 2 = 80. In the third, vscale 3 stretches the height alone, to a top
  // of 100 - 10 * 3 = 70.
  const Case cases[] = {
      {0, 1, 0, {80, 120, 120, 80}, {90, 90, 110, 110}},
      {0, 2, 0, {60, 140, 140, 60}, {80, 80, 120, 120}},
      {0, 1, 3, {80, 120, 120, 80}, {70, 70, 130, 130}},
      // A quarter turn clockwise on the screen: the top-left corner goes to the top right.
      {half_pi, 1, 1, {110, 110, 90, 90}, {80, 120, 120, 80}},
  };
  for (const Case& c : cases) {
    // Gives each case a different number in the trace: 10, 20, 13 and about 12.57.
    SCOPED_TRACE(c.hscale * 10 + c.vscale + c.angle);
    const auto quads = Drawn([&] { s->RenderEx(100, 100, c.angle, c.hscale, c.vscale); });
    ASSERT_EQ(quads.size(), 1u);
    for (int i = 0; i < 4; ++i) {
      // The tolerance takes up the rounding of half_pi and of the rotation.
      EXPECT_NEAR(quads[0].v[i].x, c.x[i], 1e-4) << i;
      EXPECT_NEAR(quads[0].v[i].y, c.y[i], 1e-4) << i;
    }
    EXPECT_EQ(quads[0].tex, ResourceManager::FindTexture("big")->GetHandle());
    EXPECT_EQ(quads[0].blend, 0);
  }

  // The arguments are four x, y pairs in corner order, so corner 2 gets 5, 6 and corner 3 gets 7,
  // 8.
  const auto quads = Drawn([&] { s->Render4V(1, 2, 3, 4, 5, 6, 7, 8); });
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].v[2].x, 5.0f);
  EXPECT_FLOAT_EQ(quads[0].v[3].y, 8.0f);
}

TEST_F(SpriteTest, ColoursGoToOneCornerOrAll) {
  Sprite s;
  // Without an index the colour goes to all four corners, so this call comes first; later it would
  // overwrite corner 2.
  s.SetColor(0x80112233u);
  s.SetColor(0xFF000000u, 2);
  s.SetColor(0x12345678u, 4);  // no such corner
  EXPECT_EQ(s.GetColor(0), 0x80112233u);
  EXPECT_EQ(s.GetColor(2), 0xFF000000u);
  EXPECT_EQ(s.GetColor(3), 0x80112233u);
}

TEST_F(SpriteTest, ABoundedRectangleIsTheWholePicture) {
  SpriteHandle s = Sprite::LoadImage("bounded", true);
  EXPECT_FLOAT_EQ(s->GetX(), 0.0f);
  // The entry asks for 1 by 1 at 5, 5, but texture_bounded replaces that with the picture's 100 by
  // 64 at the origin.
  EXPECT_FLOAT_EQ(s->GetWidth(), 100.0f);
  EXPECT_FLOAT_EQ(s->GetHeight(), 64.0f);
  ExpectUv(*s, 0.0f, 0.0f, 1.0f, 1.0f);
}

TEST_F(SpriteTest, AnUnknownTextureGivesTheWholeDefaultTexture) {
  SpriteHandle s = Sprite::LoadImage("unknown_tex", true);
  EXPECT_EQ(CountLogLines("can't find resouce : no such texture."), 1);
  ASSERT_TRUE(s->GetTexture());
  EXPECT_EQ(s->GetTexture()->GetName(), "texture.default");
  // The entry keeps its size on screen, but its pixel rectangle is not applied to the 2 by 2
  // default texture, where x = 3 would already be past the right edge.
  EXPECT_FLOAT_EQ(s->GetWidth(), 30.0f);
  ExpectUv(*s, 0.0f, 0.0f, 1.0f, 1.0f);
  const auto quads = Drawn([&] { s->RenderEx(0, 0); });
  EXPECT_EQ(quads[0].tex, ResourceManager::FindTexture("texture.default")->GetHandle());
}

TEST_F(SpriteTest, MissingAndMalformedEntriesGiveTheOnePixelSpriteWithoutTexture) {
  struct Case {
    const char* name;
    int lines;
  };
  // An absent entry is silent, while a malformed one logs a line. The malformed one comes last
  // because the log is emptied on each round and is read once more after the loop.
  for (const Case& c : {Case{"no such image", 0}, Case{"no_hot_spot", 1}}) {
    SCOPED_TRACE(c.name);
    hge_->ClearLogLines();
    SpriteHandle s = Sprite::LoadImage(c.name, true);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->GetTexture());
    EXPECT_FLOAT_EQ(s->GetX(), 1.0f);
    EXPECT_FLOAT_EQ(s->GetWidth(), 1.0f);
    EXPECT_EQ(static_cast<int>(hge_->log_lines().size()), c.lines);
    const auto quads = Drawn([&] { s->RenderEx(5, 6); });
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].tex, 0u);
    // One pixel wide and drawn at x = 5, so the right edge is at 6.
    EXPECT_FLOAT_EQ(quads[0].v[2].x, 6.0f);
  }
  EXPECT_EQ(CountLogLines("image [no_hot_spot] has a malformed descriptor"), 1);

  const Lua::StackValue entry = Lua::State::Instance().GetGlobal("IMAGES")["no_hot_spot"];
  // Load throws on the very entry for which LoadImage logged a line and returned the fallback
  // sprite.
  EXPECT_THROW(Sprite::Load(entry, true), Lua::Error);
}

TEST_F(SpriteTest, ACopyCountsTheTextureAndDrawsTheSame) {
  SpriteHandle s = Sprite::LoadImage("rect", true);
  // Measured rather than assumed, as the registry and the sprite already hold references.
  const int count = s->GetTexture()->GetReferenceCount();
  Sprite copy = *s;
  EXPECT_EQ(s->GetTexture()->GetReferenceCount(), count + 1);
  // Assigning an empty sprite must give back the reference the copy held.
  copy = Sprite();
  EXPECT_EQ(s->GetTexture()->GetReferenceCount(), count);
}

}  // namespace
}  // namespace qelt_engine
