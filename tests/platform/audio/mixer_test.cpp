// The shared mixer through the headless audio back end: levels, pan, pause, playbacks per sample,
// ends, slides on the mixer's clock, modules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio.h"
#include "platform/headless/audio_impl.h"
#include "tests/platform/audio/audio_test_util.h"

namespace {

using audio_test::ConstantWav;
using audio_test::MakeWav;
using audio_test::Render;
using platform::HCHANNEL;
using platform::HMUSIC;
using platform::HSAMPLE;

// The largest 16-bit sample after scaling by 1 / 32768, a little below 1. Constant samples of
// 32767 therefore come out as gain times kFull.
constexpr float kFull = 32767.0f / 32768.0f;

// Gives each test its own initialised device. Sound advances only when Render mixes frames, so
// times are exact frame counts at 44100 per second and do not depend on the machine. Output is
// interleaved: out[2 * i] is the left side of frame i and out[2 * i + 1] the right.
class MixerTest : public ::testing::Test {
 protected:
  // Device 1 at 44100 is the pair that Init accepts; the Init test below shows another device and
  // another rate refused.
  void SetUp() override { ASSERT_TRUE(audio_.Init(1, 44100, 0, nullptr)); }

  // By default a sample has up to 3 playbacks at once and gives up the longest-playing one for a
  // fourth. Callers pass temporary WAV bytes that are gone before the sample is played. A failed
  // load is reported here and returns 0, because a gtest ASSERT cannot be used in a function that
  // returns a value.
  HSAMPLE Load(const std::vector<unsigned char>& wav, std::uint32_t max = 3,
               std::uint32_t flags = platform::SAMPLE_OVER_POS) {
    const HSAMPLE sample =
        audio_.SampleLoad(true, wav.data(), 0, static_cast<std::uint32_t>(wav.size()), max, flags);
    EXPECT_NE(sample, 0u) << "error " << audio_.ErrorGetCode();
    return sample;
  }
  // The false given to SampleGetChannel lets it take over a running playback when the sample is
  // full, so a call to Play can stop an earlier channel.
  HCHANNEL Play(HSAMPLE sample) {
    const HCHANNEL channel = audio_.SampleGetChannel(sample, false);
    EXPECT_NE(channel, 0u) << "error " << audio_.ErrorGetCode();
    EXPECT_TRUE(audio_.ChannelPlay(channel, false));
    return channel;
  }
  // Each call gives a separate music with its own position and volume, which the cross-fade and
  // replay tests need. A music handle goes straight to the channel calls, with no SampleGetChannel
  // step in between.
  HMUSIC LoadTune(std::uint32_t flags = platform::MUSIC_LOOP | platform::MUSIC_RAMP) {
    const std::string path = audio_test::SoundFile("tune.mod");
    const HMUSIC music = audio_.MusicLoad(false, path.c_str(), 0, 0, flags, 0);
    EXPECT_NE(music, 0u) << "error " << audio_.ErrorGetCode();
    return music;
  }
  // The largest absolute output over a stretch of frames.
  float Peak(int frames) {
    const std::vector<float> out = Render(audio_, frames);
    float peak = 0.0f;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    return peak;
  }

