/*
 * Creates mesh effects from Lua descriptors and moves an image grid's vertices with them.
 * CreateMeshEffect finds the creator by name and lets the new effect load its fields. From then on
 * each Update advances the effect's clock, scales the amplitude by the fade envelope and writes a
 * displacement for the vertices inside the border. Wave and flag pass offsets with mode 0 and also
 * shade the vertices; rect and twist pass whole positions measured from the picture's center with
 * mode 1 and leave colors alone. Save writes the keys that Load reads, while Params binds the
 * fields to a partly different set of names.
 */
#include "qelt_engine/distortion/qelt_mesh_effect.h"

#include <algorithm>
#include <boost/format.hpp>
#include <cmath>
#include <limits>

#include "qelt_engine/core/qelt_color.h"
#include "qelt_engine/distortion/qelt_effect_registry.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_image_grid_node.h"

namespace qelt_engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;

// The grid as the effects see it: vertex counts and the picture's size in pixels.
struct Grid {
  int rows = 0, columns = 0;
  float width = 0.0f, height = 0.0f;

  // The texture rectangle's origin is read because the call returns it, but just its size is kept.
  explicit Grid(const ImageGridNode& node) : rows(node.GetRows()), columns(node.GetColumns()) {
    float x, y;
    node.GetTextureRect(&x, &y, &width, &height);
  }
  // A grid of one vertex across is not drawn, and the rest positions divide by count - 1.
  bool Drawable() const { return rows >= 2 && columns >= 2; }
  // The last column lands on the far edge: with 5 columns and a width of 100, c = 1 gives 25 and c
  // = 4 gives 100. Check Drawable first, as a single column would divide by zero.
  float RestX(int c) const {
    return static_cast<float>(c) * width / static_cast<float>(columns - 1);
  }
  float RestY(int r) const { return static_cast<float>(r) * height / static_cast<float>(rows - 1); }
};

// Calls f(c, r) for the inner vertices, column by column, border in from each edge. The range is
// clipped to the grid: vertices outside it would be ignored anyway.
template <class F>
void ForInnerVertices(const Grid& grid, int border, F f) {
  // The wider type keeps count minus border from overflowing for extreme borders read from data.
  // With 5 columns, a border of 1 visits columns 1 to 3 and a border of 3 visits none; a negative
  // border acts like 0.
  const long long b = border;
  const long long c0 = std::max(b, 0LL), r0 = std::max(b, 0LL);
  const long long c1 = std::min(static_cast<long long>(grid.columns) - b, 0LL + grid.columns);
  const long long r1 = std::min(static_cast<long long>(grid.rows) - b, 0LL + grid.rows);
  for (long long c = c0; c < c1; ++c)
    for (long long r = r0; r < r1; ++r) f(static_cast<int>(c), static_cast<int>(r));
}

// A crest (v = a) darkened by darkness x a / A, a trough at full brightness.
void Shade(ImageGridNode& node, int c, int r, float a, float A, float darkness, float v) {
  // Testing a also covers an amplitude of 0, where the division by A would fail. With A = 10, a =
  // 5 and darkness 0.4, a crest of v = 5 gives 0.8, v = 0 gives 0.9 and a trough of v = -5 gives
  // 1.
  const float b = a > 0.0f ? 1.0f - darkness * (a + v) / (2.0f * A) : 1.0f;
  node.SetVertexColor(c, r, Color(b, b, b, 1.0f));
}

// Wave and flag descriptors must give a velocity; without one the phase term would divide by
// zero, so the wave then has no height.
float PhaseTerm(float distance, float velocity) { return distance / velocity; }
bool HasVelocity(float velocity) { return velocity != 0.0f; }

