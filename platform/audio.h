// The sound output service the engine stands on: samples decoded whole into memory, tracker module
// music, channels with volume, pan and frequency, slides of those over time, and pause and resume
// of all output.
//
// Two back ends implement it around one shared mixer (platform/mixer.h): sdl_audio (an SDL2 audio
// device at 44100 Hz stereo, mixed on SDL's callback thread) and headless (no device; the caller
// renders output on demand and every call is recorded). CreateAudio() picks one the way hgeCreate()
// does: platform::SelectBackend() or, when nothing chose, QELT_BACKEND.
//
// Handles are 32-bit ids, 0 for failure; a failing call answers 0 or false and leaves its reason in
// ErrorGetCode(). A music handle is a channel too: the channel operations take it.
//
// Rules easy to break:
// - Volume is 0..100, pan -100 (left) .. 100 (right), frequency in Hz. In ChannelSetAttributes and
//   ChannelSlideAttributes, -1 leaves a frequency or volume as it is and -101 a pan; a slide to
//   volume VOLUME_FADE_STOP (-2) slides to silence, then stops the channel and gives it back the
//   volume it had when the slide began.
// - Slides run on the mixer's clock: they advance only with frames rendered while the channel
// plays,
//   so they hold still while all output is paused.
// - A sample channel that ends (by itself, by a stop, or taken over) is freed: its handle then
// reads
//   ACTIVE_STOPPED and the other channel operations fail on it. Music handles live until Free().
#pragma once

#include <cstdint>
#include <memory>

#include "platform/hge.h"

namespace platform {

using HSAMPLE = std::uint32_t;
using HCHANNEL = std::uint32_t;  // a sample's channel or a music
using HMUSIC = std::uint32_t;

constexpr std::uint32_t kAudioVersion = 0x10002;  // what GetVersion answers
constexpr int kAudioOutputRate = 44100;           // the only output rate Init accepts

enum AudioError : int {
  AUDIO_OK = 0,
  AUDIO_ERROR_INIT = 1,      // Init has not succeeded
  AUDIO_ERROR_ALREADY = 2,   // Init when already initialised
  AUDIO_ERROR_DRIVER = 3,    // no audio driver could be started
  AUDIO_ERROR_DEVICE = 4,    // no such device, or it could not be opened
  AUDIO_ERROR_FILEOPEN = 5,  // the file could not be opened or read
  AUDIO_ERROR_FORMAT = 6,    // the data is not in a format that decodes
  AUDIO_ERROR_HANDLE = 7,    // not a live handle of the kind asked for
  AUDIO_ERROR_NOCHAN = 8,    // the sample has no free playback and may not take one over
  AUDIO_ERROR_ILLPARAM = 9,  // an argument out of its range
  AUDIO_ERROR_MEM = 10,      // too many channels, or a sound too long to hold
  AUDIO_ERROR_START = 11,    // the output could not be started
};

// Sample load flags.
enum : std::uint32_t {
  SAMPLE_LOOP = 4,
  // A playback past the sample's maximum takes over the one that has played longest.
  SAMPLE_OVER_POS = 0x20000,
};

// Music load flags. Only MUSIC_LOOP changes anything: libopenmpt's own rendering (volume ramping,
// its reading of old MOD files) stands in for the others, which are accepted.
enum : std::uint32_t {
  MUSIC_LOOP = 4,
  MUSIC_RAMP = 0x200,
  MUSIC_SURROUND = 0x800,
  MUSIC_SURROUND2 = 0x1000,
  MUSIC_FT2MOD = 0x2000,
};

// ChannelIsActive answers.
enum : int {
  ACTIVE_STOPPED = 0,
  ACTIVE_PLAYING = 1,  // also while all output is paused
};

// Attribute values that leave a value unchanged, and the volume that fades out and stops.
enum : int {
  ATTRIB_UNCHANGED = -1,  // frequency or volume
  PAN_UNCHANGED = -101,
  VOLUME_FADE_STOP = -2,
};

enum : std::uint32_t { MODE3D_OFF = 2 };

// A sample's defaults, given to each new channel of it.
struct AudioSampleInfo {
  std::uint32_t freq = kAudioOutputRate;  // playback rate in Hz, 100..100000
  std::uint32_t volume = 100;             // 0..100
  int pan = 0;                            // -100..100
  std::uint32_t flags = 0;                // SAMPLE_LOOP, SAMPLE_OVER_POS
  std::uint32_t length = 0;               // bytes of decoded 16-bit PCM (read only)
  std::uint32_t max = 1;                  // playbacks at once, 1..65535
  std::uint32_t mode3d = MODE3D_OFF;      // kept, no effect: there is no 3D sound
};

class Audio {
 public:
  virtual ~Audio() = default;
  Audio() = default;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  virtual std::uint32_t GetVersion() = 0;
  virtual AudioError ErrorGetCode() = 0;

