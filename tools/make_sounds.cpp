// Synthesises the game's default sounds: short effects and a music loop as 16-bit 44100 Hz WAV
// files, and a small four-channel tracker module (ProTracker "M.K.").
//
//   make_sounds <output folder>      (scripts/make-sounds writes them into data/sounds/)
//
// The output must come out byte-identical on every run and machine, so nothing here calls the
// maths library: sine and exponential are our own series over plain + - * /, which IEEE doubles
// compute the same everywhere, and noise is a fixed LCG.
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kLn2 = 0.69314718055994530942;

double Floor(double x) {
  const double t = static_cast<double>(static_cast<std::int64_t>(x));
  return t > x ? t - 1.0 : t;
}

double Sin(double x) {
  const double turns = x / (2.0 * kPi);
  double r = (turns - Floor(turns + 0.5)) * 2.0 * kPi;  // -pi..pi
  const double r2 = r * r;
  double term = r, sum = r;
  for (int n = 1; n <= 11; ++n) {
    term *= -r2 / ((2.0 * n) * (2.0 * n + 1.0));
    sum += term;
  }
  return sum;
}

// e^x for the small range sounds need (decays, pitch ratios): a short series of x/2^16, squared
// back.
double Exp(double x) {
  const double y = x / 65536.0;
  double e = 1.0 + y * (1.0 + y * (0.5 + y * (1.0 / 6.0 + y * (1.0 / 24.0 + y / 120.0))));
  for (int i = 0; i < 16; ++i) e *= e;
  return e;
}

double Pow2(double x) { return Exp(x * kLn2); }
double NoteHz(int midi) { return 440.0 * Pow2((midi - 69) / 12.0); }

class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  double Next() {  // -1..1
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

// Interleaved float frames in -1..1 being built up.
struct Buffer {
  int channels;
  std::vector<double> data;
  Buffer(int channel_count, double seconds)
      : channels(channel_count),
        data(static_cast<std::size_t>(seconds * kRate + 0.5) * channel_count, 0.0) {}
  std::size_t frames() const { return data.size() / channels; }
  // Adds to frame i, wrapping at the end (a loop's tails run on into its start).
  void Add(std::size_t i, double left, double right, bool wrap) {
    if (i >= frames()) {
      if (!wrap) return;
      i %= frames();
    }
    if (channels == 1) {
      data[i] += 0.5 * (left + right);
    } else {
      data[2 * i] += left;
      data[2 * i + 1] += right;
    }
  }
  void Normalize(double peak) {
    double highest = 0.0;
    for (double v : data) highest = v > highest ? v : (-v > highest ? -v : highest);
    if (highest <= 0.0) return;
    for (double& v : data) v *= peak / highest;
  }
};

// A decaying tone with a few harmonics: amplitude for each multiple of the frequency.
struct Tone {
  double hz;
  double start;   // seconds
  double length;  // seconds after which it is cut (with a 5 ms fade)
  double decay;   // time constant in seconds
  double attack;  // seconds
  double level;
  double pan;  // -1..1
  std::vector<double> harmonics{1.0};
};

void AddTone(Buffer& out, const Tone& tone, bool wrap) {
  const std::size_t first = static_cast<std::size_t>(tone.start * kRate + 0.5);
  const std::size_t count = static_cast<std::size_t>(tone.length * kRate + 0.5);
  const double left = tone.level * (tone.pan > 0.0 ? 1.0 - tone.pan : 1.0);
  const double right = tone.level * (tone.pan < 0.0 ? 1.0 + tone.pan : 1.0);
  const double step = Exp(-1.0 / (tone.decay * kRate));
  double envelope = 1.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0.0;
    for (std::size_t h = 0; h < tone.harmonics.size(); ++h) {
      v += tone.harmonics[h] * Sin(2.0 * kPi * tone.hz * static_cast<double>(h + 1) * t);
    }
    double shape = envelope;
    if (t < tone.attack) shape *= t / tone.attack;
    const double tail = tone.length - t;
    if (tail < 0.005) shape *= tail / 0.005;
    out.Add(first + i, v * shape * left, v * shape * right, wrap);
    envelope *= step;
  }
}

// --- the level backgrounds' ambient sounds: quiet, a second or two, heard now and then ---

// Noise through a resonant low-pass whose cutoff follows shape(t) (0..1), faded by the same.
template <typename Shape>
Buffer FilteredNoise(double seconds, std::uint32_t seed, double lo_hz, double hi_hz, Shape shape,
                     double peak) {
  Buffer out(1, seconds);
  Noise noise(seed);
  double low = 0.0, band = 0.0;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double s = shape(t);
    const double f = 2.0 * Sin(kPi * (lo_hz + (hi_hz - lo_hz) * s) / kRate);
    const double high = noise.Next() - low - 0.7 * band;
    band += f * high;
    low += f * band;
    out.Add(i, low * s, low * s, false);
  }
  out.Normalize(peak);
  return out;
}

// A wave rolling in and drawing back.
Buffer AmbientSurf() {
  return FilteredNoise(
      2.4, 31, 200.0, 1800.0,
      [](double t) {
        const double s = Sin(kPi * t / 2.4);
        return s * s;
      },
      0.35);
}

