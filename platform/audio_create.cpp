/*
 * Turns the choice of back end into an Audio object; Default is resolved first, and a choice other
 * than Headless gets the SDL device.
 */
#include "platform/audio.h"
#include "platform/headless/audio_impl.h"
#include "platform/sdl_audio/audio_impl.h"

namespace platform {

std::unique_ptr<Audio> CreateAudio() { return CreateAudio(SelectedBackend()); }

std::unique_ptr<Audio> CreateAudio(Backend backend) {
  if (backend == Backend::Default) backend = SelectedBackend();
  return backend == Backend::Headless ? headless::CreateAudio() : sdl_audio::CreateAudio();
}

}  // namespace platform