// The rect effect's weight of direction phi: 1 along the axes, 0 towards the corners (at +-alpha
// and +-(pi - alpha)), linear in between. alpha is strictly between 0 and pi / 2.
float AxisWeight(float phi, float alpha) {
  // With alpha = pi / 4, phi = pi / 8 gives 0.5, pi / 4 gives 0 and pi / 2 gives 1. The branch
  // order matters, as each test relies on the earlier ones having failed. Zero falls through to
  // the negative half, which gives 1 there.
  if (phi > 0.0f) {
    if (phi < alpha) return (alpha - phi) / alpha;
    if (phi < kHalfPi) return (phi - alpha) / (kHalfPi - alpha);
    if (phi < kPi - alpha) return ((kPi - alpha) - phi) / (kHalfPi - alpha);
    return (phi - (kPi - alpha)) / alpha;
  }
  if (phi > -alpha) return (alpha + phi) / alpha;
  if (phi > -kHalfPi) return (phi + alpha) / (alpha - kHalfPi);
  if (phi > alpha - kPi) return ((alpha - kPi) - phi) / (alpha - kHalfPi);
  return (phi - (alpha - kPi)) / (-alpha);
}

// A fade key is taken only when it is a number.
void LoadFade(const Lua::StackValue& descriptor, const char* key, float* field) {
  const Lua::StackValue value = descriptor[key];
  if (value.Type() == Lua::kNumber) *field = value.ToFloat();
}

void LoadEnvelope(const Lua::StackValue& descriptor, MeshEnvelope* envelope) {
  LoadFade(descriptor, "fade_in_time", &envelope->fade_in_time);
  LoadFade(descriptor, "fade_out_start", &envelope->fade_out_start);
  LoadFade(descriptor, "fade_out_time", &envelope->fade_out_time);
}

void AddEnvelopeParams(MeshEnvelope* envelope, std::vector<ParamField>* params) {
  // The entries point into the effect's own envelope, so a list must not be used after its effect
  // is gone.
  params->push_back(FloatParam("fade_in_time", &envelope->fade_in_time));
  params->push_back(FloatParam("fade_out_start", &envelope->fade_out_start));
  params->push_back(FloatParam("fade_out_time", &envelope->fade_out_time));
}

}  // namespace

MeshEffectHandle CreateMeshEffect(const Lua::StackValue& descriptor) {
  const MeshEffectRegistry::Creator creator =
      MeshEffectRegistry::Instance().Find(descriptor["name"].ToString());
  // An unknown name gives an empty handle, which the caller has to test.
  if (creator == nullptr) return MeshEffectHandle();
  MeshEffectHandle effect(creator());
  effect->Load(descriptor);
  return effect;
}

float MeshEnvelope::Apply(float t, float A) const {
  // With A = 10 and fade_in_time = 2, t = 1 gives 5. A fade-in time of 0 skips this line for any t
  // from 0 up, and so the division too. Fade-in is tested first and wins where the two fades
  // overlap.
  if (t < fade_in_time) return A * t / fade_in_time;
  // A start of 0 or less means no fade-out. With A = 10, a start of 5 and a time of 2, t = 6 gives
  // 5 and t = 7 or later gives 0. A fade-out time of 0 cuts straight to 0 without dividing.
  if (fade_out_start > 0.0f && t > fade_out_start) {
    const float d = t - fade_out_start;
    return d < fade_out_time ? A * (1.0f - d / fade_out_time) : 0.0f;
  }
  return A;
}

// ---------------------------------------------------------------------------------------------
// wave

std::string WaveMeshEffect::Save() const {
  // The keys have to stay those that Load reads, so that the text can serve as a descriptor again.
  // The running clock is not part of it.
  return (boost::format(
              "{ name = \"wave\", amplitude = %1%, frequency = %2%, velocity = %3%, darkness = "
              "%4%, border = %5%, fade_in_time = %6%, fade_out_start = %7%, fade_out_time = %8% "
              "}") %
          amplitude_ % frequency_ % velocity_ % darkness_ % border_ % envelope_.fade_in_time %
          envelope_.fade_out_start % envelope_.fade_out_time)
      .str();
}

