// Decoding sound files to the mixer's PCM at the output rate, and the default sounds in data/.
#include "platform/sound_codec.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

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

// The stream with every page given another serial number (and its checksum made again), so
// that it can follow another as the next link of a chain.
std::vector<unsigned char> WithSerial(std::vector<unsigned char> ogg, std::uint32_t serial) {
  for (std::size_t at = 0; at + 27 <= ogg.size();) {
    const std::size_t segments = ogg[at + 26];
    std::size_t length = 27 + segments;
    for (std::size_t s = 0; s < segments; ++s) length += ogg[at + 27 + s];
    for (int i = 0; i < 4; ++i) {
      ogg[at + 14 + i] = static_cast<unsigned char>(serial >> (8 * i));
      ogg[at + 22 + i] = 0;
    }
    const std::uint32_t crc =
        audio_test::OggCrc(std::vector<unsigned char>(ogg.begin() + at, ogg.begin() + at + length));
    for (int i = 0; i < 4; ++i) ogg[at + 22 + i] = static_cast<unsigned char>(crc >> (8 * i));
    at += length;
  }
  return ogg;
}

TEST(SoundCodec, AChainedOggPlaysTheLinksOfTheFirstLinksForm) {
  struct Case {
    const char* what;
    int second_channels;
    double frames;  // at 44100, mono
  };
  const Case cases[] = {
      {"two mono links", 1, 2 * 99 * 128},
      {"a stereo link after a mono one ends the sound", 2, 99 * 128},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> ogg = audio_test::NoiseVorbis(1, 44100, 100);
    const std::vector<unsigned char> second =
        WithSerial(audio_test::NoiseVorbis(c.second_channels, 44100, 100), 0xC4A1);
    ogg.insert(ogg.end(), second.begin(), second.end());
    platform::SamplePcm pcm;
    ASSERT_EQ(platform::DecodeSound(ogg.data(), ogg.size(), &pcm), platform::AUDIO_OK) << c.what;
    EXPECT_EQ(pcm.channels, 1) << c.what;
    EXPECT_NEAR(static_cast<double>(pcm.frames), c.frames, 0.01 * c.frames) << c.what;
  }
}

