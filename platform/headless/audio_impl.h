// The headless audio back end: the shared mixer with no device. Nothing plays by itself; a test
// renders output with Mix and reads it, so what it hears is the same on every run. Every call is
// recorded with its arguments and result, and Init and Start can be made to fail.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/mixer.h"

namespace platform::headless {

struct AudioCall {
  std::string op;                  // the operation's name: "SampleLoad", "ChannelPlay", ...
  std::vector<std::int64_t> args;  // its number arguments in order (bools as 0 or 1)
  std::string file;                // a load from a file: the path
  std::int64_t result = 0;         // the handle, state or bool answered
};

class AudioImpl final : public Audio {
 public:
  AudioImpl();
  ~AudioImpl() override;

  // --- Audio ---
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

  // --- driving it ---
  // Renders frames of interleaved stereo output, as a device would ask for them.
  void Mix(float* out, int frames) { mixer_.Mix(out, frames); }
  std::uint64_t frames_mixed() const { return mixer_.frames_mixed(); }
  // Makes Init (or Start) fail with the code, as on a machine without a sound device; AUDIO_OK
  // undoes it.
  void FailInit(AudioError code) { fail_init_ = code; }
  void FailStart(AudioError code) { fail_start_ = code; }
  void SetVersion(std::uint32_t version) { version_ = version; }

  // --- reading what happened ---
  bool initialised() const { return initialised_; }
  bool paused() const { return paused_; }
  const std::vector<AudioCall>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

 private:
  std::int64_t Record(const char* op, std::vector<std::int64_t> args, std::int64_t result,
                      const std::string& file = std::string());
  static std::string PathOf(bool mem, const void* file);

  Mixer mixer_;
  AudioError error_ = AUDIO_OK;
  AudioError fail_init_ = AUDIO_OK;
  AudioError fail_start_ = AUDIO_OK;
  std::uint32_t version_ = kAudioVersion;
  bool initialised_ = false;
  bool paused_ = false;
  std::vector<AudioCall> calls_;
};

std::unique_ptr<Audio> CreateAudio();
// The instance made last while the headless back end was selected, while it lives (null otherwise).
AudioImpl* CurrentAudio();

}  // namespace platform::headless