  platform::headless::AudioImpl audio_;
};

TEST_F(MixerTest, VolumeIsLinearAndPanIsABalance) {
  struct Case {
    int volume, pan;
    float left, right;
  };
  const Case cases[] = {
      {100, 0, 1.0f, 1.0f},    {25, 0, 0.25f, 0.25f},  {0, 0, 0.0f, 0.0f},
      {100, -100, 1.0f, 0.0f}, {100, 100, 0.0f, 1.0f}, {50, 50, 0.25f, 0.5f},
      {100, -25, 1.0f, 0.75f},
  };
  const HSAMPLE sample = Load(ConstantWav(32767, 4000), 65535);
  for (const Case& c : cases) {
    const HCHANNEL channel = audio_.SampleGetChannel(sample, false);
    ASSERT_TRUE(audio_.ChannelSetAttributes(channel, -1, c.volume, c.pan));
    ASSERT_TRUE(audio_.ChannelPlay(channel, false));
    const std::vector<float> out = Render(audio_, 100);
    EXPECT_NEAR(out[100], c.left * kFull, 1e-5f) << c.volume << " " << c.pan;
    EXPECT_NEAR(out[101], c.right * kFull, 1e-5f) << c.volume << " " << c.pan;
    // Otherwise this playback would be added to the output of the next case.
    audio_.ChannelStop(channel);
  }
}

// -1 for frequency or volume and -101 for pan mean "leave as it is"; -101 is used because -1 is a
// valid pan.
TEST_F(MixerTest, UnchangedValuesKeepVolumePanAndFrequency) {
  const HSAMPLE sample = Load(ConstantWav(32767, 4000));
  const HCHANNEL channel = Play(sample);
  ASSERT_TRUE(audio_.ChannelSetAttributes(channel, 44100, 25, -100));
  ASSERT_TRUE(audio_.ChannelSetAttributes(channel, -1, -1, -101));
  std::vector<float> out = Render(audio_, 10);
  EXPECT_NEAR(out[18], 0.25f * kFull, 1e-5f);
  EXPECT_NEAR(out[19], 0.0f, 1e-6f);
  // Out-of-range values are brought into range rather than refused.
  ASSERT_TRUE(audio_.ChannelSetAttributes(channel, -1, 500, 300));
  out = Render(audio_, 10);
  EXPECT_NEAR(out[18], 0.0f, 1e-6f);
  EXPECT_NEAR(out[19], kFull, 1e-5f);
}

TEST_F(MixerTest, SampleDefaultsGoToNewChannelsOnly) {
  const HSAMPLE sample = Load(ConstantWav(32767, 40000));
  platform::AudioSampleInfo info;
  ASSERT_TRUE(audio_.SampleGetInfo(sample, &info));
  EXPECT_EQ(info.freq, 44100u);
  EXPECT_EQ(info.volume, 100u);
  EXPECT_EQ(info.pan, 0);
  EXPECT_EQ(info.max, 3u);
  EXPECT_EQ(info.flags, platform::SAMPLE_OVER_POS);
  // The length is in bytes: 40000 mono frames of 2 bytes.
  EXPECT_EQ(info.length, 80000u);
  const HCHANNEL before = Play(sample);
  info.volume = 50;
  info.pan = 100;
  info.mode3d = platform::MODE3D_OFF;
  ASSERT_TRUE(audio_.SampleSetInfo(sample, info));
  Render(audio_, 10);
  // The first channel still has its old volume and would add to the output measured next.
  audio_.ChannelStop(before);
  Play(sample);
  const std::vector<float> out = Render(audio_, 10);
  EXPECT_NEAR(out[0], 0.0f, 1e-6f);
  EXPECT_NEAR(out[1], 0.5f * kFull, 1e-5f);

  // Sample defaults are checked, not clamped: volume 101 is refused here, while
  // ChannelSetAttributes takes 500 and uses 100. A sample must also allow at least one playback.
  platform::AudioSampleInfo bad = info;
  bad.volume = 101;
  EXPECT_FALSE(audio_.SampleSetInfo(sample, bad));
  EXPECT_EQ(audio_.ErrorGetCode(), platform::AUDIO_ERROR_ILLPARAM);
  bad = info;
  bad.max = 0;
  EXPECT_FALSE(audio_.SampleSetInfo(sample, bad));
}

// 16384 / 32768 is 0.5 and -8192 / 32768 is -0.25, so swapped or blended sides would show. With
// three loud playbacks added, the sums are about 3.5 on the left and 2.75 on the right, and both
// come out as 1.
TEST_F(MixerTest, StereoSamplesKeepTheirSidesAndTheSumIsClamped) {
  std::vector<int> frames;
  for (int i = 0; i < 1000; ++i) {
    frames.push_back(16384);
    frames.push_back(-8192);
  }
  const HSAMPLE stereo = Load(MakeWav(44100, 2, 16, frames));
  Play(stereo);
  std::vector<float> out = Render(audio_, 10);
  EXPECT_NEAR(out[0], 0.5f, 1e-5f);
  EXPECT_NEAR(out[1], -0.25f, 1e-5f);
  // Three full-scale playbacks on top: the output stops at full scale.
  const HSAMPLE loud = Load(ConstantWav(32767, 1000));
  Play(loud);
  Play(loud);
  Play(loud);
  out = Render(audio_, 10);
  EXPECT_FLOAT_EQ(out[0], 1.0f);
  EXPECT_NEAR(out[1], 1.0f, 1e-6f);
}

// Frame i of the ramp has the value i, so the output tells the playing position. After 100 frames
// and a pause of 500 rendered ones, the next value is 100: nothing was skipped. The mixer clock
// stands still too, yet the channel still counts as playing.
TEST_F(MixerTest, PauseGivesSilenceAndStartGoesOnWhereItStopped) {
  std::vector<int> ramp;
  for (int i = 0; i < 20000; ++i) ramp.push_back(i);
  const HSAMPLE sample = Load(MakeWav(44100, 1, 16, ramp));
  const HCHANNEL channel = Play(sample);
  std::vector<float> out = Render(audio_, 100);
  EXPECT_NEAR(out[2 * 99], 99.0f / 32768.0f, 1e-6f);

  ASSERT_TRUE(audio_.Pause());
  const std::uint64_t clock = audio_.frames_mixed();
  out = Render(audio_, 500);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }));
  EXPECT_EQ(audio_.frames_mixed(), clock);
  EXPECT_EQ(audio_.ChannelIsActive(channel), platform::ACTIVE_PLAYING);

  ASSERT_TRUE(audio_.Start());
  out = Render(audio_, 1);
  EXPECT_NEAR(out[0], 100.0f / 32768.0f, 1e-6f);
}