// A gust rising and falling.
Buffer AmbientWind() {
  return FilteredNoise(
      2.8, 37, 150.0, 700.0, [](double t) { return 0.5 - 0.5 * Sin(kPi * (2.0 * t / 2.8 + 0.5)); },
      0.3);
}

// Wood crackling on a fire: short clicks of noise at uneven moments.
Buffer AmbientCrackle() {
  Buffer out(1, 1.5);
  Noise noise(41), when(43);
  for (int c = 0; c < 14; ++c) {
    const std::size_t start = static_cast<std::size_t>((0.5 + 0.5 * when.Next()) * 1.4 * kRate);
    const double level = 0.4 + 0.3 * when.Next();
    for (std::size_t i = 0; i < 600; ++i)
      out.Add(start + i, noise.Next() * level * Exp(-static_cast<double>(i) / 90.0), 0.0, false);
  }
  out.Normalize(0.35);
  return out;
}

// Bubbles rising: short upward chirps.
Buffer AmbientBubbles() {
  Buffer out(1, 1.2);
  const double starts[] = {0.0, 0.17, 0.29, 0.52, 0.61, 0.83};
  for (int b = 0; b < 6; ++b) {
    const std::size_t first = static_cast<std::size_t>(starts[b] * kRate);
    const double hz = 500.0 + 90.0 * b;
    double phase = 0.0;
    for (std::size_t i = 0; i < 2600; ++i) {
      const double t = static_cast<double>(i) / kRate;
      phase += 2.0 * kPi * hz * (1.0 + 9.0 * t) / kRate;
      out.Add(first + i, Sin(phase) * Exp(-t / 0.018), 0.0, false);
    }
  }
  out.Normalize(0.3);
  return out;
}

// Crickets: trills of a high tone, pulsed.
Buffer AmbientCrickets() {
  Buffer out(1, 1.6);
  for (int trill = 0; trill < 3; ++trill)
    for (int p = 0; p < 5; ++p)
      AddTone(out,
              Tone{4300.0 + 120.0 * trill, 0.5 * trill + 0.045 * p, 0.03, 0.02, 0.003, 1.0, 0.0},
              false);
  out.Normalize(0.2);
  return out;
}

// A harp's rising figure.
Buffer AmbientHarp() {
  Buffer out(2, 2.6);
  const int notes[] = {67, 71, 74, 79, 83, 86};  // G major, up two octaves
  for (int n = 0; n < 6; ++n)
    AddTone(out,
            Tone{NoteHz(notes[n]),
                 0.16 * n,
                 2.6 - 0.16 * n,
                 0.7,
                 0.003,
                 1.0,
                 -0.5 + 0.2 * n,
                 {1.0, 0.35, 0.12}},
            false);
  out.Normalize(0.35);
  return out;
}

// --- files ---

void PutU16(std::vector<unsigned char>& b, unsigned v) {
  b.push_back(static_cast<unsigned char>(v & 0xFF));
  b.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}
void PutU32(std::vector<unsigned char>& b, std::uint32_t v) {
  PutU16(b, v & 0xFFFF);
  PutU16(b, v >> 16);
}
void PutTag(std::vector<unsigned char>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

std::vector<unsigned char> WavBytes(const Buffer& sound) {
  std::vector<unsigned char> b;
  const std::uint32_t data_bytes = static_cast<std::uint32_t>(sound.data.size() * 2);
  PutTag(b, "RIFF");
  PutU32(b, 36 + data_bytes);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  PutU32(b, 16);
  PutU16(b, 1);  // PCM
  PutU16(b, static_cast<unsigned>(sound.channels));
  PutU32(b, kRate);
  PutU32(b, static_cast<std::uint32_t>(kRate * sound.channels * 2));
  PutU16(b, static_cast<unsigned>(sound.channels * 2));
  PutU16(b, 16);
  PutTag(b, "data");
  PutU32(b, data_bytes);
  for (double v : sound.data) {
    double s = v * 32767.0;
    s = s > 32767.0 ? 32767.0 : (s < -32768.0 ? -32768.0 : s);
    const std::int64_t q = static_cast<std::int64_t>(Floor(s + 0.5));
    PutU16(b, static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(q))));
  }
  return b;
}

bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

// --- effects ---

Buffer Click() {
  Buffer out(1, 0.03);
  Noise noise(7);
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double v =
        Sin(2.0 * kPi * 2000.0 * t) * Exp(-t / 0.004) + 0.3 * noise.Next() * Exp(-t / 0.0015);
    out.Add(i, v, v, false);
  }
  out.Normalize(0.7);
  return out;
}

Buffer Hover() {
  Buffer out(1, 0.07);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double hz = 700.0 + 500.0 * t / 0.07;
    phase += 2.0 * kPi * hz / kRate;
    const double envelope = (t < 0.005 ? t / 0.005 : 1.0) * Exp(-t / 0.02);
    const double v = Sin(phase) * envelope;
    out.Add(i, v, v, false);
  }
  out.Normalize(0.4);
  return out;
}

// A soft, low pluck as a name fades in over the city map.
Buffer Covertext() {
  Buffer out(1, 0.12);
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double envelope = (t < 0.004 ? t / 0.004 : 1.0) * Exp(-t / 0.035);
    const double v = (Sin(2.0 * kPi * 523.25 * t) + 0.35 * Sin(2.0 * kPi * 1046.5 * t)) * envelope;
    out.Add(i, v, v, false);
  }
  out.Normalize(0.3);
  return out;
}

