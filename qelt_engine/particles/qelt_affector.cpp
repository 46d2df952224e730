/*
 * Changes particles in flight by writing to their records: forces add to the velocity, and
 * interpolators add a rate to rotation, scale or colour. For a window that opens at birth, Init
 * draws the start value, the target and the rate; for a later one, Apply draws the target in the
 * step that crosses the opening. Init needs time_to_live already drawn and must follow the
 * emitter's setup, which would otherwise overwrite its start values. Load reads the shared keys,
 * then the type's own, and Save writes them back as a Lua table.
 */
#include "qelt_engine/particles/qelt_affector.h"

#include <algorithm>
#include <cmath>

#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/lua/qelt_lua_readers.h"
#include "qelt_engine/lua/qelt_lua_writers.h"

namespace qelt_engine {
namespace {

// The value an interpolator drives, and its rate, in one particle.
struct RotationField {
  static float& Value(Particle& p) { return p.rotation; }
  static float& Rate(Particle& p) { return p.rotation_rate; }
};
struct ScaleField {
  static float& Value(Particle& p) { return p.scale; }
  static float& Rate(Particle& p) { return p.scale_rate; }
};

// A window without length gives rate 0 instead of a division by zero, so the value stays at its
// start. Going from 1.0 to 0.5 over 2 seconds gives -0.25 per second.
float RateOver(float from, float to, float span) { return span > 0.0f ? (to - from) / span : 0.0f; }

// Birth: start draw, then end draw, particle by particle; only for a window that opens at birth.
template <class Field>
void InitScalar(const Affector& a, Particle* const* entries, int count, float start_min,
                float start_max, float end_min, float end_max) {
  // A newborn has age 0, so WindowOpens cannot hold for a start of 0, and such a window gets its
  // rate here or not at all.
  if (a.start_time != 0.0f) return;
  for (int i = 0; i < count; ++i) {
    Particle& p = *entries[i];
    float& value = Field::Value(p);
    value = RandomFloat(start_min, start_max);
    const float target = RandomFloat(end_min, end_max);
    // The span is in seconds, as the window is a fraction of the life: with a life of 4 and a
    // window from 0 to 0.5, a scale of 1.0 with target 0.5 changes by -0.5 / 2 = -0.25 per second.
    Field::Rate(p) = RateOver(value, target, (a.end_time - a.start_time) * p.time_to_live);
  }
}

// A later window takes the value from wherever it is when the window opens.
template <class Field>
void ApplyScalar(const Affector& a, Particle* const* entries, int count, float dt, float end_min,
                 float end_max) {
  for (int i = 0; i < count; ++i) {
    Particle& p = *entries[i];
    // The two tests exclude each other, so the opening step sets the rate without moving the
    // value. With a start at 1.0 and dt 0.1, age 0.95 draws the rate and the first move comes at
    // age 1.05. The steps applied add up to less than the span, so the value stops a little short
    // of its target.
    if (a.InWindow(p, dt)) Field::Value(p) += dt * Field::Rate(p);
    if (a.WindowOpens(p, dt)) {
      const float target = RandomFloat(end_min, end_max);
      const float span = a.end_time * p.time_to_live - a.start_time * p.time_to_live;
      Field::Rate(p) = RateOver(Field::Value(p), target, span);
    }
  }
}

// Channel by channel, a first, then r, g, b.
Color DrawColor(const Color& lo, const Color& hi) {
  Color c;
  c.a = RandomFloat(lo.a, hi.a);
  c.r = RandomFloat(lo.r, hi.r);
  c.g = RandomFloat(lo.g, hi.g);
  c.b = RandomFloat(lo.b, hi.b);
  return c;
}

Color ColorRate(const Color& from, const Color& to, float span) {
  return Color(RateOver(from.r, to.r, span), RateOver(from.g, to.g, span),
               RateOver(from.b, to.b, span), RateOver(from.a, to.a, span));
}

// The end maxima are optional: without one the end value is drawn as the end field exactly.
float ReadOptionalFloat(const Lua::StackValue& v, float fallback) {
  return v.Type() == Lua::kNumber ? v.ToFloat() : fallback;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Common

void Affector::Load(const Lua::StackValue& d) {
  position = ReadLuaVector(d["position"]);
  // A missing time keeps the field's present value: 0 and 1 in a fresh affector, but the earlier
  // window when an object is loaded again.
  const Lua::StackValue start = d["start_time"];
  if (!start.IsNil()) start_time = start.ToFloat();
  const Lua::StackValue end = d["end_time"];
  if (!end.IsNil()) end_time = end.ToFloat();
  LoadParams(d);
}

std::string Affector::SaveCommon() const {
  return Lua::WriteKeyPoint("position", position.x, position.y) +
         Lua::WriteKeyFloat("start_time", start_time) + Lua::WriteKeyFloat("end_time", end_time);
}

// The name comes from the virtual GetTypeName, which lets TangentialForceAffector inherit Save
// from the radial force and still be written under its own type.
std::string Affector::SaveAs(const std::string& own_fields) const {
  return "{ type = \"" + GetTypeName() + "\";" + SaveCommon() + own_fields + "}";
}

// ---------------------------------------------------------------------------------------------
// Forces

std::string LinearForceAffector::GetParam(const std::string& name) const {
  // The angle is in radians: the default force (0, 10) reads as direction 1.5708 and power 10.
  if (name == "direction") return FloatToString(std::atan2(fy, fx));
  if (name == "power") return FloatToString(std::sqrt(fx * fx + fy * fy));
  return std::string();
}

// A text that is not a number leaves the vector as it was, as for every other parameter.
void LinearForceAffector::SetParam(const std::string& name, const std::string& value) {
  float angle = std::atan2(fy, fx);
  float length = std::sqrt(fx * fx + fy * fy);
  if (name == "direction") {
    float parsed = angle;
    StringToFloat(value, &parsed);
    // An equal value returns before the vector is rebuilt, so that the rounding of cosine and sine
    // does not shift fx and fy.
    if (parsed == angle) return;
    angle = parsed;
  } else if (name == "power") {
    float parsed = length;
    StringToFloat(value, &parsed);
    if (parsed == length) return;
    length = parsed;
  } else {
    return;
  }
  // From (0, 10), direction 0 gives (10, 0). A negative power turns the vector round and reads
  // back as a positive power in the opposite direction; power 0 clears both components and loses
  // the angle.
  fx = length * std::cos(angle);
  fy = length * std::sin(angle);
}

std::string LinearForceAffector::Save() const {
  return SaveAs(Lua::WriteKeyPoint("force", fx, fy));
}

void LinearForceAffector::Apply(Particle* const* entries, int count, float dt) const {
  const float dvx = fx * dt, dvy = fy * dt;
  for (int i = 0; i < count; ++i) {
    Particle& p = *entries[i];
    if (!InWindow(p, dt)) continue;
    p.vx += dvx;
    p.vy += dvy;
  }
}

void LinearForceAffector::LoadParams(const Lua::StackValue& d) {
  const hgeVector f = ReadLuaVector(d["force"]);
  fx = f.x;
  fy = f.y;
}

std::vector<ParamField> RadialForceAffector::Params() {
  return {FloatParam("force", &force), IntParam("radius_index", &radius_index)};
}

std::string RadialForceAffector::Save() const {
  return SaveAs(Lua::WriteKeyFloat("force", force) +
                Lua::WriteKeyInt("radius_index", radius_index));
}

void RadialForceAffector::Push(const Particle& p, float dt, float* ux, float* uy, float* m) const {
  const float dx = p.x - position.x;
  const float dy = p.y - position.y;
  const float d2 = dx * dx + dy * dy;
  // dt is already part of the strength, so callers add the push to the velocity without
  // multiplying by it again.
  float strength = dt * force;
  if (radius_index != 0) {
    // The lower bound keeps a negative index from blowing up near the centre. With force 10, dt
    // 0.1 and index -1, distance 50 gives 1 / 50 = 0.02, and distance 2 gives 1 / 10 = 0.1 instead
    // of 0.5.
    const float distance = std::max(std::sqrt(d2), 10.0f);
    strength *= std::pow(distance, static_cast<float>(radius_index));
  }
  // The direction uses the true distance, not the bounded one. On the position itself dx and dy
  // are 0, so the vector is zero as long as InvSqrt(0) is finite.
  const float r = InvSqrt(d2);
  *ux = dx * r;
  *uy = dy * r;
  *m = strength;
}

void RadialForceAffector::Apply(Particle* const* entries, int count, float dt) const {
  for (int i = 0; i < count; ++i) {
    Particle& p = *entries[i];
    if (!InWindow(p, dt)) continue;
    float ux, uy, m;
    Push(p, dt, &ux, &uy, &m);
    p.vx += ux * m;
    p.vy += uy * m;
  }
}

void RadialForceAffector::LoadParams(const Lua::StackValue& d) {
  force = d["force"].ToFloat();
  radius_index = d["radius_index"].ToInt();
}

void TangentialForceAffector::Apply(Particle* const* entries, int count, float dt) const {
  for (int i = 0; i < count; ++i) {
    Particle& p = *entries[i];
    if (!InWindow(p, dt)) continue;
    float ux, uy, m;
    Push(p, dt, &ux, &uy, &m);
    // A quarter turn of the unit vector: (1, 0), a particle to the right of the position, becomes
    // (0, 1). Nothing here pulls inward, so this force alone does not hold particles on a circle.
    p.vx += -uy * m;
    p.vy += ux * m;
  }
}

// ---------------------------------------------------------------------------------------------
// Rotation

std::vector<ParamField> RotationAffector::Params() {
  return {FloatParam("start_direction_min", &start_direction_min),
          FloatParam("start_direction_max", &start_direction_max),
          FloatParam("end_direction", &end_direction),
          FloatParam("end_direction_max", &end_direction_max)};
}

// The end maximum is written even when it came from the fallback, so a saved text edited in
// end_direction alone keeps the old maximum.
std::string RotationAffector::Save() const {
  return SaveAs(Lua::WriteKeyFloat("start_direction_min", start_direction_min) +
                Lua::WriteKeyFloat("start_direction_max", start_direction_max) +
                Lua::WriteKeyFloat("end_direction", end_direction) +
                Lua::WriteKeyFloat("end_direction_max", end_direction_max));
}

void RotationAffector::Init(Particle* const* entries, int count) const {
  InitScalar<RotationField>(*this, entries, count, start_direction_min, start_direction_max,
                            end_direction, end_direction_max);
}

void RotationAffector::Apply(Particle* const* entries, int count, float dt) const {
  ApplyScalar<RotationField>(*this, entries, count, dt, end_direction, end_direction_max);
}

void RotationAffector::LoadParams(const Lua::StackValue& d) {
  start_direction_min = d["start_direction_min"].ToFloat();
  start_direction_max = d["start_direction_max"].ToFloat();
  end_direction = d["end_direction"].ToFloat();
  // Must come after end_direction is read, since that is the fallback; the other order would take
  // the old value.
  end_direction_max = ReadOptionalFloat(d["end_direction_max"], end_direction);
}

// ---------------------------------------------------------------------------------------------
// Scale

std::vector<ParamField> ScaleAffector::Params() {
  // end_scale is the lower end of the draw and is separate from its maximum: setting it alone from
  // 0.5 to 0.3 gives targets between 0.3 and 0.5.
  return {FloatParam("start_scale_min", &start_scale_min),
          FloatParam("start_scale_max", &start_scale_max), FloatParam("end_scale", &end_scale),
          FloatParam("end_scale_max", &end_scale_max)};
}

std::string ScaleAffector::Save() const {
  return SaveAs(Lua::WriteKeyFloat("start_scale_min", start_scale_min) +
                Lua::WriteKeyFloat("start_scale_max", start_scale_max) +
                Lua::WriteKeyFloat("end_scale", end_scale) +
                Lua::WriteKeyFloat("end_scale_max", end_scale_max));
}

void ScaleAffector::Init(Particle* const* entries, int count) const {
  InitScalar<ScaleField>(*this, entries, count, start_scale_min, start_scale_max, end_scale,
                         end_scale_max);
}

void ScaleAffector::Apply(Particle* const* entries, int count, float dt) const {
  ApplyScalar<ScaleField>(*this, entries, count, dt, end_scale, end_scale_max);
}

void ScaleAffector::LoadParams(const Lua::StackValue& d) {
  start_scale_min = d["start_scale_min"].ToFloat();
  start_scale_max = d["start_scale_max"].ToFloat();
  end_scale = d["end_scale"].ToFloat();
  end_scale_max = ReadOptionalFloat(d["end_scale_max"], end_scale);
}

// ---------------------------------------------------------------------------------------------
// Colour

std::vector<ParamField> ColorAffector::Params() {
  return {FloatParam("start_color_min_a", &start_color_min.a),
          FloatParam("start_color_min_r", &start_color_min.r),
          FloatParam("start_color_min_g", &start_color_min.g),
          FloatParam("start_color_min_b", &start_color_min.b),
          FloatParam("start_color_max_a", &start_color_max.a),
          FloatParam("start_color_max_r", &start_color_max.r),
          FloatParam("start_color_max_g", &start_color_max.g),
          FloatParam("start_color_max_b", &start_color_max.b),
          FloatParam("end_color_a", &end_color.a),
          FloatParam("end_color_r", &end_color.r),
          FloatParam("end_color_g", &end_color.g),
          FloatParam("end_color_b", &end_color.b),
          FloatParam("end_color_max_a", &end_color_max.a),
          FloatParam("end_color_max_r", &end_color_max.r),
          FloatParam("end_color_max_g", &end_color_max.g),
          FloatParam("end_color_max_b", &end_color_max.b)};
}

std::string ColorAffector::Save() const {
  return SaveAs(Lua::WriteKeyColor("start_color_min", start_color_min) +
                Lua::WriteKeyColor("start_color_max", start_color_max) +
                Lua::WriteKeyColor("end_color", end_color) +
                Lua::WriteKeyColor("end_color_max", end_color_max));
}

void ColorAffector::Init(Particle* const* entries, int count) const {
  if (start_time != 0.0f) return;
  for (int i = 0; i < count; ++i) {
    Particle& p = *entries[i];
    p.color = DrawColor(start_color_min, start_color_max);
    const Color target = DrawColor(end_color, end_color_max);
    p.color_rate = ColorRate(p.color, target, (end_time - start_time) * p.time_to_live);
  }
}

void ColorAffector::Apply(Particle* const* entries, int count, float dt) const {
  for (int i = 0; i < count; ++i) {
    Particle& p = *entries[i];
    if (InWindow(p, dt)) {
      p.color.r += dt * p.color_rate.r;
      p.color.g += dt * p.color_rate.g;
      p.color.b += dt * p.color_rate.b;
      p.color.a += dt * p.color_rate.a;
    }
    // As in ApplyScalar, this step sets the rates and a later one begins to use them; the four
    // channels start from the colour the particle has now.
    if (WindowOpens(p, dt)) {
      const Color target = DrawColor(end_color, end_color_max);
      const float span = end_time * p.time_to_live - start_time * p.time_to_live;
      p.color_rate = ColorRate(p.color, target, span);
    }
  }
}

void ColorAffector::LoadParams(const Lua::StackValue& d) {
  start_color_min = ReadLuaColor(d["start_color_min"]);
  start_color_max = ReadLuaColor(d["start_color_max"]);
  end_color = ReadLuaColor(d["end_color"]);
  const Lua::StackValue end_max = d["end_color_max"];
  // A value that is present but not a table also counts as missing.
  end_color_max = end_max.IsTable() ? ReadLuaColor(end_max) : end_color;
}

}  // namespace qelt_engine