// The 100 frames rendered after each start make the ages differ: 300, 200 and 100 frames when the
// fourth channel is asked for, so channels[0] has to go.
TEST_F(MixerTest, AFourthPlaybackTakesOverTheOneThatHasPlayedLongest) {
  const HSAMPLE sample = Load(ConstantWav(1000, 44100));
  HCHANNEL channels[3];
  for (HCHANNEL& channel : channels) {
    channel = Play(sample);
    Render(audio_, 100);
  }
  const HCHANNEL fourth = audio_.SampleGetChannel(sample, false);
  ASSERT_NE(fourth, 0u);
  // The old playback stops as soon as the new channel is handed out, before that channel plays.
  EXPECT_EQ(audio_.ChannelIsActive(channels[0]), platform::ACTIVE_STOPPED);
  EXPECT_FALSE(audio_.ChannelPlay(channels[0], false));
  EXPECT_EQ(audio_.ErrorGetCode(), platform::AUDIO_ERROR_HANDLE);
  EXPECT_EQ(audio_.ChannelIsActive(channels[1]), platform::ACTIVE_PLAYING);
  EXPECT_EQ(audio_.ChannelIsActive(channels[2]), platform::ACTIVE_PLAYING);
  // The new channel took the freed slot; the old handle still does not reach it.
  ASSERT_TRUE(audio_.ChannelPlay(fourth, false));
  EXPECT_EQ(audio_.ChannelIsActive(fourth), platform::ACTIVE_PLAYING);
  EXPECT_FALSE(audio_.ChannelSetAttributes(channels[0], -1, 0, -101));
  const std::vector<float> out = Render(audio_, 1);
  // Three playbacks of 1000 sum to 3000. Had the stale handle set volume 0 on the new channel, the
  // sum would be 2000.
  EXPECT_NEAR(out[0], 3000.0f / 32768.0f, 1e-5f);
}

// With SAMPLE_OVER_POS the second argument decides: true accepts only a free channel and fails
// when there is none, false may take over the running one.
TEST_F(MixerTest, WithoutTakeOverAFullSampleRefusesANewChannel) {
  const HSAMPLE plain = Load(ConstantWav(1000, 1000), 1, 0);
  Play(plain);
  EXPECT_EQ(audio_.SampleGetChannel(plain, false), 0u);
  EXPECT_EQ(audio_.ErrorGetCode(), platform::AUDIO_ERROR_NOCHAN);
  const HSAMPLE over = Load(ConstantWav(1000, 1000), 1, platform::SAMPLE_OVER_POS);
  Play(over);
  EXPECT_EQ(audio_.SampleGetChannel(over, true), 0u);
  EXPECT_EQ(audio_.ErrorGetCode(), platform::AUDIO_ERROR_NOCHAN);
  EXPECT_NE(audio_.SampleGetChannel(over, false), 0u);
}

