// FX motion modules: they move an FX's point from its start towards its end point, along a line,
// along a heading that changes over time, along an authored path or along a randomly bent curve.
// FXMotionFactory makes them from a motion table { type = N, data = ... }.
//
// An FX starts its module whenever it restarts, always with its current start and end points, and
// starting discards all progress (and draws new values for the track's keys and the ring's bend).
// The path types walk a polyline as a Catmull-Rom curve; their Update moves the point by about
// velocity x dt pixels of straight distance per frame.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qelt_engine/core/qelt_vector.h"
#include "qelt_engine/fx/qelt_factory_lua.h"
#include "qelt_engine/fx/qelt_fx.h"

namespace qelt_engine {

namespace Lua {
class StackValue;
}

enum FXMotionType : int {
  kFxMotionLine = 1,
  kFxMotionTrack = 2,
  kFxMotionPath = 3,
  kFxMotionRing = 4,
};

class CFXMotionModule;
using FXMotionHandle = std::shared_ptr<CFXMotionModule>;

// 0.5 (2 p1 + (p2 - p0) t + (2 p0 - 5 p1 + 4 p2 - p3) t^2 + (3 p1 - p0 - 3 p2 + p3) t^3), per axis.
hgeVector CatmullRom(const hgeVector& p0, const hgeVector& p1, const hgeVector& p2,
                     const hgeVector& p3, float t);

// Only the ring has parameters.
class CFXMotionModule : public FieldParametrized {
 public:
  // Same parameters and same state.
  virtual FXMotionHandle Clone() const = 0;
  virtual int GetType() const = 0;
  virtual std::string Save() const = 0;
  // The motion table's data value; may throw Lua::Error when it is not the shape the type needs.
  virtual void Load(const Lua::StackValue& data) = 0;
  // The random values Load draws, drawn again in the same order: a clone of a loaded module then
  // goes on as a module loaded anew would, random sequence included.
  virtual void RedrawLoaded() {}
  virtual void Start(float x0, float y0, float x1, float y1) = 0;
  // dt in seconds, velocity in pixels per second.
  virtual void Update(float dt, float velocity) = 0;
  virtual bool IsMoving() const = 0;
  virtual float GetX() const = 0;
  virtual float GetY() const = 0;
  virtual float GetDirection() const = 0;  // radians
  virtual float GetProgress() const = 0;   // 0..1
};

// Straight from start to end; velocity x dt pixels per update, stopping at the end (a negative
// velocity moves back past the start).
class CFXMotionLine final : public CFXMotionModule {
 public:
  FXMotionHandle Clone() const override { return std::make_shared<CFXMotionLine>(*this); }
  int GetType() const override { return kFxMotionLine; }
  std::string Save() const override;
  void Load(const Lua::StackValue&) override {}
  void Start(float x0, float y0, float x1, float y1) override;
  void Update(float dt, float velocity) override;
  bool IsMoving() const override { return travelled_ < length_; }
  float GetX() const override { return x0_ + dx_ * travelled_; }
  float GetY() const override { return y0_ + dy_ * travelled_; }
  float GetDirection() const override { return heading_; }
  float GetProgress() const override { return length_ != 0.0f ? travelled_ / length_ : 0.0f; }

 private:
  float x0_ = 0.0f, y0_ = 0.0f, x1_ = 0.0f, y1_ = 0.0f;
  float dx_ = 0.0f, dy_ = 0.0f;
  float heading_ = 0.0f;
  float length_ = 0.0f;
  float travelled_ = 0.0f;
};

// From the start point along a heading (a value track in degrees on the module's own time); the
// end point is not used. It never reports moving, so stop flag 2 ends such an FX at once.
class CFXMotionTrack final : public CFXMotionModule {
 public:
  FXMotionHandle Clone() const override { return std::make_shared<CFXMotionTrack>(*this); }
  int GetType() const override { return kFxMotionTrack; }
  std::string Save() const override;
  void Load(const Lua::StackValue& data) override;
  void RedrawLoaded() override;
  void Start(float x0, float y0, float x1, float y1) override;
  void Update(float dt, float velocity) override;
  bool IsMoving() const override { return false; }
  float GetX() const override { return position_.x; }
  float GetY() const override { return position_.y; }
  float GetDirection() const override;
  float GetProgress() const override { return 0.0f; }

  const FXValueModule& GetHeadingTrack() const { return heading_; }

 private:
  hgeVector position_;
  float time_ = 0.0f;
  FXValueModule heading_;
  int load_draws_ = 0;  // how often Load drew the heading's keys
};

// Motion along a polyline traversed as a Catmull-Rom curve, segment by segment.
class CFXMotionPathBase : public CFXMotionModule {
 public:
  void Update(float dt, float velocity) override;
  bool IsMoving() const override { return !finished_; }
  float GetX() const override { return PointAt(t_).x; }
  float GetY() const override { return PointAt(t_).y; }
  float GetDirection() const override;
  float GetProgress() const override;
  // Back to the first segment.
  virtual void Rewind();

  void SetPath(const std::vector<hgeVector>& points);
  const std::vector<hgeVector>& GetPoints() const { return points_; }

 private:
  hgeVector PointAt(float t) const;
  float SegmentLength(int segment) const;

  std::vector<hgeVector> points_;
  std::vector<float> cumulative_;  // straight distance from the first point to each segment's end
  int segment_ = 0;
  float total_length_ = 0.0f;
  float t_ = 0.0f;
  bool finished_ = false;
};

// An authored path relative to the start point, then filler points on the straight line towards
// the end point, then the end point.
class CFXMotionPath final : public CFXMotionPathBase {
 public:
  FXMotionHandle Clone() const override { return std::make_shared<CFXMotionPath>(*this); }
  int GetType() const override { return kFxMotionPath; }
  std::string Save() const override;
  void Load(const Lua::StackValue& data) override;
  void Start(float x0, float y0, float x1, float y1) override;

 private:
  std::vector<hgeVector> relative_;
};

// A curve through one control point off the start point: a random share of the distance, at a
// random angle about the direction from the end back to the start.
class CFXMotionRing final : public CFXMotionPathBase {
 public:
  FXMotionHandle Clone() const override { return std::make_shared<CFXMotionRing>(*this); }
  int GetType() const override { return kFxMotionRing; }
  std::string Save() const override;
  void Load(const Lua::StackValue& data) override;
  void RedrawLoaded() override { Draw(); }
  void Start(float x0, float y0, float x1, float y1) override;

 private:
  // "rmin", "rmax", "angle_dir", "angle_spread"; a change takes effect at the next start.
  std::vector<ParamField> Params() override;

  void Draw();

  float radius_factor_ = 0.3f;
  float angle_offset_ = 0.0f;  // radians
  float angle_dir_ = 0.0f;     // degrees
  float angle_spread_ = 0.0f;  // degrees
  float rmax_ = 0.3f;
  float rmin_ = 0.3f;
};

// The motion types by number, 1 to 4, built on first use.
class FXMotionFactory {
 public:
  using MotionCreator = FXMotionHandle (*)(const Lua::StackValue& data);

  static FXMotionFactory& Instance();

  // An empty handle for a type without a creator (no log line). May throw Lua::Error when the data
  // is not the shape its type needs.
  FXMotionHandle LoadMotion(const Lua::StackValue& motion) const;

 private:
  FXMotionFactory();
  std::map<int, MotionCreator> creators_;
};

}  // namespace qelt_engine
