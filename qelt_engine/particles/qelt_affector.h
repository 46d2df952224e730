// Affectors: they change live particles while they fly. Three forces change the velocity; three
// interpolators drive the rotation, scale and colour from a random start toward a random end value.
//
// Each acts in a window of the particle's own life, from start_time to end_time as fractions of its
// time to live; a step that would reach or pass the end is not applied. An affector is shared
// read-only by every system of its template: the per-particle state (the rates) lives in the
// particle records. A particle has one rate of each kind, so two interpolators of one kind in a
// template overwrite each other's rate.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qelt_engine/core/qelt_color.h"
#include "qelt_engine/core/qelt_vector.h"
#include "qelt_engine/fx/qelt_factory_lua.h"
#include "qelt_engine/particles/qelt_particle_system.h"

namespace qelt_engine {

namespace Lua {
class StackValue;
}

class Affector;
using AffectorHandle = std::shared_ptr<Affector>;

class Affector : public FieldParametrized {
 public:
  virtual std::string Save() const = 0;
  // Particles just born; nothing for the forces.
  virtual void Init(Particle* const*, int) const {}
  // One step for all live particles.
  virtual void Apply(Particle* const* entries, int count, float dt) const = 0;
  virtual std::string GetTypeName() const = 0;
  virtual std::unique_ptr<Affector> Clone() const = 0;
  virtual void LoadParams(const Lua::StackValue& descriptor) = 0;

  // "position", then "start_time" and "end_time" only when present, then the type's own keys.
  void Load(const Lua::StackValue& descriptor);
  std::string SaveCommon() const;

  // s <= age and age + dt < e.
  bool InWindow(const Particle& p, float dt) const {
    return start_time * p.time_to_live <= p.age && p.age + dt < end_time * p.time_to_live;
  }
  // age < s and age + dt >= s.
  bool WindowOpens(const Particle& p, float dt) const {
    const float s = start_time * p.time_to_live;
    return p.age < s && p.age + dt >= s;
  }

  hgeVector position;
  float start_time = 0.0f;  // fraction of the time to live
  float end_time = 1.0f;

 protected:
  std::string SaveAs(const std::string& own_fields) const;
};

class LinearForceAffector final : public Affector {
 public:
  // "direction" and "power" are views of the force vector: its angle and its length.
  std::vector<std::string> GetParamNames() const override { return {"direction", "power"}; }
  std::string GetParam(const std::string& name) const override;
  void SetParam(const std::string& name, const std::string& value) override;
  std::string Save() const override;
  void Apply(Particle* const* entries, int count, float dt) const override;
  std::string GetTypeName() const override { return "linear_force"; }
  std::unique_ptr<Affector> Clone() const override {
    return std::make_unique<LinearForceAffector>(*this);
  }
  void LoadParams(const Lua::StackValue& descriptor) override;

  float fx = 0.0f, fy = 10.0f;
};

// Away from the position for a positive force (toward it for a negative one), scaled by the
// distance raised to radius_index, distances below 10 counting as 10.
class RadialForceAffector : public Affector {
 public:
  std::string Save() const override;
  void Apply(Particle* const* entries, int count, float dt) const override;
  std::string GetTypeName() const override { return "radial_force"; }
  std::unique_ptr<Affector> Clone() const override {
    return std::make_unique<RadialForceAffector>(*this);
  }
  void LoadParams(const Lua::StackValue& descriptor) override;

  float force = 10.0f;
  int radius_index = 0;

 protected:
  std::vector<ParamField> Params() override;

  // The unit vector from the position to the particle (fast inverse square root) and the step's
  // strength; a particle on the position gets a zero vector.
  void Push(const Particle& p, float dt, float* ux, float* uy, float* m) const;
};

// At right angles to the radius: clockwise on the screen for a positive force.
class TangentialForceAffector final : public RadialForceAffector {
 public:
  void Apply(Particle* const* entries, int count, float dt) const override;
  std::string GetTypeName() const override { return "tangential_force"; }
  std::unique_ptr<Affector> Clone() const override {
    return std::make_unique<TangentialForceAffector>(*this);
  }
};

// Start values drawn at birth (only with start_time 0), an end value drawn at birth or when the
// window opens, and a rate that takes the value to it by the window's end.
class RotationAffector final : public Affector {
 public:
  std::string Save() const override;
  void Init(Particle* const* entries, int count) const override;
  void Apply(Particle* const* entries, int count, float dt) const override;
  std::string GetTypeName() const override { return "rotation"; }
  std::unique_ptr<Affector> Clone() const override {
    return std::make_unique<RotationAffector>(*this);
  }
  void LoadParams(const Lua::StackValue& descriptor) override;

  float start_direction_min = 0.0f, start_direction_max = 0.0f;
  float end_direction = 12.0f, end_direction_max = 12.0f;

 private:
  std::vector<ParamField> Params() override;
};

class ScaleAffector final : public Affector {
 public:
  std::string Save() const override;
  void Init(Particle* const* entries, int count) const override;
  void Apply(Particle* const* entries, int count, float dt) const override;
  std::string GetTypeName() const override { return "scale"; }
  std::unique_ptr<Affector> Clone() const override {
    return std::make_unique<ScaleAffector>(*this);
  }
  void LoadParams(const Lua::StackValue& descriptor) override;

  float start_scale_min = 0.9f, start_scale_max = 1.1f;
  float end_scale = 0.5f, end_scale_max = 0.5f;

 private:
  std::vector<ParamField> Params() override;
};

// Colours are read and written as {a, r, g, b} of 0..255; the parameters are single channels.
class ColorAffector final : public Affector {
 public:
  std::string Save() const override;
  void Init(Particle* const* entries, int count) const override;
  void Apply(Particle* const* entries, int count, float dt) const override;
  std::string GetTypeName() const override { return "color"; }
  std::unique_ptr<Affector> Clone() const override {
    return std::make_unique<ColorAffector>(*this);
  }
  void LoadParams(const Lua::StackValue& descriptor) override;

  Color start_color_min, start_color_max, end_color, end_color_max;

 private:
  // Each colour's channels a, r, g, b, as "<colour>_a" and so on.
  std::vector<ParamField> Params() override;
};

}  // namespace qelt_engine