TEST_F(MixerTest, APlaybackWithoutLoopEndsByItselfAndIsFreed) {
  const HSAMPLE once = Load(ConstantWav(8000, 1000));
  const HSAMPLE looped = Load(ConstantWav(8000, 1000), 3, platform::SAMPLE_LOOP);
  const HCHANNEL first = Play(once);
  const HCHANNEL second = Play(looped);
  const std::vector<float> out = Render(audio_, 1500);
  // Both playbacks sound in frame 999, the last of the 1000-frame sample. From frame 1000 on only
  // the looped one is left, so the level halves with no gap or extra frame.
  EXPECT_NEAR(out[2 * 999], 2 * 8000.0f / 32768.0f, 1e-5f);
  EXPECT_NEAR(out[2 * 1000], 8000.0f / 32768.0f, 1e-5f);
  EXPECT_EQ(audio_.ChannelIsActive(first), platform::ACTIVE_STOPPED);
  EXPECT_FALSE(audio_.ChannelPlay(first, true));
  EXPECT_EQ(audio_.ErrorGetCode(), platform::AUDIO_ERROR_HANDLE);
  Render(audio_, 20000);
  EXPECT_EQ(audio_.ChannelIsActive(second), platform::ACTIVE_PLAYING);
  // A stopped channel is freed too, and a sample stop frees all of its channels.
  ASSERT_TRUE(audio_.ChannelStop(second));
  EXPECT_FALSE(audio_.ChannelPlay(second, false));
  const HCHANNEL a = Play(looped), b = Play(looped);
  ASSERT_TRUE(audio_.SampleStop(looped));
  EXPECT_EQ(audio_.ChannelIsActive(a), platform::ACTIVE_STOPPED);
  EXPECT_EQ(audio_.ChannelIsActive(b), platform::ACTIVE_STOPPED);
  EXPECT_EQ(Peak(100), 0.0f);
}

TEST_F(MixerTest, FrequencyResamplesByLinearInterpolation) {
  std::vector<int> ramp;
  for (int i = 0; i < 1000; ++i) ramp.push_back(i * 10);
  const HSAMPLE sample = Load(MakeWav(44100, 1, 16, ramp));
  const HCHANNEL half = Play(sample);
  // At 22050 the position moves half a source frame per output frame. Output frame 1 reads
  // position 0.5, between 0 and 10, and frame 3 reads 1.5, between 10 and 20.
  ASSERT_TRUE(audio_.ChannelSetAttributes(half, 22050, -1, -101));
  std::vector<float> out = Render(audio_, 4);
  EXPECT_NEAR(out[2] * 32768.0f, 5.0f, 1e-3f);  // halfway between 0 and 10
  EXPECT_NEAR(out[6] * 32768.0f, 15.0f, 1e-3f);
  audio_.ChannelStop(half);

  const HCHANNEL twice = Play(sample);
  // At 88200 two source frames go by per output frame, so the 1000 frames last 500: still playing
  // after 499, over after 501.
  ASSERT_TRUE(audio_.ChannelSetAttributes(twice, 88200, -1, -101));
  Render(audio_, 499);
  EXPECT_EQ(audio_.ChannelIsActive(twice), platform::ACTIVE_PLAYING);
  Render(audio_, 2);
  EXPECT_EQ(audio_.ChannelIsActive(twice), platform::ACTIVE_STOPPED);
}