// A building going up: three hammer blows on stone and a rumble of settling rubble.
Buffer BuildUp() {
  Buffer out(1, 1.4);
  Noise noise(23);
  double low = 0.0;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The rubble: low-passed noise swelling and dying away.
    low += 0.02 * (noise.Next() - low);
    const double rumble = low * Sin(kPi * t / 1.4) * 6.0;
    double blows = 0.0;
    for (int k = 0; k < 3; ++k) {
      const double at = t - 0.12 - 0.32 * k;
      if (at < 0.0) continue;
      blows +=
          (Sin(2.0 * kPi * (180.0 - 30.0 * k) * at) * 0.8 + noise.Next() * 0.5) * Exp(-at / 0.025);
    }
    const double v = rumble + blows;
    out.Add(i, v, v, false);
  }
  out.Normalize(0.6);
  return out;
}

// Noise through a resonant low-pass filter whose cutoff rises and falls.
Buffer Whoosh() {
  Buffer out(1, 0.5);
  Noise noise(11);
  double low = 0.0, band = 0.0;
  const double length = 0.5;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double rise = Sin(kPi * t / length);
    const double cutoff = 300.0 + 2700.0 * rise * rise;
    const double f = 2.0 * Sin(kPi * cutoff / kRate);
    const double high = noise.Next() - low - 0.6 * band;
    band += f * high;
    low += f * band;
    const double v = low * rise * rise;
    out.Add(i, v, v, false);
  }
  out.Normalize(0.6);
  return out;
}

Buffer Chime() {
  Buffer out(1, 0.9);
  const double ratios[] = {1.0, 2.76, 5.40, 8.93};
  const double levels[] = {1.0, 0.5, 0.25, 0.12};
  const double decays[] = {0.30, 0.18, 0.09, 0.05};
  const int notes[] = {84, 88};  // C6, E6
  for (int n = 0; n < 2; ++n) {
    for (int p = 0; p < 4; ++p) {
      AddTone(out,
              Tone{NoteHz(notes[n]) * ratios[p], 0.08 * n, 0.9 - 0.08 * n, decays[p], 0.002,
                   levels[p] * (n == 0 ? 1.0 : 0.8), 0.0},
              false);
    }
  }
  out.Normalize(0.5);
  return out;
}

Buffer Jingle() {
  Buffer out(2, 0.95);
  const int notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  const double pans[] = {-0.4, -0.15, 0.15, 0.4};
  for (int n = 0; n < 4; ++n) {
    const double start = 0.15 * n;
    AddTone(out,
            Tone{NoteHz(notes[n]),
                 start,
                 0.95 - start,
                 n == 3 ? 0.3 : 0.2,
                 0.004,
                 1.0,
                 pans[n],
                 {1.0, 0.3, 0.1}},
            false);
  }
  out.Normalize(0.6);
  return out;
}

// The level's start: a soft low drum beat under a rising tone, the "ready".
Buffer StartBeat() {
  Buffer out(1, 0.6);
  for (int beat = 0; beat < 2; ++beat) {
    AddTone(out, Tone{NoteHz(45), 0.2 * beat, 0.35, 0.08, 0.002, 1.0, 0.0, {1.0, 0.4, 0.15}},
            false);
  }
  AddTone(out, Tone{NoteHz(67), 0.0, 0.6, 0.4, 0.15, 0.35, 0.0, {1.0, 0.2}}, false);
  out.Normalize(0.6);
  return out;
}

// The "go": a bright major chord struck at once, as from horns.
Buffer GoFanfare() {
  Buffer out(2, 0.8);
  const int notes[] = {67, 71, 74, 79};  // G4 B4 D5 G5
  const double pans[] = {-0.3, -0.1, 0.1, 0.3};
  for (int n = 0; n < 4; ++n) {
    AddTone(out,
            Tone{NoteHz(notes[n]), 0.01 * n, 0.8, 0.35, 0.01, 1.0, pans[n], {1.0, 0.5, 0.3, 0.15}},
            false);
  }
  out.Normalize(0.6);
  return out;
}

// A failed level: three falling notes of a minor chord, each longer than the last.
Buffer Failed() {
  Buffer out(1, 1.4);
  const int notes[] = {69, 65, 62};  // A4 F4 D4
  for (int n = 0; n < 3; ++n) {
    const double start = 0.28 * n;
    AddTone(
        out,
        Tone{
            NoteHz(notes[n]), start, 1.4 - start, 0.2 + 0.15 * n, 0.01, 1.0, 0.0, {1.0, 0.35, 0.1}},
        false);
  }
  out.Normalize(0.5);
  return out;
}

// The map HUD's gold counter: a run of bright coin ticks, climbing while the gold grows and falling
// while it is spent.
Buffer CoinTicks(bool up) {
  Buffer out(1, 0.5);
  const double ratios[] = {1.0, 2.41, 3.95};
  const double levels[] = {1.0, 0.45, 0.2};
  for (int n = 0; n < 6; ++n) {
    const int note = up ? 84 + 2 * n : 94 - 2 * n;
    for (int p = 0; p < 3; ++p) {
      AddTone(out,
              Tone{NoteHz(note) * ratios[p], 0.07 * n, 0.5 - 0.07 * n, 0.04 / (p + 1), 0.001,
                   levels[p] * (1.0 - 0.08 * n), 0.0},
              false);
    }
  }
  out.Normalize(0.45);
  return out;
}

