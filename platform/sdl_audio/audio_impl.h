// The SDL audio back end: the shared mixer on an SDL2 output device, 44100 Hz stereo float, mixed
// on SDL's callback thread (the mixer's mutex guards its table from the main thread).
//
// Only the audio subsystem is started, so sound works with or without a window. Without any device
// (no driver, no card, no server) Init fails with AUDIO_ERROR_DRIVER or AUDIO_ERROR_DEVICE and the
// caller runs silent.
#pragma once

#include <cstdint>

#include "platform/audio.h"
#include "platform/mixer.h"

namespace platform::sdl_audio {

class AudioImpl final : public Audio {
 public:
  AudioImpl() = default;
  ~AudioImpl() override;

  std::uint32_t GetVersion() override;
  AudioError ErrorGetCode() override { return error_; }
  bool Init(int device, std::uint32_t freq, std::uint32_t flags, WindowHandle window) override;
  bool Free() override;
  bool Pause() override;
  bool Start() override;
  HSAMPLE SampleLoad(bool mem, const void* file, std::uint32_t offset, std::uint32_t length,
                     std::uint32_t max, std::uint32_t flags) override;
  bool SampleGetInfo(HSAMPLE sample, AudioSampleInfo* info) override;
  bool SampleSetInfo(HSAMPLE sample, const AudioSampleInfo& info) override;
  HCHANNEL SampleGetChannel(HSAMPLE sample, bool only_new) override;
  bool SampleStop(HSAMPLE sample) override;
  HMUSIC MusicLoad(bool mem, const void* file, std::uint32_t offset, std::uint32_t length,
                   std::uint32_t flags, std::uint32_t freq) override;
  bool ChannelPlay(HCHANNEL channel, bool restart) override;
  bool ChannelStop(HCHANNEL channel) override;
  int ChannelIsActive(HCHANNEL channel) override;
  bool ChannelSetAttributes(HCHANNEL channel, int freq, int volume, int pan) override;
  bool ChannelSlideAttributes(HCHANNEL channel, int freq, int volume, int pan,
                              std::uint32_t time_ms) override;

 private:
  static void Callback(void* self, std::uint8_t* stream, int bytes);
  bool Done(AudioError code);

  Mixer mixer_;
  AudioError error_ = AUDIO_OK;
  std::uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 until Init succeeds
};

std::unique_ptr<Audio> CreateAudio();

}  // namespace platform::sdl_audio