// Slides are counted in mixed frames: 100 ms at 44100 is 4410, and half of them bring the volume
// to 50.
TEST_F(MixerTest, AVolumeSlideReachesItsTargetOnTheMixerClock) {
  const HSAMPLE sample = Load(ConstantWav(32767, 44100));
  const HCHANNEL channel = Play(sample);
  ASSERT_TRUE(audio_.ChannelSlideAttributes(channel, -1, 0, -101, 100));  // 4410 frames
  std::vector<float> out = Render(audio_, 2205);
  EXPECT_NEAR(out[2 * 2204], 0.5f * kFull, 1e-3f);
  // Output paused: the slide holds still.
  audio_.Pause();
  Render(audio_, 10000);
  audio_.Start();
  out = Render(audio_, 2205);
  EXPECT_GT(out[2 * 2203], 0.0f);
  // The last frame of the slide lands on the target exactly, hence the plain comparison with 0. A
  // slide to volume 0 leaves the channel playing silently; only VOLUME_FADE_STOP ends it.
  EXPECT_EQ(out[2 * 2204], 0.0f);
  EXPECT_EQ(audio_.ChannelIsActive(channel), platform::ACTIVE_PLAYING);

  // Back up, and the pan with it; a new slide replaces the old one.
  ASSERT_TRUE(audio_.ChannelSlideAttributes(channel, -1, 100, -101, 1000));
  ASSERT_TRUE(audio_.ChannelSlideAttributes(channel, -1, 40, 100, 10));  // 441 frames
  out = Render(audio_, 441);
  EXPECT_NEAR(out[2 * 440], 0.0f, 1e-6f);
  EXPECT_NEAR(out[2 * 440 + 1], 0.4f * kFull, 1e-5f);
  // Rendering on shows that the replaced slide towards 100 does not take over again once the
  // shorter one is done.
  out = Render(audio_, 1000);
  EXPECT_NEAR(out[2 * 999 + 1], 0.4f * kFull, 1e-5f);
  // Setting the volume ends a slide of it; a 0 ms slide is at once.
  ASSERT_TRUE(audio_.ChannelSlideAttributes(channel, -1, 100, -101, 1000));
  ASSERT_TRUE(audio_.ChannelSetAttributes(channel, -1, 10, -101));
  out = Render(audio_, 1000);
  EXPECT_NEAR(out[2 * 999 + 1], 0.1f * kFull, 1e-5f);
  ASSERT_TRUE(audio_.ChannelSlideAttributes(channel, -1, 70, 0, 0));
  out = Render(audio_, 1);
  EXPECT_NEAR(out[0], 0.7f * kFull, 1e-5f);
}

// 50 ms is 2205 frames. One frame before the end the fading channel still adds a trace to the
// other one, so the sum is above kFull. Afterwards the other plays on alone at its own level.
TEST_F(MixerTest, ASlideToSilenceAndStopStopsTheChannel) {
  const HSAMPLE sample = Load(ConstantWav(32767, 44100));
  const HCHANNEL fading = Play(sample);
  const HCHANNEL other = Play(sample);
  ASSERT_TRUE(audio_.ChannelSlideAttributes(fading, -1, platform::VOLUME_FADE_STOP, -101, 50));
  std::vector<float> out = Render(audio_, 2204);  // the slide lasts 2205 frames
  EXPECT_EQ(audio_.ChannelIsActive(fading), platform::ACTIVE_PLAYING);
  EXPECT_GT(out[2 * 2203], kFull);
  out = Render(audio_, 10);
  EXPECT_EQ(audio_.ChannelIsActive(fading), platform::ACTIVE_STOPPED);
  EXPECT_EQ(audio_.ChannelIsActive(other), platform::ACTIVE_PLAYING);
  EXPECT_NEAR(out[2 * 5], kFull, 1e-5f);
  // With no time at all the stop is at once.
  ASSERT_TRUE(audio_.ChannelSlideAttributes(other, -1, platform::VOLUME_FADE_STOP, -101, 0));
  EXPECT_EQ(audio_.ChannelIsActive(other), platform::ACTIVE_STOPPED);
}