// The map's music while a disaster runs: a slow, low loop over Dm, Bb, Gm, A with a pulsing bass;
// every tail wraps into the start, so it loops without a seam.
Buffer DangerLoop() {
  const double beat = 0.6;
  Buffer out(2, 8 * beat);
  const int roots[] = {38, 34, 31, 33};  // D2 Bb1 G1 A1
  const int chords[4][3] = {{50, 53, 57}, {46, 50, 53}, {43, 46, 50}, {45, 49, 52}};
  for (int c = 0; c < 4; ++c) {
    const double start = 2 * beat * c;
    for (int k = 0; k < 3; ++k) {
      AddTone(out,
              Tone{NoteHz(chords[c][k]),
                   start,
                   2 * beat,
                   1.2,
                   0.15,
                   0.12,
                   -0.4 + 0.4 * k,
                   {1.0, 0.5, 0.3, 0.15}},
              true);
    }
    for (int e = 0; e < 4; ++e) {
      AddTone(out,
              Tone{NoteHz(roots[c]),
                   start + e * beat / 2,
                   beat / 2,
                   0.09,
                   0.002,
                   e % 2 == 0 ? 0.45 : 0.25,
                   0.0,
                   {1.0, 0.6, 0.3}},
              true);
    }
  }
  out.Normalize(0.6);
  return out;
}

// --- the field's sounds ---

// Notes one after the other, each a short bell-like tone.
Buffer Notes(std::initializer_list<int> notes, double gap, double length, double decay,
             double peak) {
  Buffer out(1, gap * static_cast<double>(notes.size()) + length);
  int n = 0;
  for (int note : notes) {
    AddTone(out, Tone{NoteHz(note), gap * n, length, decay, 0.003, 1.0, 0.0, {1.0, 0.3, 0.1}},
            false);
    ++n;
  }
  out.Normalize(peak);
  return out;
}

// Noise through a low-pass filter with a fast decay: crunches, thuds and zaps.
Buffer Crunch(std::uint32_t seed, double length, double cutoff, double decay, double tone_hz,
              double peak) {
  Buffer out(1, length);
  Noise noise(seed);
  double low = 0.0;
  const double f = 2.0 * Sin(kPi * cutoff / kRate);
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    low += f * (noise.Next() - low);
    const double body = tone_hz > 0.0 ? 0.6 * Sin(2.0 * kPi * tone_hz * t) : 0.0;
    const double v = (low + body) * Exp(-t / decay) * (t < 0.002 ? t / 0.002 : 1.0);
    out.Add(i, v, v, false);
  }
  out.Normalize(peak);
  return out;
}

// A pitch sweep: up for a teleport, down for no moves.
Buffer Sweep(double from_hz, double to_hz, double length, double peak) {
  Buffer out(1, length);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += 2.0 * kPi * (from_hz + (to_hz - from_hz) * t / length) / kRate;
    const double envelope =
        (t < 0.01 ? t / 0.01 : 1.0) * (length - t < 0.03 ? (length - t) / 0.03 : 1.0);
    const double v = (Sin(phase) + 0.3 * Sin(2.0 * phase)) * envelope;
    out.Add(i, v, v, false);
  }
  out.Normalize(peak);
  return out;
}

// Two bars at 120 beats a minute over C, Am, F, G; every tail wraps into the start, so the file
// loops without a seam.
Buffer MusicLoop() {
  const double beat = 0.5;
  Buffer out(2, 8 * beat);
  const int roots[] = {48, 45, 41, 43};  // C3 A2 F2 G2
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  for (int c = 0; c < 4; ++c) {
    const double start = 2 * beat * c;
    for (int k = 0; k < 3; ++k) {  // pad
      AddTone(out,
              Tone{NoteHz(chords[c][k]),
                   start,
                   2 * beat,
                   0.8,
                   0.06,
                   0.10,
                   -0.3 + 0.3 * k,
                   {1.0, 0.4, 0.2, 0.1}},
              true);
    }
    for (int e = 0; e < 4; ++e) {  // bass on every eighth, the root and its octave
      AddTone(out,
              Tone{NoteHz(roots[c] - 12 + (e % 2) * 12),
                   start + e * beat / 2,
                   beat / 2,
                   0.12,
                   0.003,
                   0.35,
                   0.0,
                   {1.0, 0.5, 0.25}},
              true);
    }
  }
  Noise noise(23);
  for (int b = 0; b < 8; ++b) {
    // Kick on the beat: a sine falling from 120 to 45 Hz.
    const std::size_t kick = static_cast<std::size_t>(b * beat * kRate);
    double phase = 0.0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.2 * kRate); ++i) {
      const double t = static_cast<double>(i) / kRate;
      phase += 2.0 * kPi * (45.0 + 75.0 * Exp(-t / 0.03)) / kRate;
      const double v = 0.5 * Sin(phase) * Exp(-t / 0.08);
      out.Add(kick + i, v, v, true);
    }
    // Hat off the beat: differenced noise, bright and short.
    const std::size_t hat = static_cast<std::size_t>((b + 0.5) * beat * kRate);
    double previous = 0.0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.05 * kRate); ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double n = noise.Next();
      const double v = 0.12 * (n - previous) * Exp(-t / 0.012);
      previous = n;
      out.Add(hat + i, v * 0.7, v, true);
    }
  }
  out.Normalize(0.85);
  return out;
}

