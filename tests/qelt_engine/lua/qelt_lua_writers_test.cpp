#include "qelt_engine/lua/qelt_lua_writers.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>

#include "qelt_engine/lua/qelt_lua.h"

namespace qelt_engine::Lua {
namespace {

TEST(LuaWriters, TextOfEachWriter) {
  struct Case {
    std::string written;
    std::string expected;
  } cases[] = {
      {WriteFloat(1.5f), "1.500000"},
      {WriteFloat(-0.25f), "-0.250000"},
      {WriteFloat(0.1f), "0.100000"},
      {WriteFloat(123456.5f), "123456.500000"},
      {WritePoint(1.0f, -2.0f), "{ 1.000000, -2.000000 }"},
      {WriteKeyFloat("lifetime", 1.5f), "lifetime = 1.500;"},
      {WriteKeyFloat("lifetime", 0.0004f), "lifetime = 0.000;"},
      {WriteKeyFloat("t", 0.0005f), "t = 0.001;"},  // the float is a little above 0.0005
      {WriteKeyFloat("t", 2.0005f), "t = 2.000;"},  // and this one a little below 2.0005
      {WriteKeyFloat("t", -1.25f), "t = -1.250;"},
      {WriteKeyPoint("pos", 10.0f, -0.5f), "pos = { 10.000, -0.500 };"},
      {WriteKeyColor("color", Color(1.0f, 0.5f, 0.0f, 1.0f)), "color = { 255, 255, 127, 0 };"},
      {WriteKeyColor("color", Color(0.0f, 0.0f, 1.0f, 0.0f)), "color = { 0, 0, 0, 255 };"},
      {WriteKeyInt("count", -1), "count = -1;"},
      {WriteKeyInt("count", 2147483647), "count = 2147483647;"},
      {WriteKeyInt("count", -2147483647 - 1), "count = -2147483648;"},
      {WriteKeyString("func", "fade"), "func = \"fade\";"},
      {WriteKeyString("func", ""), "func = \"\";"},
      {WriteKeyFloatArray("start_path", {10.0f, 0.0f}), "start_path = { 10.000000, 0.000000, };"},
      {WriteKeyFloatArray("data", {}), "data = { };"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expected);
}

// A locale with a decimal comma and grouped thousands, as a user's desktop may set.
struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(LuaWriters, NumbersKeepAPointUnderAnotherLocale) {
  const std::locale old = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  const std::string text = WriteKeyPoint("p", 1234.5f, 2.25f) + WriteFloat(0.5f) +
                           WriteKeyInt("n", 123456) + WriteKeyColor("c", Color());
  std::locale::global(old);
  EXPECT_EQ(text, "p = { 1234.500, 2.250 };0.500000n = 123456;c = { 255, 255, 255, 255 };");
}

TEST(LuaWriters, AStringWithQuotesOrControlsStaysOneLiteral) {
  const std::string hostile =
      "a\"; os.execute('x') --\\\n\r\x01"
      "9z";
  const std::string text = WriteKeyString("name", hostile);
  // Line breaks too take the three-digit form, the one the player's files have always held.
  EXPECT_EQ(text, "name = \"a\\\"; os.execute('x') --\\\\\\010\\013\\0019z\";");
  // Read back, the literal is the value itself and nothing else ran.
  State lua(State::Libraries::kDataOnly);
  ASSERT_EQ(lua.DoString(text), 0);
  const std::string back = lua.GetGlobal("name").ToString();
  EXPECT_EQ(back, hostile);
}

}  // namespace
}  // namespace qelt_engine::Lua
