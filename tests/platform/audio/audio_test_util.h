// Small WAV files built in memory and a headless audio device to render them on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/audio_impl.h"

namespace audio_test {

// A PCM WAV file; samples are interleaved and written with bits 8 or 16.
inline std::vector<unsigned char> MakeWav(int rate, int channels, int bits,
                                          const std::vector<int>& samples) {
  std::vector<unsigned char> b;
  auto u16 = [&b](unsigned v) {
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
  };
  auto u32 = [&](std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  auto tag = [&b](const char* t) { b.insert(b.end(), t, t + 4); };
  const std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * (bits / 8));
  tag("RIFF");
  u32(36 + bytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);
  u16(static_cast<unsigned>(channels));
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate * channels * bits / 8));
  u16(static_cast<unsigned>(channels * bits / 8));
  u16(static_cast<unsigned>(bits));
  tag("data");
  u32(bytes);
  for (int s : samples) {
    if (bits == 8) {
      b.push_back(static_cast<unsigned char>(s + 128));
    } else {
      u16(static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(s))));
    }
  }
  return b;
}

// frames frames of one constant 16-bit mono value at the output rate.
inline std::vector<unsigned char> ConstantWav(int value, int frames) {
  return MakeWav(44100, 1, 16, std::vector<int>(static_cast<std::size_t>(frames), value));
}

inline std::vector<float> Render(platform::headless::AudioImpl& audio, int frames) {
  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  audio.Mix(out.data(), frames);
  return out;
}

inline std::string SoundFile(const char* name) {
  return std::string(QELT_SOURCE_DIR) + "/data/sounds/" + name;
}

}  // namespace audio_test