// --- the module ---

// ProTracker periods (finetune 0) of C-1 .. B-3.
const int kPeriods[36] = {856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
                          428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
                          214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};

struct ModSample {
  const char* name;
  std::vector<std::int8_t> data;  // even length
  int volume;                     // 0..64
  bool loop;
};

struct Cell {
  int sample = 0;  // 1..31, 0: none
  int note = -1;   // index into kPeriods, -1: none
  int effect = 0;
  int param = 0;
};

std::vector<std::int8_t> ToBytes(const std::vector<double>& wave) {
  std::vector<std::int8_t> out;
  for (double v : wave) {
    double s = v * 127.0;
    s = s > 127.0 ? 127.0 : (s < -128.0 ? -128.0 : s);
    out.push_back(static_cast<std::int8_t>(static_cast<int>(Floor(s + 0.5))));
  }
  return out;
}

std::vector<ModSample> ModSamples() {
  std::vector<double> lead(32), bass(64), noise(1200), kick(2000);
  for (int i = 0; i < 32; ++i) {  // a soft square: odd harmonics 1, 3, 5, 7
    const double x = 2.0 * kPi * i / 32.0;
    lead[i] = 0.8 * (Sin(x) + Sin(3 * x) / 3 + Sin(5 * x) / 5 + Sin(7 * x) / 7);
  }
  for (int i = 0; i < 64; ++i) bass[i] = 0.9 * (i < 32 ? i / 16.0 - 1.0 : 3.0 - i / 16.0);
  Noise random(5);
  for (int i = 0; i < 1200; ++i) noise[i] = random.Next() * Exp(-i / 300.0);
  double phase = 0.0;
  for (int i = 0; i < 2000; ++i) {  // at C-2 the file plays at about 8287 Hz
    const double t = i / 8287.0;
    phase += 2.0 * kPi * (45.0 + 105.0 * Exp(-t / 0.04)) / 8287.0;
    kick[i] = Sin(phase) * Exp(-t / 0.09);
  }
  return {{"lead", ToBytes(lead), 36, true},
          {"bass", ToBytes(bass), 56, true},
          {"noise", ToBytes(noise), 44, false},
          {"kick", ToBytes(kick), 64, false}};
}

// Note index (into kPeriods) of a MIDI note, kept to the three octaves the format has.
int Note(int midi) {
  int n = midi - 48;  // C-1 is MIDI 48 here: the single-cycle waves sound two octaves up
  while (n < 0) n += 12;
  while (n > 35) n -= 12;
  return n;
}

using Pattern = std::vector<Cell>;  // 64 rows x 4 channels

Pattern MakePattern(const int (&chords)[4][3]) {
  Pattern p(64 * 4);
  auto at = [&p](int row, int channel) -> Cell& { return p[row * 4 + channel]; };
  const int melody[8] = {2, 1, 0, 1, 2, 1, 0, 2};  // chord tone per two rows
  for (int bar = 0; bar < 4; ++bar) {
    const int* chord = chords[bar];
    for (int step = 0; step < 8; ++step) {
      const int row = bar * 16 + step * 2;
      const int octave = step == 4 ? 12 : 0;
      at(row, 0) = Cell{1, Note(chord[melody[step]] + 12 + octave), 0, 0};
      if (step % 2 == 0) at(row, 1) = Cell{2, Note(chord[0] - 12), 0, 0};  // bass
      at(row, 3) = Cell{3, 24, 0xC, step % 2 == 0 ? 0x18 : 0x0C};          // hats at C-3
    }
    at(bar * 16 + 0, 2) = Cell{4, 12, 0, 0};  // kick
    at(bar * 16 + 8, 2) = Cell{4, 12, 0, 0};
    at(bar * 16 + 4, 2) = Cell{3, 12, 0xC, 0x30};  // snare: the noise, slower
    at(bar * 16 + 12, 2) = Cell{3, 12, 0xC, 0x30};
  }
  return p;
}

// Chords of a tune's three patterns, a bar each (MIDI notes, root position).
using TuneChords = int[3][4][3];