void WaveMeshEffect::Load(const Lua::StackValue& descriptor) {
  amplitude_ = descriptor["amplitude"].ToFloat();
  frequency_ = descriptor["frequency"].ToFloat();
  velocity_ = descriptor["velocity"].ToFloat();
  darkness_ = descriptor["darkness"].ToFloat();
  border_ = descriptor["border"].ToInt();
  LoadEnvelope(descriptor, &envelope_);
}

void WaveMeshEffect::Update(ImageGridNode& node, float dt) {
  // The clock advances before the grid is tested, so the effect's time and fades run on even while
  // the grid cannot be drawn.
  clock_ += dt;
  const float a = envelope_.Apply(clock_, amplitude_);
  const Grid grid(node);
  if (!grid.Drawable()) return;
  const float half_w = grid.width / 2.0f, half_h = grid.height / 2.0f;
  const float step_x = grid.width / static_cast<float>(grid.columns);
  const float step_y = grid.height / static_cast<float>(grid.rows);
  ForInnerVertices(grid, border_, [&](int c, int r) {
    const float dx = static_cast<float>(c) * step_x - half_w;
    const float dy = static_cast<float>(r) * step_y - half_h;
    const float dist = std::sqrt(dx * dx + dy * dy);
    // The phase lags by the time the wave needs to cover dist, so with a positive velocity the
    // crests run outward from the center.
    const float v = HasVelocity(velocity_)
                        ? a * std::sin(frequency_ * (clock_ - PhaseTerm(dist, velocity_)))
                        : 0.0f;
    // The offset points along the ray from the center and has the length of v: dx = 30, dy = 40
    // and v = 5 give (3, 4). At the center itself there is no direction, and dividing by dist
    // would give NaN.
    if (dist > 0.0f) {
      node.SetDisplacement(c, r, dx * v / dist, dy * v / dist, 0);
    } else {
      node.SetDisplacement(c, r, 0.0f, 0.0f, 0);
    }
    Shade(node, c, r, a, amplitude_, darkness_, v);
  });
}

// The darkness field is named "dark_coef" here but "darkness" in descriptors, so the two sets of
// names cannot be interchanged.
std::vector<ParamField> WaveMeshEffect::Params() {
  std::vector<ParamField> p = {
      FloatParam("amplitude", &amplitude_), FloatParam("frequency", &frequency_),
      FloatParam("velocity", &velocity_),   FloatParam("dark_coef", &darkness_),
      IntParam("border", &border_),
  };
  AddEnvelopeParams(&envelope_, &p);
  return p;
}

// ---------------------------------------------------------------------------------------------
// rect

std::string RectMeshEffect::Save() const {
  return (boost::format("{ name = \"rect\", amplitude = %1%, frequency = %2%, border = %3%, "
                        "fade_in_time = %4%, fade_out_start = %5%, fade_out_time = %6% }") %
          amplitude_ % frequency_ % border_ % envelope_.fade_in_time % envelope_.fade_out_start %
          envelope_.fade_out_time)
      .str();
}

void RectMeshEffect::Load(const Lua::StackValue& descriptor) {
  amplitude_ = descriptor["amplitude"].ToFloat();
  frequency_ = descriptor["frequency"].ToFloat();
  border_ = descriptor["border"].ToInt();
  LoadEnvelope(descriptor, &envelope_);
}

