/*
 * Moves a point from a start towards an end with one of four modules picked by number. LoadMotion
 * finds a creator, which makes the module and loads its data; Start then fixes the geometry,
 * Update advances it, and the getters read the resulting state. The path and ring modules each
 * build a list of points in Start and hand it to SetPath, after which the shared base does the
 * walking. Start has to come before Update, because it sets the lengths and positions that Update
 * works from.
 */
#include "qelt_engine/fx/qelt_fx_motion.h"

#include <cmath>

#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/lua/qelt_lua_writers.h"

namespace qelt_engine {
namespace {

float Distance(const hgeVector& a, const hgeVector& b) { return (b - a).Length(); }

}  // namespace

hgeVector CatmullRom(const hgeVector& p0, const hgeVector& p1, const hgeVector& p2,
                     const hgeVector& p3, float t) {
  // The curve passes through the two middle points: t = 0 gives p1 and t = 1 gives p2, while p0
  // and p3 only shape the slopes there. Consecutive segments therefore join without a gap.
  const float t2 = t * t;
  const float t3 = t2 * t;
  const auto axis = [t, t2, t3](float a0, float a1, float a2, float a3) {
    return 0.5f * (2.0f * a1 + (a2 - a0) * t + (2.0f * a0 - 5.0f * a1 + 4.0f * a2 - a3) * t2 +
                   (3.0f * a1 - a0 - 3.0f * a2 + a3) * t3);
  };
  return hgeVector(axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y));
}

// ---------------------------------------------------------------------------------------------
// Line

std::string CFXMotionLine::Save() const { return "{ type = 1; };"; }

void CFXMotionLine::Start(float x0, float y0, float x1, float y1) {
  x0_ = x0;
  y0_ = y0;
  x1_ = x1;
  y1_ = y1;
  travelled_ = 0.0f;
  length_ = Distance(hgeVector(x0, y0), hgeVector(x1, y1));
  // Dividing by a zero length would give NaN directions. With length_ at 0 the line also reports
  // that it is not moving, and a progress of 0.
  if (length_ == 0.0f) {
    dx_ = dy_ = 0.0f;
    heading_ = 0.0f;
  } else {
    // A unit vector: from (0, 0) to (3, 4) the length is 5 and the direction is (0.6, 0.8).
    dx_ = (x1 - x0) / length_;
    dy_ = (y1 - y0) / length_;
    heading_ = std::atan2(y1 - y0, x1 - x0);
  }
}

void CFXMotionLine::Update(float dt, float velocity) {
  travelled_ += dt * velocity;
  // Landing exactly on length_ is what turns IsMoving false and brings the progress to 1.
  if (travelled_ > length_) travelled_ = length_;
}

// ---------------------------------------------------------------------------------------------
// Track

std::string CFXMotionTrack::Save() const { return "{ type = 2; data = " + heading_.Save() + "};"; }

void CFXMotionTrack::Load(const Lua::StackValue& data) {
  heading_.Load(data);
  // A table counts as one draw and the rescaling below as one more; RedrawLoaded repeats exactly
  // this number.
  load_draws_ = data.IsTable() ? 1 : 0;
  // The heading runs on the module's own time, whatever the table says; keys drawn on another
  // scale are drawn again.
  if (heading_.param != 0) {
    heading_.param = 0;
    heading_.Generate();
    ++load_draws_;
  }
}

void CFXMotionTrack::RedrawLoaded() {
  for (int i = 0; i < load_draws_; ++i) heading_.Generate();
}

void CFXMotionTrack::Start(float x0, float y0, float, float) {
  position_ = hgeVector(x0, y0);
  time_ = 0.0f;
  heading_.Generate();
}

void CFXMotionTrack::Update(float dt, float velocity) {
  // Time moves first, so the heading used here is the one GetDirection reports afterwards. At 90
  // degrees, with dt 0.1 and velocity 100, the point moves by (0, 10).
  time_ += dt;
  const float a = DegToRad(heading_.GetValue(time_, 0.0f));
  position_ += hgeVector(std::cos(a), std::sin(a)) * (dt * velocity);
}

float CFXMotionTrack::GetDirection() const { return DegToRad(heading_.GetValue(time_, 0.0f)); }

// ---------------------------------------------------------------------------------------------
// Path base

void CFXMotionPathBase::SetPath(const std::vector<hgeVector>& points) {
  points_ = points;
  // One entry per segment, so one fewer than there are points: (0, 0), (3, 4), (3, 10) give {5,
  // 11} and a total of 11. With fewer than two points it stays empty, which Update and GetProgress
  // test for.
  cumulative_.clear();
  float sum = 0.0f;
  for (std::size_t k = 1; k < points_.size(); ++k) {
    sum += Distance(points_[k - 1], points_[k]);
    cumulative_.push_back(sum);
  }
  total_length_ = sum;
  Rewind();
}

