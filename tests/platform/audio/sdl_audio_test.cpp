// The SDL audio back end on SDL's dummy driver (which consumes output in real time without a
// card), and without any driver at all.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/sdl_audio/audio_impl.h"
#include "tests/platform/audio/audio_test_util.h"

namespace {

// Points SDL_AUDIODRIVER at one driver for the length of a scope, then puts the old state back.
// Declare it before the AudioImpl: locals are destroyed in reverse order, so the back end is gone
// before the variable changes again.
class ScopedAudioDriver {
 public:
  explicit ScopedAudioDriver(const char* name) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    had_ = old != nullptr;
    // Copied, because the setenv below may overwrite or free the text that getenv pointed to.
    if (had_) old_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~ScopedAudioDriver() {
    if (had_) {
      setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  // Kept apart from old_ so that a variable that was unset is unset again, not left set to an
  // empty string.
  bool had_ = false;
  std::string old_;
};

TEST(SdlAudio, WithoutADriverInitFailsWithAnErrorCodeAndNothingLoads) {
  ScopedAudioDriver driver("qelt_no_such_driver");
  platform::sdl_audio::AudioImpl audio;
  EXPECT_EQ(audio.GetVersion(), 0x10002u);
  EXPECT_FALSE(audio.Init(1, 44100, 0, nullptr));
  EXPECT_EQ(audio.ErrorGetCode(), platform::AUDIO_ERROR_DRIVER);
  const std::vector<unsigned char> wav = audio_test::ConstantWav(100, 100);
  EXPECT_EQ(audio.SampleLoad(true, wav.data(), 0, static_cast<std::uint32_t>(wav.size()), 3, 0),
            0u);
  // The refused load replaces the driver error that Init left with its own code.
  EXPECT_EQ(audio.ErrorGetCode(), platform::AUDIO_ERROR_INIT);
  EXPECT_FALSE(audio.Start());
  EXPECT_FALSE(audio.Free());
}

TEST(SdlAudio, OnTheDummyDriverTheDeviceThreadPlaysASampleToItsEnd) {
  ScopedAudioDriver driver("dummy");
  platform::sdl_audio::AudioImpl audio;
  ASSERT_TRUE(audio.Init(1, 44100, 0, nullptr)) << "error " << audio.ErrorGetCode();
  // A second Init is refused but must leave the running device usable, as the load and playback
  // below depend on it.
  EXPECT_FALSE(audio.Init(1, 44100, 0, nullptr));
  EXPECT_EQ(audio.ErrorGetCode(), platform::AUDIO_ERROR_ALREADY);
  const std::vector<unsigned char> wav = audio_test::ConstantWav(1000, 2205);  // 50 ms
  const platform::HSAMPLE sample =
      audio.SampleLoad(true, wav.data(), 0, static_cast<std::uint32_t>(wav.size()), 3, 0);
  ASSERT_NE(sample, 0u);
  const platform::HCHANNEL channel = audio.SampleGetChannel(sample, false);
  ASSERT_TRUE(audio.ChannelPlay(channel, false));
  // The device thread moves the playback on, so the test can only poll. The limit turns a stalled
  // device into a failed expectation instead of a hang.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (audio.ChannelIsActive(channel) == platform::ACTIVE_PLAYING &&
         std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(audio.ChannelIsActive(channel), platform::ACTIVE_STOPPED);

  // Paused output plays nothing: the new playback is still there after longer than it lasts.
  ASSERT_TRUE(audio.Pause());
  const platform::HCHANNEL held = audio.SampleGetChannel(sample, false);
  ASSERT_TRUE(audio.ChannelPlay(held, false));
  // Three times the 50 ms the sample lasts, so a playback that ran on through the pause would have
  // ended by now.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_EQ(audio.ChannelIsActive(held), platform::ACTIVE_PLAYING);
  ASSERT_TRUE(audio.Start());
  ASSERT_TRUE(audio.Free());
  // The handle may still be asked about after Free, and reads as stopped.
  EXPECT_EQ(audio.ChannelIsActive(held), platform::ACTIVE_STOPPED);
}

TEST(AudioBackend, TheSdlChoiceMakesTheDeviceBackEnd) {
  auto audio = platform::CreateAudio(platform::Backend::Sdl);
  // The cast gives null for any other back end, so this checks the concrete type behind the
  // interface.
  EXPECT_NE(dynamic_cast<platform::sdl_audio::AudioImpl*>(audio.get()), nullptr);
}

}  // namespace