void RectMeshEffect::Update(ImageGridNode& node, float dt) {
  clock_ += dt;
  const float a = envelope_.Apply(clock_, amplitude_);
  const Grid grid(node);
  if (!grid.Drawable()) return;
  // The amplitude is a share of the distance from the center, not a length in pixels. The cosine
  // starts at its peak, so without a fade-in the effect begins fully displaced.
  const float k = a * std::cos(frequency_ * clock_);
  // The angle towards a corner, counted in vertex steps. Drawable guarantees at least one step
  // each way, which keeps alpha strictly between 0 and pi / 2 as AxisWeight requires.
  const float alpha =
      std::atan2(static_cast<float>(grid.columns - 1), static_cast<float>(grid.rows - 1));
  const float mid_c = static_cast<float>(grid.columns - 1) / 2.0f;
  const float mid_r = static_cast<float>(grid.rows - 1) / 2.0f;
  ForInnerVertices(grid, border_, [&](int c, int r) {
    // The column offset comes first, so phi is 0 along increasing rows and pi / 2 along increasing
    // columns, matching how alpha is measured.
    const float phi = std::atan2(static_cast<float>(c) - mid_c, static_cast<float>(r) - mid_r);
    // The sine eases the linear weight. With k = 0.1, a vertex on an axis has weight 1 and moves
    // to 0.9 of its distance from the center, while one towards a corner has weight 0 and stays at
    // rest.
    const float m = 1.0f - k * std::sin(AxisWeight(phi, alpha) * kHalfPi);
    node.SetDisplacement(c, r, m * (grid.RestX(c) - grid.width / 2.0f),
                         m * (grid.RestY(r) - grid.height / 2.0f), 1);
  });
}

std::vector<ParamField> RectMeshEffect::Params() {
  std::vector<ParamField> p = {
      FloatParam("amplitude", &amplitude_),
      FloatParam("frequency", &frequency_),
      IntParam("border", &border_),
  };
  AddEnvelopeParams(&envelope_, &p);
  return p;
}

// ---------------------------------------------------------------------------------------------
// twist

std::string TwistMeshEffect::Save() const {
  return (boost::format("{ name = \"twist\", amplitude = %1%, frequency = %2%, twist = %3%, "
                        "border = %4%, fade_in_time = %5%, fade_out_start = %6%, fade_out_time = "
                        "%7% }") %
          amplitude_ % frequency_ % twist_ % border_ % envelope_.fade_in_time %
          envelope_.fade_out_start % envelope_.fade_out_time)
      .str();
}

void TwistMeshEffect::Load(const Lua::StackValue& descriptor) {
  amplitude_ = descriptor["amplitude"].ToFloat();
  frequency_ = descriptor["frequency"].ToFloat();
  twist_ = descriptor["twist"].ToFloat();
  border_ = descriptor["border"].ToInt();
  LoadEnvelope(descriptor, &envelope_);
}

void TwistMeshEffect::Update(ImageGridNode& node, float dt) {
  clock_ += dt;
  const float a = envelope_.Apply(clock_, amplitude_);
  const Grid grid(node);
  if (!grid.Drawable()) return;
  // The turn is in radians per pixel of distance from the center and swings to both sides as the
  // sine changes sign.
  const float turn = std::sin(frequency_ * clock_) * a * twist_;
  ForInnerVertices(grid, border_, [&](int c, int r) {
    const float x0 = grid.RestX(c) - grid.width / 2.0f;
    const float y0 = grid.RestY(r) - grid.height / 2.0f;
    // Vertices farther out rotate further: with turn = 0.01, one 50 pixels from the center turns
    // by 0.5 radians. The rotation keeps that distance unchanged, so the picture twists without
    // being scaled.
    const float theta = std::sqrt(x0 * x0 + y0 * y0) * turn;
    const float ct = std::cos(theta), st = std::sin(theta);
    node.SetDisplacement(c, r, x0 * ct - y0 * st, x0 * st + y0 * ct, 1);
  });
}

// The twist_ field is "twist_coef" as a parameter but "twist" in descriptors.
std::vector<ParamField> TwistMeshEffect::Params() {
  std::vector<ParamField> p = {
      FloatParam("amplitude", &amplitude_),
      FloatParam("frequency", &frequency_),
      FloatParam("twist_coef", &twist_),
      IntParam("border", &border_),
  };
  AddEnvelopeParams(&envelope_, &p);
  return p;
}

// ---------------------------------------------------------------------------------------------
// flag

