#include "qelt_engine/nodes/qelt_lightning_node.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "qelt_engine/core/qelt_utils.h"
#include "qelt_engine/lua/qelt_lua.h"

namespace qelt_engine {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kCone = 0.5235988f;         // half the cone's opening, pi / 6
constexpr float kConeJitter = 0.09817477f;  // pi / 32
constexpr int kMaxStep = 1000;              // the last step index: 1,001 steps at most

// The direction measured from the downward axis, x first: it grows as a vector turns
// anticlockwise on the screen, the opposite of hgeVector::Rotate.
float ConeAngle(const hgeVector& v) { return std::atan2(v.x, v.y); }

LightningSegment MakeSegment(const hgeVector& p0, const hgeVector& p1, const hgeVector& p2,
                             const hgeVector& p3) {
  LightningSegment s;
  s.p[0] = p0;
  s.p[1] = p1;
  s.p[2] = p2;
  s.p[3] = p3;
  return s;  // the colours start opaque white
}

float Clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

}  // namespace

LightningNode::LightningNode()
    : sprite_(std::make_shared<Sprite>(TextureHandle(), 1.0f, 1.0f, 1.0f, 1.0f)) {}

NodeHandle LightningNode::Create() { return std::make_shared<LightningNode>(); }

NodeHandle LightningNode::Clone() const { return std::make_shared<LightningNode>(*this); }

void LightningNode::Load(const Lua::StackValue& descriptor) {
  start_x_ = descriptor["start_x"].ToFloat();
  start_y_ = descriptor["start_y"].ToFloat();
  end_x_ = descriptor["end_x"].ToFloat();
  end_y_ = descriptor["end_y"].ToFloat();
  stay_time_ = descriptor["stay_time"].ToFloat();
  segment_length_ = descriptor["segment_length"].ToFloat();
  segment_width_ = descriptor["segment_width"].ToFloat();
  delta_angle_ = DegToRad(descriptor["delta_angle"].ToFloat());
  shape_amplitude_ = DegToRad(descriptor["shape_amplitude"].ToFloat());
  shape_freq_ = descriptor["shape_freq"].ToFloat();
  shape_phase_ = descriptor["shape_phase"].ToFloat();
  alfa1_ = descriptor["alfa1"].ToFloat();
  alfa2_ = descriptor["alfa2"].ToFloat();
  amplitude_ = descriptor["amplitude"].ToFloat();
  frequency_ = descriptor["frequency"].ToFloat();
  velocity_ = descriptor["velocity"].ToFloat();
  amplitude2_ = descriptor["amplitude2"].ToFloat();
  frequency2_ = descriptor["frequency2"].ToFloat();
  velocity2_ = descriptor["velocity2"].ToFloat();
  const Lua::StackValue image = descriptor["image"];
  if (image.Type() == Lua::kString) sprite_ = Sprite::LoadImage(image.ToString(), false);
  time_ = 0.0f;
  fade_time_ = 0.0f;
  state_ = kLightningAppearing;
  GenerateBolt();
}

