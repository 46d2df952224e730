// Playing SOUNDS entries on the headless audio service: levels, volumes, fades, ducking on the
// frame clock, music switching, and the playbacks of one sample.
#include "qelt_engine/sound/qelt_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "qelt_engine/core/qelt_core.h"
#include "tests/qelt_engine/sound/sound_test_support.h"

namespace qelt_engine {
namespace {

using qelt_test::kFull;
using qelt_test::StereoFrame;

// Plays small generated files through Sound and reads the outcome from the rendered output, the
// calls recorded by the headless service and the log. Most files hold one constant value, so a
// rendered sample is the volume itself: level 40 comes out as 0.4 * kFull. Output moves on only
// when a test renders it, and Render leaves the engine's frame clock alone; a ducking returns on
// that clock, so its tests use Advance, which renders and then steps a frame. Steady levels are
// compared to within 1e-4, while levels read in the middle of a fade get this wider tolerance.
constexpr float kTolerance = 0.01f;

// The level is entry * kind / 100, cut toward zero and then held to 0..100: 99 * 33 = 3267 gives
// 32, and 150 * 80 gives 120, then 100. Clamping the entry first would turn that last one into 80.
// The INT_MAX and INT_MIN rows need a product wider than a 32-bit int.
TEST(SoundLevel, IsTheProductTruncatedThenClampedNeverTheEntry) {
  struct Case {
    int entry, kind, level;
  } cases[] = {
      {80, 50, 40}, {80, 0, 0},  {150, 80, 100},      {-20, 50, 0},      {99, 33, 32},
      {-1, 50, 0},  {0, 100, 0}, {INT_MAX, 100, 100}, {INT_MIN, 100, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SoundLevel(c.entry, c.kind), c.level) << c.entry << " " << c.kind;
}

class SoundPlayTest : public qelt_test::SoundTest {};

TEST_F(SoundPlayTest, ASoundPlaysAtItsEntryVolumeTimesItsKindVolume) {
  struct Case {
    const char* name;
    int kind;
    int kind_volume;
    int level;
  } cases[] = {
      {"effect_80", 0, 50, 40},
      {"silent_80", 0, 0, 0},  // silent, yet flagged playing: a stop
                               // still stops it
      {"loud_150", 1, 80, 100},
      {"no_volume", 0, 100, 0},
      {"negative", 1, 50, 0},
  };
  WriteConstant("c.wav", 32767, 1000);
  // An entry without a fourth field has volume 0, so no_volume is silent even with its kind at
  // 100.
  Start(
      "effect_80 = {'c.wav', 0, true, 80}, silent_80 = {'c.wav', 0, true, 80},"
      "loud_150 = {'c.wav', 1, true, 150}, no_volume = {'c.wav', 0, true},"
      "negative = {'c.wav', 1, true, -20}");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before Play, because a playing sound of kind 0 does not follow a later change.
    Sound::SetVolume(c.kind, c.kind_volume);
    Sound::Play(c.name, 0);
    EXPECT_NEAR(Level(), c.level / 100.0f * kFull, 1e-4f);
    audio_->ClearCalls();
    Sound::Stop(c.name, 0);
    // Holds for the silent entries too: they were really started, so the stop has to reach the
    // service.
    EXPECT_EQ(CountCalls("SampleStop"), 1);
    EXPECT_NEAR(Level(), 0.0f, 1e-6f);
  }
}

TEST_F(SoundPlayTest, VolumesAreClampedTheMusicKindsStayEqualAndTheSettingsFollow) {
  WriteConstant("c.wav", 32767, 1000);
  Start("music = {'c.wav', 1, true, 100}, effect = {'c.wav', 0, true, 50}", 70, 45);
  // Core::Init started the volumes from the settings.
  EXPECT_EQ(Sound::Volumes[0], 70);
  EXPECT_EQ(Sound::Volumes[1], 45);
  EXPECT_EQ(Sound::Volumes[2], 45);

  Sound::SetVolume(0, 150);
  EXPECT_EQ(Sound::Volumes[0], 100);
  EXPECT_EQ(EngineSettings.sound_volume, 100);
  Sound::SetVolume(1, -5);
  EXPECT_EQ(Sound::Volumes[1], 0);
  EXPECT_EQ(Sound::Volumes[2], 0);
  EXPECT_EQ(EngineSettings.music_volume, 0);
  Sound::SetVolume(7, 50);  // no such kind: nothing changes
  EXPECT_EQ(Sound::Volumes[0], 100);

  // The music that plays changes at once; a playing sound keeps its volume, its next playback
  // takes the new one.
  Sound::SetVolume(1, 100);
  Sound::Play("music", 0);
  EXPECT_NEAR(Level(), kFull, 1e-4f);
  // Kinds 1 and 2 share one music volume, so setting kind 2 also changes the kind 1 music that is
  // playing, here from 100 to 30.
  Sound::SetVolume(2, 30);
  EXPECT_EQ(Sound::Volumes[1], 30);
  EXPECT_EQ(EngineSettings.music_volume, 30);
  EXPECT_NEAR(Level(), 0.3f * kFull, 1e-4f);
  Sound::Stop("music", 0);

  Sound::Play("effect", 0);
  Sound::SetVolume(0, 50);
  EXPECT_NEAR(Level(), 0.5f * kFull, 1e-4f);
  Sound::Play("effect", 0);
  // The first playback stays at 50 and the second starts at 50 * 50 / 100 = 25; the two add up to
  // 75.
  EXPECT_NEAR(Level(), 0.75f * kFull, 1e-4f);
}

TEST_F(SoundPlayTest, AMusicTakesTheDefaultFadeASoundFadesOnlyWhenAsked) {
  WriteConstant("c.wav", 32767, 3000);
  Start("effect = {'c.wav', 0, true, 100}, music = {'c.wav', 1, true, 100}");
  Sound::DefaultPlayFadeMs = 1000;

  Sound::Play("effect", -1000);  // the default fade is no fade for a sound
  EXPECT_NEAR(Level(), kFull, 1e-4f);
  Sound::Stop("effect", 0);
  Sound::Play("effect", 400);
  // 200 ms into a 400 ms fade is half the level; the next 200 ms complete it.
  EXPECT_NEAR(Level(200), 0.5f * kFull, kTolerance);
  EXPECT_NEAR(Level(200), kFull, kTolerance);
  Sound::Stop("effect", 0);

  // -1000 asks for the default fade, which is 1000 ms here, so the music is at half its level
  // after 500 ms.
  Sound::Play("music", -1000);
  EXPECT_NEAR(Level(500), 0.5f * kFull, kTolerance);
  EXPECT_NEAR(Level(500), kFull, kTolerance);
  Sound::Stop("music", 0);
  Sound::Play("music", 0);
  EXPECT_NEAR(Level(), kFull, 1e-4f);
}

TEST_F(SoundPlayTest, PlayExTakesItsOwnVolumeAndPanAndNoModuleMusic) {
  WriteConstant("c.wav", 32767, 1000);
  CopyDefaultSound("tune.mod");
  Start("river = {'c.wav', 0, true, 100}, tune = {'tune.mod', 2, true, 100}", 50);
  // The arguments are the volume, the pan and the fade. The volume of 30 is used as it stands,
  // without the sound volume of 50 that Start set. A pan of 70 to the right leaves that side whole
  // and cuts the left to 30 percent, so the left is 0.3 * 0.3 = 0.09.
  Sound::PlayEx("river", 30, 70, -1000);
  const StereoFrame f = Render(10);
  EXPECT_NEAR(f.left, 0.3f * 0.3f * kFull, 1e-4f);
  EXPECT_NEAR(f.right, 0.3f * kFull, 1e-4f);
  EXPECT_TRUE(Sound::IsPlaying("river"));
  Sound::Stop("river", 0);
  EXPECT_FALSE(Sound::IsPlaying("river"));
  audio_->ClearCalls();
  Sound::PlayEx("tune", 30, 70, -1000);
  EXPECT_EQ(CountCalls("ChannelPlay"), 0);
  EXPECT_FALSE(Sound::IsPlaying("tune"));
}

TEST_F(SoundPlayTest, AFourthPlaybackOfASampleTakesOverTheOldest) {
  WriteConstant("c.wav", 32767, 2000);
  Start("tick = {'c.wav', 0, false, 20}");
  // The 10 ms rendered after each start set the playbacks apart in age, and at 2000 ms the file is
  // long enough that none ends by itself during the test.
  for (int i = 0; i < 3; ++i) {
    Sound::Play("tick", 0);
    Render(10);
  }
  EXPECT_NEAR(Level(), 0.6f * kFull, 1e-4f);
  Sound::Play("tick", 0);
  // Four playbacks at 20 would give 0.8.
  EXPECT_NEAR(Level(), 0.6f * kFull, 1e-4f);  // still three playbacks
  const std::vector<std::int64_t> channels = Results("SampleGetChannel");
  ASSERT_EQ(channels.size(), 4u);
  const auto channel = [&](int i) { return static_cast<platform::HCHANNEL>(channels[i]); };
  EXPECT_EQ(audio_->ChannelIsActive(channel(0)), platform::ACTIVE_STOPPED);
  for (int i = 1; i < 4; ++i)
    EXPECT_EQ(audio_->ChannelIsActive(channel(i)), platform::ACTIVE_PLAYING) << i;
}

TEST_F(SoundPlayTest, AFadingStopEndsTheLatestPlaybackAStopAtOnceEndsThemAll) {
  WriteConstant("c.wav", 32767, 3000);
  Start("hum = {'c.wav', 0, true, 40}");
  Sound::Play("hum", 0);
  Sound::Play("hum", 0);
  EXPECT_NEAR(Level(), 0.8f * kFull, 1e-4f);
  Sound::Stop("hum", 200);
  // 300 ms outlast the 200 ms fade, so what remains is the earlier playback at 40.
  EXPECT_NEAR(Level(300), 0.4f * kFull, 1e-4f);
  // The flag is clear now: a stop does nothing though an earlier playback still sounds.
  Sound::Stop("hum", 0);
  EXPECT_NEAR(Level(), 0.4f * kFull, 1e-4f);

  // Playing again sets the flag, so the stop that follows also reaches the playback left over from
  // before.
  Sound::Play("hum", 0);
  EXPECT_NEAR(Level(), 0.8f * kFull, 1e-4f);
  Sound::Stop("hum", 0);
  EXPECT_NEAR(Level(), 0.0f, 1e-6f);
}

TEST_F(SoundPlayTest, ADuckingLowersHoldsAndReturnsOnTheFrameClock) {
  WriteConstant("c.wav", 32767, 1000);
  Start("music_hero = {'c.wav', 1, true, 100}", 100, 50);
  Sound::Play("music_hero", 0);
  EXPECT_NEAR(Level(), 0.5f * kFull, 1e-4f);
  audio_->ClearCalls();

  // Goes to level 25 in 300 ms, holds it for 2000 ms and takes 300 ms to return. The 25 is a level
  // of its own and not a share of the current 50, so half way down is 37.5.
  Sound::DuckVolume("music_hero", 25, 300, 2000);
  // Frames of 50 ms; the level at the end of each 50 ms of output.
  std::vector<float> levels;
  for (int t = 50; t <= 3000; t += 50) levels.push_back(Advance(50).left);
  // levels[0] belongs to 50 ms, so at(150) reads levels[2]. Advance renders before it steps the
  // frame, so a slide started by the frame at 2300 ms first shows in the entry for 2350 ms.
  const auto at = [&](int ms) { return levels[static_cast<std::size_t>(ms / 50 - 1)] / kFull; };
  EXPECT_NEAR(at(150), 0.375f, kTolerance);  // half way down
  EXPECT_NEAR(at(300), 0.25f, kTolerance);
  EXPECT_NEAR(at(1500), 0.25f, kTolerance);
  EXPECT_NEAR(at(2300), 0.25f, kTolerance);  // the frame at 2300 ms starts the way back
  EXPECT_NEAR(at(2450), 0.375f, kTolerance);
  EXPECT_NEAR(at(2600), 0.5f, kTolerance);
  EXPECT_NEAR(at(3000), 0.5f, kTolerance);
  // One slide down, one back: the record went with the frame that started the way back.
  EXPECT_EQ(CountCalls("ChannelSlideAttributes"), 2);
}

TEST_F(SoundPlayTest, TwoDuckingsReturnEachToItsOwnLevelAndAFadingStopIsNotUndone) {
  WriteConstant("c.wav", 32767, 1000);
  Start("music = {'c.wav', 1, true, 100}", 100, 50);
  Sound::Play("music", 0);
  audio_->ClearCalls();
  // Due to return after 100 + 100 = 200 ms; the second ducking follows at 100 + 300 = 400 ms. The
  // ten frames of 50 ms cover both.
  Sound::DuckVolume("music", 10, 100, 100);  // normal 50
  Sound::SetVolume(1, 80);
  Sound::DuckVolume("music", 20, 100, 300);  // normal 80
  for (int i = 0; i < 10; ++i) Advance(50);
  std::vector<std::int64_t> returns;
  // The third argument of a slide is its target volume. The list takes in the two slides down as
  // well as the two returns, in the order they were made.
  for (const auto& c : audio_->calls())
    if (c.op == "ChannelSlideAttributes") returns.push_back(c.args[2]);
  // Each ducking keeps the normal level of the moment it began, so the first returns to 50
  // although the volume was 80 by then.
  EXPECT_EQ(returns, (std::vector<std::int64_t>{10, 20, 50, 80}));

  // A ducking cut short by a fading stop: the music stays stopped.
  audio_->ClearCalls();
  Sound::DuckVolume("music", 25, 300, 2000);
  Sound::Stop("music", 500);
  // 3000 ms go past the 2300 ms at which the ducking would have started its return; a third slide
  // would bring the stopped music back up.
  for (int i = 0; i < 60; ++i) Advance(50);
  EXPECT_EQ(CountCalls("ChannelSlideAttributes"), 2);  // the ducking and the fade-out
  EXPECT_FALSE(Sound::IsPlaying("music"));
  EXPECT_NEAR(Level(), 0.0f, 1e-6f);
}

// A music whose first 100 ms are quieter than the rest, so that a restart shows.
class SoundMusicTest : public qelt_test::SoundTest {
 protected:
  void WriteStepMusic(const std::string& name) const {
    std::vector<int> samples(44100, 24000);
    std::fill(samples.begin(), samples.begin() + 4410, 8000);
    WriteFile(name, audio_test::MakeWav(44100, 1, 16, samples));
  }
  // A loop heard on one side only.
  void WriteSideMusic(const std::string& name, bool left) const {
    std::vector<int> samples;
    // The samples are interleaved, left before right, which makes one second of stereo.
    for (int i = 0; i < 44100; ++i) {
      samples.push_back(left ? 32767 : 0);
      samples.push_back(left ? 0 : 32767);
    }
    WriteFile(name, audio_test::MakeWav(44100, 2, 16, samples));
  }
};

TEST_F(SoundMusicTest, PlayMusicOfThePlayingMusicRestartsItOnlyWhenAsked) {
  WriteStepMusic("step.wav");
  Start("music_map = {'step.wav', 1, true, 100}");
  Sound::PlayMusic("music_map", 0, 0);
  // 200 ms is past the quiet opening, so the loud part is what plays from here unless the music is
  // restarted.
  EXPECT_NEAR(Level(200), 24000.0f / 32768.0f, 1e-4f);

  audio_->ClearCalls();
  Sound::PlayMusic("music_map");
  // Without RestartSameMusic the request leaves the music where it is, and the level below is
  // still that of the loud part.
  EXPECT_EQ(CountCalls("ChannelPlay"), 0);
  EXPECT_NEAR(Level(), 24000.0f / 32768.0f, 1e-4f);

  Sound::RestartSameMusic = true;
  Sound::PlayMusic("music_map");
  // From its beginning, at its level at once: no fade.
  const std::vector<float> out = audio_test::Render(*audio_, 10);
  EXPECT_NEAR(out[0], 8000.0f / 32768.0f, 1e-4f);
  EXPECT_TRUE(Sound::IsPlaying("music_map"));
}

TEST_F(SoundMusicTest, SwitchingMusicCrossFadesBothForTheFadesLength) {
  WriteSideMusic("left.wav", true);
  WriteSideMusic("right.wav", false);
  WriteConstant("c.wav", 32767, 100);
  Start(
      "music_menu = {'left.wav', 1, true, 100}, music_map = {'right.wav', 1, true, 100},"
      "click = {'c.wav', 0, false, 100}");
  Sound::DefaultPlayFadeMs = 1500;
  Sound::DefaultStopFadeMs = 1500;
  Sound::PlayMusic("music_map", 0, 0);  // a kind-0 sound is no music: nothing, no line
  Sound::PlayMusic("click");
  EXPECT_EQ(CountCalls("ChannelPlay"), 1);
  EXPECT_EQ(CountLines("qelt_sound"), 0);
  Sound::Stop("music_map", 0);

  // The second argument is the fade-out of the music being replaced and the third the fade-in of
  // the new one, so music_menu starts at its full level.
  Sound::PlayMusic("music_menu", -1000, 0);
  EXPECT_NEAR(Render(100).left, kFull, 1e-4f);
  Sound::PlayMusic("music_map");
  for (int t = 250; t <= 1250; t += 250) {
    const StereoFrame f = Render(250);
    SCOPED_TRACE(t);
    // Both fades are linear and run together: at 500 ms the left side is at two thirds and the
    // right at one third.
    EXPECT_NEAR(f.left, (1.0f - t / 1500.0f) * kFull, kTolerance);
    EXPECT_NEAR(f.right, t / 1500.0f * kFull, kTolerance);
  }
  // 1250 + 260 = 1510 ms, just past the end of the 1500 ms fades.
  const StereoFrame after = Render(260);
  EXPECT_NEAR(after.left, 0.0f, 1e-6f);
  EXPECT_NEAR(after.right, kFull, 1e-4f);
  EXPECT_FALSE(Sound::IsPlaying("music_menu"));
  EXPECT_TRUE(Sound::IsPlaying("music_map"));

  Sound::StopMusic(0);
  EXPECT_FALSE(Sound::IsPlaying("music_map"));
}

TEST_F(SoundMusicTest, AModuleMusicPlaysAndGivesWayToTheNextMusic) {
  CopyDefaultSound("tune.mod");
  WriteSideMusic("right.wav", false);
  Start("music_menu = {'tune.mod', 2, false, 100}, music_map = {'right.wav', 1, true, 100}");
  Sound::PlayMusic("music_menu", 0, 0);
  EXPECT_TRUE(Sound::IsPlaying("music_menu"));
  // A module's output is not constant, so its peak over one second is measured instead of a single
  // sample.
  const std::vector<float> out = audio_test::Render(*audio_, 44100);
  float peak = 0.0f;
  for (float v : out) peak = std::max(peak, std::fabs(v));
  EXPECT_GT(peak, 0.05f);

  Sound::PlayMusic("music_map", 300, 0);
  EXPECT_TRUE(Sound::IsPlaying("music_menu"));  // fading out
  Render(400);
  EXPECT_FALSE(Sound::IsPlaying("music_menu"));
  // music_map sounds on the right only, so silence on the left shows that the module has stopped.
  EXPECT_NEAR(Render(10).left, 0.0f, 1e-6f);
  EXPECT_TRUE(Sound::IsPlaying("music_map"));
}

TEST_F(SoundMusicTest, AJingleThatEndedByItselfIsNotTheMusicAStopPicks) {
  WriteConstant("loop.wav", 32767, 1000);
  // 50 ms without a loop, so each jingle ends during the 200 ms rendered below.
  WriteConstant("jingle.wav", 1000, 50);
  std::string sounds = "music_map = {'loop.wav', 1, true, 50},";
  for (int i = 0; i < 8; ++i)
    sounds += "jingle_" + std::to_string(i) + " = {'jingle.wav', 1, false, 100},";
  Start(sounds);
  // Loaded before and after the music, so that whatever the map's order some jingle follows it.
  for (int i = 0; i < 4; ++i) Sound::Load("jingle_" + std::to_string(i));
  Sound::PlayMusic("music_map", 0, 0);
  // Play, unlike PlayMusic, leaves the current music running, so the jingles sound over music_map.
  for (int i = 0; i < 8; ++i) Sound::Play("jingle_" + std::to_string(i), 0);
  EXPECT_NEAR(Level(200), 0.5f * kFull, 1e-4f);  // the jingles are over

  // All nine entries are of kind 1, so the stop has to pick the one still sounding and not just
  // one that was started.
  Sound::StopMusic(0);
  EXPECT_FALSE(Sound::IsPlaying("music_map"));
  EXPECT_NEAR(Level(), 0.0f, 1e-6f);

  // An ended jingle plays again when asked for as the music.
  Sound::PlayMusic("jingle_0", 0, 0);
  EXPECT_TRUE(Sound::IsPlaying("jingle_0"));
  EXPECT_NEAR(Level(), 1000.0f / 32768.0f, 1e-4f);
}

TEST_F(SoundPlayTest, LoadKindLoadsAKindAndItsMusicPartnerOnce) {
  WriteConstant("c.wav", 32767, 100);
  CopyDefaultSound("tune.mod");
  Start(
      "a = {'c.wav', 0}, b = {'c.wav', 1, true}, c = {'tune.mod', 2}, odd = {'c.wav', 9},"
      "junk = 5");
  Sound::LoadKind(0);
  EXPECT_EQ(CountCalls("SampleLoad"), 1);
  EXPECT_EQ(CountCalls("MusicLoad"), 0);
  // Asking for kind 2 brings in kind 1 as well: b adds a SampleLoad and c the MusicLoad. The
  // entries odd and junk are passed over without an error.
  Sound::LoadKind(2);
  EXPECT_EQ(CountCalls("SampleLoad"), 2);
  EXPECT_EQ(CountCalls("MusicLoad"), 1);
  EXPECT_EQ(CountLines("| Error "), 0);
  // From a file, whole, three playbacks that take over the oldest; a module always loops.
  std::vector<std::vector<std::int64_t>> loads;
  for (const auto& c : audio_->calls())
    if (c.op == "SampleLoad" || c.op == "MusicLoad") loads.push_back(c.args);
  // Lua gives the keys in no fixed order, so both sides are compared sorted; 3 is less than
  // 0x3A04, which puts the samples before the module.
  std::sort(loads.begin(), loads.end());  // in Lua's order of the keys
  // The flags of a and b differ by 4, the loop that b asks for. The module's flags contain it too,
  // although c's entry does not ask for a loop.
  EXPECT_EQ(loads, (std::vector<std::vector<std::int64_t>>{
                       {0, 0, 0, 3, 0x20000}, {0, 0, 0, 3, 0x20004}, {0, 0, 0, 0x3A04, 0}}));
  // Loading the kind again only logs a notice for a; the file is not read a second time.
  Sound::LoadKind(0);
  EXPECT_EQ(CountCalls("SampleLoad"), 2);
  EXPECT_EQ(CountLines("| Notice    | sound [a] already loaded. | at qelt_sound:"), 1);
}

TEST_F(SoundPlayTest, FilesAreFoundInTheProgramFolderWithTheDatasSeparators) {
  WriteConstant("sounds/c.wav", 32767, 1000);
  // C++ and then Lua each halve the backslashes, so the entry's path holds a single one, and the
  // service gets it as a forward slash.
  Start("click = {'sounds\\\\c.wav', 0, true, 100}");
  engine_.program().Write("elsewhere/.keep", "");
  // With the current directory moved away, a path taken relative to it would not find the file.
  qelt_test::ScopedCurrentDir elsewhere(engine_.program() / "elsewhere");
  Sound::Play("click", 0);
  EXPECT_NEAR(Level(), kFull, 1e-4f);
  ASSERT_EQ(audio_->calls()[0].op, "SampleLoad");
  EXPECT_EQ(audio_->calls()[0].file, engine_.program().path() + "/sounds/c.wav");
}

TEST_F(SoundPlayTest, FocusPausesAllOutputAndResumesItWhereItStopped) {
  WriteConstant("c.wav", 32767, 100);
  Start("click = {'c.wav', 0, false, 100}");
  Sound::Play("click", 0);
  Render(50);
  hge_->SetFocus(false);
  EXPECT_TRUE(audio_->paused());
  // 200 ms are more than the 50 ms of sound left, so the click would be over by now if the pause
  // had not held its position.
  EXPECT_NEAR(Level(200), 0.0f, 1e-6f);
  EXPECT_TRUE(Sound::IsPlaying("click"));
  hge_->SetFocus(true);
  EXPECT_FALSE(audio_->paused());
  EXPECT_NEAR(Level(40), kFull, 1e-4f);  // the rest of it
  // 50 + 40 + 20 = 110 ms of output in all, 10 ms past the end of the file.
  EXPECT_NEAR(Level(20), 0.0f, 1e-6f);
  EXPECT_FALSE(Sound::IsPlaying("click"));
}

}  // namespace
}  // namespace qelt_engine
