// The mixer's cost: 16 sample playbacks (looping, most resampled, panned) and 2 modules mixed at
// 44100 Hz stereo in device-sized blocks. Prints the CPU time as a share of one core:
//
//   bench mixer cpu_percent=<median of the runs> runs=<n> seconds_per_run=<audio seconds>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/headless/audio_impl.h"

namespace {

// Odd, so that the sorted results have a single middle one for the median.
constexpr int kRuns = 5;
constexpr int kSecondsPerRun = 20;
constexpr int kBlockFrames = 1024;

// CPU time of the calling thread, so being preempted by other programs does not count as mixing
// cost.
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::string SoundFile(const char* name) {
  return std::string(QELT_SOURCE_DIR) + "/data/sounds/" + name;
}

}  // namespace

int main() {
  platform::headless::AudioImpl audio;
  if (!audio.Init(1, platform::kAudioOutputRate, 0, nullptr)) return 1;
  const char* files[] = {"click.wav", "hover.wav",  "whoosh.wav",
                         "chime.wav", "jingle.wav", "music_loop.wav"};
  // The six files are reused in turn: click.wav, for one, serves playbacks 0, 6 and 12.
  for (int i = 0; i < 16; ++i) {
    const std::string path = SoundFile(files[i % 6]);
    const platform::HSAMPLE sample =
        audio.SampleLoad(false, path.c_str(), 0, 0, 3, platform::SAMPLE_LOOP);
    const platform::HCHANNEL channel = audio.SampleGetChannel(sample, false);
    if (channel == 0) {
      std::fprintf(stderr, "bench mixer: cannot load %s (error %d)\n", path.c_str(),
                   audio.ErrorGetCode());
      return 1;
    }
    // The rates climb from 33075 to 66150 Hz in steps of 2205. Only playback 5 lands on 44100, the
    // output rate; the others need resampling. The pan runs from -100 to 95.
    audio.ChannelSetAttributes(channel, 33075 + 2205 * i, 30, -100 + 13 * i);
    audio.ChannelPlay(channel, false);
  }
  const std::string tune = SoundFile("tune.mod");
  for (int i = 0; i < 2; ++i) {
    const platform::HMUSIC music = audio.MusicLoad(false, tune.c_str(), 0, 0, 0x3A04, 0);
    if (music == 0) {
      std::fprintf(stderr, "bench mixer: cannot load %s (error %d)\n", tune.c_str(),
                   audio.ErrorGetCode());
      return 1;
    }
    audio.ChannelSetAttributes(music, -1, 50, i == 0 ? -50 : 50);
    audio.ChannelPlay(music, true);
  }

  // Stereo takes two floats per frame.
  std::vector<float> block(2 * kBlockFrames);
  // The division drops a partial block: 20 * 44100 / 1024 gives 861 blocks.
  const int blocks = kSecondsPerRun * platform::kAudioOutputRate / kBlockFrames;
  audio.Mix(block.data(), kBlockFrames);  // warm-up
  std::vector<double> percents;
  for (int run = 0; run < kRuns; ++run) {
    const double start = ThreadCpuSeconds();
    for (int b = 0; b < blocks; ++b) audio.Mix(block.data(), kBlockFrames);
    const double spent = ThreadCpuSeconds() - start;
    // Worked out from the blocks really mixed, about 19.99 s rather than the nominal 20, so the
    // rounding does not skew the percentage.
    const double audio_seconds =
        static_cast<double>(blocks) * kBlockFrames / platform::kAudioOutputRate;
    percents.push_back(100.0 * spent / audio_seconds);
  }
  // Sorting puts the median at kRuns / 2, the third of five, so one disturbed run cannot shift the
  // result far.
  std::sort(percents.begin(), percents.end());
  std::printf("bench mixer cpu_percent=%.2f runs=%d seconds_per_run=%d\n", percents[kRuns / 2],
              kRuns, kSecondsPerRun);
  return 0;
}