// Follows one looping module past its end and back to its start. One second goes to the first Peak
// and 23 to the loop, 24 in all against a length of 23.04 s.
TEST_F(MixerTest, AModuleRendersSoundAndLoops) {
  const HMUSIC music = LoadTune();
  EXPECT_EQ(audio_.ChannelIsActive(music), platform::ACTIVE_STOPPED);
  ASSERT_TRUE(audio_.ChannelPlay(music, true));
  EXPECT_GT(Peak(44100), 0.05f);
  // The tune lasts 23 s (three patterns of 64 rows at 0.12 s); it goes on past its end.
  for (int second = 1; second < 24; ++second) Render(audio_, 44100);
  EXPECT_EQ(audio_.ChannelIsActive(music), platform::ACTIVE_PLAYING);
  EXPECT_GT(Peak(44100), 0.05f);
  // A stop keeps the position; a play from the start is the same as the first time.
  ASSERT_TRUE(audio_.ChannelStop(music));
  EXPECT_EQ(Peak(100), 0.0f);
  // A stopped music can be played again with the same handle, whereas the handle of a stopped
  // sample channel is no longer accepted.
  ASSERT_TRUE(audio_.ChannelPlay(music, true));
  const std::vector<float> again = Render(audio_, 4410);
  const HMUSIC fresh = LoadTune();
  // Stopped so that the fresh copy is heard alone. The comparison is exact, so a restart has to
  // put back all of the module's playing state and not just its position.
  ASSERT_TRUE(audio_.ChannelStop(music));
  ASSERT_TRUE(audio_.ChannelPlay(fresh, true));
  const std::vector<float> first = Render(audio_, 4410);
  EXPECT_EQ(again, first);
}

// 24 s is past the end at 23.04 s, so without MUSIC_LOOP the channel has stopped by itself.
TEST_F(MixerTest, AModuleWithoutTheLoopFlagEnds) {
  const HMUSIC music = LoadTune(0);
  ASSERT_TRUE(audio_.ChannelPlay(music, false));
  for (int second = 0; second < 24; ++second) Render(audio_, 44100);
  EXPECT_EQ(audio_.ChannelIsActive(music), platform::ACTIVE_STOPPED);
  EXPECT_EQ(Peak(100), 0.0f);
}

// 200 ms is 8820 frames, rendered in two halves of 4410: after the first both musics play, after
// the second the old one has stopped.
TEST_F(MixerTest, TwoMusicsCrossFade) {
  const HMUSIC old_music = LoadTune();
  const HMUSIC new_music = LoadTune();
  ASSERT_TRUE(audio_.ChannelPlay(old_music, true));
  Render(audio_, 4410);
  ASSERT_TRUE(audio_.ChannelSlideAttributes(old_music, -1, platform::VOLUME_FADE_STOP, -101, 200));
  // Set before the play call, so the new music starts silent and no frame of it is heard at full
  // volume.
  ASSERT_TRUE(audio_.ChannelSetAttributes(new_music, -1, 0, -101));
  ASSERT_TRUE(audio_.ChannelPlay(new_music, true));
  ASSERT_TRUE(audio_.ChannelSlideAttributes(new_music, -1, 100, -101, 200));
  // A volume set during the fade-out does not keep the old music playing.
  ASSERT_TRUE(audio_.ChannelSetAttributes(old_music, -1, 80, -101));
  Render(audio_, 4410);
  EXPECT_EQ(audio_.ChannelIsActive(old_music), platform::ACTIVE_PLAYING);
  EXPECT_EQ(audio_.ChannelIsActive(new_music), platform::ACTIVE_PLAYING);
  Render(audio_, 4410);
  EXPECT_EQ(audio_.ChannelIsActive(old_music), platform::ACTIVE_STOPPED);
  EXPECT_EQ(audio_.ChannelIsActive(new_music), platform::ACTIVE_PLAYING);

  // The faded-out music comes back at the volume set during its fade, not silent.
  ASSERT_TRUE(audio_.ChannelStop(new_music));
  ASSERT_TRUE(audio_.ChannelPlay(old_music, true));
  const float at_80 = Peak(44100);
  ASSERT_TRUE(audio_.ChannelSetAttributes(old_music, -1, 100, -101));
  // Playing from the start again makes both peaks cover the same second of the tune, so their
  // ratio is the ratio of the volumes.
  ASSERT_TRUE(audio_.ChannelPlay(old_music, true));
  const float at_100 = Peak(44100);
  EXPECT_NEAR(at_80 / at_100, 0.8f, 0.01f);
}