void CFXMotionPathBase::Rewind() {
  segment_ = 0;
  t_ = 0.0f;
  finished_ = false;
}

// The segment must be a valid index into cumulative_. With {5, 11}, segment 1 is 11 - 5 = 6 long.
float CFXMotionPathBase::SegmentLength(int segment) const {
  const std::size_t s = static_cast<std::size_t>(segment);
  return cumulative_[s] - (s == 0 ? 0.0f : cumulative_[s - 1]);
}

hgeVector CFXMotionPathBase::PointAt(float t) const {
  const std::size_t n = points_.size();
  if (n == 0) return hgeVector();
  // Once finished, segment_ is one past the last segment, so this return also keeps the lookups
  // below inside points_.
  if (finished_ || n == 1) return points_.back();
  const std::size_t s = static_cast<std::size_t>(segment_);
  // The first and last segments have no outer neighbour, so their own end point is used twice.
  const hgeVector& p0 = points_[s == 0 ? 0 : s - 1];
  const hgeVector& p3 = s + 2 < n ? points_[s + 2] : points_.back();
  return CatmullRom(p0, points_[s], points_[s + 1], p3, t);
}

void CFXMotionPathBase::Update(float dt, float velocity) {
  if (finished_ || cumulative_.empty()) return;
  const hgeVector from = PointAt(t_);
  const float d = dt * velocity;
  // Written as a negation so that a NaN distance is turned away along with zero and negative ones.
  if (!(d > 0.0f)) return;
  const int segments = static_cast<int>(cumulative_.size());
  // Small steps along the curve until the point is d away in a straight line.
  float step = d / (10.0f * SegmentLength(segment_));
  do {
    const float before = t_;
    t_ += step;
    if (t_ > 1.0f) {
      ++segment_;
      // The part of the step beyond the segment's end is dropped; the loop condition still
      // measures from the old point, so the walk simply goes on. A segment of zero length makes
      // the step infinite and is left again on the next pass.
      t_ = 0.0f;
      if (segment_ >= segments) {
        finished_ = true;
        return;
      }
      step = d / (10.0f * SegmentLength(segment_));
    } else if (t_ == before) {
      // A step below the precision of t would never get anywhere.
      return;
    }
  } while (Distance(from, PointAt(t_)) < d);
}

float CFXMotionPathBase::GetDirection() const {
  if (finished_) return 0.0f;
  const hgeVector here = PointAt(t_);
  // The direction is that of a short chord ahead on the same segment; close to its end, t runs
  // slightly past 1 and the same cubic is extended.
  const hgeVector ahead = PointAt(t_ + 0.01f);
  return std::atan2(ahead.y - here.y, ahead.x - here.x);
}

float CFXMotionPathBase::GetProgress() const {
  if (finished_) return 1.0f;
  // A path of no length has nowhere to go: nothing of it is done before it finishes.
  if (cumulative_.empty() || total_length_ == 0.0f) return 0.0f;
  // Progress counts straight segment lengths, not curve length: with {5, 11}, halfway through
  // segment 1 it is (5 + 3) / 11, about 0.73.
  const std::size_t s = static_cast<std::size_t>(segment_);
  const float previous = s == 0 ? 0.0f : cumulative_[s - 1];
  return (previous + (cumulative_[s] - previous) * t_) / total_length_;
}

// ---------------------------------------------------------------------------------------------
// Path

std::string CFXMotionPath::Save() const {
  std::vector<float> flat;
  flat.reserve(relative_.size() * 2);
  for (const hgeVector& p : relative_) {
    flat.push_back(p.x);
    flat.push_back(p.y);
  }
  return "{ type = 3; data = { " + Lua::WriteKeyFloatArray("start_path", flat) + "}};";
}

void CFXMotionPath::Load(const Lua::StackValue& data) {
  const Lua::StackValue start_path = data["start_path"];
  if (start_path.IsNil()) {
    // Without authored points, Start leaves just the start and the end, a straight line.
    relative_.clear();
    return;
  }
  if (!start_path.IsTable()) throw Lua::Error();
  const int n = start_path.Length() / 2;  // an odd last number is left out
  // Filled separately and swapped in last, so an exception while reading leaves the old path
  // untouched.
  std::vector<hgeVector> points;
  points.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    points.emplace_back(start_path[2 * i + 1].ToFloat(), start_path[2 * i + 2].ToFloat());
  relative_.swap(points);
}

