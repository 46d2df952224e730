/*
 * Plays the shared mixer through one SDL output device. Init opens the device, SDL's audio thread
 * then pulls sound through Callback, and Free ends both. A non-zero device_ marks the back end as
 * open, and the calls that start, pause and stop the output test it. They record their result
 * through Done, while the sample, music and channel calls go straight to the mixer with the
 * address of error_ for theirs.
 */
#include "platform/sdl_audio/audio_impl.h"

#include <SDL.h>

namespace platform::sdl_audio {

std::unique_ptr<Audio> CreateAudio() { return std::make_unique<AudioImpl>(); }

AudioImpl::~AudioImpl() {
  if (device_ != 0) Free();
}

void AudioImpl::Callback(void* self, std::uint8_t* stream, int bytes) {
  // One stereo frame is two 4-byte floats, so 8192 bytes ask for 1024 frames.
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  static_cast<AudioImpl*>(self)->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

// Turns a result code into the bool the caller gets, keeping the code for ErrorGetCode.
bool AudioImpl::Done(AudioError code) {
  error_ = code;
  return code == AUDIO_OK;
}

std::uint32_t AudioImpl::GetVersion() {
  error_ = AUDIO_OK;
  return kAudioVersion;
}

bool AudioImpl::Init(int device, std::uint32_t freq, std::uint32_t, WindowHandle) {
  // A second Init is refused with the running device untouched, and the argument check also comes
  // before any SDL call, so neither refusal has anything to undo.
  if (device_ != 0) return Done(AUDIO_ERROR_ALREADY);
  const AudioError checked = Mixer::CheckInitArguments(device, freq);
  if (checked != AUDIO_OK) return Done(checked);
  // SDL counts these starts, so each one that succeeds is paired with one quit, either on the
  // failed open below or in Free.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Done(AUDIO_ERROR_DRIVER);
  SDL_AudioSpec want;
  SDL_zero(want);
  // The caller's freq is only checked; the device runs at the mixer's fixed rate.
  want.freq = kAudioOutputRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &AudioImpl::Callback;
  want.userdata = this;
  SDL_AudioSpec have;
  // No changes allowed: SDL converts to whatever the hardware takes.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return Done(AUDIO_ERROR_DEVICE);
  }
  device_ = id;
  // SDL opens devices paused, so the mixer is open before the next line lets the first callback
  // run.
  mixer_.Open();
  SDL_PauseAudioDevice(device_, 0);
  return Done(AUDIO_OK);
}

bool AudioImpl::Free() {
  if (device_ == 0) return Done(AUDIO_ERROR_INIT);
  // Closing waits for a callback that is running, so the mixer is not in use after it.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  mixer_.Close();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return Done(AUDIO_OK);
}

bool AudioImpl::Pause() {
  if (device_ == 0) return Done(AUDIO_ERROR_INIT);
  SDL_PauseAudioDevice(device_, 1);
  mixer_.SetPaused(true);
  return Done(AUDIO_OK);
}

bool AudioImpl::Start() {
  if (device_ == 0) return Done(AUDIO_ERROR_INIT);
  // The reverse of Pause: the mixer is running again before the device asks it for sound.
  mixer_.SetPaused(false);
  SDL_PauseAudioDevice(device_, 0);
  return Done(AUDIO_OK);
}

HSAMPLE AudioImpl::SampleLoad(bool mem, const void* file, std::uint32_t offset,
                              std::uint32_t length, std::uint32_t max, std::uint32_t flags) {
  return mixer_.SampleLoad(mem, file, offset, length, max, flags, &error_);
}

bool AudioImpl::SampleGetInfo(HSAMPLE sample, AudioSampleInfo* info) {
  return mixer_.SampleGetInfo(sample, info, &error_);
}

bool AudioImpl::SampleSetInfo(HSAMPLE sample, const AudioSampleInfo& info) {
  return mixer_.SampleSetInfo(sample, info, &error_);
}

HCHANNEL AudioImpl::SampleGetChannel(HSAMPLE sample, bool only_new) {
  return mixer_.SampleGetChannel(sample, only_new, &error_);
}

bool AudioImpl::SampleStop(HSAMPLE sample) { return mixer_.SampleStop(sample, &error_); }

HMUSIC AudioImpl::MusicLoad(bool mem, const void* file, std::uint32_t offset, std::uint32_t length,
                            std::uint32_t flags, std::uint32_t) {
  return mixer_.MusicLoad(mem, file, offset, length, flags, &error_);
}

bool AudioImpl::ChannelPlay(HCHANNEL channel, bool restart) {
  return mixer_.ChannelPlay(channel, restart, &error_);
}

bool AudioImpl::ChannelStop(HCHANNEL channel) { return mixer_.ChannelStop(channel, &error_); }

int AudioImpl::ChannelIsActive(HCHANNEL channel) {
  return mixer_.ChannelIsActive(channel, &error_);
}

bool AudioImpl::ChannelSetAttributes(HCHANNEL channel, int freq, int volume, int pan) {
  return mixer_.ChannelSetAttributes(channel, freq, volume, pan, &error_);
}

bool AudioImpl::ChannelSlideAttributes(HCHANNEL channel, int freq, int volume, int pan,
                                       std::uint32_t time_ms) {
  return mixer_.ChannelSlideAttributes(channel, freq, volume, pan, time_ms, &error_);
}

}  // namespace platform::sdl_audio
