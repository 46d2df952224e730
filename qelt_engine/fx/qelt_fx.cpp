/*
 * Reads keyed animations from descriptor tables in the Lua global FX, draws their random keys and
 * advances them over time. A descriptor is first read into an FX::Definition, which holds only
 * undrawn bounds; Apply then copies it into the FX, draws the keys and starts the motion.
 * LoadByName keeps definitions by name in one map that every FX object shares, so a later start
 * can skip the table. Update moves the clocks and the motion, and the getters work out their
 * values from those on demand. Coordinates have to be set before the motion starts, because
 * StartMotion hands over coords_ as they stand.
 */
#include "qelt_engine/fx/qelt_fx.h"

#include <boost/format.hpp>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <lua.hpp>
#include <unordered_map>
#include <utility>

#include "qelt_engine/core/qelt_log.h"
#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/fx/qelt_fx_motion.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/lua/qelt_lua_writers.h"

namespace qelt_engine {
namespace {

const char* const kModule = "qelt_fx";
// This mark and the next are compared with ==, which works because whole numbers of this size are
// exact in a float.
const float kUnset = -1000.0f;
const float kPreviousBound = -10000.0f;

// The descriptor keys of the nine tracks, in FXModuleIndex order.
const char* const kTrackKeys[kFxModuleCount] = {
    "velocity", "angle", "hscale", "vscale", "color_a", "color_r", "color_g", "color_b", "pause"};

// A missing "data" gives no keys; anything but an array is not a track.
std::vector<float> ReadFloatArray(const Lua::StackValue& value) {
  std::vector<float> out;
  if (value.IsNil()) return out;
  if (!value.IsTable()) throw Lua::Error();
  const int n = value.Length();
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) out.push_back(value[i].ToFloat());
  return out;
}

// Truncated toward zero; outside int's range (or NaN) it has no meaning and gives 0.
int TruncToInt(float v) {
  // The range test comes first because casting an out-of-range float to int is undefined. NaN
  // fails both comparisons and so also ends up here.
  if (!(v > -2147483648.0f && v < 2147483648.0f)) return 0;
  return static_cast<int>(v);
}

// A track as FXValueModule::Load reads it, without drawing its keys. Not a table: disabled.
void ReadTrack(const Lua::StackValue& value, FXValueModule* m) {
  if (!value.IsTable()) {
    m->enabled = false;
    return;
  }
  // The keys go into a local vector, so a throw for a bad "data" or decreasing times leaves the
  // track untouched. Equal neighbouring times pass; an incomplete triple at the end is not
  // checked, and Generate's division by 3 drops it too.
  std::vector<float> triples = ReadFloatArray(value["data"]);
  for (std::size_t k = 3; k + 2 < triples.size(); k += 3)
    if (triples[k] < triples[k - 3]) throw Lua::Error();  // key times must not decrease
  m->data.swap(triples);
  m->type = value["type"].ToInt();
  m->param = value["param"].ToInt();
  m->period = value["period"].ToFloat();
  m->enabled = true;
}

// What a load does to one track: a disabled one changes nothing else; an enabled one takes the
// read values and draws its keys.
void AssignTrack(const FXValueModule& read, FXValueModule* m) {
  if (!read.enabled) {
    m->enabled = false;
    return;
  }
  m->data = read.data;
  m->type = read.type;
  m->param = read.param;
  m->period = read.period;
  m->enabled = true;
  m->Generate();
}

}  // namespace

// The result of reading one descriptor. Its tracks carry data but no drawn keys, so one definition
// can serve many FX objects and each draws its own random values.
struct FX::Definition {
  int stopflags = 0;
  int restarts = 0;
  float lifetime = 0.0f;
  std::array<float, 4> pos{};
  bool motion_table = false;
  FXMotionHandle motion;  // as loaded, never started; empty for an unknown type
  std::array<FXValueModule, kFxModuleCount> tracks;
  std::vector<std::pair<std::string, FXValueModule>> additional;  // in the descriptor's order
};