void CFXMotionPath::Start(float x0, float y0, float x1, float y1) {
  const hgeVector start(x0, y0), end(x1, y1);
  std::vector<hgeVector> polyline;
  polyline.reserve(relative_.size() + 2);
  polyline.push_back(start);
  for (const hgeVector& p : relative_) polyline.push_back(start + p);
  if (polyline.size() >= 2) {
    // Fillers on the straight line from the last authored point to the end, about as far apart
    // as the last authored segment is long, so the curve keeps its pace up to the end.
    const hgeVector last = polyline.back();
    const hgeVector before = polyline[polyline.size() - 2];
    float step = Distance(before, last);
    // Authored points that lie very close together would otherwise ask for a huge number of
    // fillers.
    if (step < 10.0f) step = 10.0f;
    hgeVector u = end - last;
    u.Normalize();
    // A filler goes in at k steps only while that lies short of the end. With a step of 10 and 55
    // to go, rem runs 35, 25, 15, 5 and the fillers sit at 30, 40 and 50. If the end coincides
    // with the last point, rem is negative and u is never used.
    float rem = Distance(last, end) - 2.0f * step;
    for (int k = 3; rem > step && std::isfinite(rem); ++k) {
      polyline.push_back(last + u * (static_cast<float>(k) * step));
      const float next = rem - step;
      if (next == rem) break;  // beyond float precision the count would never end
      rem = next;
    }
  }
  polyline.push_back(end);
  SetPath(polyline);
}

// ---------------------------------------------------------------------------------------------
// Ring

std::string CFXMotionRing::Save() const {
  return "{type = 4; data = { " + Lua::WriteKeyFloat("rmin", rmin_) +
         Lua::WriteKeyFloat("rmax", rmax_) + Lua::WriteKeyFloat("angle_dir", angle_dir_) +
         Lua::WriteKeyFloat("angle_spread", angle_spread_) + " }};";
}

void CFXMotionRing::Draw() {
  // The radius is drawn before the angle; swapping them would change what a given random sequence
  // produces. The spread is centred, so a direction of 90 with a spread of 40 gives 70 to 110
  // degrees.
  radius_factor_ = RandomFloat(rmin_, rmax_);
  angle_offset_ =
      DegToRad(RandomFloat(angle_dir_ - angle_spread_ / 2.0f, angle_dir_ + angle_spread_ / 2.0f));
}

void CFXMotionRing::Load(const Lua::StackValue& data) {
  rmin_ = data["rmin"].ToFloat();
  rmax_ = data["rmax"].ToFloat();
  angle_dir_ = data["angle_dir"].ToFloat();
  angle_spread_ = data["angle_spread"].ToFloat();
  Draw();
}

void CFXMotionRing::Start(float x0, float y0, float x1, float y1) {
  Draw();
  const float dist = Distance(hgeVector(x0, y0), hgeVector(x1, y1));
  // With no offset the control point lies behind the start, away from the end: from (0, 0) to
  // (100, 0) with a factor of 0.3 it is (-30, 0), so the curve first swings back.
  const float a = std::atan2(y0 - y1, x0 - x1) + angle_offset_;
  const hgeVector control(x0 + std::cos(a) * radius_factor_ * dist,
                          y0 + std::sin(a) * radius_factor_ * dist);
  SetPath({hgeVector(x0, y0), control, hgeVector(x1, y1)});
}

std::vector<ParamField> CFXMotionRing::Params() {
  return {FloatParam("rmin", &rmin_), FloatParam("rmax", &rmax_),
          FloatParam("angle_dir", &angle_dir_), FloatParam("angle_spread", &angle_spread_)};
}

// ---------------------------------------------------------------------------------------------
// Factory

namespace {

// Gives every module type a function of the same signature, so the factory can keep plain function
// pointers. If Load throws, the shared pointer frees the half-loaded module.
template <class Module>
FXMotionHandle CreateMotion(const Lua::StackValue& data) {
  auto module = std::make_shared<Module>();
  module->Load(data);
  return module;
}

}  // namespace

FXMotionFactory::FXMotionFactory() {
  creators_[kFxMotionLine] = CreateMotion<CFXMotionLine>;
  creators_[kFxMotionTrack] = CreateMotion<CFXMotionTrack>;
  creators_[kFxMotionPath] = CreateMotion<CFXMotionPath>;
  creators_[kFxMotionRing] = CreateMotion<CFXMotionRing>;
}

FXMotionFactory& FXMotionFactory::Instance() {
  static FXMotionFactory factory;
  return factory;
}

FXMotionHandle FXMotionFactory::LoadMotion(const Lua::StackValue& motion) const {
  // A lookup with find leaves the map unchanged for an unknown number, where indexing would add a
  // null creator.
  const auto it = creators_.find(motion["type"].ToInt());
  if (it == creators_.end()) return FXMotionHandle();
  return it->second(motion["data"]);
}

}  // namespace qelt_engine
