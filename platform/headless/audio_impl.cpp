/*
 * Passes the audio operations to the shared mixer and logs them with their arguments and answers.
 * Record returns the result it was given, so a method can log and answer in one expression,
 * comparing with 0 where it needs a bool. The mixer reports failures through error_, which
 * ErrorGetCode reads back. Init and Start can answer a scripted failure before they touch the
 * mixer.
 */
#include "platform/headless/audio_impl.h"

namespace platform::headless {
namespace {

AudioImpl* g_current = nullptr;

}  // namespace

AudioImpl::AudioImpl() { g_current = this; }

AudioImpl::~AudioImpl() {
  // With two instances alive, destroying the older one must not unregister the newer, so the
  // pointer is cleared only by its owner.
  if (g_current == this) g_current = nullptr;
}

std::unique_ptr<Audio> CreateAudio() { return std::make_unique<AudioImpl>(); }
AudioImpl* CurrentAudio() { return g_current; }

std::int64_t AudioImpl::Record(const char* op, std::vector<std::int64_t> args, std::int64_t result,
                               const std::string& file) {
  calls_.push_back(AudioCall{op, std::move(args), file, result});
  return result;
}

std::string AudioImpl::PathOf(bool mem, const void* file) {
  // For a load from memory, file points at sound data that need not end in a zero byte, so it must
  // not be read as a path; the log gets an empty string.
  if (mem || file == nullptr) return std::string();
  return static_cast<const char*>(file);
}

std::uint32_t AudioImpl::GetVersion() {
  error_ = AUDIO_OK;
  return static_cast<std::uint32_t>(Record("GetVersion", {}, version_));
}

bool AudioImpl::Init(int device, std::uint32_t freq, std::uint32_t flags, WindowHandle) {
  // Each way out goes through done, which keeps error_ and the log in step: AUDIO_OK is logged as
  // 1, another code as 0.
  auto done = [&](AudioError code) {
    error_ = code;
    return Record("Init", {device, freq, flags}, code == AUDIO_OK) != 0;
  };
  // The order decides which error is reported: a repeated Init is refused before its arguments are
  // checked, and bad arguments keep their own code even while a scripted failure is set.
  if (initialised_) return done(AUDIO_ERROR_ALREADY);
  const AudioError checked = Mixer::CheckInitArguments(device, freq);
  if (checked != AUDIO_OK) return done(checked);
  if (fail_init_ != AUDIO_OK) return done(fail_init_);
  mixer_.Open();
  initialised_ = true;
  paused_ = false;
  return done(AUDIO_OK);
}

bool AudioImpl::Free() {
  // The answer depends on the state before the call, so it is taken before the flags are cleared.
  // Without a successful Init, the mixer is still closed, but the answer is false with
  // AUDIO_ERROR_INIT.
  error_ = initialised_ ? AUDIO_OK : AUDIO_ERROR_INIT;
  mixer_.Close();
  const bool was = initialised_;
  initialised_ = false;
  paused_ = false;
  return Record("Free", {}, was) != 0;
}

bool AudioImpl::Pause() {
  error_ = initialised_ ? AUDIO_OK : AUDIO_ERROR_INIT;
  if (initialised_) {
    mixer_.SetPaused(true);
    paused_ = true;
  }
  return Record("Pause", {}, initialised_) != 0;
}

bool AudioImpl::Start() {
  auto done = [&](AudioError code) {
    error_ = code;
    return Record("Start", {}, code == AUDIO_OK) != 0;
  };
  if (!initialised_) return done(AUDIO_ERROR_INIT);
  // A failing Start returns before the mixer is resumed, so output that was paused stays paused
  // and paused() still tells the truth.
  if (fail_start_ != AUDIO_OK) return done(fail_start_);
  mixer_.SetPaused(false);
  paused_ = false;
  return done(AUDIO_OK);
}

HSAMPLE AudioImpl::SampleLoad(bool mem, const void* file, std::uint32_t offset,
                              std::uint32_t length, std::uint32_t max, std::uint32_t flags) {
  const HSAMPLE sample = mixer_.SampleLoad(mem, file, offset, length, max, flags, &error_);
  return static_cast<HSAMPLE>(
      Record("SampleLoad", {mem, offset, length, max, flags}, sample, PathOf(mem, file)));
}

bool AudioImpl::SampleGetInfo(HSAMPLE sample, AudioSampleInfo* info) {
  return Record("SampleGetInfo", {sample}, mixer_.SampleGetInfo(sample, info, &error_)) != 0;
}

bool AudioImpl::SampleSetInfo(HSAMPLE sample, const AudioSampleInfo& info) {
  const bool ok = mixer_.SampleSetInfo(sample, info, &error_);
  // The length field is left out of the log because setting it has no effect.
  return Record("SampleSetInfo",
                {sample, info.freq, info.volume, info.pan, info.flags, info.max, info.mode3d},
                ok) != 0;
}

HCHANNEL AudioImpl::SampleGetChannel(HSAMPLE sample, bool only_new) {
  return static_cast<HCHANNEL>(Record("SampleGetChannel", {sample, only_new},
                                      mixer_.SampleGetChannel(sample, only_new, &error_)));
}

bool AudioImpl::SampleStop(HSAMPLE sample) {
  return Record("SampleStop", {sample}, mixer_.SampleStop(sample, &error_)) != 0;
}

HMUSIC AudioImpl::MusicLoad(bool mem, const void* file, std::uint32_t offset, std::uint32_t length,
                            std::uint32_t flags, std::uint32_t freq) {
  // freq is logged below but not handed to the mixer, so a test can still see what the caller
  // asked for.
  const HMUSIC music = mixer_.MusicLoad(mem, file, offset, length, flags, &error_);
  return static_cast<HMUSIC>(
      Record("MusicLoad", {mem, offset, length, flags, freq}, music, PathOf(mem, file)));
}

bool AudioImpl::ChannelPlay(HCHANNEL channel, bool restart) {
  return Record("ChannelPlay", {channel, restart}, mixer_.ChannelPlay(channel, restart, &error_)) !=
         0;
}

bool AudioImpl::ChannelStop(HCHANNEL channel) {
  return Record("ChannelStop", {channel}, mixer_.ChannelStop(channel, &error_)) != 0;
}

int AudioImpl::ChannelIsActive(HCHANNEL channel) {
  return static_cast<int>(
      Record("ChannelIsActive", {channel}, mixer_.ChannelIsActive(channel, &error_)));
}

bool AudioImpl::ChannelSetAttributes(HCHANNEL channel, int freq, int volume, int pan) {
  const bool ok = mixer_.ChannelSetAttributes(channel, freq, volume, pan, &error_);
  return Record("ChannelSetAttributes", {channel, freq, volume, pan}, ok) != 0;
}

bool AudioImpl::ChannelSlideAttributes(HCHANNEL channel, int freq, int volume, int pan,
                                       std::uint32_t time_ms) {
  const bool ok = mixer_.ChannelSlideAttributes(channel, freq, volume, pan, time_ms, &error_);
  return Record("ChannelSlideAttributes", {channel, freq, volume, pan, time_ms}, ok) != 0;
}

}  // namespace platform::headless