void PutLe32(std::vector<unsigned char>* bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) (*bytes)[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

std::vector<unsigned char> Le32s(std::initializer_list<std::uint32_t> words) {
  std::vector<unsigned char> out(words.size() * 4);
  std::size_t at = 0;
  for (std::uint32_t w : words) PutLe32(&out, (at++) * 4, w);
  return out;
}

TEST(SoundCodec, VorbisCommentLengthsMustFitTheirPacket) {
  std::vector<unsigned char> real = Le32s({4});
  for (char c : std::string("qelt")) real.push_back(static_cast<unsigned char>(c));
  for (unsigned char b : Le32s({1, 3})) real.push_back(b);
  for (char c : std::string("A=b")) real.push_back(static_cast<unsigned char>(c));
  platform::SamplePcm pcm;
  ASSERT_EQ(platform::DecodeSound(audio_test::NoiseVorbis(1, 44100, 10, real).data(),
                                  audio_test::NoiseVorbis(1, 44100, 10, real).size(), &pcm),
            platform::AUDIO_OK);

  // The decoder took these lengths as they came: 2^32 - 1 wrote before its allocation, and a
  // length near 2^31 asked for gigabytes and read them byte by byte.
  const std::vector<unsigned char> claims[] = {
      Le32s({0xFFFFFFFFu, 0}),        // vendor
      Le32s({0x7FFFFFF0u, 0}),        // vendor
      Le32s({0, 1, 0xFFFFFFFFu}),     // a comment
      Le32s({0, 2, 1, 0x41414141u}),  // the second comment, past the packet
      Le32s({0, 0x40000000u}),        // comments that are not there
      Le32s({9}),                     // a vendor longer than the packet
  };
  for (const auto& fields : claims) {
    const std::vector<unsigned char> ogg = audio_test::NoiseVorbis(1, 44100, 10, fields);
    EXPECT_EQ(platform::DecodeSound(ogg.data(), ogg.size(), &pcm), platform::AUDIO_ERROR_FORMAT)
        << fields.size();
  }
}

// Headers of one mono stream whose set-up header holds one codebook, begun by the caller.
std::vector<unsigned char> VorbisWithCodebook(const audio_test::BitWriter& codebook) {
  audio_test::BitWriter id;
  id.Put(1, 8);
  id.PutBytes("vorbis", 6);
  for (std::uint32_t word : {0u, 1u, 44100u, 0u, 0u, 0u})
    id.Put(word, word == 1u ? 8 : 32);  // version, one channel, the rate, three bit rates
  id.Put(0x88, 8);
  id.Put(1, 8);
  audio_test::BitWriter comment;
  comment.Put(3, 8);
  comment.PutBytes("vorbis", 6);
  comment.Put(0, 32);
  comment.Put(0, 32);
  comment.Put(1, 8);
  audio_test::BitWriter setup;
  setup.Put(5, 8);
  setup.PutBytes("vorbis", 6);
  setup.Put(0, 8);  // one codebook
  setup.Put(0x564342, 24);
  for (unsigned char byte : codebook.bytes()) setup.Put(byte, 8);
  std::vector<unsigned char> ogg;
  audio_test::AppendOggPage(&ogg, 0x02, 0, 0, {id.bytes()});
  audio_test::AppendOggPage(&ogg, 0x00, 0, 1, {comment.bytes(), setup.bytes()});
  return ogg;
}

TEST(SoundCodec, VorbisCodebooksThatFailTheSetUp) {
  // A sparse codebook, whose code lengths the decoder keeps in temporary memory, with a length
  // of 32: the set-up fails there, and the sanitizers' leak check sees what it left.
  audio_test::BitWriter sparse;
  sparse.Put(1, 16);  // dimensions
  sparse.Put(2, 24);  // entries
  sparse.Put(0, 1);   // not ordered
  sparse.Put(1, 1);   // sparse
  sparse.Put(1, 1);   // the first entry is there
  sparse.Put(31, 5);
  // One entry in 1000 dimensions: the values per dimension took 2^1000 to int.
  audio_test::BitWriter wide;
  wide.Put(1000, 16);
  wide.Put(1, 24);
  wide.Put(0, 1);
  wide.Put(0, 1);
  wide.Put(0, 5);  // length 1
  wide.Put(1, 4);  // lookup type 1
  wide.Put(0, 32);
  wide.Put(0, 32);
  wide.Put(0, 4);
  wide.Put(0, 1);
  for (const auto* codebook : {&sparse, &wide}) {
    const std::vector<unsigned char> ogg = VorbisWithCodebook(*codebook);
    platform::SamplePcm pcm;
    EXPECT_EQ(platform::DecodeSound(ogg.data(), ogg.size(), &pcm), platform::AUDIO_ERROR_FORMAT);
  }
}

std::vector<unsigned char> Fixture(const std::string& name) {
  std::ifstream in(std::string(QELT_TEST_DATA_DIR) + "/platform/" + name, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
}

TEST(SoundCodec, AFailedSetUpFreesASparseCodebookOnce) {
  // Found by fuzzing: the set-up fails while a sparse codebook holds its temporary code words.
  const std::vector<unsigned char> ogg = Fixture("vorbis_sparse_double_free.ogg");
  ASSERT_FALSE(ogg.empty());
  platform::SamplePcm pcm;
  EXPECT_EQ(platform::DecodeSound(ogg.data(), ogg.size(), &pcm), platform::AUDIO_ERROR_FORMAT);
}

TEST(SoundCodec, VorbisSamplesFarOutOfRangeAreClamped) {
  // Samples of about 2^10 full scale: each side stops at the largest 16-bit value, none wraps.
  const std::vector<unsigned char> loud =
      audio_test::NoiseVorbis(1, 44100, 20, std::vector<unsigned char>(8, 0), 10);
  platform::SamplePcm pcm;
  ASSERT_EQ(platform::DecodeSound(loud.data(), loud.size(), &pcm), platform::AUDIO_OK);
  EXPECT_EQ(*std::max_element(pcm.data.begin(), pcm.data.end()), 32767);
  EXPECT_EQ(*std::min_element(pcm.data.begin(), pcm.data.end()), -32768);
  // Found by fuzzing: damaged audio packets that decoded to samples of about 1e5. They are
  // damage: what decodes of them is clamped too, or nothing decodes.
  const std::vector<unsigned char> damaged = Fixture("vorbis_loud_samples.ogg");
  ASSERT_FALSE(damaged.empty());
  const platform::AudioError error = platform::DecodeSound(damaged.data(), damaged.size(), &pcm);
  EXPECT_TRUE(error == platform::AUDIO_OK || error == platform::AUDIO_ERROR_FORMAT) << error;
}

// The largest block SDL asks for while it runs.
class SdlLargestAllocation {
 public:
  SdlLargestAllocation() {
    SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
    Largest() = 0;
    Real() = this;
    SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, free_);
  }
  ~SdlLargestAllocation() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
  static std::size_t& Largest() {
    static std::size_t largest = 0;
    return largest;
  }

 private:
  static SdlLargestAllocation*& Real() {
    static SdlLargestAllocation* real = nullptr;
    return real;
  }
  static void* Malloc(std::size_t n) {
    Largest() = std::max(Largest(), n);
    return Real()->malloc_(n);
  }
  static void* Calloc(std::size_t count, std::size_t n) {
    Largest() = std::max(Largest(), count * n);
    return Real()->calloc_(count, n);
  }
  static void* Realloc(void* p, std::size_t n) {
    Largest() = std::max(Largest(), n);
    return Real()->realloc_(p, n);
  }
  SDL_malloc_func malloc_;
  SDL_calloc_func calloc_;
  SDL_realloc_func realloc_;
  SDL_free_func free_;
};

TEST(SoundCodec, AWavChunkThatClaimsMoreThanTheFileHoldsAllocatesNoMore) {
  std::vector<unsigned char> wav = MakeWav(44100, 1, 16, std::vector<int>(20, 1000));
  constexpr std::size_t kDataSize = 40;  // where "data" gives its length
  PutLe32(&wav, kDataSize, 0xFFFFFF00u);
  std::vector<unsigned char> fmt = wav;
  PutLe32(&fmt, 16, 0xFFFFFFF0u);  // the fmt chunk's length

  SdlLargestAllocation sdl;
  platform::SamplePcm pcm;
  // A data chunk cut short plays what there is.
  ASSERT_EQ(platform::DecodeSound(wav.data(), wav.size(), &pcm), platform::AUDIO_OK);
  EXPECT_EQ(pcm.frames, 20u);
  EXPECT_LE(SdlLargestAllocation::Largest(), 4096u);
  EXPECT_EQ(platform::DecodeSound(fmt.data(), fmt.size(), &pcm), platform::AUDIO_ERROR_FORMAT);
  EXPECT_LE(SdlLargestAllocation::Largest(), 4096u);
}

TEST(SoundCodec, AWavThatGivesNoFrameIsAFormatError) {
  // IMA ADPCM whose data chunk holds not one block: SDL hands back no buffer.
  std::vector<unsigned char> wav = {
      'R', 'I', 'F', 'F', 0,    0, 0,    0, 'W',  'A',  'V', 'E', 'f',  'm',  't', ' ',
      20,  0,   0,   0,   0x11, 0, 1,    0, 0x40, 0x1F, 0,   0,   0xD7, 0x0F, 0,   0,
      0,   1,   4,   0,   2,    0, 0xF9, 1, 'd',  'a',  't', 'a', 0,    0,    0,   0};
  PutLe32(&wav, 4, static_cast<std::uint32_t>(wav.size() - 8));
  for (const std::uint32_t claimed : {0u, 0x6FFFC000u}) {
    PutLe32(&wav, 44, claimed);
    platform::SamplePcm pcm;
    EXPECT_EQ(platform::DecodeSound(wav.data(), wav.size(), &pcm), platform::AUDIO_ERROR_FORMAT)
        << claimed;
  }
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
