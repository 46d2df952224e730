/*
 * Turns requests on handles into changes of a table, and the table into sound. A load decodes into
 * a new entry and returns its id; SampleGetChannel copies a sample's defaults into a slot that
 * stays silent until ChannelPlay; attribute and slide calls then edit the Voice that channels and
 * musics both carry. Mix adds the playing voices together a chunk at a time, moves slides on frame
 * by frame and clamps the sum. The private finders, stoppers and renderers take no lock: the
 * public call above them already holds the mutex, which cannot be locked twice.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <cmath>
#include <libopenmpt/libopenmpt.hpp>
#include <ostream>
#include <streambuf>

namespace platform {
namespace {

// The most frames rendered in one pass. A longer request is split, so 2500 frames go as 1024, 1024
// and 452.
constexpr int kChunkFrames = 1024;

// Handle kinds live in the top two bits so that one kind's id never passes for another's.
constexpr std::uint32_t kKindMask = 0xC0000000u;
constexpr std::uint32_t kSampleKind = 0x40000000u;
constexpr std::uint32_t kChannelKind = 0x80000000u;
constexpr std::uint32_t kMusicKind = 0xC0000000u;
constexpr std::uint32_t kSerialMask = 0x3FFFFFFFu;
// Generation 3 in slot 5 makes the id 0x80003005: the kind, then the generation shifted by 12,
// then the slot.
constexpr int kSlotBits = 12;  // 4096 channel slots; the rest of a channel id is the generation
constexpr std::uint32_t kSlotMask = (1u << kSlotBits) - 1;
// Eighteen bits, so a slot's generation comes round again after 262144 uses.
constexpr std::uint32_t kGenerationMask = kSerialMask >> kSlotBits;

// SampleSetInfo refuses a frequency outside this range, while the channel calls pull it in through
// ClampFreq.
constexpr std::uint32_t kMinFreq = 100, kMaxFreq = 100000;
constexpr std::uint32_t kMaxPlaybacks = 65535;

// libopenmpt writes its loader's remarks to a stream; nobody reads them.
class NullBuffer : public std::streambuf {
 protected:
  // Returning the character tells the stream it was taken, so the stream never turns to a failed
  // state.
  int overflow(int c) override { return c; }
};

// Both are built at the first call and kept. The buffer comes first because the stream points at
// it and must be destroyed before it.
std::ostream& NullLog() {
  static NullBuffer buffer;
  static std::ostream stream(&buffer);
  return stream;
}

// Rounds to the nearest frame: 5 ms is 220.5 frames and gives 221. The product needs 64 bits,
// since 100000 ms times 44100 no longer fits in 32.
std::uint32_t MsToFrames(std::uint32_t ms) {
  return static_cast<std::uint32_t>((std::uint64_t{ms} * kAudioOutputRate + 500) / 1000);
}

// Comparing in 64 bits keeps a negative frequency below the unsigned limits, so -5 becomes 100 and
// not 100000.
float ClampFreq(int freq) {
  return static_cast<float>(std::clamp<std::int64_t>(freq, kMinFreq, kMaxFreq));
}

// The false it returns also serves the calls that return a handle: it converts to 0, which no
// handle can be because its kind bits are set.
bool Fail(AudioError* error, AudioError code) {
  *error = code;
  return false;
}

}  // namespace

// Each buffer holds one chunk of two floats a frame and is not resized later.
Mixer::Mixer() : acc_(2 * kChunkFrames), music_buffer_(2 * kChunkFrames) {}

// The lock covers only the freeing, so whoever calls Mix must have stopped before the mixer is
// destroyed.
Mixer::~Mixer() { Close(); }

// The id counters carry on from before a Close, so handles from an earlier session are not handed
// out again at once.
void Mixer::Open() {
  std::lock_guard<std::mutex> lock(mutex_);
  open_ = true;
  paused_ = false;
}

void Mixer::Close() {
  std::lock_guard<std::mutex> lock(mutex_);
  open_ = false;
  paused_ = false;
  // Channels go first because they point into samples_. Their slots stay in the vector, which
  // keeps the generations and so keeps old handles stale after the next Open.
  for (Channel& channel : channels_) {
    if (channel.id != 0) FreeChannel(channel);
  }
  musics_.clear();
  samples_.clear();
}

bool Mixer::IsOpen() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return open_;
}

void Mixer::SetPaused(bool paused) {
  std::lock_guard<std::mutex> lock(mutex_);
  paused_ = paused;
}

// The device is looked at first, so when both arguments are wrong the answer is
// AUDIO_ERROR_DEVICE.
AudioError Mixer::CheckInitArguments(int device, std::uint32_t freq) {
  if (device != 1 && device != -1) return AUDIO_ERROR_DEVICE;
  if (freq != static_cast<std::uint32_t>(kAudioOutputRate)) return AUDIO_ERROR_ILLPARAM;
  return AUDIO_OK;
}

std::uint64_t Mixer::frames_mixed() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return frames_mixed_;
}

// --- lookups (mutex held) ---

Mixer::Sample* Mixer::FindSample(HSAMPLE id) {
  if ((id & kKindMask) != kSampleKind) return nullptr;
  auto it = samples_.find(id);
  return it == samples_.end() ? nullptr : it->second.get();
}

// Comparing the whole id checks the generation too: once slot 5 moves on to 0x80004005, the handle
// 0x80003005 finds nothing. The pointer is into channels_, so it must not be used after the vector
// grows.
Mixer::Channel* Mixer::FindChannel(HCHANNEL id) {
  if ((id & kKindMask) != kChannelKind) return nullptr;
  const std::uint32_t slot = id & kSlotMask;
  if (slot >= channels_.size() || channels_[slot].id != id) return nullptr;
  return &channels_[slot];
}

Mixer::Music* Mixer::FindMusic(HMUSIC id) {
  if ((id & kKindMask) != kMusicKind) return nullptr;
  auto it = musics_.find(id);
  return it == musics_.end() ? nullptr : it->second.get();
}

// On null, *default_freq is left as it was. For a channel it is the sample's present frequency, so
// a SampleSetInfo made after the channel still decides what a frequency of 0 means.
Mixer::Voice* Mixer::FindVoice(HCHANNEL id, float* default_freq) {
  if (Channel* channel = FindChannel(id)) {
    *default_freq = static_cast<float>(channel->sample->info.freq);
    return &channel->voice;
  }
  if (Music* music = FindMusic(id)) {
    *default_freq = kAudioOutputRate;
    return &music->voice;
  }
  return nullptr;
}

// Resetting the id to 0 is what frees the slot. The generation has to survive, or the slot would
// give out an id that an old holder may still keep.
void Mixer::FreeChannel(Channel& channel) {
  const std::uint32_t generation = channel.generation;
  channel = Channel{};
  channel.generation = generation;
}

// Unlike a channel, a stopped music keeps its handle and its place in the module, and can be
// played again.
void Mixer::StopMusic(Music& music) {
  CancelFadeStop(music.voice);
  music.voice.playing = false;
}

// With a fade from 80 now at 30, the volume goes back to 80. The ramp must be switched off as
// well, or the next frame would write the faded level over it.
void Mixer::CancelFadeStop(Voice& voice) {
  if (!voice.fade_stop) return;
  voice.fade_stop = false;
  voice.volume_ramp.active = false;
  voice.volume = voice.volume_after_stop;
}

// --- loading ---

HSAMPLE Mixer::SampleLoad(bool mem, const void* file, std::uint32_t offset, std::uint32_t length,
                          std::uint32_t max, std::uint32_t flags, AudioError* error) {
  // This early answer spares a decode when closed. Nothing is locked while the data is decoded, so
  // open_ is tested again below in case Close ran in the meantime.
  if (!IsOpen()) return Fail(error, AUDIO_ERROR_INIT);
  if (max < 1 || max > kMaxPlaybacks) return Fail(error, AUDIO_ERROR_ILLPARAM);
  auto sample = std::make_unique<Sample>();
  AudioError decoded;
  if (mem) {
    if (file == nullptr || length == 0) return Fail(error, AUDIO_ERROR_ILLPARAM);
    decoded = DecodeSound(file, length, &sample->pcm);
  } else {
    std::vector<unsigned char> bytes;
    decoded = ReadFilePart(static_cast<const char*>(file), offset, length, &bytes);
    if (decoded == AUDIO_OK) decoded = DecodeSound(bytes.data(), bytes.size(), &sample->pcm);
  }
  if (decoded != AUDIO_OK) return Fail(error, decoded);
  sample->info.flags = flags & (SAMPLE_LOOP | SAMPLE_OVER_POS);
  sample->info.max = max;
  // In bytes of decoded 16-bit sound: 1000 stereo frames make 4000.
  sample->info.length = static_cast<std::uint32_t>(sample->pcm.data.size() * sizeof(std::int16_t));

  std::lock_guard<std::mutex> lock(mutex_);
  if (!open_) return Fail(error, AUDIO_ERROR_INIT);
  const HSAMPLE id = kSampleKind | (next_sample_++ & kSerialMask);
  // The map owns the sample through a pointer, so later loads do not move it and channels can keep
  // its address.
  samples_[id] = std::move(sample);
  *error = AUDIO_OK;
  return id;
}

HMUSIC Mixer::MusicLoad(bool mem, const void* file, std::uint32_t offset, std::uint32_t length,
                        std::uint32_t flags, AudioError* error) {
  if (!IsOpen()) return Fail(error, AUDIO_ERROR_INIT);
  std::vector<unsigned char> bytes;
  const void* data = file;
  std::size_t size = length;
  if (mem) {
    if (file == nullptr || length == 0) return Fail(error, AUDIO_ERROR_ILLPARAM);
  } else {
    const AudioError read = ReadFilePart(static_cast<const char*>(file), offset, length, &bytes);
    if (read != AUDIO_OK) return Fail(error, read);
    data = bytes.data();
    size = bytes.size();
  }
  auto music = std::make_unique<Music>();
  try {
    // The constructor throws on data it cannot read as a module. Once it has succeeded the module
    // no longer needs its input, so bytes may end with this call.
    music->module = std::make_unique<openmpt::module>(data, size, NullLog());
  } catch (const std::exception&) {
    return Fail(error, AUDIO_ERROR_FORMAT);
  }
  music->loop = (flags & MUSIC_LOOP) != 0;
  // -1 repeats without end and 0 plays once. MixMusic relies on this: it takes a short read as the
  // end of the module.
  music->module->set_repeat_count(music->loop ? -1 : 0);

  std::lock_guard<std::mutex> lock(mutex_);
  if (!open_) return Fail(error, AUDIO_ERROR_INIT);
  const HMUSIC id = kMusicKind | (next_music_++ & kSerialMask);
  musics_[id] = std::move(music);
  *error = AUDIO_OK;
  return id;
}

// --- samples ---

bool Mixer::SampleGetInfo(HSAMPLE sample, AudioSampleInfo* info, AudioError* error) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!open_) return Fail(error, AUDIO_ERROR_INIT);
  const Sample* found = FindSample(sample);
  if (found == nullptr) return Fail(error, AUDIO_ERROR_HANDLE);
  if (info == nullptr) return Fail(error, AUDIO_ERROR_ILLPARAM);
  *info = found->info;
  *error = AUDIO_OK;
  return true;
}

// All values are checked before one is stored, so a failed call changes nothing. Channels already
// made keep the volume, pan, frequency and loop setting they were given.
bool Mixer::SampleSetInfo(HSAMPLE sample, const AudioSampleInfo& info, AudioError* error) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!open_) return Fail(error, AUDIO_ERROR_INIT);
  Sample* found = FindSample(sample);
  if (found == nullptr) return Fail(error, AUDIO_ERROR_HANDLE);
  if (info.freq < kMinFreq || info.freq > kMaxFreq || info.volume > 100 || info.pan < -100 ||
      info.pan > 100 || info.max < 1 || info.max > kMaxPlaybacks) {
    return Fail(error, AUDIO_ERROR_ILLPARAM);
  }
  // The length describes the decoded data and is not the caller's to set, so it is carried across
  // the overwrite.
  const std::uint32_t length = found->info.length;
  found->info = info;
  found->info.flags &= SAMPLE_LOOP | SAMPLE_OVER_POS;
  found->info.length = length;
  *error = AUDIO_OK;
  return true;
}

HCHANNEL Mixer::SampleGetChannel(HSAMPLE sample, bool only_new, AudioError* error) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!open_) return Fail(error, AUDIO_ERROR_INIT);
  const Sample* found = FindSample(sample);
  if (found == nullptr) return Fail(error, AUDIO_ERROR_HANDLE);

  // Channels that have not been played yet count towards the limit too. The one to give way has
  // played the most frames; among equals the earliest made goes, so with 500, 900 and 900 frames
  // and serials 4, 7 and 6 it is serial 6.
  std::uint32_t count = 0;
  Channel* longest = nullptr;
  for (Channel& channel : channels_) {
    if (channel.id == 0 || channel.sample_id != sample) continue;
    ++count;
    if (longest == nullptr || channel.voice.frames_played > longest->voice.frames_played ||
        (channel.voice.frames_played == longest->voice.frames_played &&
         channel.serial < longest->serial)) {
      longest = &channel;
    }
  }
  // max is at least 1, so reaching it means a channel was counted and longest is not null.
  if (count >= found->info.max) {
    if (only_new || (found->info.flags & SAMPLE_OVER_POS) == 0) {
      return Fail(error, AUDIO_ERROR_NOCHAN);
    }
    FreeChannel(*longest);
  }

  // The first free slot is taken before the vector grows, so it is only as long as the most
  // channels ever held at once.
  std::size_t slot = 0;
  while (slot < channels_.size() && channels_[slot].id != 0) ++slot;
  if (slot == channels_.size()) {
    if (channels_.size() >= static_cast<std::size_t>(kMaxChannels)) {
      return Fail(error, AUDIO_ERROR_MEM);
    }
    // Growing may move the channels, so pointers taken before this, such as longest, are not used
    // after it.
    channels_.emplace_back();
  }
  Channel& channel = channels_[slot];
  // Stepped on each time the slot is handed out, so the first id from slot 0 is 0x80001000.
  channel.generation = (channel.generation + 1) & kGenerationMask;
  channel.id = kChannelKind | (channel.generation << kSlotBits) | static_cast<std::uint32_t>(slot);
  channel.sample_id = sample;
  channel.sample = found;
  channel.loop = (found->info.flags & SAMPLE_LOOP) != 0;
  channel.position = 0.0;
  channel.serial = next_channel_serial_++;
  // A fresh Voice has no slides and is not playing. The sample's defaults are copied into it here,
  // once.
  channel.voice = Voice{};
  channel.voice.volume = static_cast<float>(found->info.volume);
  channel.voice.pan = static_cast<float>(found->info.pan);
  channel.voice.freq = static_cast<float>(found->info.freq);
  *error = AUDIO_OK;
  return channel.id;
}

// Frees the sample's channels whether or not they play, and succeeds when there are none. The
// sample stays loaded.
bool Mixer::SampleStop(HSAMPLE sample, AudioError* error) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!open_) return Fail(error, AUDIO_ERROR_INIT);
  if (FindSample(sample) == nullptr) return Fail(error, AUDIO_ERROR_HANDLE);
  for (Channel& channel : channels_) {
    if (channel.id != 0 && channel.sample_id == sample) FreeChannel(channel);
  }
  *error = AUDIO_OK;
  return true;
}

// --- channels ---

bool Mixer::ChannelPlay(HCHANNEL id, bool restart, AudioError* error) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!open_) return Fail(error, AUDIO_ERROR_INIT);
  Voice* voice = nullptr;
  if (Channel* channel = FindChannel(id)) {
    voice = &channel->voice;
    if (restart) {
      channel->position = 0.0;
      // A restarted channel counts as newly begun when SampleGetChannel looks for the one to
      // replace.
      voice->frames_played = 0;
    }
  } else if (Music* music = FindMusic(id)) {
    voice = &music->voice;
    if (restart) music->module->set_position_seconds(0.0);
  } else {
    return Fail(error, AUDIO_ERROR_HANDLE);
  }
  // Without this the new playback would still fade out and stop. An ordinary slide is left to run
  // on.
  CancelFadeStop(*voice);
  voice->playing = true;
  *error = AUDIO_OK;
  return true;
}

// A stopped channel's handle is dead from here on, and a second stop reports AUDIO_ERROR_HANDLE; a
// music may be stopped again and again.
bool Mixer::ChannelStop(HCHANNEL id, AudioError* error) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!open_) return Fail(error, AUDIO_ERROR_INIT);
  if (Channel* channel = FindChannel(id)) {
    FreeChannel(*channel);
  } else if (Music* music = FindMusic(id)) {
    StopMusic(*music);
  } else {
    return Fail(error, AUDIO_ERROR_HANDLE);
  }
  *error = AUDIO_OK;
  return true;
}

// A channel that has played out was freed, so it reads as stopped with AUDIO_ERROR_HANDLE. Pausing
// the mixer does not change the answer: a playing voice still reads as playing.
int Mixer::ChannelIsActive(HCHANNEL id, AudioError* error) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!open_) {
    *error = AUDIO_ERROR_INIT;
    return ACTIVE_STOPPED;
  }
  float unused;
  const Voice* voice = FindVoice(id, &unused);
  if (voice == nullptr) {
    *error = AUDIO_ERROR_HANDLE;
    return ACTIVE_STOPPED;
  }
  *error = AUDIO_OK;
  return voice->playing ? ACTIVE_PLAYING : ACTIVE_STOPPED;
}

bool Mixer::ChannelSetAttributes(HCHANNEL id, int freq, int volume, int pan, AudioError* error) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!open_) return Fail(error, AUDIO_ERROR_INIT);
  float default_freq = 0.0f;
  Voice* voice = FindVoice(id, &default_freq);
  if (voice == nullptr) return Fail(error, AUDIO_ERROR_HANDLE);
  if (freq != ATTRIB_UNCHANGED) {
    voice->freq = freq == 0 ? default_freq : ClampFreq(freq);
    // A slide left running would overwrite the new value on the next frame.
    voice->freq_ramp.active = false;
  }
  if (volume != ATTRIB_UNCHANGED) {
    const float value = static_cast<float>(std::clamp(volume, 0, 100));
    // A fade to a stop is not disturbed: the new volume is kept aside and applies once the voice
    // has stopped.
    if (voice->fade_stop) {
      voice->volume_after_stop = value;
    } else {
      voice->volume = value;
      voice->volume_ramp.active = false;
    }
  }
  if (pan != PAN_UNCHANGED) {
    voice->pan = static_cast<float>(std::clamp(pan, -100, 100));
    voice->pan_ramp.active = false;
  }
  *error = AUDIO_OK;
  return true;
}

bool Mixer::ChannelSlideAttributes(HCHANNEL id, int freq, int volume, int pan,
                                   std::uint32_t time_ms, AudioError* error) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!open_) return Fail(error, AUDIO_ERROR_INIT);
  float default_freq = 0.0f;
  Voice* voice = FindVoice(id, &default_freq);
  if (voice == nullptr) return Fail(error, AUDIO_ERROR_HANDLE);
  const std::uint32_t frames = MsToFrames(time_ms);
  // A slide starts from the present value, so replacing an unfinished one makes no jump: halfway
  // from 100 to 50, the next slide begins at 75.
  auto slide = [frames](float* value, Ramp* ramp, float target) {
    if (frames == 0) {
      *value = target;
      ramp->active = false;
    } else {
      *ramp = Ramp{true, *value, target, frames, 0};
    }
  };
  if (freq != ATTRIB_UNCHANGED) {
    slide(&voice->freq, &voice->freq_ramp, freq == 0 ? default_freq : ClampFreq(freq));
  }
  if (pan != PAN_UNCHANGED) {
    slide(&voice->pan, &voice->pan_ramp, static_cast<float>(std::clamp(pan, -100, 100)));
  }
  if (volume == VOLUME_FADE_STOP) {
    // A fade that replaces a fade keeps the volume from before the first.
    if (!voice->fade_stop) voice->volume_after_stop = voice->volume;
    voice->fade_stop = true;
    slide(&voice->volume, &voice->volume_ramp, 0.0f);
    // No frame will finish a fade of no length, so the stop happens here. FindMusic cannot return
    // null: FindVoice found the id under this same lock and it is not a channel.
    if (frames == 0) {
      if (Channel* channel = FindChannel(id)) {
        FreeChannel(*channel);
      } else {
        StopMusic(*FindMusic(id));
      }
    }
  } else if (volume != ATTRIB_UNCHANGED) {
    // An ordinary volume slide takes the place of a fade to a stop: the voice plays on, starting
    // from the level the fade had reached.
    voice->fade_stop = false;
    slide(&voice->volume, &voice->volume_ramp, static_cast<float>(std::clamp(volume, 0, 100)));
  }
  *error = AUDIO_OK;
  return true;
}

// --- rendering (mutex held) ---

bool Mixer::StepRamps(Voice& voice) {
  // Counting before computing makes the last frame take the target itself, free of rounding: 100
  // to 0 in four frames gives 75, 50, 25, 0.
  auto step = [](Ramp& ramp, float* value) {
    ++ramp.done;
    if (ramp.done >= ramp.total) {
      *value = ramp.to;
      ramp.active = false;
      return true;
    }
    *value = ramp.from + (ramp.to - ramp.from) *
                             (static_cast<float>(ramp.done) / static_cast<float>(ramp.total));
    return false;
  };
  bool stopped = false;
  // The step must come before the test of fade_stop, so that ordinary volume slides advance too.
  if (voice.volume_ramp.active && step(voice.volume_ramp, &voice.volume) && voice.fade_stop) {
    stopped = true;
  }
  if (voice.pan_ramp.active) step(voice.pan_ramp, &voice.pan);
  if (voice.freq_ramp.active) step(voice.freq_ramp, &voice.freq);
  return stopped;
}

// Balance: the side away from the pan loses level linearly; the centre plays both at full.
void Mixer::Gains(const Voice& voice, float* left, float* right) {
  // Volume 50 with pan 40 gives 0.3 on the left and 0.5 on the right.
  const float volume = voice.volume * 0.01f;
  const float pan = voice.pan * 0.01f;
  *left = volume * (pan > 0.0f ? 1.0f - pan : 1.0f);
  *right = volume * (pan < 0.0f ? 1.0f + pan : 1.0f);
}

// Adds to acc, never overwrites it. The sample is read at a fractional position that moves on by
// step each output frame, so 22050 Hz steps by 0.5 and plays each frame twice as long.
void Mixer::MixChannel(Channel& channel, float* acc, int frames) {
  const SamplePcm& pcm = channel.sample->pcm;
  const std::int16_t* data = pcm.data.data();
  const std::size_t length = pcm.frames;
  const bool stereo = pcm.channels == 2;
  Voice& voice = channel.voice;
  float left_gain, right_gain;
  Gains(voice, &left_gain, &right_gain);
  double step = voice.freq / static_cast<double>(kAudioOutputRate);
  constexpr float kScale = 1.0f / 32768.0f;

  for (int i = 0; i < frames; ++i) {
    bool stop_after = false;
    // Gains and step are worked out anew only while something slides; otherwise the values from
    // before the loop hold.
    if (voice.volume_ramp.active || voice.pan_ramp.active || voice.freq_ramp.active) {
      stop_after = StepRamps(voice);
      Gains(voice, &left_gain, &right_gain);
      step = voice.freq / static_cast<double>(kAudioOutputRate);
    }
    const std::size_t at = static_cast<std::size_t>(channel.position);
    const float frac = static_cast<float>(channel.position - static_cast<double>(at));
    std::size_t next = at + 1;
    // The last frame blends towards the first in a loop and towards itself otherwise, so nothing
    // past the data is read.
    if (next >= length) next = channel.loop ? 0 : at;
    float left, right;
    if (stereo) {
      const float a0 = data[2 * at], b0 = data[2 * next];
      const float a1 = data[2 * at + 1], b1 = data[2 * next + 1];
      left = (a0 + (b0 - a0) * frac) * kScale;
      right = (a1 + (b1 - a1) * frac) * kScale;
    } else {
      // At position 2.25, with 100 and 200 in frames 2 and 3, the value is 125.
      const float a = data[at], b = data[next];
      left = right = (a + (b - a) * frac) * kScale;
    }
    acc[2 * i] += left * left_gain;
    acc[2 * i + 1] += right * right_gain;
    ++voice.frames_played;
    // The final frame of the fade has been added by now. Freeing resets the channel this loop
    // reads from, so it has to return at once.
    if (stop_after) {
      FreeChannel(channel);
      return;
    }
    channel.position += step;
    if (channel.position >= static_cast<double>(length)) {
      if (!channel.loop) {
        FreeChannel(channel);
        return;
      }
      // Keeps the fraction, so the loop stays in tune. One subtraction would not do for very short
      // samples: with one frame and a step of 2.25 it leaves 1.25, past the end, where fmod gives
      // 0.25.
      channel.position = std::fmod(channel.position, static_cast<double>(length));
    }
  }
}

void Mixer::MixMusic(Music& music, float* acc, int frames) {
  Voice& voice = music.voice;
  // A higher frequency plays the module faster: render it at a lower rate than the output's.
  const double rate = static_cast<double>(kAudioOutputRate) * kAudioOutputRate / voice.freq;
  // At 88200 the module is rendered for 22050 Hz and heard at twice the speed. The upper bound
  // means frequencies below about 10129 all sound alike. The rate is set once a chunk, so a
  // frequency slide is heard in steps, unlike volume and pan.
  const std::int32_t render_rate =
      static_cast<std::int32_t>(std::clamp(std::lround(rate), 8000L, 192000L));
  float* buffer = music_buffer_.data();
  std::size_t rendered = 0;
  try {
    rendered = music.module->read_interleaved_stereo(render_rate, static_cast<std::size_t>(frames),
                                                     buffer);
  } catch (const std::exception&) {
    // Counts as the end of the module: the music stops below, and no exception leaves Mix.
    rendered = 0;
  }
  float left_gain, right_gain;
  Gains(voice, &left_gain, &right_gain);
  for (std::size_t i = 0; i < rendered; ++i) {
    bool stop_after = false;
    if (voice.volume_ramp.active || voice.pan_ramp.active || voice.freq_ramp.active) {
      stop_after = StepRamps(voice);
      Gains(voice, &left_gain, &right_gain);
    }
    acc[2 * i] += buffer[2 * i] * left_gain;
    acc[2 * i + 1] += buffer[2 * i + 1] * right_gain;
    ++voice.frames_played;
    // Returning here skips the rewind below, so a later play without restart goes on from where
    // the module was last read.
    if (stop_after) {
      StopMusic(music);
      return;
    }
  }
  // A module that ends exactly with a chunk is noticed in the next one, when no frames come back.
  if (rendered < static_cast<std::size_t>(frames)) {
    // The end of a module that does not loop: it stops, ready to play again from the start.
    StopMusic(music);
    music.module->set_position_seconds(0.0);
  }
}

void Mixer::Mix(float* out, int frames) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!open_ || paused_) {
    // A frame count below zero is taken as zero, so nothing is written.
    std::fill(out, out + 2 * static_cast<std::size_t>(std::max(frames, 0)), 0.0f);
    return;
  }
  float* acc = acc_.data();
  while (frames > 0) {
    const int n = std::min(frames, kChunkFrames);
    // The voices add to what is there, so each chunk must start from silence.
    std::fill(acc, acc + 2 * n, 0.0f);
    for (Channel& channel : channels_) {
      // This may free the channel, but that only resets its slot; the vector keeps its size and
      // the loop stays valid.
      if (channel.id != 0 && channel.voice.playing) MixChannel(channel, acc, n);
    }
    for (auto& entry : musics_) {
      if (entry.second->voice.playing) MixMusic(*entry.second, acc, n);
    }
    // Voices are not scaled down to make room: two at 0.8 add to 1.6 and come out as 1.0.
    for (int i = 0; i < 2 * n; ++i) *out++ = std::clamp(acc[i], -1.0f, 1.0f);
    frames -= n;
    // Counted even when no voice is playing.
    frames_mixed_ += static_cast<std::uint64_t>(n);
  }
}

}  // namespace platform
