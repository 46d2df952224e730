/*
 * Covers the engine's small helpers: the shared random generator, rounding, colour packing, text
 * conversion, number parsing and angles. They are called directly with no engine running, and the
 * expected values fix edge behaviour such as truncation, wrapping and bad input. The random
 * generator keeps one global seed, so each test that draws from it seeds it first.
 */
#include "qelt_engine/core/qelt_utils.h"

#include <gtest/gtest.h>

#include "qelt_engine/core/qelt_color.h"

namespace qelt_engine {
namespace {

TEST(Random, TheSharedGeneratorFollowsItsSequence) {
  SeedRandom(1);
  // Fixes the actual value drawn, not just its range, so a change to the generator's formula or
  // seeding shows up here.
  EXPECT_EQ(RandomInt(0, 99), 79);
  SeedRandom(1);
  EXPECT_EQ(RandomInt(5, 5), 5);
  // The degenerate range still advanced the seed: the next draw is the second of the sequence.
  const int second = RandomInt(0, 99);
  SeedRandom(1);
  RandomInt(0, 99);
  EXPECT_EQ(RandomInt(0, 99), second);
}

TEST(Random, FloatsCoverTheWholeRange) {
  SeedRandom(7);
  float lo = 1e9f, hi = -1e9f;
  // The ends tested below are 0.01 wide in a range of 5, about one draw in 500, so 200000 draws
  // reach both easily.
  for (int i = 0; i < 200000; ++i) {
    const float v = RandomFloat(-2.0f, 3.0f);
    ASSERT_GE(v, -2.0f);
    // Scaling in float may round slightly past the upper end, hence the small margin on this side
    // only.
    ASSERT_LE(v, 3.0f + 1e-5f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, -1.99f);
  EXPECT_GT(hi, 2.99f);
}

TEST(Random, NegativeRangesStayInside) {
  SeedRandom(3);
  for (int i = 0; i < 1000; ++i) {
    const int v = RandomInt(-10, -5);
    ASSERT_GE(v, -10);
    ASSERT_LE(v, -5);
  }
}

// Halves go towards positive infinity, as with floor(x + 0.5): -2.5 gives -2 and not -3, while
// -0.6 becomes floor(-0.1), which is -1.
TEST(Rounding, HalvesGoUp) {
  EXPECT_EQ(Round(2.5f), 3.0f);
  EXPECT_EQ(Round(-2.5f), -2.0f);
  EXPECT_EQ(Round(2.49f), 2.0f);
  EXPECT_EQ(RoundToInt(-0.4f), 0);
  EXPECT_EQ(RoundToInt(-0.6f), -1);
}

TEST(ColorPacking, ChannelsTruncateAndSpillUnsigned) {
  EXPECT_EQ(Color(1, 0, 0, 1).ToARGB(), 0xFFFF0000u);
  // 0.5 * 255 is 127.5, and the fraction is cut off, giving 0x7F and not 0x80.
  EXPECT_EQ(Color(1, 0.5f, 0, 1).ToARGB(), 0xFFFF7F00u);
  EXPECT_EQ(Color(0, 0, 0, 0).ToARGB(), 0u);
  // Red above 1 carries into alpha's byte; the sum wraps instead of overflowing a signed int.
  EXPECT_EQ(Color(2, 0, 0, 1).ToARGB(), (255u << 24) + (510u << 16));
  EXPECT_EQ(Color(0, 0, 0, 1.0f + 1.0f / 255).ToARGB(), 256u << 24);  // wraps to 0
}

TEST(ColorPacking, FromArgbAndBack) {
  Color c;
  c.SetFromArgb(0x80FF4000u);
  EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6);
  EXPECT_FLOAT_EQ(c.r, 1.0f * 0.003921569f * 255);
  // Channels are scaled by the rounded constant 0.003921569f, so the exact comparison has to use
  // the same constant and not a division by 255.
  EXPECT_EQ(c.g, 64 * 0.003921569f);
  EXPECT_EQ(c.b, 0.0f);
}

TEST(Text, Utf8AndWideRoundTripWithNonAsciiText) {
  // The letter d is written as \x64 because a plain d after \xB3 would be read as part of the hex
  // escape.
  const std::string narrow = "Zo\xC3\xAB \xC5\x81\xC3\xB3\x64\xC5\xBA \xE2\x80\x94 \xF0\x9F\x8E\xB2";
  const std::wstring wide = ToWide(narrow);
  // Twelve characters make 13 units, since the last one needs a surrogate pair.
  ASSERT_EQ(wide.size(), 13u);
  EXPECT_EQ(wide[2], L'\x00EB');
  EXPECT_EQ(wide[4], L'\x0141');
  EXPECT_EQ(wide[9], L'\x2014');
  EXPECT_EQ(wide[11], static_cast<wchar_t>(0xD83C));  // a surrogate pair for the die
  EXPECT_EQ(wide[12], static_cast<wchar_t>(0xDFB2));
  EXPECT_EQ(ToNarrow(wide), narrow);
}

TEST(Text, BrokenUtf8BecomesReplacementCharacters) {
  // The literals are split because b is itself a hex digit and would extend the escape before it.
  EXPECT_EQ(ToWide("a\xFF" "b"), std::wstring(L"a\xFFFD" L"b"));
  EXPECT_EQ(ToWide("\xC3"), std::wstring(L"\xFFFD"));
  EXPECT_EQ(ToNarrow(std::wstring(1, static_cast<wchar_t>(0xDC00))), "\xEF\xBF\xBD");
}

TEST(Text, ConversionsStopAtTheBufferSize) {
  // Longer text is cut without an error, so anything past 65534 units is lost in either direction.
  EXPECT_EQ(ToWide(std::string(70000, 'x')).size(), 65534u);
  EXPECT_EQ(ToNarrow(std::wstring(70000, L'x')).size(), 65534u);
}

TEST(NumberText, WritingAndReading) {
  EXPECT_EQ(IntToString(-42), "-42");
  EXPECT_EQ(FloatToString(2), "2.000000");
  EXPECT_EQ(FloatToString(-0.25f), "-0.250000");
  int i = 5;
  // Leading spaces are skipped and reading stops at the first character that doesn't fit. When
  // there is no number at all the target keeps its old value, so callers can set a default first.
  StringToInt("  12abc", &i);
  EXPECT_EQ(i, 12);
  StringToInt("abc", &i);
  EXPECT_EQ(i, 12);
  float f = 1.0f;
  StringToFloat("2.5x", &f);
  EXPECT_EQ(f, 2.5f);
  StringToFloat("x", &f);
  EXPECT_EQ(f, 2.5f);
}

TEST(FrameTime, MillisecondsAreTruncated) {
  // Without a platform the frame is 0; the truncation itself is checked through the headless clock
  // in the engine tests.
  EXPECT_EQ(GetFrameDeltaMs(), 0);
}

TEST(Angles, DegreesAndRadians) {
  EXPECT_FLOAT_EQ(DegToRad(180.0f), 3.1415927f);
  EXPECT_FLOAT_EQ(RadToDeg(1.0f), 57.295776f);
  EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 0.25f), 2.5f);
}

}  // namespace
}  // namespace qelt_engine
