/*
 * Checks the readers that turn Lua values into colours, vectors, rectangles and texts. A fresh Lua
 * state gets the table D before each test, and the tests pass its fields to the readers. Numbers
 * missing from a table count as 0, but a shape that is not a table throws Lua::Error. The text
 * reader does not throw for a missing value and gives an empty string.
 */
#include "qelt_engine/lua/qelt_lua_readers.h"

#include <gtest/gtest.h>

namespace qelt_engine {
namespace {

class LuaReadersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(
        lua_.DoString("D = { color_red = { 255, 255, 0, 0 }, color_spill = { 255, 256, 0, 0 },"
                      "  color_half = { 128, 0, 255, 51 }, color_neg = { 0, 0, 1, -1 },"
                      "  color_short = { 255 }, vec = { 10 }, vec2 = { 1.5, -2 },"
                      "  rect = { 1, 2, 3.5, 4 }, name = 'fade', num = 3, flag = true }"),
        0);
  }
  Lua::State lua_;
};

TEST_F(LuaReadersTest, Colors) {
  const Lua::StackValue d = lua_.GetGlobal("D");
  // This is 1/255 rounded, which brings a byte into the range 0 to 1. The tables hold alpha first,
  // then red, green and blue: { 128, 0, 255, 51 } gives alpha 128/255, red 0, green 1 and blue
  // 51/255.
  const float k = 0.003921569f;
  struct Case {
    const char* key;
    Color expected;  // r, g, b, a
  } cases[] = {
      {"color_red", Color(1, 0, 0, 1)},
      {"color_spill", Color(0, 0, 0, 0)},  // red's overflow carries into alpha, which wraps to 0
      {"color_half", Color(0, 1, 51 * k, 128 * k)},
      {"color_neg", Color(0, 0, 255 * k, 0)},  // green's 256 less one: blue 255, green 0
      {"color_short", Color(0, 0, 0, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const Color got = ReadLuaColor(d[c.key]);
    EXPECT_NEAR(got.a, c.expected.a, 1e-6);
    EXPECT_NEAR(got.r, c.expected.r, 1e-6);
    EXPECT_NEAR(got.g, c.expected.g, 1e-6);
    EXPECT_NEAR(got.b, c.expected.b, 1e-6);
  }
}

TEST_F(LuaReadersTest, VectorsRectanglesAndTexts) {
  const Lua::StackValue d = lua_.GetGlobal("D");
  const platform::hgeVector v = ReadLuaVector(d["vec"]);
  EXPECT_EQ(v.x, 10.0f);
  EXPECT_EQ(v.y, 0.0f);
  const platform::hgeVector v2 = ReadLuaVector(d["vec2"]);
  EXPECT_EQ(v2.x, 1.5f);
  EXPECT_EQ(v2.y, -2.0f);
  const LuaRect r = ReadLuaRect(d["rect"]);
  EXPECT_EQ(r.x1, 1.0f);
  EXPECT_EQ(r.y1, 2.0f);
  EXPECT_EQ(r.x2, 3.5f);
  EXPECT_EQ(r.y2, 4.0f);
  EXPECT_EQ(ReadLuaString(d["name"]), "fade");
  // A number is turned into its text, but a boolean is not and reads like a missing value.
  EXPECT_EQ(ReadLuaString(d["num"]), "3");
  EXPECT_EQ(ReadLuaString(d["flag"]), "");
  EXPECT_EQ(ReadLuaString(d["missing"]), "");
}

TEST_F(LuaReadersTest, AShapeThatIsNotATableThrows) {
  // The inner block ends the life of d before the stack is measured again, so the check shows that
  // the three throws left nothing behind on the Lua stack.
  const int top = lua_.GetTop();
  {
    const Lua::StackValue d = lua_.GetGlobal("D");
    EXPECT_THROW(ReadLuaVector(d["missing"]), Lua::Error);
    EXPECT_THROW(ReadLuaRect(d["num"]), Lua::Error);
    EXPECT_THROW(ReadLuaColor(d["name"]), Lua::Error);
  }
  EXPECT_EQ(lua_.GetTop(), top);
}

}  // namespace
}  // namespace qelt_engine