// The fade would end after 4410 frames, and the play call comes at 2000. Rendering a full second
// goes well past the old end, so a stop that was still pending would show.
TEST_F(MixerTest, PlayingAChannelThatFadesToAStopCancelsTheFade) {
  const HMUSIC music = LoadTune();
  ASSERT_TRUE(audio_.ChannelPlay(music, true));
  ASSERT_TRUE(audio_.ChannelSlideAttributes(music, -1, platform::VOLUME_FADE_STOP, -101, 100));
  Render(audio_, 2000);
  ASSERT_TRUE(audio_.ChannelPlay(music, true));
  Render(audio_, 44100);
  EXPECT_EQ(audio_.ChannelIsActive(music), platform::ACTIVE_PLAYING);
  EXPECT_GT(Peak(44100), 0.05f);
}

// The error code belongs to the latest call, so it is read straight after each one. A valid WAV is
// still a format error for MusicLoad, and a maximum of 0 playbacks is an illegal parameter even
// though the data is good.
TEST_F(MixerTest, CallsFailWithTheirReason) {
  const std::vector<unsigned char> garbage(600, 0x5A);
  EXPECT_EQ(audio_.SampleLoad(true, garbage.data(), 0, 600, 3, 0), 0u);
  EXPECT_EQ(audio_.ErrorGetCode(), platform::AUDIO_ERROR_FORMAT);
  EXPECT_EQ(audio_.MusicLoad(true, garbage.data(), 0, 600, platform::MUSIC_LOOP, 0), 0u);
  EXPECT_EQ(audio_.ErrorGetCode(), platform::AUDIO_ERROR_FORMAT);
  const std::vector<unsigned char> wav = ConstantWav(100, 100);
  EXPECT_EQ(audio_.MusicLoad(true, wav.data(), 0, static_cast<std::uint32_t>(wav.size()), 0, 0),
            0u);
  EXPECT_EQ(audio_.ErrorGetCode(), platform::AUDIO_ERROR_FORMAT);
  EXPECT_EQ(audio_.SampleLoad(false, "no/such/file.wav", 0, 0, 3, 0), 0u);
  EXPECT_EQ(audio_.ErrorGetCode(), platform::AUDIO_ERROR_FILEOPEN);
  EXPECT_EQ(audio_.MusicLoad(false, "no/such/file.mod", 0, 0, 0, 0), 0u);
  EXPECT_EQ(audio_.ErrorGetCode(), platform::AUDIO_ERROR_FILEOPEN);
  EXPECT_EQ(audio_.SampleLoad(true, wav.data(), 0, static_cast<std::uint32_t>(wav.size()), 0, 0),
            0u);
  EXPECT_EQ(audio_.ErrorGetCode(), platform::AUDIO_ERROR_ILLPARAM);
  // Handles of one kind are not taken for another.
  const HSAMPLE sample = Load(wav);
  EXPECT_FALSE(audio_.ChannelPlay(sample, false));
  EXPECT_EQ(audio_.ErrorGetCode(), platform::AUDIO_ERROR_HANDLE);
  EXPECT_EQ(audio_.SampleGetChannel(0, false), 0u);
  EXPECT_EQ(audio_.ErrorGetCode(), platform::AUDIO_ERROR_HANDLE);
  // A success clears the code.
  EXPECT_NE(audio_.SampleGetChannel(sample, false), 0u);
  EXPECT_EQ(audio_.ErrorGetCode(), platform::AUDIO_OK);
}