void LightningNode::GenerateBolt() {
  segments_.clear();
  offsets_.clear();
  const hgeVector start(start_x_, start_y_), end(end_x_, end_y_);
  const hgeVector line = end - start;
  const float length = line.Length();
  const float direction = line.Angle();

  // Across the bolt, segment width long. Coinciding end points have no direction: the bolt is
  // then laid as if it ran along +x, which makes it one zero-length closing segment.
  hgeVector across(0.0f, segment_width_);
  float wave = 0.0f;  // phase of the shape wave per pixel along the bolt
  if (length > 0.0f) {
    across = line;
    across.Rotate(kPi / 2.0f);
    across *= segment_width_ / length;
    wave = shape_freq_ / length;
  }
  hgeVector a = start - across, b = start + across, point = start;
  const float back = ConeAngle(start - end);

  for (int i = 0; !((end - point).Length() < 1.75f * segment_length_) && i <= kMaxStep; ++i) {
    const float c = std::cos(wave * static_cast<float>(i) * segment_length_);
    const float angle = shape_amplitude_ * c + RandomFloat(-delta_angle_, delta_angle_) + direction;
    hgeVector step(segment_length_, 0.0f);
    step.Rotate(angle);

    // Seen from the end point, the candidate stays within the cone around the line back to the
    // start. The difference of the two directions is taken into -pi..pi: otherwise, on a bolt
    // whose line back points up the screen, half of the steps inside the cone would be snapped
    // onto its far edge.
    hgeVector q = point + step - end;
    float theta = ConeAngle(q) - back;
    if (theta > kPi) theta -= 2.0f * kPi;
    if (theta < -kPi) theta += 2.0f * kPi;
    const float jitter = RandomFloat(-kConeJitter, kConeJitter);
    if (theta > kCone) {
      q.Rotate(theta - kCone + jitter);
    } else if (theta < -kCone) {
      q.Rotate(theta + kCone + jitter);
    }
    const hgeVector next = end + q;

    const hgeVector d = next - point;
    segments_.push_back(MakeSegment(b, a, a + d, b + d));
    a += d;
    b += d;
    point = next;
  }
  segments_.push_back(MakeSegment(b, a, end, end));
  offsets_.assign(segments_.size(), hgeVector());
}

float LightningNode::Ramp(float t, bool vanishing) {
  float far = 0.0f;
  for (std::size_t g = 0; g < segments_.size(); ++g) {
    float near = (t - static_cast<float>(g) * alfa2_) * alfa1_;
    far = (t - static_cast<float>(g + 1) * alfa2_) * alfa1_;
    if (vanishing) {
      near = 1.0f - near;
      far = 1.0f - far;
    }
    near = Clamp01(near);
    far = Clamp01(far);
    LightningSegment& s = segments_[g];
    s.c[0] = s.c[1] = Color(1.0f, 1.0f, 1.0f, near);
    s.c[2] = s.c[3] = Color(1.0f, 1.0f, 1.0f, far);
  }
  return far;
}

void LightningNode::Update() {
  if (state_ == kLightningDone) return;
  const float dt = GetFrameDelta();
  time_ += dt;
  fade_time_ += dt;
  if (segments_.empty()) return;  // never loaded: nothing to sway or fade

  // The joints sway across the line; the last offset stays zero, so both end points hold still.
  const float direction = std::atan2(end_y_ - start_y_, end_x_ - start_x_);
  const float ca = std::cos(direction), sa = std::sin(direction);
  for (std::size_t i = 0; i + 1 < segments_.size(); ++i) {
    const float fi = static_cast<float>(i);
    const float w = amplitude2_ * std::cos((time_ - fi * velocity2_) * frequency2_ + shape_phase_) +
                    amplitude_ * std::cos((time_ - fi * velocity_) * frequency_);
    offsets_[i] = hgeVector(-w * sa, w * ca);
  }

  if (state_ == kLightningAppearing && Ramp(time_, false) >= 1.0f) state_ = kLightningStaying;
  if (state_ == kLightningStaying && time_ > stay_time_) {
    state_ = kLightningVanishing;
    fade_time_ = 0.0f;
  }
  if (state_ == kLightningVanishing && Ramp(fade_time_, true) <= 0.0f) state_ = kLightningDone;
}

void LightningNode::Render() {
  hgeVector prev;
  for (std::size_t i = 0; i < segments_.size(); ++i) {
    const LightningSegment& s = segments_[i];
    const hgeVector& cur = offsets_[i];
    // Colour k goes to sprite corner k: the near alpha to the two A corners, the far alpha to
    // the two B corners.
    for (int k = 0; k < 4; ++k) sprite_->SetColor(s.c[k].ToARGB(), k);
    const hgeVector p0 = s.p[0] + prev, p1 = s.p[1] + prev;
    const hgeVector p2 = s.p[2] + cur, p3 = s.p[3] + cur;
    sprite_->Render4V(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p0.x, p0.y);
    prev = cur;
  }
}

}  // namespace qelt_engine