  // device 1 (or -1) is the default output device; freq must be kAudioOutputRate. flags and window
  // are accepted and unused. Output starts at once.
  virtual bool Init(int device, std::uint32_t freq, std::uint32_t flags, WindowHandle window) = 0;
  // Frees every sample, music and channel and closes the device.
  virtual bool Free() = 0;
  // Stops all output where it is; Start continues it from there.
  virtual bool Pause() = 0;
  virtual bool Start() = 0;

  // WAV or OGG Vorbis, decoded whole. mem: file points at length bytes of memory (offset unused);
  // otherwise file is a path, read from offset for length bytes (0: to the end).
  virtual HSAMPLE SampleLoad(bool mem, const void* file, std::uint32_t offset, std::uint32_t length,
                             std::uint32_t max, std::uint32_t flags) = 0;
  virtual bool SampleGetInfo(HSAMPLE sample, AudioSampleInfo* info) = 0;
  // Changes the defaults for channels got later; length is ignored.
  virtual bool SampleSetInfo(HSAMPLE sample, const AudioSampleInfo& info) = 0;
  // A new, not yet playing channel with the sample's defaults. When the sample has max channels
  // already, SAMPLE_OVER_POS (and not only_new) frees the one that has played longest for it.
  virtual HCHANNEL SampleGetChannel(HSAMPLE sample, bool only_new) = 0;
  // Stops and frees every channel of the sample.
  virtual bool SampleStop(HSAMPLE sample) = 0;

  // A tracker module (MOD, XM, IT and the other formats libopenmpt reads), same file arguments as
  // SampleLoad. freq is accepted and unused: modules render at the output rate.
  virtual HMUSIC MusicLoad(bool mem, const void* file, std::uint32_t offset, std::uint32_t length,
                           std::uint32_t flags, std::uint32_t freq) = 0;

  // restart: from the beginning; otherwise from where the channel is. Playing a channel that is
  // fading to a stop cancels the fade and gives it back its volume from before the fade.
  virtual bool ChannelPlay(HCHANNEL channel, bool restart) = 0;
  // A sample channel is freed; a music keeps its position.
  virtual bool ChannelStop(HCHANNEL channel) = 0;
  virtual int ChannelIsActive(HCHANNEL channel) = 0;
  // Frequency 0 is the sample's default (the output rate for a music). Values are clamped to their
  // ranges. Setting a value ends a slide of it, except a fade to a stop, which goes on and gives
  // back the new volume once it has stopped the channel.
  virtual bool ChannelSetAttributes(HCHANNEL channel, int freq, int volume, int pan) = 0;
  // Slides each value given from where it is to the target over time_ms (0: at once); a new slide
  // of a value replaces the old one.
  virtual bool ChannelSlideAttributes(HCHANNEL channel, int freq, int volume, int pan,
                                      std::uint32_t time_ms) = 0;
};

// Follows SelectedBackend(): the headless back end, or the SDL device.
std::unique_ptr<Audio> CreateAudio();
std::unique_ptr<Audio> CreateAudio(Backend backend);

}  // namespace platform
