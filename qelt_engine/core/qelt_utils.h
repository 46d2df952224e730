// Small engine-wide helpers: frame time, the one random generator, rounding, angles, UTF-8 and wide
// text, numbers as text.
//
// Wide strings hold UTF-16 code units (one wchar_t per unit), as the data and the fonts expect.
// The random seed is shared by every caller, so a sequence depends on the order of all random
// calls.
#pragma once

#include <cstdint>
#include <string>

namespace qelt_engine {

// Seconds of the last frame (engine motion counts with it).
float GetFrameDelta();
// The last frame in whole milliseconds, truncated (the game counts with it).
int GetFrameDeltaMs();
// Milliseconds since the platform started, truncated.
int GetTimeMs();

// 0 seeds from the millisecond clock.
void SeedRandom(std::uint32_t seed);
// What a seed of 0 takes in place of the clock, so that a test's run is the same each time; 0
// gives the clock back.
void SetClockSeedForTests(std::uint32_t seed);
// In [a, b]; callers pass b >= a.
int RandomInt(int a, int b);
// In [a, b].
float RandomFloat(float a, float b);

// Half up: 2.5 -> 3, -2.5 -> -2.
float Round(float x);
int RoundToInt(float x);
// Truncated toward zero and held to int's range; NaN gives 0. For sizes read from data, where a
// plain conversion of a value past the range has no defined result.
int SaturateToInt(float x);
float DegToRad(float x);
float RadToDeg(float x);
float Lerp(float a, float b, float t);

// At most 65,534 units or bytes are converted; invalid sequences become U+FFFD.
std::wstring ToWide(const std::string& utf8);
std::string ToNarrow(const std::wstring& utf16);

std::string IntToString(int value);
// Fixed point with six decimals: 1.500000.
std::string FloatToString(float value);
// Leading white space skipped; reading stops at the first character that is not part of the number.
// When nothing can be read, *out keeps its value.
void StringToInt(const std::string& text, int* out);
void StringToFloat(const std::string& text, float* out);

}  // namespace qelt_engine