std::string FlagMeshEffect::Save() const {
  // The angle is written in radians, as Load reads it; as a named parameter the same field is
  // given in degrees.
  return (boost::format("{ name = \"flag\", amplitude = %1%, frequency = %2%, velocity = %3%, "
                        "darkness = %4%, border = %5%, angle = %6%, fade_in_time = %7%, "
                        "fade_out_start = %8%, fade_out_time = %9% }") %
          amplitude_ % frequency_ % velocity_ % darkness_ % border_ % angle_ %
          envelope_.fade_in_time % envelope_.fade_out_start % envelope_.fade_out_time)
      .str();
}

void FlagMeshEffect::Load(const Lua::StackValue& descriptor) {
  amplitude_ = descriptor["amplitude"].ToFloat();
  frequency_ = descriptor["frequency"].ToFloat();
  velocity_ = descriptor["velocity"].ToFloat();
  darkness_ = descriptor["darkness"].ToFloat();
  border_ = descriptor["border"].ToInt();
  angle_ = descriptor["angle"].ToFloat();
  LoadEnvelope(descriptor, &envelope_);
}

void FlagMeshEffect::Update(ImageGridNode& node, float dt) {
  clock_ += dt;
  const float a = envelope_.Apply(clock_, amplitude_);
  const Grid grid(node);
  if (!grid.Drawable()) return;
  const float cos_a = std::cos(angle_), sin_a = std::sin(angle_);
  const float step_x = grid.width / static_cast<float>(grid.columns);
  const float step_y = grid.height / static_cast<float>(grid.rows);
  ForInnerVertices(grid, border_, [&](int c, int r) {
    // The vertex's distance along the direction of angle_, counted from vertex (0, 0). Vertices
    // with equal proj move together, which forms straight wave fronts.
    const float proj =
        static_cast<float>(c) * step_x * cos_a + static_cast<float>(r) * step_y * sin_a;
    // The phase term is added here, not subtracted as in the wave effect, so with a positive
    // velocity the crests travel against the direction of angle_.
    const float v = HasVelocity(velocity_)
                        ? a * std::sin(frequency_ * (clock_ + PhaseTerm(proj, velocity_)))
                        : 0.0f;
    // The shift has a fixed slant, half as far across as down, whatever the angle is.
    node.SetDisplacement(c, r, v / 2.0f, v, 0);
    Shade(node, c, r, a, amplitude_, darkness_, v);
  });
}

std::vector<ParamField> FlagMeshEffect::Params() {
  // "angle" is converted by hand below.
  std::vector<ParamField> p = {
      FloatParam("amplitude", &amplitude_), FloatParam("frequency", &frequency_),
      FloatParam("velocity", &velocity_),   FloatParam("dark_coef", &darkness_),
      IntParam("border", &border_),
  };
  AddEnvelopeParams(&envelope_, &p);
  return p;
}

std::vector<std::string> FlagMeshEffect::GetParamNames() const {
  std::vector<std::string> names = FieldParametrized::GetParamNames();
  // Places "angle" after "border" and before the fades. The offset counts the five fields that
  // Params lists ahead of the envelope, so it has to change along with that list.
  names.insert(names.begin() + 5, "angle");
  return names;
}
std::string FlagMeshEffect::GetParam(const std::string& name) const {
  // The fraction of a degree is cut off: 0.5 radians is about 28.6 degrees and reads as "28".
  // Setting that text again therefore changes the angle slightly.
  if (name == "angle") return IntToString(static_cast<int>(RadToDeg(angle_)));
  return FieldParametrized::GetParam(name);
}
void FlagMeshEffect::SetParam(const std::string& name, const std::string& value) {
  if (name == "angle") {
    // NaN marks a failed parse, since StringToFloat leaves its target alone when it can read
    // nothing. The angle then keeps its value, while "90" sets it to about 1.5708.
    float degrees = std::numeric_limits<float>::quiet_NaN();
    StringToFloat(value, &degrees);
    if (!std::isnan(degrees)) angle_ = DegToRad(degrees);
    return;
  }
  FieldParametrized::SetParam(name, value);
}

}  // namespace qelt_engine