const TuneChords kMenuTune = {
    {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}},
    {{53, 57, 60}, {55, 59, 62}, {52, 55, 59}, {57, 60, 64}},
    {{53, 57, 60}, {55, 59, 62}, {60, 64, 67}, {60, 64, 67}},
};
// The three level tunes: the same band in other keys and moods, so that levels do not all sound
// like the menu.
const TuneChords kLevelTunes[3] = {
    {{{62, 66, 69}, {59, 62, 66}, {55, 59, 62}, {57, 61, 64}},
     {{55, 59, 62}, {57, 61, 64}, {54, 57, 61}, {59, 62, 66}},
     {{55, 59, 62}, {57, 61, 64}, {62, 66, 69}, {62, 66, 69}}},
    {{{57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {52, 55, 59}},
     {{50, 53, 57}, {52, 55, 59}, {53, 57, 60}, {55, 59, 62}},
     {{57, 60, 64}, {55, 59, 62}, {53, 57, 60}, {57, 60, 64}}},
    {{{55, 59, 62}, {60, 64, 67}, {62, 66, 69}, {55, 59, 62}},
     {{52, 55, 59}, {60, 64, 67}, {62, 66, 69}, {62, 66, 69}},
     {{60, 64, 67}, {62, 66, 69}, {55, 59, 62}, {55, 59, 62}}},
};

// The comics: the intro starts low and grave and rises towards the call to rebuild; the final
// comic is bright and festive.
const TuneChords kComicIntroTune = {
    {{57, 60, 64}, {53, 57, 60}, {52, 55, 59}, {57, 60, 64}},
    {{50, 53, 57}, {52, 55, 59}, {53, 57, 60}, {55, 59, 62}},
    {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {57, 60, 64}},
};
const TuneChords kComicFinalTune = {
    {{60, 64, 67}, {65, 69, 72}, {67, 71, 74}, {60, 64, 67}},
    {{65, 69, 72}, {62, 65, 69}, {67, 71, 74}, {64, 67, 71}},
    {{65, 69, 72}, {67, 71, 74}, {60, 64, 67}, {60, 64, 67}},
};

std::vector<unsigned char> ModBytes(const char* title, const TuneChords& chords) {
  std::vector<unsigned char> b;
  auto put_text = [&b](const std::string& text, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
      b.push_back(static_cast<unsigned char>(i < text.size() ? text[i] : '\0'));
    }
  };
  auto put_be16 = [&b](unsigned v) {
    b.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
    b.push_back(static_cast<unsigned char>(v & 0xFF));
  };

  const std::vector<ModSample> samples = ModSamples();
  put_text(title, 20);
  for (int s = 0; s < 31; ++s) {
    if (s < static_cast<int>(samples.size())) {
      const ModSample& sample = samples[s];
      const unsigned words = static_cast<unsigned>(sample.data.size() / 2);
      put_text(sample.name, 22);
      put_be16(words);
      b.push_back(0);  // finetune
      b.push_back(static_cast<unsigned char>(sample.volume));
      put_be16(0);                        // loop start
      put_be16(sample.loop ? words : 1);  // loop length; 1 word: no loop
    } else {
      put_text("", 22);
      put_be16(0);
      b.push_back(0);
      b.push_back(0);
      put_be16(0);
      put_be16(1);
    }
  }
  const std::vector<Pattern> patterns = {MakePattern(chords[0]), MakePattern(chords[1]),
                                         MakePattern(chords[2])};
  const int order[] = {0, 1, 2};
  b.push_back(3);    // song length
  b.push_back(127);  // restart byte, by convention
  for (int i = 0; i < 128; ++i) b.push_back(static_cast<unsigned char>(i < 3 ? order[i] : 0));
  PutTag(b, "M.K.");
  for (const Pattern& pattern : patterns) {
    for (const Cell& cell : pattern) {
      const int period = cell.note >= 0 ? kPeriods[cell.note] : 0;
      b.push_back(static_cast<unsigned char>((cell.sample & 0xF0) | ((period >> 8) & 0x0F)));
      b.push_back(static_cast<unsigned char>(period & 0xFF));
      b.push_back(static_cast<unsigned char>(((cell.sample & 0x0F) << 4) | (cell.effect & 0x0F)));
      b.push_back(static_cast<unsigned char>(cell.param & 0xFF));
    }
  }
  for (const ModSample& sample : samples) {
    for (std::int8_t v : sample.data) b.push_back(static_cast<unsigned char>(v));
  }
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds <output folder>\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  struct Output {
    const char* name;
    std::vector<unsigned char> bytes;
  };
  const Output outputs[] = {
      {"click.wav", WavBytes(Click())},
      {"hover.wav", WavBytes(Hover())},
      {"whoosh.wav", WavBytes(Whoosh())},
      {"chime.wav", WavBytes(Chime())},
      {"jingle.wav", WavBytes(Jingle())},
      {"music_loop.wav", WavBytes(MusicLoop())},
      {"start_beat.wav", WavBytes(StartBeat())},
      {"go_fanfare.wav", WavBytes(GoFanfare())},
      {"failed.wav", WavBytes(Failed())},
      {"coins_up.wav", WavBytes(CoinTicks(true))},
      {"coins_down.wav", WavBytes(CoinTicks(false))},
      {"music_danger.wav", WavBytes(DangerLoop())},
      {"covertext.wav", WavBytes(Covertext())},
      {"build_up.wav", WavBytes(BuildUp())},
      // a chain: each cell taken a step higher, the accepted chain, the long and bonus chains
      {"select_1.wav", WavBytes(Notes({76}, 0.0, 0.12, 0.05, 0.4))},
      {"select_2.wav", WavBytes(Notes({78}, 0.0, 0.12, 0.05, 0.4))},
      {"select_3.wav", WavBytes(Notes({80}, 0.0, 0.12, 0.05, 0.4))},
      {"select_4.wav", WavBytes(Notes({81}, 0.0, 0.12, 0.05, 0.4))},
      {"select_5.wav", WavBytes(Notes({83}, 0.0, 0.12, 0.05, 0.4))},
      {"select_6.wav", WavBytes(Notes({85}, 0.0, 0.12, 0.05, 0.4))},
      {"select_7.wav", WavBytes(Notes({87}, 0.0, 0.12, 0.05, 0.4))},
      {"select_8.wav", WavBytes(Notes({88}, 0.0, 0.12, 0.05, 0.4))},
      {"chain_1.wav", WavBytes(Notes({72, 79}, 0.05, 0.25, 0.08, 0.5))},
      {"chain_2.wav", WavBytes(Notes({74, 81}, 0.05, 0.25, 0.08, 0.5))},
      {"chain_3.wav", WavBytes(Notes({76, 83}, 0.05, 0.25, 0.08, 0.5))},
      {"chain_4.wav", WavBytes(Notes({77, 84}, 0.05, 0.25, 0.08, 0.5))},
      {"chain_5.wav", WavBytes(Notes({79, 86}, 0.05, 0.25, 0.08, 0.5))},
      {"chain_bonus.wav", WavBytes(Notes({84, 88, 91, 96}, 0.05, 0.3, 0.1, 0.5))},
      {"hint.wav", WavBytes(Notes({91}, 0.0, 0.3, 0.12, 0.25))},
      {"coin_app.wav", WavBytes(Notes({93, 98}, 0.04, 0.2, 0.06, 0.4))},
      {"fall.wav", WavBytes(Crunch(21, 0.08, 400.0, 0.02, 90.0, 0.4))},
      {"lightning_delete.wav", WavBytes(Crunch(23, 0.15, 6000.0, 0.04, 0.0, 0.4))},
      // a line bonus's bolts, a bomb's and a megabomb's explosions
      {"lightning.wav", WavBytes(Sweep(2600.0, 500.0, 0.3, 0.45))},
      {"bomb_expl.wav", WavBytes(Crunch(43, 0.6, 700.0, 0.16, 50.0, 0.7))},
      {"megabomb_expl.wav", WavBytes(Crunch(45, 0.9, 450.0, 0.24, 38.0, 0.75))},
      {"teleport.wav", WavBytes(Sweep(300.0, 1200.0, 0.3, 0.4))},
      {"no_moves.wav", WavBytes(Sweep(600.0, 200.0, 0.6, 0.5))},
      // the building shop: a refused click, the variant buttons flying out and back
      {"shop_nomoney.wav", WavBytes(Notes({52, 47}, 0.08, 0.18, 0.05, 0.45))},
      {"shop_fly.wav", WavBytes(Sweep(250.0, 900.0, 0.35, 0.35))},
      {"shop_return.wav", WavBytes(Sweep(900.0, 250.0, 0.35, 0.3))},
      // things breaking on the field, and a chip turning black
      {"stone_destroy.wav", WavBytes(Crunch(31, 0.35, 900.0, 0.09, 70.0, 0.6))},
      {"lock_destroy.wav", WavBytes(Crunch(33, 0.25, 5000.0, 0.05, 1800.0, 0.5))},
      {"monolith_destroy.wav", WavBytes(Crunch(35, 0.5, 600.0, 0.14, 55.0, 0.6))},
      {"black_chip_destroy.wav", WavBytes(Crunch(37, 0.3, 2500.0, 0.07, 0.0, 0.5))},
      {"black_chip_app.wav", WavBytes(Sweep(500.0, 150.0, 0.35, 0.4))},
      // what leaves the field at its bottom: a stone sinking, a chest or key taking off, a coin
      // flying in; a chest paying and vanishing, doors opening
      {"stone_down.wav", WavBytes(Sweep(320.0, 70.0, 0.45, 0.5))},
      {"chest_show.wav", WavBytes(Notes({67, 71, 74}, 0.06, 0.25, 0.1, 0.45))},
      {"coin_fly.wav", WavBytes(Sweep(1800.0, 2600.0, 0.18, 0.3))},
      {"chest_prize.wav", WavBytes(Notes({79, 83, 86, 91}, 0.05, 0.3, 0.1, 0.45))},
      {"chest_dis.wav", WavBytes(Sweep(900.0, 300.0, 0.25, 0.35))},
      {"door_open.wav", WavBytes(Crunch(39, 0.4, 1200.0, 0.12, 110.0, 0.5))},
      // the timer panel: low time, a time gain, gold landing, combos, pickups, a puzzle turn
      {"timer_warning.wav", WavBytes(Notes({69, 69}, 0.16, 0.12, 0.05, 0.5))},
      {"timer_add_time.wav", WavBytes(Sweep(400.0, 1400.0, 0.4, 0.4))},
      {"gold_add.wav", WavBytes(Notes({96}, 0.0, 0.15, 0.05, 0.35))},
      {"combo_1.wav", WavBytes(Notes({72, 76, 79}, 0.06, 0.25, 0.08, 0.45))},
      {"combo_2.wav", WavBytes(Notes({74, 78, 81, 86}, 0.06, 0.25, 0.08, 0.45))},
      {"combo_3.wav", WavBytes(Notes({76, 80, 83, 88, 91}, 0.06, 0.3, 0.1, 0.45))},
      {"tile_collect.wav", WavBytes(Notes({88, 93}, 0.04, 0.15, 0.05, 0.35))},
      {"gem_collect.wav", WavBytes(Notes({91, 95, 98}, 0.05, 0.25, 0.08, 0.4))},
      {"phoenix_collect.wav", WavBytes(Sweep(700.0, 2000.0, 0.35, 0.35))},
      {"puzzle_turn.wav", WavBytes(Notes({64}, 0.0, 0.12, 0.04, 0.35))},
      // a scroll unrolling and rolling up, and the chime of the hidden build information
      {"scroll_open.wav", WavBytes(Crunch(41, 0.35, 3000.0, 0.1, 0.0, 0.35))},
      {"scroll_close.wav", WavBytes(Crunch(43, 0.3, 2200.0, 0.08, 0.0, 0.3))},
      {"slot_chime.wav", WavBytes(Notes({84, 91, 96, 103}, 0.07, 0.5, 0.2, 0.35))},
      // the level's view mode: the HUD sliding away and coming back
      {"view_hide.wav", WavBytes(Sweep(700.0, 350.0, 0.3, 0.3))},
      {"view_show.wav", WavBytes(Sweep(350.0, 700.0, 0.3, 0.3))},
      // the results window: it opens, an amount flies off, lands in its row, counts up a step,
      // and the total lands
      {"results_app.wav", WavBytes(Notes({72, 76, 79}, 0.07, 0.3, 0.1, 0.4))},
      {"results_fly.wav", WavBytes(Sweep(700.0, 1600.0, 0.22, 0.3))},
      {"results_place.wav", WavBytes(Notes({84, 79}, 0.05, 0.2, 0.07, 0.45))},
      {"results_inc.wav", WavBytes(Notes({96}, 0.0, 0.06, 0.03, 0.3))},
      {"results_total.wav", WavBytes(Notes({79, 84, 88, 91, 96}, 0.06, 0.4, 0.14, 0.5))},
      // A map reel's message window: two soft rising notes that call the eye, not the ear.
      {"reel.wav", WavBytes(Notes({79, 86}, 0.09, 0.35, 0.14, 0.3))},
      // the level's goals: a task slot under the pointer, opening and closing, and a task reached
      {"task_cover.wav", WavBytes(Notes({86}, 0.0, 0.08, 0.04, 0.25))},
      {"task_open.wav", WavBytes(Sweep(400.0, 800.0, 0.15, 0.3))},
      {"task_close.wav", WavBytes(Sweep(800.0, 400.0, 0.15, 0.25))},
      {"task_complete.wav", WavBytes(Notes({72, 76, 79, 84}, 0.07, 0.35, 0.12, 0.5))},
      // a townsperson clicked, one voice a look: two murmured notes, higher for the women, slower
      // for the old; a bleat for the sheep, a snort for the horses
      {"voice_man_m_1.wav", WavBytes(Notes({50, 53}, 0.09, 0.16, 0.06, 0.45))},
      {"voice_man_m_2.wav", WavBytes(Notes({52, 48}, 0.09, 0.16, 0.06, 0.45))},
      {"voice_man_w_1.wav", WavBytes(Notes({62, 65}, 0.08, 0.14, 0.05, 0.4))},
      {"voice_man_w_2.wav", WavBytes(Notes({64, 60}, 0.08, 0.14, 0.05, 0.4))},
      {"voice_man_old_1.wav", WavBytes(Notes({47, 45}, 0.14, 0.22, 0.08, 0.45))},
      {"voice_sheep_m_1.wav", WavBytes(Sweep(520.0, 430.0, 0.4, 0.35))},
      {"voice_horse_m_1.wav", WavBytes(Crunch(51, 0.35, 1500.0, 0.1, 160.0, 0.45))},
      {"voice_horse_m_2.wav", WavBytes(Crunch(53, 0.35, 1800.0, 0.1, 190.0, 0.45))},
      {"amb_surf.wav", WavBytes(AmbientSurf())},
      {"amb_wind.wav", WavBytes(AmbientWind())},
      {"amb_crackle.wav", WavBytes(AmbientCrackle())},
      {"amb_bubbles.wav", WavBytes(AmbientBubbles())},
      {"amb_crickets.wav", WavBytes(AmbientCrickets())},
      {"amb_harp.wav", WavBytes(AmbientHarp())},
      {"tune.mod", ModBytes("tolvarin tune", kMenuTune)},
      {"level_1.mod", ModBytes("tolvarin level 1", kLevelTunes[0])},
      {"level_2.mod", ModBytes("tolvarin level 2", kLevelTunes[1])},
      {"level_3.mod", ModBytes("tolvarin level 3", kLevelTunes[2])},
      {"comics_intro.mod", ModBytes("tolvarin intro", kComicIntroTune)},
      {"comics_final.mod", ModBytes("tolvarin final", kComicFinalTune)},
  };
  for (const Output& output : outputs) {
    if (!WriteFile(folder + output.name, output.bytes)) {
      std::fprintf(stderr, "make_sounds: cannot write %s%s\n", folder.c_str(), output.name);
      return 1;
    }
    std::printf("%s%s (%zu bytes)\n", folder.c_str(), output.name, output.bytes.size());
  }
  return 0;
}
