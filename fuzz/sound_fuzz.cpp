// Sound file bytes through the mixer's loaders, as the audio back ends call them: a sample
// (DecodeSound: WAV, Ogg Vorbis) and a module music (libopenmpt), each then played for a few
// chunks.
#include <cstdint>
#include <vector>

#include "platform/audio.h"
#include "platform/mixer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static platform::Mixer* mixer = [] {
    auto* made = new platform::Mixer();
    made->Open();
    return made;
  }();
  std::vector<float> out(2 * 4096);
  const auto length = static_cast<std::uint32_t>(size);
  platform::AudioError error = platform::AUDIO_OK;

  const platform::HSAMPLE sample = mixer->SampleLoad(true, data, 0, length, 3, 0, &error);
  if (sample != 0) {
    const platform::HCHANNEL channel = mixer->SampleGetChannel(sample, false, &error);
    if (channel != 0) mixer->ChannelPlay(channel, true, &error);
    mixer->Mix(out.data(), 4096);
  }
  const platform::HMUSIC music = mixer->MusicLoad(true, data, 0, length, 0, &error);
  if (music != 0) {
    mixer->ChannelPlay(music, true, &error);
    mixer->Mix(out.data(), 4096);
  }
  // Closing frees every sample and music; the mixer opens again for the next input.
  mixer->Close();
  mixer->Open();
  return 0;
}