// The version can be read before Init, while loading and starting cannot work yet. FailInit sets
// the error that Init is to report and AUDIO_OK takes it back; the failures after that come from
// the arguments alone. Once Init has succeeded, a second one is refused until Free.
TEST(HeadlessAudio, InitAnswersTheVersionAndFailsAsAskedOrWhenRepeated) {
  platform::headless::AudioImpl audio;
  EXPECT_EQ(audio.GetVersion(), 0x10002u);
  const std::vector<unsigned char> wav = ConstantWav(100, 100);
  EXPECT_EQ(audio.SampleLoad(true, wav.data(), 0, static_cast<std::uint32_t>(wav.size()), 3, 0),
            0u);
  EXPECT_EQ(audio.ErrorGetCode(), platform::AUDIO_ERROR_INIT);
  EXPECT_FALSE(audio.Start());
  EXPECT_EQ(audio.ErrorGetCode(), platform::AUDIO_ERROR_INIT);

  audio.FailInit(platform::AUDIO_ERROR_DEVICE);
  EXPECT_FALSE(audio.Init(1, 44100, 0, nullptr));
  EXPECT_EQ(audio.ErrorGetCode(), platform::AUDIO_ERROR_DEVICE);
  audio.FailInit(platform::AUDIO_OK);
  EXPECT_FALSE(audio.Init(2, 44100, 0, nullptr));
  EXPECT_EQ(audio.ErrorGetCode(), platform::AUDIO_ERROR_DEVICE);
  EXPECT_FALSE(audio.Init(1, 22050, 0, nullptr));
  EXPECT_EQ(audio.ErrorGetCode(), platform::AUDIO_ERROR_ILLPARAM);
  ASSERT_TRUE(audio.Init(1, 44100, 0, nullptr));
  EXPECT_FALSE(audio.Init(1, 44100, 0, nullptr));
  EXPECT_EQ(audio.ErrorGetCode(), platform::AUDIO_ERROR_ALREADY);

  // Free forgets every handle; a later Init starts afresh.
  const HSAMPLE sample =
      audio.SampleLoad(true, wav.data(), 0, static_cast<std::uint32_t>(wav.size()), 3, 0);
  ASSERT_NE(sample, 0u);
  ASSERT_TRUE(audio.Free());
  ASSERT_TRUE(audio.Init(1, 44100, 0, nullptr));
  EXPECT_EQ(audio.SampleGetChannel(sample, false), 0u);
  // The device is initialised again, so the old sample fails as an unknown handle and not with
  // AUDIO_ERROR_INIT.
  EXPECT_EQ(audio.ErrorGetCode(), platform::AUDIO_ERROR_HANDLE);
}

// The record is what lets other code's audio calls be checked without listening. Calls are kept in
// order, with flags and constants as plain numbers, so the expected lists spell out values.
TEST(HeadlessAudio, RecordsEachCallWithItsArgumentsAndResult) {
  platform::headless::AudioImpl audio;
  ASSERT_TRUE(audio.Init(1, 44100, 0, nullptr));
  const std::string path = audio_test::SoundFile("click.wav");
  const HSAMPLE sample = audio.SampleLoad(false, path.c_str(), 0, 0, 3,
                                          platform::SAMPLE_OVER_POS | platform::SAMPLE_LOOP);
  ASSERT_NE(sample, 0u);
  const HCHANNEL channel = audio.SampleGetChannel(sample, false);
  audio.ChannelSlideAttributes(channel, -1, platform::VOLUME_FADE_STOP, -101, 3000);
  const auto& calls = audio.calls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].op, "Init");
  EXPECT_EQ(calls[0].args, (std::vector<std::int64_t>{1, 44100, 0}));
  EXPECT_EQ(calls[1].op, "SampleLoad");
  EXPECT_EQ(calls[1].file, path);
  // The leading 0 is the false for loading from memory, and the path is kept apart in file.
  // 0x20004 is the two flags combined.
  EXPECT_EQ(calls[1].args, (std::vector<std::int64_t>{0, 0, 0, 3, 0x20004}));
  EXPECT_EQ(calls[1].result, static_cast<std::int64_t>(sample));
  EXPECT_EQ(calls[2].op, "SampleGetChannel");
  EXPECT_EQ(calls[3].op, "ChannelSlideAttributes");
  // -2 is VOLUME_FADE_STOP as passed, recorded before the mixer acts on it.
  EXPECT_EQ(calls[3].args, (std::vector<std::int64_t>{channel, -1, -2, -101, 3000}));
  EXPECT_EQ(calls[3].result, 1);
  EXPECT_EQ(platform::headless::CurrentAudio(), &audio);
}

// The cast gives null for another back end. CurrentAudio already finds the object although Init
// was not called, so a test can reach a device that was made through the factory.
TEST(AudioBackend, TheHeadlessChoiceMakesTheNullDevice) {
  auto audio = platform::CreateAudio(platform::Backend::Headless);
  EXPECT_NE(dynamic_cast<platform::headless::AudioImpl*>(audio.get()), nullptr);
  EXPECT_EQ(platform::headless::CurrentAudio(), audio.get());
}

}  // namespace
