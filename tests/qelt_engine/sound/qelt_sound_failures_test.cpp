// Sound without a device, and names that do not load: one line for a missing device, the loader's
// line and "sound not found" for a name, and nothing played.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/headless/audio_impl.h"
#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/sound/qelt_sound.h"
#include "tests/qelt_engine/sound/sound_test_support.h"

namespace qelt_engine {
namespace {

// Breaks sound in two places, at the start of the service and at the load of one name, and checks
// that the engine logs the trouble and carries on in silence. The factory given to Sound takes no
// arguments, so a test first puts the failure it wants into g_failure, and FailingAudio reads it
// when the service is created. Other tests swap in the SDL back end and pick its driver through
// the environment, which also has to be done before Start. CallEverything is the shared run of
// calls that both a dead and a working device go through.
struct Failure {
  platform::AudioError init = platform::AUDIO_OK;
  platform::AudioError start = platform::AUDIO_OK;
  std::uint32_t version = platform::kAudioVersion;
};
Failure g_failure;

std::unique_ptr<platform::Audio> FailingAudio() {
  auto audio = std::make_unique<platform::headless::AudioImpl>();
  audio->FailInit(g_failure.init);
  audio->FailStart(g_failure.start);
  audio->SetVersion(g_failure.version);
  return audio;
}

std::unique_ptr<platform::Audio> SdlAudio() {
  return platform::CreateAudio(platform::Backend::Sdl);
}

class ScopedAudioDriver {
 public:
  explicit ScopedAudioDriver(const char* name) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    had_ = old != nullptr;
    // Copied before setenv runs, because the pointer from getenv may no longer be valid once the
    // variable changes.
    if (had_) old_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  // A variable that was not set before is removed rather than set to an empty string, so that code
  // run later in the process finds the environment as it was.
  ~ScopedAudioDriver() {
    if (had_) {
      setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  bool had_ = false;
  std::string old_;
};

class SoundFailureTest : public qelt_test::SoundTest {
 protected:
  // Every operation of the service, as the game would call them in a frame or two.
  void CallEverything() {
    Sound::LoadKind(0);
    Sound::Play("click", -1000);
    Sound::PlayEx("click", 50, 0, -1000);
    Sound::IsPlaying("click");
    Sound::Stop("click", 0);
    Sound::DuckVolume("music", 20, 100, 100);
    Sound::PlayMusic("music", -1000, -1000);
    Sound::StopMusic(-1000);
    // 30 and 40 differ from the 60 and 70 the silent test starts with, so that test can see that
    // the settings follow even when sound is off.
    Sound::SetVolume(0, 30);
    Sound::SetVolume(1, 40);
    Sound::Load("click");
    hge_->SetFocus(false);
    hge_->SetFocus(true);
    hge_->StepFrame();
  }
};

TEST_F(SoundFailureTest, WithoutSoundTheGameRunsSilentAfterOneLine) {
  // Each case spoils one of the three values and leaves the other two good, so the expected line
  // can come from that step alone.
  struct Case {
    Failure failure;
    const char* line;
  } cases[] = {
      {{platform::AUDIO_ERROR_DEVICE, platform::AUDIO_OK, platform::kAudioVersion},
       "| Error     | BASS was not initialized, BASS errorcode is 4. | at qelt_sound:"},
      {{platform::AUDIO_OK, platform::AUDIO_OK, 0x20000},
       "| Error     | BASS version 2.1 was not loaded. Incorrect BASS.DLL. | at qelt_sound:"},
      {{platform::AUDIO_OK, platform::AUDIO_ERROR_START, platform::kAudioVersion},
       "| Error     | BASS_Start failed. | at qelt_sound:"},
  };
  WriteConstant("c.wav", 32767, 100);
  // The line under test is written while the engine starts, and Start would otherwise clear the
  // log straight after.
  clear_log_on_start_ = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    g_failure = c.failure;
    Sound::SetAudioFactoryForTests(FailingAudio);
    std::filesystem::remove(engine_.UserFolder() + "/config.lua");  // the last case's volumes
    Start("click = {'c.wav', 0, false, 100}, music = {'c.wav', 1, true, 100}", 60, 70);
    EXPECT_FALSE(Sound::Started);
    EXPECT_FALSE(Sound::KindEnabled[0] || Sound::KindEnabled[1] || Sound::KindEnabled[2]);
    // Core::Init still set the volumes.
    EXPECT_EQ(Sound::Volumes[0], 60);
    EXPECT_EQ(Sound::Volumes[2], 70);
    EXPECT_EQ(CountLines(c.line), 1);
    EXPECT_EQ(CountLines("qelt_sound"), 1);
    EXPECT_FALSE(audio_->initialised());  // a device that would not start is closed again
    // From here the list holds what CallEverything causes, without the calls of the failed start.
    audio_->ClearCalls();

    CallEverything();
    EXPECT_FALSE(Sound::IsPlaying("click"));
    EXPECT_FALSE(Sound::Load("click"));
    EXPECT_EQ(CountLines("qelt_sound"), 1);
    EXPECT_EQ(CountCalls("SampleLoad") + CountCalls("ChannelPlay") + CountCalls("Pause"), 0);
    EXPECT_EQ(EngineSettings.sound_volume, 30);
    EXPECT_EQ(EngineSettings.music_volume, 40);
    // The engine is started once per case within a single test, so Core is reset before the next
    // Start.
    Core::ResetForTests();
  }
}

TEST_F(SoundFailureTest, OnTheSdlDeviceWithoutADriverSoundIsOffAfterOneLine) {
  ScopedAudioDriver driver("qelt_no_such_driver");
  Sound::SetAudioFactoryForTests(SdlAudio);
  WriteConstant("c.wav", 32767, 100);
  clear_log_on_start_ = false;
  Start("click = {'c.wav', 0, false, 100}, music = {'c.wav', 1, true, 100}");
  EXPECT_FALSE(Sound::Started);
  EXPECT_EQ(
      CountLines("| Error     | BASS was not initialized, BASS errorcode is 3. | at qelt_sound:"),
      1);
  // audio_ is null on the SDL back end, so there is no call list to check and the log has to show
  // that nothing more was reported.
  CallEverything();
  EXPECT_EQ(CountLines("qelt_sound"), 1);
}

TEST_F(SoundFailureTest, OnTheSdlDummyDeviceSoundPlaysToNothing) {
  ScopedAudioDriver driver("dummy");
  Sound::SetAudioFactoryForTests(SdlAudio);
  WriteConstant("c.wav", 32767, 100);
  CopyDefaultSound("tune.mod");
  // Both entries loop, so the IsPlaying checks do not depend on how fast the device gets through a
  // 100 ms file.
  Start("click = {'c.wav', 0, true, 100}, music = {'tune.mod', 2, true, 100}");
  ASSERT_TRUE(Sound::Started);
  Sound::Play("click", 0);
  EXPECT_TRUE(Sound::IsPlaying("click"));
  Sound::PlayMusic("music", 0, 0);
  EXPECT_TRUE(Sound::IsPlaying("music"));
  CallEverything();
  Sound::Stop("click", 0);
  EXPECT_FALSE(Sound::IsPlaying("click"));
  // Counts error lines and not every qelt_sound line, because the Load inside CallEverything finds
  // the sound already loaded and logs a notice.
  EXPECT_EQ(CountLines("| Error "), 0);
}

TEST_F(SoundFailureTest, ANameThatDoesNotLoadIsLoggedPlaysNothingAndIsTriedAgain) {
  struct Case {
    const char* name;
    const char* load_line;  // null: the load itself says nothing
  } cases[] = {
      {"nope", "| Error     | No such sound desriptor [nope]. | at qelt_sound:"},
      {"garbage", "| Error     | No such sound desriptor [garbage]. | at qelt_sound:"},
      {"bad_wav",
       "| Error     | BASS_SampleLoad failed, BASS errorcode is 6. Sound [bad_wav] has not been "
       "loaded. | at qelt_sound:"},
      {"no_file",
       "| Error     | BASS_SampleLoad failed, BASS errorcode is 5. Sound [no_file] has not been "
       "loaded. | at qelt_sound:"},
      {"no_path", "BASS_SampleLoad failed, BASS errorcode is 5. Sound [no_path] has not been"},
      {"bad_mod",
       "| Error     | BASS_MusicLoad failed, BASS errorcode is 6. Sound [bad_mod] has not been "
       "loaded. | at qelt_sound:"},
      {"odd_kind", nullptr},
  };
  // A file that exists but cannot be read as sound gives errorcode 6, while a missing file or an
  // entry without a path gives 5.
  engine_.program().Write("bad.wav", "RIFF, but not really a wave file at all");
  engine_.program().Write("bad.mod", std::string(4000, 'x'));
  WriteConstant("c.wav", 32767, 100);
  // An entry that is not a table, like garbage, gets the same line as a name with no entry.
  // odd_kind has a good file but an unknown kind, so only the caller's "sound not found" tells of
  // it.
  Start(
      "garbage = 7, bad_wav = {'bad.wav', 0, false, 100}, no_file = {'missing.wav', 0},"
      "no_path = {}, bad_mod = {'bad.mod', 2, true, 100}, odd_kind = {'c.wav', 9, false, 100}");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hge_->ClearLogLines();
    audio_->ClearCalls();
    const std::string not_found =
        std::string("| Error     | sound not found [") + c.name + "]. | at qelt_sound:";
    Sound::Play(c.name, 0);
    Sound::Play(c.name, 0);
    EXPECT_FALSE(Sound::IsPlaying(c.name));
    Sound::PlayMusic(c.name, 0, 0);
    Sound::PlayEx(c.name, 100, 0, -1000);
    // One line for each of the five calls above, the IsPlaying query included.
    EXPECT_EQ(CountLines(not_found), 5);
    // A stop and a ducking try the load again, and say nothing more.
    Sound::Stop(c.name, 0);
    Sound::DuckVolume(c.name, 10, 100, 100);
    EXPECT_EQ(CountLines(not_found), 5);
    if (c.load_line != nullptr) {
      // The five calls above plus the stop and the ducking make seven load attempts, since a
      // failed load is not remembered. With the five "sound not found" lines that is 12 in all;
      // odd_kind, whose load is silent, has just the five.
      EXPECT_EQ(CountLines(c.load_line), 7);
      EXPECT_EQ(CountLines("qelt_sound"), 12);
    } else {
      EXPECT_EQ(CountLines("qelt_sound"), 5);
    }
    EXPECT_EQ(CountCalls("ChannelPlay"), 0);
    EXPECT_EQ(Level(), 0.0f);
  }

  // Without a SOUNDS table every name is missing and a bulk load finds nothing.
  ASSERT_EQ(Lua::State::Instance().DoString("SOUNDS = nil"), 0);
  hge_->ClearLogLines();
  Sound::LoadKind(0);
  EXPECT_EQ(CountLines("qelt_sound"), 0);
  // The bulk load logged nothing, so both lines counted below come from this one call.
  Sound::Play("odd_kind");
  EXPECT_EQ(CountLines("No such sound desriptor [odd_kind]"), 1);
  EXPECT_EQ(CountLines("sound not found [odd_kind]"), 1);
}

}  // namespace
}  // namespace qelt_engine
