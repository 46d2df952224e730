/*
 * Decides how many particles are born in a frame and gives the newborn their place and first
 * values. Progress through delay, runs and pauses lives in an EmitterState outside the emitter:
 * ResetState starts it, GetEmitCount advances it by one frame and StopState ends it. Emit places
 * the particles by shape and calls InitParticle for the rest. The polygon shapes derive their
 * helper values in SetVertices, so a change of vertices has to go through it.
 */
#include "qelt_engine/particles/qelt_emitter.h"

#include <cmath>
#include <utility>

#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/lua/qelt_lua_readers.h"
#include "qelt_engine/lua/qelt_lua_writers.h"

namespace qelt_engine {
namespace {

constexpr float kTwoPi = 6.2831855f;  // 2 pi to the nearest float

std::vector<hgeVector> ReadVertices(const Lua::StackValue& descriptor) {
  const Lua::StackValue list = descriptor["vertices"];
  const int n = list.Length();
  std::vector<hgeVector> vertices;
  vertices.reserve(n > 0 ? static_cast<std::size_t>(n) : 0u);
  for (int i = 1; i <= n; ++i) vertices.push_back(ReadLuaVector(list[i]));
  return vertices;
}

std::string SaveVertices(const std::vector<hgeVector>& vertices) {
  std::string text = " vertices = { ";
  for (const hgeVector& v : vertices) text += Lua::WritePoint(v.x, v.y) + ", ";
  text += "};";
  return text;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Common settings and the schedule

Emitter::Emitter() : sprite_(Sprite::LoadImage("default_image", true)) {}

void Emitter::Load(const Lua::StackValue& d) {
  position = ReadLuaVector(d["position"]);
  width = d["width"].ToFloat();
  height = d["height"].ToFloat();
  duration = d["duration"].ToFloat();
  start_time = d["start_time"].ToFloat();
  idle_time = d["idle_time"].ToFloat();
  repeat_count = d["repeat_count"].ToInt();
  emission_rate = d["emission_rate"].ToFloat();
  time_to_live_min = d["time_to_live_min"].ToFloat();
  time_to_live_max = d["time_to_live_max"].ToFloat();
  velocity_min = d["velocity_min"].ToFloat();
  velocity_max = d["velocity_max"].ToFloat();
  direction = d["direction"].ToFloat();
  spread = d["spread"].ToFloat();
  const std::string sprite_name = ReadLuaString(d["sprite"]);
  const int blend_mode = d["blend_mode"].ToInt();
  sprite_ = Sprite::LoadImage(sprite_name, true);
  sprite_->SetBlendMode(blend_mode);
  LoadShape(d);
}

std::string Emitter::SaveCommon() const {
  std::string text = Lua::WriteKeyPoint("position", position.x, position.y);
  text += Lua::WriteKeyFloat("width", width);
  text += Lua::WriteKeyFloat("height", height);
  text += Lua::WriteKeyFloat("duration", duration);
  text += Lua::WriteKeyFloat("start_time", start_time);
  text += Lua::WriteKeyFloat("idle_time", idle_time);
  text += Lua::WriteKeyInt("repeat_count", repeat_count);
  text += Lua::WriteKeyFloat("emission_rate", emission_rate);
  text += Lua::WriteKeyFloat("time_to_live_min", time_to_live_min);
  text += Lua::WriteKeyFloat("time_to_live_max", time_to_live_max);
  text += Lua::WriteKeyFloat("velocity_min", velocity_min);
  text += Lua::WriteKeyFloat("velocity_max", velocity_max);
  text += Lua::WriteKeyFloat("direction", direction);
  text += Lua::WriteKeyFloat("spread", spread);
  text += Lua::WriteKeyInt("blend_mode", sprite_ ? sprite_->GetBlendMode() : 0);
  return text;
}

std::string Emitter::SaveAs(const std::string& own_fields) const {
  return "{ type = \"" + GetTypeName() + "\";" + SaveCommon() + own_fields + "}";
}

void Emitter::InitParticle(Particle& p) const {
  p.age = 0.0f;
  p.time_to_live = RandomFloat(time_to_live_min, time_to_live_max);
  const float speed = RandomFloat(velocity_min, velocity_max);
  // spread is the full angle in radians, centred on direction: with direction 0 and spread 1 the
  // particle leaves between -0.5 and 0.5.
  const float offset = RandomFloat(-spread / 2.0f, spread / 2.0f);
  const float theta = direction + offset;
  p.vx = speed * std::cos(theta);
  p.vy = speed * std::sin(theta);
  // Neutral values that stay unless an interpolator's Init sets its own, which therefore has to
  // run later.
  p.color = Color(1.0f, 1.0f, 1.0f, 1.0f);
  p.scale = 1.0f;
  p.sprite = sprite_;
  p.rotation = 0.0f;
}

// A run emits in every frame that begins with time left, the one that takes it below zero
// included; the frames in which a delay or an idle time runs out, and the one that begins a
// repeated run, emit nothing. The carry survives from run to run.
int Emitter::GetEmitCount(EmitterState& s, float dt) const {
  // The rest of the frame is not handed on: a delay of 0.05 with dt 0.1 uses up this whole frame,
  // and emission starts with the next.
  if (s.start_delay_left > 0.0f) {
    s.start_delay_left -= dt;
    return 0;
  }
  if (s.duration_left > 0.0f || s.duration_left == -1.0f) {
    if (s.duration_left > 0.0f) s.duration_left -= dt;
    // The carry holds the fraction that could not be emitted. At rate 25 and dt 0.1 a frame is
    // worth 2.5 particles, and two frames starting from carry 0 give 5 together.
    const float x = dt * emission_rate + s.carry;
    // A rate read from data may ask for more than int holds (the system takes what it has room
    // for) or for less than nothing, which emits nothing.
    const int n = x > 0.0f ? SaturateToInt(x) : 0;
    s.carry = x - static_cast<float>(n);
    return n;
  }
  if (s.idle_left > 0.0f) {
    s.idle_left -= dt;
    return 0;
  }
  // A negative count repeats without end, as it is not counted down; a count of 2 gives three
  // runs. The start delay is not set again, so it precedes the first run alone.
  if (s.repeats_left != 0) {
    if (s.repeats_left > 0) --s.repeats_left;
    s.duration_left = duration;
    s.idle_left = idle_time;
  }
  return 0;
}

void Emitter::ResetState(EmitterState& s) const {
  s.start_delay_left = start_time;
  s.duration_left = duration;
  s.idle_left = idle_time;
  s.repeats_left = repeat_count;
  s.carry = 0.0f;
}

void Emitter::StopState(EmitterState& s) {
  s.duration_left = 0.0f;
  s.start_delay_left = 0.0f;
  s.idle_left = 0.0f;
  s.repeats_left = 0;
}

bool Emitter::IsActive(const EmitterState& s) {
  // The full duration counts while the delay runs, and the repeats count through a pause, so both
  // are active. The pause after the last run is not.
  return s.repeats_left != 0 || s.duration_left > 0.0f || s.duration_left == -1.0f;
}

// ---------------------------------------------------------------------------------------------
// Shapes. Each draws its birth point first; InitParticle's draws follow.

void PointEmitter::Emit(Particle* const* entries, int count) const {
  for (int i = 0; i < count; ++i) {
    Particle& p = *entries[i];
    p.x = position.x;
    p.y = position.y;
    InitParticle(p);
  }
}

void RectEmitter::Emit(Particle* const* entries, int count) const {
  for (int i = 0; i < count; ++i) {
    Particle& p = *entries[i];
    // width and height are half sizes: width 10 spans 20 units, from position.x - 10 to position.x
    // + 10.
    const float dy = RandomFloat(-height, height);
    const float dx = RandomFloat(-width, width);
    p.x = position.x + dx;
    p.y = position.y + dy;
    InitParticle(p);
  }
}

void RectBorderEmitter::Emit(Particle* const* entries, int count) const {
  for (int i = 0; i < count; ++i) {
    Particle& p = *entries[i];
    const float x = RandomFloat(-width, width);
    const float y = RandomFloat(-height, height);
    float px = 0.0f, py = 0.0f;
    // The side is picked without regard to its length: with width 100 and height 10, a side of 20
    // units gets about as many particles as one of 200.
    switch (RandomInt(0, 3)) {
      case 0: px = -width, py = y; break;
      case 1: px = width, py = y; break;
      case 2: px = x, py = -height; break;
      default: px = x, py = height; break;
    }
    p.x = position.x + px;
    p.y = position.y + py;
    InitParticle(p);
  }
}

void EllipseEmitter::Emit(Particle* const* entries, int count) const {
  for (int i = 0; i < count; ++i) {
    Particle& p = *entries[i];
    float a, b;
    // Points of a square are redrawn until one falls in the unit circle, about 1.27 tries on
    // average; stretching by width and height keeps them evenly spread.
    do {
      a = RandomFloat(-1.0f, 1.0f);
      b = RandomFloat(-1.0f, 1.0f);
    } while (a * a + b * b > 1.0f);
    p.x = position.x + a * width;
    p.y = position.y + b * height;
    InitParticle(p);
  }
}

void EllipseBorderEmitter::Emit(Particle* const* entries, int count) const {
  for (int i = 0; i < count; ++i) {
    Particle& p = *entries[i];
    // t is even in angle, not in length along the curve, so a long ellipse gets denser particles
    // near the ends of its longer axis.
    const float t = RandomFloat(0.0f, kTwoPi);
    p.x = position.x + std::cos(t) * width;
    p.y = position.y + std::sin(t) * height;
    InitParticle(p);
  }
}

// --- line ---

std::vector<ParamField> LineEmitter::Params() {
  return {FloatParam("x1", &x1), FloatParam("y1", &y1), FloatParam("x2", &x2),
          FloatParam("y2", &y2)};
}

std::string LineEmitter::Save() const {
  return SaveAs(Lua::WriteKeyPoint("p1", x1, y1) + Lua::WriteKeyPoint("p2", x2, y2));
}

void LineEmitter::Emit(Particle* const* entries, int count) const {
  for (int i = 0; i < count; ++i) {
    Particle& p = *entries[i];
    const float t = RandomFloat(0.0f, 1.0f);
    p.x = t * x1 + (1.0f - t) * x2;
    p.y = t * y1 + (1.0f - t) * y2;
    InitParticle(p);
  }
}

void LineEmitter::LoadShape(const Lua::StackValue& d) {
  const hgeVector p1 = ReadLuaVector(d["p1"]);
  const hgeVector p2 = ReadLuaVector(d["p2"]);
  x1 = p1.x, y1 = p1.y;
  x2 = p2.x, y2 = p2.y;
}

// --- triangle ---

std::vector<ParamField> TriangleEmitter::Params() {
  return {FloatParam("x1", &x1), FloatParam("y1", &y1), FloatParam("x2", &x2),
          FloatParam("y2", &y2), FloatParam("x3", &x3), FloatParam("y3", &y3)};
}

std::string TriangleEmitter::Save() const {
  return SaveAs(Lua::WriteKeyPoint("p1", x1, y1) + Lua::WriteKeyPoint("p2", x2, y2) +
                Lua::WriteKeyPoint("p3", x3, y3));
}

// The draws folded back over the diagonal keep the point inside and uniform.
void TriangleEmitter::Emit(Particle* const* entries, int count) const {
  for (int i = 0; i < count; ++i) {
    Particle& p = *entries[i];
    float r1 = RandomFloat(0.0f, 1.0f);
    float r2 = RandomFloat(0.0f, 1.0f);
    // Draws of 0.8 and 0.6 add to 1.4, beyond the side from p2 to p3, and fold to 0.2 and 0.4,
    // inside.
    if (r1 + r2 > 1.0f) {
      r1 = 1.0f - r1;
      r2 = 1.0f - r2;
    }
    p.x = x1 + r1 * (x2 - x1) + r2 * (x3 - x1);
    p.y = y1 + r1 * (y2 - y1) + r2 * (y3 - y1);
    InitParticle(p);
  }
}

void TriangleEmitter::LoadShape(const Lua::StackValue& d) {
  const hgeVector p1 = ReadLuaVector(d["p1"]);
  const hgeVector p2 = ReadLuaVector(d["p2"]);
  const hgeVector p3 = ReadLuaVector(d["p3"]);
  x1 = p1.x, y1 = p1.y;
  x2 = p2.x, y2 = p2.y;
  x3 = p3.x, y3 = p3.y;
}

// --- poly ---

void PolyEmitter::SetVertices(std::vector<hgeVector> vertices) {
  vertices_ = std::move(vertices);
  min_x_ = min_y_ = 100000.0f;
  max_x_ = max_y_ = -100000.0f;
  for (const hgeVector& v : vertices_) {
    if (v.x < min_x_) min_x_ = v.x;
    if (v.y < min_y_) min_y_ = v.y;
    if (v.x > max_x_) max_x_ = v.x;
    if (v.y > max_y_) max_y_ = v.y;
  }
  // Without vertices the box stays turned inside out, and the draws between its ends still land
  // anywhere from -100000 to 100000.
  flat_ = false;
  if (vertices_.size() >= 3) {
    // Stays true if the vertices coincide, as the loop then finds none apart from the first. A
    // flat polygon has no area to hit, so Emit uses its first vertex.
    flat_ = true;
    const hgeVector& a = vertices_[0];
    for (const hgeVector& v : vertices_) {
      if (v == a) continue;
      // The first vertex apart from a fixes the line; every other must lie on it.
      bool on_line = true;
      for (const hgeVector& w : vertices_) {
        // Twice the signed area of the triangle a, v, w. With a (0, 0) and v (2, 2), w (5, 5)
        // gives 10 - 10 = 0 and w (5, 4) gives 8 - 10 = -2. The test is exact, so a nearly flat
        // polygon is not flat.
        const float cross = (v.x - a.x) * (w.y - a.y) - (v.y - a.y) * (w.x - a.x);
        if (cross != 0.0f) {
          on_line = false;
          break;
        }
      }
      flat_ = on_line;
      break;
    }
  }
}

bool PolyEmitter::IsInside(float tx, float ty) const {
  if (vertices_.size() < 2) return false;
  // Starting from the last vertex brings in the side that closes the polygon.
  hgeVector p = vertices_.back();
  int crossings = 0;
  for (const hgeVector& q : vertices_) {
    // Counts the sides that cross the height ty to the left of tx; an odd count means inside. In
    // the square from (0, 0) to (10, 10), the point (5, 5) has one, the left side. A side needs
    // one end below ty in value and the other at or above it, so level sides drop out.
    const float d = (q.y - p.y) * (p.x - tx) - (p.y - ty) * (q.x - p.x);
    if (q.y < ty) {
      if (p.y >= ty && d > 0.0f) ++crossings;
    } else if (p.y < ty && d < 0.0f) {
      ++crossings;
    }
    p = q;
  }
  return (crossings & 1) != 0;
}

std::string PolyEmitter::Save() const { return SaveAs(SaveVertices(vertices_)); }

void PolyEmitter::Emit(Particle* const* entries, int count) const {
  for (int i = 0; i < count; ++i) {
    Particle& p = *entries[i];
    float x, y;
    if (flat_) {
      x = vertices_[0].x;
      y = vertices_[0].y;
    } else {
      x = RandomFloat(min_x_, max_x_);
      y = RandomFloat(min_y_, max_y_);
      // With two vertices the point may fall anywhere in the box they span; with one it is that
      // vertex.
      if (vertices_.size() >= 3) {
        int draws = 1;
        while (!IsInside(x, y)) {
          // The limit bounds the time spent on a thin polygon that fills little of its box.
          if (draws == kMaxDraws) {
            x = vertices_[0].x;
            y = vertices_[0].y;
            break;
          }
          x = RandomFloat(min_x_, max_x_);
          y = RandomFloat(min_y_, max_y_);
          ++draws;
        }
      }
    }
    p.x = x;
    p.y = y;
    InitParticle(p);
  }
}

void PolyEmitter::LoadShape(const Lua::StackValue& d) { SetVertices(ReadVertices(d)); }

// --- poly_border ---

void PolyBorderEmitter::SetVertices(std::vector<hgeVector> vertices) {
  vertices_ = std::move(vertices);
  lengths_.assign(vertices_.size(), 0.0f);
  perimeter_ = 0.0f;
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    const hgeVector& next = vertices_[(i + 1) % vertices_.size()];
    lengths_[i] = (next - vertices_[i]).Length();
    perimeter_ += lengths_[i];
  }
}

hgeVector PolyBorderEmitter::PointAt(float a) const {
  if (vertices_.empty()) return hgeVector(0.0f, 0.0f);
  const std::size_t last = vertices_.size() - 1;
  std::size_t i = 0;
  // Stopping at the last side keeps i valid when rounding leaves a slightly above the lengths that
  // remain.
  while (a > lengths_[i] && i != last) {
    a -= lengths_[i];
    ++i;
  }
  // A side without length has both ends in one place, so there the weight does not matter.
  const float t = lengths_[i] > 0.0f ? a / lengths_[i] : a;
  const hgeVector& from = vertices_[i];
  const hgeVector& to = vertices_[i == last ? 0 : i + 1];
  // t weighs the start of the side, so a small a lies near its far end. In the rectangle (0, 0),
  // (3, 0), (3, 4), (0, 4), a = 4 leaves 1 on the second side, t = 0.25, and gives (3, 3).
  return from * t + to * (1.0f - t);
}

std::string PolyBorderEmitter::Save() const { return SaveAs(SaveVertices(vertices_)); }

void PolyBorderEmitter::Emit(Particle* const* entries, int count) const {
  for (int i = 0; i < count; ++i) {
    Particle& p = *entries[i];
    // Drawing along the whole perimeter gives longer sides more particles, unlike the rectangle's
    // border. Without vertices the perimeter is 0 and the point is the origin.
    const hgeVector point = PointAt(RandomFloat(0.0f, perimeter_));
    p.x = point.x;
    p.y = point.y;
    InitParticle(p);
  }
}

void PolyBorderEmitter::LoadShape(const Lua::StackValue& d) { SetVertices(ReadVertices(d)); }

}  // namespace qelt_engine
