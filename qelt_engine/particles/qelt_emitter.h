// Emitters: where, when and how particles are born. The common settings fix the schedule
// (duration, start delay, idle time, repeats, rate), the life, the launch velocity and the sprite;
// each of the nine shapes fixes the birth point.
//
// An emitter is loaded once and shared by every system of its template, so it never changes while
// systems run: the schedule's running state lives in each system's EmitterState, passed in. The one
// thing written through an emitter at run time is the colour of its sprite, which all its particles
// share and which is set right before each particle is drawn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qelt_engine/core/qelt_vector.h"
#include "qelt_engine/fx/qelt_factory_lua.h"
#include "qelt_engine/particles/qelt_particle_system.h"
#include "qelt_engine/resources/qelt_sprite.h"

namespace qelt_engine {

namespace Lua {
class StackValue;
}

class Emitter;
using EmitterHandle = std::shared_ptr<Emitter>;

// Only "line" and "triangle" have parameters (their points).
class Emitter : public FieldParametrized {
 public:
  // The sprite is a new one of IMAGES "default_image".
  Emitter();

  // The Lua text of the descriptor; the sprite's name is not kept, so it is not written.
  virtual std::string Save() const = 0;
  // Places and initialises the count records that the entries point to.
  virtual void Emit(Particle* const* entries, int count) const = 0;
  virtual std::string GetTypeName() const = 0;
  // Same settings and points; shares the sprite.
  virtual std::unique_ptr<Emitter> Clone() const = 0;
  virtual void LoadShape(const Lua::StackValue&) {}

  // The common keys, the sprite and its blend mode, then the shape's own keys. Every common key is
  // read without a test of presence: an absent number reads 0.
  void Load(const Lua::StackValue& descriptor);
  std::string SaveCommon() const;
  // Life, velocity, look and sprite of a particle the shape has just placed.
  void InitParticle(Particle& p) const;

  // The schedule, on one system's state of this emitter.
  int GetEmitCount(EmitterState& state, float dt) const;
  void ResetState(EmitterState& state) const;
  static void StopState(EmitterState& state);
  static bool IsActive(const EmitterState& state);

  const SpriteHandle& GetSprite() const { return sprite_; }

  hgeVector position;
  float width = 0.0f;
  float height = 0.0f;
  float duration = 5.0f;  // -1: a run without end
  float start_time = 0.0f;
  float idle_time = 0.0f;
  int repeat_count = 0;  // negative: endless
  float emission_rate = 10.0f;
  float time_to_live_min = 2.0f, time_to_live_max = 2.0f;
  float velocity_min = 50.0f, velocity_max = 50.0f;
  float direction = 0.0f;  // radians, 0 to the right, positive turning down the screen
  float spread = 6.28f;    // the full width of the launch fan

 protected:
  std::string SaveAs(const std::string& own_fields) const;

  SpriteHandle sprite_;
};

// A shape with only the common settings: CRTP supplies the type name, Clone and Save.
template <class Shape>
class SimpleEmitter : public Emitter {
 public:
  std::string GetTypeName() const override { return Shape::kTypeName; }
  std::unique_ptr<Emitter> Clone() const override {
    return std::make_unique<Shape>(static_cast<const Shape&>(*this));
  }
  std::string Save() const override { return SaveAs(std::string()); }
};

class PointEmitter final : public SimpleEmitter<PointEmitter> {
 public:
  static constexpr const char* kTypeName = "point";
  void Emit(Particle* const* entries, int count) const override;
};

// width and height are half extents around the position.
class RectEmitter final : public SimpleEmitter<RectEmitter> {
 public:
  static constexpr const char* kTypeName = "rect";
  void Emit(Particle* const* entries, int count) const override;
};

// The four sides are equally likely whatever their lengths.
class RectBorderEmitter final : public SimpleEmitter<RectBorderEmitter> {
 public:
  static constexpr const char* kTypeName = "rect_border";
  void Emit(Particle* const* entries, int count) const override;
};

// width and height are the semi-axes.
class EllipseEmitter final : public SimpleEmitter<EllipseEmitter> {
 public:
  static constexpr const char* kTypeName = "ellipse";
  void Emit(Particle* const* entries, int count) const override;
};

class EllipseBorderEmitter final : public SimpleEmitter<EllipseBorderEmitter> {
 public:
  static constexpr const char* kTypeName = "ellipse_border";
  void Emit(Particle* const* entries, int count) const override;
};

// Places by its own points; position, width and height are not used.
class LineEmitter final : public Emitter {
 public:
  std::string Save() const override;
  void Emit(Particle* const* entries, int count) const override;
  std::string GetTypeName() const override { return "line"; }
  std::unique_ptr<Emitter> Clone() const override { return std::make_unique<LineEmitter>(*this); }
  void LoadShape(const Lua::StackValue& descriptor) override;

  float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;

 private:
  std::vector<ParamField> Params() override;
};

class TriangleEmitter final : public Emitter {
 public:
  std::string Save() const override;
  void Emit(Particle* const* entries, int count) const override;
  std::string GetTypeName() const override { return "triangle"; }
  std::unique_ptr<Emitter> Clone() const override {
    return std::make_unique<TriangleEmitter>(*this);
  }
  void LoadShape(const Lua::StackValue& descriptor) override;

  float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f, x3 = 0.0f, y3 = 0.0f;

 private:
  std::vector<ParamField> Params() override;
};

// Inside by the even-odd rule, found by drawing in the bounding box until a point falls inside.
// Vertices that enclose nothing would make that search endless: a polygon whose vertices all lie on
// one line gives its first vertex at once, and any other search gives up after a bounded number of
// draws with the first vertex too.
class PolyEmitter final : public Emitter {
 public:
  static constexpr int kMaxDraws = 1000;

  std::string Save() const override;
  void Emit(Particle* const* entries, int count) const override;
  std::string GetTypeName() const override { return "poly"; }
  std::unique_ptr<Emitter> Clone() const override { return std::make_unique<PolyEmitter>(*this); }
  void LoadShape(const Lua::StackValue& descriptor) override;

  // Computes the bounding box (from 100000 / -100000, so no vertices keep that box).
  void SetVertices(std::vector<hgeVector> vertices);
  const std::vector<hgeVector>& GetVertices() const { return vertices_; }
  bool IsInside(float tx, float ty) const;

 private:
  std::vector<hgeVector> vertices_;
  float min_x_ = 0.0f, min_y_ = 0.0f, max_x_ = 1.0f, max_y_ = 1.0f;
  bool flat_ = false;  // three or more vertices, all on one line
};

// Uniform along the outline, the last edge closing back to the first vertex.
class PolyBorderEmitter final : public Emitter {
 public:
  std::string Save() const override;
  void Emit(Particle* const* entries, int count) const override;
  std::string GetTypeName() const override { return "poly_border"; }
  std::unique_ptr<Emitter> Clone() const override {
    return std::make_unique<PolyBorderEmitter>(*this);
  }
  void LoadShape(const Lua::StackValue& descriptor) override;

  // Computes the edge lengths and the perimeter.
  void SetVertices(std::vector<hgeVector> vertices);
  const std::vector<hgeVector>& GetVertices() const { return vertices_; }
  float GetPerimeter() const { return perimeter_; }
  // The point at a draw a in [0, perimeter] along the outline.
  hgeVector PointAt(float a) const;

 private:
  std::vector<hgeVector> vertices_;
  std::vector<float> lengths_;
  float perimeter_ = 0.0f;
};

}  // namespace qelt_engine