namespace {

// Named descriptors read once: every FX started by name afterwards copies what was read instead
// of walking the Lua table again. An entry holds a reference to its table, so the table cannot be
// collected and its address taken by a new one; a name given a new table is read again.
struct CachedDefinition {
  // A registry reference means something only in the state that issued it, so L is kept beside ref
  // and checked before either the entry or the reference is used.
  lua_State* L = nullptr;
  const void* table = nullptr;
  int ref = LUA_NOREF;
  std::shared_ptr<const FX::Definition> definition;
};

std::unordered_map<std::string, CachedDefinition>& Definitions() {
  static std::unordered_map<std::string, CachedDefinition> definitions;
  return definitions;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// FXValueModule

void FXValueModule::Load(const Lua::StackValue& value) {
  ReadTrack(value, this);
  // A track that was just disabled still holds its old data, and there is no need to draw from it.
  if (enabled) Generate();
}

// Turns the triples into drawn keys. Times are scaled by param: 500 becomes 0.5 seconds with param
// 0, while 50 becomes a progress of 0.5 otherwise. For the triples (0, 10, 20) and (500, -10000,
// -10000) the second key is drawn afresh from 10 to 20; it inherits the bounds, not the first
// key's value. Replaced bounds are carried on, so a run of such triples works, and on the first
// triple the mark stands for 0.
void FXValueModule::Generate() {
  const std::size_t n = data.size() / 3;
  const float scale = param == 0 ? 0.001f : 0.01f;
  key_times.resize(n);
  key_values.resize(n);
  key_integrals.resize(n);
  float previous_min = 0.0f, previous_max = 0.0f;
  for (std::size_t k = 0; k < n; ++k) {
    key_times[k] = scale * data[3 * k];
    float lo = data[3 * k + 1];
    float hi = data[3 * k + 2];
    if (lo == kPreviousBound) lo = previous_min;
    if (hi == kPreviousBound) hi = previous_max;
    key_values[k] = RandomFloat(lo, hi);
    previous_min = lo;
    previous_max = hi;
  }
  // Trapezoids over the linearly interpolated rates; only rate tracks read them.
  for (std::size_t k = 0; k < n; ++k) {
    // With times 0, 1, 2, rates 10, 20, 20 and a start value of 0, the integrals are 0, 15 and 35.
    key_integrals[k] = k == 0
                           ? start_value
                           : key_integrals[k - 1] + (key_times[k] - key_times[k - 1]) *
                                                        (key_values[k - 1] + key_values[k]) / 2.0f;
  }
}

float FXValueModule::GetValue(float fx_time, float progress) const {
  const std::size_t n = key_times.size();
  // A track without keys gives 0. The size checks also keep the indexing below in range if the
  // three vectors ever differ in length.
  if (n == 0 || key_values.size() != n || key_integrals.size() != n) return 0.0f;
  const float u = param == 0 ? fx_time : progress;
  // With a period of 2, an input of 5 is looked up at 1; the two finished periods matter only to
  // rates, which add them at the end.
  const float w = period > 0.0f ? std::fmod(u, period) : u;
  // The segment that holds w; before the first key the first one is extended backwards, past the
  // last key the last value holds (or, for rates, keeps accumulating).
  std::size_t i = n - 1;
  // The first segment whose end is not before w wins, so a time exactly on an inner key belongs to
  // the segment that ends there. With a single key the loop does not run and i stays 0.
  for (std::size_t k = 0; k + 1 < n; ++k) {
    if (w <= key_times[k + 1]) {
      i = k;
      break;
    }
  }
  const float d = w - key_times[i];
  float v = key_values[i];
  if (i < n - 1) {
    const float span = key_times[i + 1] - key_times[i];
    // Two keys at one time: the earlier key's value, not a division by zero.
    const float f = span != 0.0f ? d / span : 0.0f;
    v = key_values[i] + f * (key_values[i + 1] - key_values[i]);
  }
  if (type != kFxKeyRates) return v;
  // Adds the part of the trapezoid up to w. With times 0, 1, 2 and rates 10, 20, 20, w = 0.5 gives
  // v = 15 and 0 + 0.5 * (10 + 15) / 2 = 6.25. Past the end, at w = 3, it is 35 + 1 * (20 + 20) /
  // 2 = 55.
  float result = key_integrals[i] + d * (key_values[i] + v) / 2.0f;
  // Each finished period adds the integral up to the last key, so the value does not fall back
  // when w wraps. In the same example with period 2, an input of 5 gives 15 + 2 * 35 = 85.
  if (period > 0.0f) result += key_integrals[n - 1] * std::trunc(u / period);
  return result;
}

// Writes the undrawn triples, not the drawn keys, so a track loaded from this text draws new
// random values.
std::string FXValueModule::Save() const {
  return "{ " + Lua::WriteKeyInt("type", type) + Lua::WriteKeyInt("param", param) +
         Lua::WriteKeyFloat("period", period) + Lua::WriteKeyFloat("start_value", start_value) +
         Lua::WriteKeyFloatArray("data", data) + "};";
}

// ---------------------------------------------------------------------------------------------
// FX: construction and loading

FX::FX() = default;

FX::FX(const std::string& name, float x0, float y0, float x1, float y1) {
  LoadByName(name, x0, y0, x1, y1);
}

FX::FX(const FX& other)
    : motion_(other.motion_ ? other.motion_->Clone() : nullptr),
      modules_(other.modules_),
      additional_(other.additional_),
      pos_(other.pos_),
      coords_(other.coords_),
      elapsed_(other.elapsed_),
      pause_clock_(other.pause_clock_),
      lifetime_(other.lifetime_),
      restarts_(other.restarts_),
      restarts_left_(other.restarts_left_),
      stopflags_(other.stopflags_),
      stopped_(other.stopped_) {}

FX& FX::operator=(const FX& other) {
  if (this != &other) {
    // The copy is complete before anything here changes, so an exception while cloning the motion
    // leaves this FX as it was. The step after it is the defaulted move assignment, not a call
    // back into this operator.
    FX copy(other);
    *this = std::move(copy);
  }
  return *this;
}

FX::~FX() = default;

void FX::LoadByName(const std::string& name, float x0, float y0, float x1, float y1) {
  bool found = false;
  try {
    const Lua::StackValue table = Lua::State::Instance().GetGlobal("FX");
    if (table.IsTable()) {
      const Lua::StackValue descriptor = table[name];
      if (descriptor.IsTable()) {
        found = true;
        lua_State* L = descriptor.state();
        const void* address = lua_topointer(L, descriptor.index());
        auto cached = Definitions().find(name);
        // The entry counts only for the same state and the same table address. A table edited in
        // place keeps its address, so its earlier reading stays in use; assigning a new table to
        // the name brings a new reading.
        if (cached != Definitions().end() && cached->second.L == L &&
            cached->second.table == address) {
          // Passing false makes the cloned motion draw its random values again, since the
          // definition was loaded for an earlier start.
          Apply(*cached->second.definition, false);
        } else {
          std::shared_ptr<const Definition> read;
          // On both failures TryLoad has emptied the FX and read stays null, so nothing is cached.
          // found is already true, which keeps the "not found" line from being logged as well.
          switch (TryLoad(descriptor, &read)) {
            case LoadOutcome::kLoaded: break;
            case LoadOutcome::kNoPos:
              LogF(LogLevel::Error, kModule, __LINE__,
                   boost::format("fx descriptor [%1%] has no pos") % name);
              break;
            case LoadOutcome::kMalformed:
              LogF(LogLevel::Error, kModule, __LINE__,
                   boost::format("fx descriptor [%1%] is malformed") % name);
              break;
          }
          // The old reference is released only in the state that issued it; in another registry
          // the same number could belong to something else.
          if (cached != Definitions().end() && cached->second.L == L)
            luaL_unref(L, LUA_REGISTRYINDEX, cached->second.ref);
          // The stale entry has to go before the emplace below, which would leave an existing key
          // unchanged. It also goes when the new reading failed, so the old definition cannot come
          // back.
          if (cached != Definitions().end()) Definitions().erase(cached);
          // A bad descriptor is read again each time, so that each start says what is wrong.
          if (read && lua_checkstack(L, 1)) {
            // luaL_ref pops the value it stores, so this pushed copy leaves the stack balanced.
            lua_pushvalue(L, descriptor.index());
            CachedDefinition entry;
            entry.L = L;
            entry.table = address;
            entry.ref = luaL_ref(L, LUA_REGISTRYINDEX);
            entry.definition = std::move(read);
            Definitions().emplace(name, std::move(entry));
          }
        }
      }
    }
  } catch (const Lua::Error&) {
    found = false;  // no room on the Lua stack to look it up
  }
  if (!found)
    LogF(LogLevel::Error, kModule, __LINE__, boost::format("fx descriptor [%1%] not found") % name);
  // This follows the load because an unset coordinate is taken from pos_, which the load fills in.
  SetCoords(x0, y0, x1, y1);
  // RestartMotion is enough, as Apply has already drawn the keys. It also clears stopped_, which
  // is why an FX emptied by a bad descriptor runs on instead of counting as finished.
  RestartMotion();
}

void FX::Load(const Lua::StackValue& descriptor) {
  // Loading sets pos_ but not coords_, so the motion starts from the coordinates already in use.
  // To begin at the descriptor's pos, call Start with -1000 values afterwards.
  switch (TryLoad(descriptor)) {
    case LoadOutcome::kLoaded: break;
    case LoadOutcome::kNoPos:
      Log(LogLevel::Error, kModule, __LINE__, "fx descriptor has no pos");
      break;
    case LoadOutcome::kMalformed:
      Log(LogLevel::Error, kModule, __LINE__, "fx descriptor is malformed");
      break;
  }
}

FX::LoadOutcome FX::TryLoad(const Lua::StackValue& descriptor,
                            std::shared_ptr<const Definition>* read) {
  try {
    if (!descriptor["pos"].IsTable()) {
      *this = FX();
      return LoadOutcome::kNoPos;
    }
    // Everything is read into the definition before the FX is touched, so Apply never works from a
    // half-read descriptor.
    auto definition = std::make_shared<Definition>();
    Definition& d = *definition;
    d.stopflags = descriptor["stopflags"].ToInt();
    d.restarts = descriptor["restarts"].ToInt();
    d.lifetime = descriptor["lifetime"].ToFloat() * 0.001f;
    {
      const Lua::StackValue pos = descriptor["pos"];
      for (int i = 0; i < 4; ++i) d.pos[static_cast<std::size_t>(i)] = pos[i + 1].ToFloat();
    }
    {
      const Lua::StackValue motion = descriptor["motion"];
      d.motion_table = motion.IsTable();
      if (d.motion_table) d.motion = FXMotionFactory::Instance().LoadMotion(motion);
    }
    for (int i = 0; i < kFxModuleCount; ++i)
      ReadTrack(descriptor[kTrackKeys[i]], &d.tracks[static_cast<std::size_t>(i)]);
    {
      const Lua::StackValue extra = descriptor["additional_modules"];
      if (extra.IsTable()) {
        const int n = extra.Length();
        for (int i = 1; i <= n; ++i) {
          const Lua::StackValue entry = extra[i];
          // Entries that are not tables are skipped, while an entry whose "func" is not a table is
          // kept as a disabled track.
          if (!entry.IsTable()) continue;
          d.additional.emplace_back(entry["name"].ToString(), FXValueModule());
          ReadTrack(entry["func"], &d.additional.back().second);
        }
      }
    }
    Apply(d, true);
    // Handed out last, so the caller sees a definition only after a complete load.
    if (read != nullptr) *read = std::move(definition);
    return LoadOutcome::kLoaded;
  } catch (const Lua::Error&) {
    // Half a descriptor would animate something nobody described.
    *this = FX();
    return LoadOutcome::kMalformed;
  }
}

void FX::Apply(const Definition& d, bool fresh) {
  stopflags_ = d.stopflags;
  restarts_ = d.restarts;
  lifetime_ = d.lifetime;
  pos_ = d.pos;
  // Without a motion table the FX keeps the motion it had; a motion table of unknown type clears
  // it. The definition's own motion is cloned so that it stays unstarted for later uses.
  if (d.motion_table) {
    motion_ = d.motion ? d.motion->Clone() : nullptr;
    if (motion_ && !fresh) motion_->RedrawLoaded();
    StartMotion();
  }
  for (std::size_t i = 0; i < modules_.size(); ++i) AssignTrack(d.tracks[i], &modules_[i]);
  // A repeated name loads into the same module.
  for (const auto& entry : d.additional) AssignTrack(entry.second, &additional_[entry.first]);
  restarts_left_ = restarts_;
  elapsed_ = 0.0f;
  pause_clock_ = 0.0f;
  StartMotion();
  stopped_ = false;
}

void FX::LoadFromString(const std::string& text) {
  // Save ends its text with ";", and Lua 5.1 takes no empty statement after the assignment.
  std::string body = text;
  while (!body.empty() && std::isspace(static_cast<unsigned char>(body.back()))) body.pop_back();
  if (!body.empty() && body.back() == ';') body.pop_back();
  Lua::State& lua = Lua::State::Instance();
  // Slot 0 is a scratch place for the text. Load runs only if the chunk succeeded, so text that
  // fails leaves the FX alone.
  if (lua.DoString("FX[0] = " + body + ";") == 0) {
    try {
      const Lua::StackValue table = lua.GetGlobal("FX");
      Load(table[0]);
    } catch (const Lua::Error&) {
      Log(LogLevel::Error, kModule, __LINE__, "fx descriptor is malformed");
    }
  }
  // Empties the slot on every path, so that the table can be collected.
  lua.DoString("FX[0] = nil");
}

std::string FX::Save() const {
  std::string out = "{ \n";
  out += Lua::WriteKeyInt("stopflags", stopflags_) + "\n";
  out += Lua::WriteKeyInt("restarts", restarts_) + "\n";
  // Lifetime is held in seconds and goes back to the descriptor's milliseconds: 2.5 is written as
  // 2500.
  out += Lua::WriteKeyFloat("lifetime", lifetime_ * 1000.0f) + "\n";
  out += (boost::format("pos = { %1%, %2%, %3%, %4% };") % TruncToInt(pos_[0]) %
          TruncToInt(pos_[1]) % TruncToInt(pos_[2]) % TruncToInt(pos_[3]))
             .str() +
         "\n";
  if (motion_) out += "motion =  " + motion_->Save() + "\n";
  for (int i = 0; i < kFxModuleCount; ++i) {
    const FXValueModule& m = modules_[static_cast<std::size_t>(i)];
    // Disabled tracks are left out; on loading, the absent key reads as no table and disables the
    // track again.
    if (m.enabled) out += std::string(kTrackKeys[i]) + " = " + m.Save() + "\n";
  }
  if (!additional_.empty()) {
    out += "additional_modules = {\n";
    for (const auto& entry : additional_)
      out +=
          "{" + Lua::WriteKeyString("name", entry.first) + "func = " + entry.second.Save() + "};\n";
    out += "};";
  }
  out += " };";
  return out;
}

// ---------------------------------------------------------------------------------------------
// FX: control

void FX::SetCoords(float x0, float y0, float x1, float y1) {
  // Changes only the stored coordinates. A running motion is not moved until the next StartMotion,
  // but an FX without a motion reports the new point at once.
  const float given[4] = {x0, y0, x1, y1};
  for (std::size_t i = 0; i < 4; ++i) coords_[i] = given[i] == kUnset ? pos_[i] : given[i];
}

void FX::Start(float x0, float y0, float x1, float y1) {
  SetCoords(x0, y0, x1, y1);
  Restart();
}

void FX::RestartFrom(float x0, float y0, float x1, float y1, int mode) {
  SetCoords(x0, y0, x1, y1);
  if (mode == 1) {
    Restart();
  } else if (mode == 2) {
    RestartMotion();
  }
}

void FX::Restart() {
  for (FXValueModule& m : modules_)
    if (m.enabled) m.Generate();
  RestartMotion();
}

void FX::StartMotion() {
  if (motion_) motion_->Start(coords_[0], coords_[1], coords_[2], coords_[3]);
}

void FX::RestartMotion() {
  elapsed_ = 0.0f;
  pause_clock_ = 0.0f;
  restarts_left_ = restarts_;
  StartMotion();
  stopped_ = false;
}

void FX::Stop() {
  // Clearing the restarts too is what makes the stop last; otherwise the next Update would see a
  // finished FX with restarts left and start it again.
  stopped_ = true;
  restarts_left_ = 0;
}

void FX::SetPause(float duration_ms, float rate) {
  FXValueModule& m = modules_[kFxPause];
  m.enabled = true;
  m.type = kFxKeyValues;
  m.param = 0;
  m.period = -1.0f;
  // For 500 ms at rate 0 the keys are 0 at 0 s, 0 at 0.5 s and 1 at 0.50001 s, so full speed
  // returns almost at once and then holds, as the period is not positive. If the pause clock
  // already stands at 0.3 s, only 0.2 s of the hold remain. The track replaces one from the
  // descriptor and outlives Restart, so it plays again after each restart.
  m.data = {0.0f, rate, rate, duration_ms, rate, rate, duration_ms + 0.01f, 1.0f, 1.0f};
  m.Generate();
}

void FX::Update(float dt) {
  if (dt == -1.0f) dt = GetFrameDelta();
  if (IsFinished() && restarts_left_ == 0) return;
  // Advanced before dt is scaled. If this clock were slowed as well, a pause at rate 0 would never
  // end.
  pause_clock_ += dt;
  const FXValueModule& pause = modules_[kFxPause];
  // Evaluated directly because GetModuleValue would use elapsed_, the clock that this factor
  // slows.
  if (pause.enabled) dt *= pause.GetValue(pause_clock_, Progress());
  elapsed_ += dt;
  if (motion_) motion_->Update(dt, modules_[kFxVelocity].enabled ? GetVelocity() : 0.0f);
  if (IsFinished() && restarts_left_ != 0) {
    // Restart refills restarts_left_, so the count is saved first and written back afterwards.
    // With restarts = 2 it goes 2, 1, 0, which makes three runs in all. Time beyond the end of a
    // run is dropped, since the clocks go back to 0.
    const int left = restarts_left_;
    Restart();
    // A negative count repeats for ever.
    restarts_left_ = left > 0 ? left - 1 : left;
  }
}

// ---------------------------------------------------------------------------------------------
// FX: queries

bool FX::IsFinished() const {
  // Any one condition is enough, so with both flags set the earlier end counts. With neither flag
  // the FX runs until Stop, and the motion-end flag has no effect without a motion.
  return ((stopflags_ & kFxStopAtLifetime) != 0 && elapsed_ >= lifetime_) ||
         ((stopflags_ & kFxStopAtMotionEnd) != 0 && motion_ && !motion_->IsMoving()) || stopped_;
}

// Without a motion, progress stays 0 and tracks that run on progress hold their value at 0.
float FX::Progress() const { return motion_ ? motion_->GetProgress() : 0.0f; }

float FX::GetModuleValue(FXModuleIndex i) const {
  const FXValueModule& m = modules_[i];
  return m.enabled ? m.GetValue(elapsed_, Progress()) : 0.0f;
}

float FX::GetAngle() const { return DegToRad(GetModuleValue(kFxAngle)); }

float FX::GetHScale() const {
  return modules_[kFxHScale].enabled ? GetModuleValue(kFxHScale) : 1.0f;
}

float FX::GetVScale() const {
  // A descriptor with only "hscale" scales evenly: a value of 2 applies to both axes.
  if (modules_[kFxVScale].enabled) return GetModuleValue(kFxVScale);
  return GetHScale();
}

int FX::Channel(FXModuleIndex i) const {
  if (!modules_[i].enabled) return 255;
  // A track that overshoots must not spill into the neighbouring channel: an alpha of 256 would
  // pack as 0 and hide the node.
  const float v = GetModuleValue(i);
  // Written as a negation so that NaN gives 0 as well. Together with the next check it keeps the
  // cast within 0 to 254, where it truncates: 127.9 gives 127.
  if (!(v > 0.0f)) return 0;
  if (v >= 255.0f) return 255;
  return static_cast<int>(v);
}

int FX::GetAlpha() const { return Channel(kFxColorA); }

Color FX::GetColor() const {
  const std::uint32_t a = static_cast<std::uint32_t>(Channel(kFxColorA));
  const std::uint32_t r = static_cast<std::uint32_t>(Channel(kFxColorR));
  const std::uint32_t g = static_cast<std::uint32_t>(Channel(kFxColorG));
  const std::uint32_t b = static_cast<std::uint32_t>(Channel(kFxColorB));
  Color c;
  // Each channel is within 0 to 255, so none carries into the next: alpha 255, red 128, green 0
  // and blue 0 pack to 0xFF800000. Unsigned arithmetic is needed because a high alpha would
  // overflow an int.
  c.SetFromArgb(((a * 256u + r) * 256u + g) * 256u + b);
  return c;
}

float FX::GetX() const { return motion_ ? motion_->GetX() : coords_[0]; }

float FX::GetY() const { return motion_ ? motion_->GetY() : coords_[1]; }

float FX::GetDirection() const { return motion_ ? motion_->GetDirection() : 0.0f; }

}  // namespace qelt_engine
