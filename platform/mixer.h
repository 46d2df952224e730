// The mixer both audio back ends share: the table of samples, musics and channels behind the Audio
// operations, and the rendering of them into 44100 Hz stereo float.
//
// Every public call locks one mutex, so the main thread may change the table while a device thread
// renders. Files are read and decoded before the lock is taken; Mix allocates nothing.
//
// Rules easy to break:
// - The clock is the frames rendered: slides count frames a channel has played, a slide of N ms
//   ends on the N*44100/1000-th of them, and nothing moves while paused or closed.
// - A sample channel that ends is freed in Mix, on the device's thread; its slot is reused with a
//   new generation, so a stale handle never reaches the new channel.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio.h"
#include "platform/sound_codec.h"

namespace openmpt {
class module;
}

namespace platform {

class Mixer {
 public:
  static constexpr int kMaxChannels = 4096;

  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // The operations fail with AUDIO_ERROR_INIT until Open and after Close, which frees everything.
  void Open();
  void Close();
  bool IsOpen() const;
  // While paused, Mix renders silence and the clock stands still.
  void SetPaused(bool paused);
  // What both back ends accept of Init's arguments: the default device at the output rate.
  static AudioError CheckInitArguments(int device, std::uint32_t freq);

  // Each reports its failure through *error (AUDIO_OK on success); see platform/audio.h.
  HSAMPLE SampleLoad(bool mem, const void* file, std::uint32_t offset, std::uint32_t length,
                     std::uint32_t max, std::uint32_t flags, AudioError* error);
  bool SampleGetInfo(HSAMPLE sample, AudioSampleInfo* info, AudioError* error);
  bool SampleSetInfo(HSAMPLE sample, const AudioSampleInfo& info, AudioError* error);
  HCHANNEL SampleGetChannel(HSAMPLE sample, bool only_new, AudioError* error);
  bool SampleStop(HSAMPLE sample, AudioError* error);
  HMUSIC MusicLoad(bool mem, const void* file, std::uint32_t offset, std::uint32_t length,
                   std::uint32_t flags, AudioError* error);
  bool ChannelPlay(HCHANNEL channel, bool restart, AudioError* error);
  bool ChannelStop(HCHANNEL channel, AudioError* error);
  int ChannelIsActive(HCHANNEL channel, AudioError* error);
  bool ChannelSetAttributes(HCHANNEL channel, int freq, int volume, int pan, AudioError* error);
  bool ChannelSlideAttributes(HCHANNEL channel, int freq, int volume, int pan,
                              std::uint32_t time_ms, AudioError* error);

  // Renders frames of interleaved stereo (left, right) in -1..1.
  void Mix(float* out, int frames);
  // Frames rendered since the mixer was made (not counting silence while paused or closed).
  std::uint64_t frames_mixed() const;

 private:
  struct Ramp {
    bool active = false;
    float from = 0.0f, to = 0.0f;
    std::uint32_t total = 0, done = 0;
  };
  // What sample channels and musics share: attributes, their slides, the play state.
  struct Voice {
    float volume = 100.0f, pan = 0.0f, freq = kAudioOutputRate;
    Ramp volume_ramp, pan_ramp, freq_ramp;
    bool fade_stop = false;          // the volume slide ends in a stop
    float volume_after_stop = 0.0f;  // given back when it has
    bool playing = false;
    std::uint64_t frames_played = 0;
  };
  struct Sample {
    SamplePcm pcm;
    AudioSampleInfo info;
  };
  struct Channel {
    HCHANNEL id = 0;  // 0: a free slot
    std::uint32_t generation = 0;
    HSAMPLE sample_id = 0;
    const Sample* sample = nullptr;
    bool loop = false;
    double position = 0.0;  // in frames of the sample
    std::uint64_t serial = 0;
    Voice voice;
  };
  struct Music {
    std::unique_ptr<openmpt::module> module;
    bool loop = false;
    Voice voice;
  };

  Sample* FindSample(HSAMPLE id);
  Channel* FindChannel(HCHANNEL id);
  Music* FindMusic(HMUSIC id);
  // The voice of a live channel or music, or null.
  Voice* FindVoice(HCHANNEL id, float* default_freq);
  void FreeChannel(Channel& channel);
  void StopMusic(Music& music);
  // Ends a voice's pending fade to a stop, giving back the volume from before it.
  static void CancelFadeStop(Voice& voice);
  // Advances slides by one frame; true when a fade to a stop has just finished.
  static bool StepRamps(Voice& voice);
  static void Gains(const Voice& voice, float* left, float* right);
  void MixChannel(Channel& channel, float* acc, int frames);
  void MixMusic(Music& music, float* acc, int frames);

  mutable std::mutex mutex_;
  bool open_ = false;
  bool paused_ = false;
  std::uint32_t next_sample_ = 1;
  std::uint32_t next_music_ = 1;
  std::uint64_t next_channel_serial_ = 1;
  std::map<HSAMPLE, std::unique_ptr<Sample>> samples_;
  std::map<HMUSIC, std::unique_ptr<Music>> musics_;
  std::vector<Channel> channels_;
  std::vector<float> acc_;
  std::vector<float> music_buffer_;
  std::uint64_t frames_mixed_ = 0;
};

}  // namespace platform
