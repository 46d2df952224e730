// Decoding sound files to the mixer's PCM at the output rate, and the default sounds in data/.
#include "platform/sound_codec.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/headless/audio_impl.h"
#include "tests/platform/audio/audio_test_util.h"
#include "tests/platform/audio/ogg_fixture.h"

namespace {

using audio_test::MakeWav;

TEST(SoundCodec, WavIsConvertedToTheOutputRateKeepingMonoOrStereo) {
  struct Case {
    const char* what;
    int rate, channels, bits;
    int value;  // written to every sample (the right side gets its negation)
    int input_frames;
    int frames;  // expected at 44100
    int out_channels;
    float level;  // the left side, in full scale
  };
  const Case cases[] = {
      {"16-bit mono 44100", 44100, 1, 16, 16384, 1000, 1000, 1, 0.5f},
      {"16-bit mono 22050", 22050, 1, 16, 16384, 2205, 4410, 1, 0.5f},
      {"16-bit stereo 48000", 48000, 2, 16, 8192, 4800, 4410, 2, 0.25f},
      {"8-bit stereo 11025", 11025, 2, 8, 64, 1100, 4400, 2, 0.5f},
  };
  for (const Case& c : cases) {
    std::vector<int> samples;
    for (int i = 0; i < c.input_frames; ++i) {
      samples.push_back(c.value);
      if (c.channels == 2) samples.push_back(-c.value);
    }
    const std::vector<unsigned char> wav = MakeWav(c.rate, c.channels, c.bits, samples);
    platform::SamplePcm pcm;
    ASSERT_EQ(platform::DecodeSound(wav.data(), wav.size(), &pcm), platform::AUDIO_OK) << c.what;
    EXPECT_EQ(pcm.channels, c.out_channels) << c.what;
    EXPECT_NEAR(static_cast<double>(pcm.frames), c.frames, 0.01 * c.frames) << c.what;
    ASSERT_EQ(pcm.data.size(), pcm.frames * static_cast<std::size_t>(pcm.channels));
    // Away from the edges, where the resampler rings, the level is the written one.
    const std::size_t middle = pcm.frames / 2 * static_cast<std::size_t>(pcm.channels);
    EXPECT_NEAR(pcm.data[middle] / 32768.0f, c.level, 0.01f) << c.what;
    if (c.out_channels == 2) {
      EXPECT_NEAR(pcm.data[middle + 1] / 32768.0f, -c.level, 0.01f) << c.what;
    }
  }
}

TEST(SoundCodec, OggVorbisDecodesAtTheOutputRate) {
  struct Case {
    int channels, rate;
    double frames;  // expected at 44100
  };
  const Case cases[] = {{1, 44100, 199 * 128}, {2, 22050, 2 * 199 * 128}};
  for (const Case& c : cases) {
    const std::vector<unsigned char> ogg = audio_test::NoiseVorbis(c.channels, c.rate, 200);
    platform::SamplePcm pcm;
    ASSERT_EQ(platform::DecodeSound(ogg.data(), ogg.size(), &pcm), platform::AUDIO_OK);
    EXPECT_EQ(pcm.channels, c.channels);
    EXPECT_NEAR(static_cast<double>(pcm.frames), c.frames, 0.01 * c.frames);
    double energy = 0.0;
    for (std::int16_t v : pcm.data) energy += static_cast<double>(v) * v;
    EXPECT_GT(energy / static_cast<double>(pcm.data.size()), 100.0 * 100.0);
  }
  // Cut short inside its headers it does not decode.
  const std::vector<unsigned char> ogg = audio_test::NoiseVorbis(1, 44100, 10);
  platform::SamplePcm pcm;
  EXPECT_EQ(platform::DecodeSound(ogg.data(), 60, &pcm), platform::AUDIO_ERROR_FORMAT);
}

TEST(SoundCodec, BytesThatDoNotDecodeAreAFormatError) {
  const std::vector<unsigned char> wav = MakeWav(44100, 1, 16, std::vector<int>(100, 5));
  const std::vector<unsigned char> header_only(wav.begin(), wav.begin() + 20);
  std::vector<unsigned char> no_sound = MakeWav(44100, 1, 16, {});
  std::vector<unsigned char> fake_ogg(400, 0x11);
  fake_ogg[0] = 'O';
  fake_ogg[1] = 'g';
  fake_ogg[2] = 'g';
  fake_ogg[3] = 'S';
  const std::vector<unsigned char> text = {'h', 'e', 'l', 'l', 'o'};
  const std::vector<unsigned char>* bad[] = {&header_only, &no_sound, &fake_ogg, &text};
  for (const auto* bytes : bad) {
    platform::SamplePcm pcm;
    EXPECT_EQ(platform::DecodeSound(bytes->data(), bytes->size(), &pcm),
              platform::AUDIO_ERROR_FORMAT);
  }
}

TEST(SoundCodec, AFileIsReadFromItsOffsetForItsLength) {
  const std::string path = ::testing::TempDir() + "qelt_sound_codec_part.bin";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("0123456789", f);
  std::fclose(f);
  std::vector<unsigned char> out;
  ASSERT_EQ(platform::ReadFilePart(path.c_str(), 3, 4, &out), platform::AUDIO_OK);
  EXPECT_EQ(std::string(out.begin(), out.end()), "3456");
  ASSERT_EQ(platform::ReadFilePart(path.c_str(), 8, 0, &out), platform::AUDIO_OK);
  EXPECT_EQ(std::string(out.begin(), out.end()), "89");
  EXPECT_EQ(platform::ReadFilePart(path.c_str(), 8, 5, &out), platform::AUDIO_ERROR_FILEOPEN);
  EXPECT_EQ(platform::ReadFilePart(path.c_str(), 11, 0, &out), platform::AUDIO_ERROR_FILEOPEN);
  EXPECT_EQ(platform::ReadFilePart("", 0, 0, &out), platform::AUDIO_ERROR_FILEOPEN);
  EXPECT_EQ(platform::ReadFilePart(::testing::TempDir().c_str(), 0, 0, &out),
            platform::AUDIO_ERROR_FILEOPEN);  // a folder
  std::remove(path.c_str());
}

TEST(DefaultSounds, EveryEffectLoadsAndIsShortTheMusicLoadsToo) {
  platform::headless::AudioImpl audio;
  ASSERT_TRUE(audio.Init(1, 44100, 0, nullptr));
  const char* effects[] = {"click.wav", "hover.wav", "whoosh.wav", "chime.wav", "jingle.wav"};
  for (const char* name : effects) {
    const std::string path = audio_test::SoundFile(name);
    const platform::HSAMPLE sample = audio.SampleLoad(false, path.c_str(), 0, 0, 3, 0);
    ASSERT_NE(sample, 0u) << name << " error " << audio.ErrorGetCode();
    platform::AudioSampleInfo info;
    ASSERT_TRUE(audio.SampleGetInfo(sample, &info));
    EXPECT_GT(info.length, 0u) << name;
    EXPECT_LE(info.length, 44100u * 2 * 2) << name;  // under a second of 16-bit stereo
  }
  const std::string loop = audio_test::SoundFile("music_loop.wav");
  EXPECT_NE(audio.SampleLoad(false, loop.c_str(), 0, 0, 3, platform::SAMPLE_LOOP), 0u);
  const std::string tune = audio_test::SoundFile("tune.mod");
  EXPECT_NE(audio.MusicLoad(false, tune.c_str(), 0, 0, 0x3A04, 0), 0u);
}

}  // namespace
