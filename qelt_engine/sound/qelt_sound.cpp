/*
 * Plays named sounds through the BASS audio service held in g_audio. A public call first checks
 * Started, then looks up the name's SoundRecord in g_sounds, reading the Lua table SOUNDS when
 * there is none, and acts on that record's sample, music or channel handle. SetVolume pushes a new
 * kind volume into the records already loaded. DuckVolume queues a VolumeFade in g_fades, and
 * UpdateFades later slides the channel back and drops the entry. Init must succeed before anything
 * can be heard, and Release forgets the output, the records and the fades together.
 */
#include "qelt_engine/sound/qelt_sound.h"

#include <algorithm>
#include <boost/format.hpp>
#include <unordered_map>
#include <vector>

#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/files/qelt_stream.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace qelt_engine {

int SoundLevel(int entry_volume, int kind_volume) {
  // Wide, so that an entry volume of any size cannot overflow before the clamp.
  const long long level = static_cast<long long>(entry_volume) * kind_volume / 100;
  // Only the product is clamped: entry 250 at kind volume 30 gives 75, where clamping the entry
  // first would give 30. Entry 150 at 80 gives 120, so 100; a negative entry gives 0.
  return static_cast<int>(std::clamp(level, 0LL, 100LL));
}

namespace Sound {

int DefaultPlayFadeMs = 5000;
int DefaultStopFadeMs = 3000;
bool RestartSameMusic = false;
bool Started = false;
bool KindEnabled[3] = {false, false, false};
int Volumes[3] = {0, 0, 0};

namespace {

const char* const kModule = "qelt_sound";
// The PlayEx argument value that means "leave this attribute alone"; it lies outside the 0..100 of
// a volume, so it cannot be mistaken for one.
constexpr int kUnset = -1000;

// What is known of one loaded sound. Kinds 0 and 1 use sample and channel, module music uses only
// music, so code must look at kind before it picks a handle. Load creates records for kinds 0 to 2
// only, which lets kind index Volumes and KindEnabled directly.
struct SoundRecord {
  int kind = kSoundSample;
  int entry_volume = 0;
  platform::HSAMPLE sample = 0;
  platform::HMUSIC music = 0;
  platform::HCHANNEL channel = 0;  // the latest playback of a sample
  bool playing = false;
};

// One ducking waiting to be undone. elapsed_ms covers the slide down and the hold together: with
// fade_ms 500 and hold_ms 2000 the slide back starts in the first update that brings it to 2500 or
// more.
struct VolumeFade {
  platform::HCHANNEL channel = 0;
  int normal = 0;
  int ducked = 0;
  int fade_ms = 0;
  int hold_ms = 0;
  long long elapsed_ms = 0;
};

// Can stay non-null after a failed Init, so Started, not this pointer, tells whether the output
// may be used. The helpers below use it unchecked and rely on their callers having tested Started.
std::unique_ptr<platform::Audio> g_audio;
AudioFactory g_factory = nullptr;
// Entries are erased only by Release, and an unordered_map keeps its elements in place when it
// grows, so record and name pointers stay valid while other sounds are loaded.
std::unordered_map<std::string, SoundRecord> g_sounds;
std::vector<VolumeFade> g_fades;

bool IsKind(int kind) { return kind >= 0 && kind <= 2; }
bool IsMusic(int kind) { return kind == kMusicSample || kind == kModuleMusic; }
int ClampVolume(int v) { return std::clamp(v, 0, 100); }
// A negative time slides at once rather than for four billion milliseconds.
std::uint32_t SlideMs(int ms) { return static_cast<std::uint32_t>(std::max(ms, 0)); }

// The channel a sound's level is set on: a sample's latest playback, or the music itself.
platform::HCHANNEL ChannelOf(const SoundRecord& r) {
  return r.kind == kModuleMusic ? r.music : r.channel;
}

// The playing flag, dropped once a sample's latest playback has ended by itself (module music
// loops and never does).
bool StillPlaying(SoundRecord& r) {
  // A sample's flag is corrected only when somebody asks, so read it through this function
  // wherever a playback that ended by itself must not count.
  if (r.playing && r.kind != kModuleMusic &&
      g_audio->ChannelIsActive(r.channel) != platform::ACTIVE_PLAYING) {
    r.playing = false;
  }
  return r.playing;
}

// Relative file names are in the program's folder, as the program's other data files.
std::string SoundFilePath(const std::string& file) {
  const std::wstring path = ToWide(file);
  // "C:\a.wav" is used as it is, while "snd\a.wav" gets the program path in front. A bare "C:" is
  // too short to pass and is treated as relative.
  const bool drive_letter = path.size() > 2 && path[1] == L':';
  return NativePath(drive_letter ? path : Core::GetProgramPath() + path);
}

// Removes every pending ducking of the channel, since DuckVolume may have queued several.
void DropFades(platform::HCHANNEL channel) {
  g_fades.erase(std::remove_if(g_fades.begin(), g_fades.end(),
                               [channel](const VolumeFade& f) { return f.channel == channel; }),
                g_fades.end());
}

void ApplyVolume(SoundRecord& r, int kind_volume) {
  const int level = SoundLevel(r.entry_volume, ClampVolume(kind_volume));
  if (r.kind == kModuleMusic) {
    g_audio->ChannelSetAttributes(r.music, platform::ATTRIB_UNCHANGED, level,
                                  platform::PAN_UNCHANGED);
    return;
  }
  platform::AudioSampleInfo info;
  if (!g_audio->SampleGetInfo(r.sample, &info)) return;
  // The info is read, changed in one field and written back, so the pan and 3D mode set by
  // LoadSample survive a volume change.
  info.volume = static_cast<std::uint32_t>(level);
  // Running playbacks of a sound keep their volume; the music that plays now changes at once.
  if (g_audio->SampleSetInfo(r.sample, info) && r.kind == kMusicSample && r.playing) {
    g_audio->ChannelSetAttributes(r.channel, platform::ATTRIB_UNCHANGED, level,
                                  platform::PAN_UNCHANGED);
  }
}

// Asks the service for its latest error code, so call it straight after the failed call, before
// another audio call can replace the code.
void LogLoadFailure(const char* call, const std::string& name) {
  LogF(LogLevel::Error, kModule, __LINE__,
       boost::format("%1% failed, BASS errorcode is %2%. Sound [%3%] has not been loaded") % call %
           static_cast<int>(g_audio->ErrorGetCode()) % name);
}

bool LoadSample(const std::string& name, const std::string& path, int kind, bool loop,
                int entry_volume) {
  std::uint32_t flags = platform::SAMPLE_OVER_POS;
  if (loop) flags |= platform::SAMPLE_LOOP;
  const platform::HSAMPLE sample = g_audio->SampleLoad(false, path.c_str(), 0, 0, 3, flags);
  if (sample == 0) {
    LogLoadFailure("BASS_SampleLoad", name);
    return false;
  }
  platform::AudioSampleInfo info;
  if (!g_audio->SampleGetInfo(sample, &info)) {
    LogLoadFailure("BASS_SampleGetInfo", name);
    return false;
  }
  info.pan = 0;
  info.mode3d = platform::MODE3D_OFF;
  if (!g_audio->SampleSetInfo(sample, info)) {
    LogLoadFailure("BASS_SampleSetInfo", name);
    return false;
  }
  // The record is made only after every audio call has succeeded. A failed load therefore leaves
  // no entry behind, and the next request for the name tries again.
  SoundRecord& r = g_sounds[name];
  r.kind = kind;
  r.entry_volume = entry_volume;
  r.sample = sample;
  ApplyVolume(r, Volumes[kind]);
  return true;
}

bool LoadMusic(const std::string& name, const std::string& path, int entry_volume) {
  const std::uint32_t flags = platform::MUSIC_LOOP | platform::MUSIC_RAMP |
                              platform::MUSIC_SURROUND | platform::MUSIC_SURROUND2 |
                              platform::MUSIC_FT2MOD;
  const platform::HMUSIC music = g_audio->MusicLoad(false, path.c_str(), 0, 0, flags, 0);
  if (music == 0) {
    LogLoadFailure("BASS_MusicLoad", name);
    return false;
  }
  SoundRecord& r = g_sounds[name];
  r.kind = kModuleMusic;
  r.entry_volume = entry_volume;
  r.music = music;
  ApplyVolume(r, Volumes[kModuleMusic]);
  return true;
}

// The record of a name, loading it when missing; null when it is still not there.
SoundRecord* Find(const std::string& name, bool load_if_missing) {
  auto it = g_sounds.find(name);
  if (it == g_sounds.end() && load_if_missing) {
    Load(name);
    // Looked up again rather than trusting Load's result: Load also returns true for an entry
    // whose kind is none of the three, and that makes no record.
    it = g_sounds.find(name);
  }
  return it != g_sounds.end() ? &it->second : nullptr;
}

// For calls that need the sound to exist. Stop and DuckVolume use Find instead and add no line of
// their own when the name is missing.
SoundRecord* FindOrReport(const std::string& name) {
  SoundRecord* r = Find(name, true);
  if (r == nullptr)
    LogF(LogLevel::Error, kModule, __LINE__, boost::format("sound not found [%1%]") % name);
  return r;
}

// The music that plays: the last playing record of kind 1 or 2 in the map's order.
const std::string* PlayingMusic() {
  const std::string* found = nullptr;
  for (auto& [name, r] : g_sounds) {
    // StillPlaying also clears the flags of music samples that have ended, so this search updates
    // the records as it goes.
    if (IsMusic(r.kind) && StillPlaying(r)) found = &name;
  }
  return found;
}

// Frees the output before dropping the object that owns it. Volumes, the default fades and
// g_factory are kept, so Init can follow at once.
void Release() {
  if (g_audio != nullptr) g_audio->Free();
  g_audio.reset();
  g_sounds.clear();
  g_fades.clear();
  Started = false;
  std::fill(std::begin(KindEnabled), std::end(KindEnabled), false);
}

}  // namespace

bool Init() {
  // A second start begins from nothing: the records' handles belong to the old output.
  Release();
  // Each failure below sets this back to false. KindEnabled stays false from Release until the
  // output is running.
  Started = true;
  Volumes[0] = EngineSettings.sound_volume;
  Volumes[1] = EngineSettings.music_volume;
  Volumes[2] = 100;
  g_audio = g_factory != nullptr ? g_factory() : platform::CreateAudio();
  if (g_audio == nullptr || g_audio->GetVersion() != platform::kAudioVersion) {
    Started = false;
    Log(LogLevel::Error, kModule, __LINE__, "BASS version 2.1 was not loaded. Incorrect BASS.DLL");
    return false;
  }
  if (!g_audio->Init(1, platform::kAudioOutputRate, 0, Core::GetWindow())) {
    Started = false;
    LogF(LogLevel::Error, kModule, __LINE__,
         boost::format("BASS was not initialized, BASS errorcode is %1%") %
             static_cast<int>(g_audio->ErrorGetCode()));
    return false;
  }
  if (!g_audio->Start()) {
    g_audio->Free();
    Started = false;
    Log(LogLevel::Error, kModule, __LINE__, "BASS_Start failed");
    return false;
  }
  // The order matters. With a music setting of 70, the pass for kind 1 writes 70 to both music
  // volumes, replacing the 100 set above, and the pass for kind 2 then repeats 70. Taking kind 2
  // first would turn the music up to 100.
  for (int kind = 0; kind < 3; ++kind) {
    SetVolume(kind, Volumes[kind]);
    KindEnabled[kind] = true;
  }
  return true;
}

void SetVolume(int kind, int value) {
  if (!IsKind(kind)) return;
  const int v = ClampVolume(value);
  Volumes[kind] = v;
  if (IsMusic(kind)) Volumes[kMusicSample] = Volumes[kModuleMusic] = v;
  // Only applying the volume needs a running output; the value itself is stored and copied to
  // EngineSettings either way.
  if (Started) {
    for (auto& entry : g_sounds) {
      SoundRecord& r = entry.second;
      // Compares music with music, not kind with kind, so a change to kind 1 also reaches loaded
      // module music.
      if (IsMusic(r.kind) == IsMusic(kind)) ApplyVolume(r, Volumes[kind]);
    }
  }
  EngineSettings.sound_volume = Volumes[kSoundSample];
  EngineSettings.music_volume = Volumes[kMusicSample];
}

bool Load(const std::string& name) {
  if (!Started) return false;
  if (g_sounds.count(name) != 0) {
    LogF(LogLevel::Notice, kModule, __LINE__, boost::format("sound [%1%] already loaded") % name);
    return true;
  }
  std::string file;
  int kind = 0, entry_volume = 0;
  bool loop = false, found = false;
  // A Lua error while reading any field ends up as "not found", so a half-read entry is never
  // loaded.
  try {
    const Lua::StackValue sounds = Lua::State::Instance().GetGlobal("SOUNDS");
    if (sounds.IsTable()) {
      const Lua::StackValue entry = sounds[name];
      if (entry.IsTable()) {
        found = true;
        file = entry[1].ToString();
        kind = entry[2].ToInt();
        loop = entry[3].ToBool();
        entry_volume = entry[4].ToInt();
      }
    }
  } catch (const Lua::Error&) {
    found = false;
  }
  if (!found) {
    LogF(LogLevel::Error, kModule, __LINE__, boost::format("No such sound desriptor [%1%]") % name);
    return false;
  }
  if (kind == kSoundSample || kind == kMusicSample) {
    return LoadSample(name, SoundFilePath(file), kind, loop, entry_volume);
  }
  if (kind == kModuleMusic) return LoadMusic(name, SoundFilePath(file), entry_volume);
  return true;
}

void LoadKind(int kind) {
  if (!Started) return;
  std::vector<std::string> names;
  std::vector<int> kinds;
  try {
    const Lua::StackValue sounds = Lua::State::Instance().GetGlobal("SOUNDS");
    // All kinds are read before anything is loaded, with kinds[i] belonging to names[i]. A Lua
    // error part way therefore loads nothing, and an entry that is not a table gets -1, which is
    // no sound kind.
    names = sounds.GetKeys();
    for (const std::string& name : names) {
      const Lua::StackValue entry = sounds[name];
      kinds.push_back(entry.IsTable() ? entry[2].ToInt() : -1);
    }
  } catch (const Lua::Error&) {
    return;
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int k = kinds[i];
    if (k == kind || (IsMusic(k) && IsMusic(kind))) Load(names[i]);
  }
}

void Play(const std::string& name, int fade_ms) {
  if (!Started) return;  // no sound device: silent, and no line per call
  SoundRecord* r = FindOrReport(name);
  if (r == nullptr || !KindEnabled[r->kind]) return;
  const int level = SoundLevel(r->entry_volume, Volumes[r->kind]);
  const int slide = fade_ms < 0 ? DefaultPlayFadeMs : fade_ms;
  const int sample_slide = fade_ms >= 0 ? fade_ms : 0;
  platform::Audio& a = *g_audio;
  using platform::ATTRIB_UNCHANGED;
  using platform::PAN_UNCHANGED;
  if (r->kind == kModuleMusic) {
    if (slide > 0) {
      // Silenced before it starts, so the music is not heard at its old level before the slide up
      // begins.
      a.ChannelSetAttributes(r->music, ATTRIB_UNCHANGED, 0, PAN_UNCHANGED);
      a.ChannelPlay(r->music, true);
      a.ChannelSlideAttributes(r->music, ATTRIB_UNCHANGED, level, PAN_UNCHANGED, SlideMs(slide));
    } else {
      a.ChannelPlay(r->music, true);
    }
  } else {
    const bool restart = r->kind == kMusicSample;
    // A sound sample fades only when asked to; a music sample also takes the default fade.
    const int time = restart ? slide : sample_slide;
    // Replaces the channel of the previous playback. Fades, duckings and IsPlaying follow only the
    // newest one from here on.
    r->channel = a.SampleGetChannel(r->sample, false);
    if (slide > 0) {
      a.ChannelSetAttributes(r->channel, ATTRIB_UNCHANGED, 0, PAN_UNCHANGED);
      a.ChannelPlay(r->channel, restart);
      a.ChannelSlideAttributes(r->channel, ATTRIB_UNCHANGED, level, PAN_UNCHANGED, SlideMs(time));
    } else {
      a.ChannelPlay(r->channel, restart);
    }
  }
  r->playing = true;
}

void PlayEx(const std::string& name, int volume, int pan, int frequency) {
  if (!Started) return;
  SoundRecord* r = FindOrReport(name);
  // Module music is refused because its record has no sample to take a channel from.
  if (r == nullptr || r->kind == kModuleMusic || !KindEnabled[r->kind]) return;
  const platform::HCHANNEL channel = g_audio->SampleGetChannel(r->sample, false);
  g_audio->ChannelSetAttributes(channel,
                                frequency == kUnset ? platform::ATTRIB_UNCHANGED : frequency,
                                volume == kUnset ? platform::ATTRIB_UNCHANGED : volume,
                                pan == kUnset ? platform::PAN_UNCHANGED : pan);
  g_audio->ChannelPlay(channel, false);
  r->channel = channel;
  r->playing = true;
}

bool IsPlaying(const std::string& name) {
  if (!Started) return false;
  SoundRecord* r = FindOrReport(name);
  if (r == nullptr || !KindEnabled[r->kind]) return false;
  // Asks the device instead of the playing flag, so a sound that Stop is still fading out counts
  // as playing here. Asking about a name that is not loaded loads it.
  return g_audio->ChannelIsActive(ChannelOf(*r)) == platform::ACTIVE_PLAYING;
}

void Stop(const std::string& name, int fade_ms) {
  if (!Started) return;
  SoundRecord* r = Find(name, true);
  if (r == nullptr || !StillPlaying(*r)) return;
  const int fade = fade_ms < 0 ? DefaultStopFadeMs : fade_ms;
  using platform::ATTRIB_UNCHANGED;
  using platform::PAN_UNCHANGED;
  if (r->kind == kModuleMusic) {
    // A pending ducking would slide the music back up, cancelling its fade to a stop.
    DropFades(r->music);
    if (fade > 0) {
      g_audio->ChannelSlideAttributes(r->music, ATTRIB_UNCHANGED, platform::VOLUME_FADE_STOP,
                                      PAN_UNCHANGED, SlideMs(fade));
    } else {
      g_audio->ChannelStop(r->music);
    }
  } else if (fade > 0) {
    DropFades(r->channel);
    g_audio->ChannelSlideAttributes(r->channel, ATTRIB_UNCHANGED, platform::VOLUME_FADE_STOP,
                                    PAN_UNCHANGED, SlideMs(fade));
  } else {
    // Takes the sample, not a channel, so it ends all playbacks of the sound, while the fade above
    // reaches only the latest.
    g_audio->SampleStop(r->sample);
  }
  // Cleared at once even when a fade has just begun, so the sound no longer counts as the playing
  // music while it dies away.
  r->playing = false;
}

void DuckVolume(const std::string& name, int level, int fade_ms, int hold_ms) {
  if (!Started) return;
  SoundRecord* r = Find(name, true);
  if (r == nullptr) return;
  VolumeFade f;
  f.channel = ChannelOf(*r);
  f.normal = SoundLevel(r->entry_volume, ClampVolume(Volumes[r->kind]));
  // level stands in for the kind volume here. With entry volume 80, kind volume 50 and level 20,
  // normal is 40 and ducked is 16.
  f.ducked = SoundLevel(r->entry_volume, ClampVolume(level));
  f.fade_ms = fade_ms;
  f.hold_ms = hold_ms;
  g_fades.push_back(f);
  g_audio->ChannelSlideAttributes(f.channel, platform::ATTRIB_UNCHANGED, f.ducked,
                                  platform::PAN_UNCHANGED, SlideMs(fade_ms));
}

void StopMusic(int fade_ms) {
  if (!Started) return;
  if (const std::string* name = PlayingMusic()) Stop(*name, fade_ms);
}

void PlayMusic(const std::string& name, int stop_fade_ms, int play_fade_ms) {
  if (!Started) return;
  SoundRecord* r = FindOrReport(name);
  if (r == nullptr || r->kind == kSoundSample || !KindEnabled[r->kind]) return;
  if (StillPlaying(*r)) {
    // Both fades are 0 here: the fade times passed in apply only when switching from silence or
    // from another music.
    if (RestartSameMusic) {
      Stop(name, 0);
      Play(name, 0);
    }
    return;
  }
  // The old music must be found before Play marks the new one as playing, or the search could
  // return the new one. Stop does not wait for its fade, so the two overlap while one falls and
  // the other rises.
  if (const std::string* playing = PlayingMusic()) Stop(*playing, stop_fade_ms);
  Play(name, play_fade_ms);
}

void UpdateFades() {
  // Also stands in for a Started check: duckings are queued only while started and Release clears
  // them, so g_audio exists whenever the list is not empty.
  if (g_fades.empty()) return;
  const int delta = GetFrameDeltaMs();
  auto done = [](const VolumeFade& f) {
    return f.elapsed_ms >= static_cast<long long>(f.fade_ms) + f.hold_ms;
  };
  for (VolumeFade& f : g_fades) {
    f.elapsed_ms += delta;
    if (done(f)) {
      g_audio->ChannelSlideAttributes(f.channel, platform::ATTRIB_UNCHANGED, f.normal,
                                      platform::PAN_UNCHANGED, SlideMs(f.fade_ms));
    }
  }
  // Uses the same test as the loop, so exactly the entries just sent back to normal are removed
  // and each slide back is started once.
  g_fades.erase(std::remove_if(g_fades.begin(), g_fades.end(), done), g_fades.end());
}

void Pause() {
  if (Started) g_audio->Pause();
}

void Resume() {
  // The same call that starts the output in Init also continues it after Pause.
  if (Started) g_audio->Start();
}

// Takes effect at the next Init; an output already running is kept.
void SetAudioFactoryForTests(AudioFactory factory) { g_factory = factory; }

// Release leaves the volumes, the default fades and the factory alone, so they are put back here
// one by one. EngineSettings is not touched.
void ResetForTests() {
  Release();
  g_factory = nullptr;
  DefaultPlayFadeMs = 5000;
  DefaultStopFadeMs = 3000;
  RestartSameMusic = false;
  std::fill(std::begin(Volumes), std::end(Volumes), 0);
}

}  // namespace Sound
}  // namespace qelt_engine
