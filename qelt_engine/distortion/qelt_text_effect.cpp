/*
 * Turns a descriptor into a running text effect and computes the per-letter motion of the effects.
 * CreateTextEffect looks up a creator by name, builds the effect and loads it before handing it
 * out. Each Update then adds dt to the effect's own clock, derives every letter's state from that
 * clock and the letter's index, and writes it to the node. Nothing is remembered per letter, so a
 * changed letter count needs no extra handling.
 */
#include "qelt_engine/distortion/qelt_text_effect.h"

#include <boost/format.hpp>
#include <cmath>

#include "qelt_engine/distortion/qelt_effect_registry.h"
#include "qelt_engine/lua/qelt_lua.h"
#include "qelt_engine/nodes/qelt_node.h"
#include "qelt_engine/nodes/qelt_text_node.h"

namespace qelt_engine {
namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

TextEffectHandle CreateTextEffect(const Lua::StackValue& descriptor) {
  const TextEffectRegistry::Creator creator =
      TextEffectRegistry::Instance().Find(descriptor["name"].ToString());
  if (creator == nullptr) return TextEffectHandle();
  TextEffectHandle effect(creator());
  effect->Load(descriptor);
  return effect;
}

// ---------------------------------------------------------------------------------------------
// move

std::string MoveTextEffect::Save() const {
  return (boost::format(
              "{ name = \"move\", dx = %1%, dy = %2%, mode = %3%, delay = %4%, velocity = %5% }") %
          dx_ % dy_ % mode_ % delay_ % velocity_)
      .str();
}

// The clock gives each letter the pixels it has travelled, and f is that as a share of the whole
// way. With the defaults at clock 1.0, letter 2 has gone (1.0 - 0.4) * 200 = 120 of 300 pixels, so
// f is 0.4; mode 0 flips it to 0.6 and y is -180.
void MoveTextEffect::Update(TextNode& node, float dt) {
  clock_ += dt;
  const float distance = std::sqrt(dx_ * dx_ + dy_ * dy_);
  const int letters = node.GetLetterCount();
  for (int i = 0; i < letters; ++i) {
    const float travelled = (clock_ - static_cast<float>(i) * delay_) * velocity_;
    float f = 0.0f;
    // Without an offset there is no way to go (and no share of it to divide out).
    if (distance > 0.0f && travelled >= 0.0f)
      f = travelled > distance ? 1.0f : travelled / distance;
    // Letters still waiting have f = 0, so this flip holds them at the full offset until their
    // turn.
    if (mode_ == 0) f = 1.0f - f;
    NodeData data;
    data.x = f * dx_;
    data.y = f * dy_;
    node.SetLetterData(i, data);
  }
}

// The names here differ from the keys that Save writes for the offset.
std::vector<ParamField> MoveTextEffect::Params() {
  return {FloatParam("delta_x", &dx_), FloatParam("delta_y", &dy_),
          FloatParam("velocity", &velocity_), FloatParam("delay", &delay_),
          IntParam("mode", &mode_)};
}

// ---------------------------------------------------------------------------------------------
// zoom

std::string ZoomTextEffect::Save() const {
  return (boost::format("{ name = \"zoom\", scale = %1%, velocity = %2%, delay = %3% }") % scale_ %
          velocity_ % delay_)
      .str();
}

void ZoomTextEffect::Update(TextNode& node, float dt) {
  clock_ += dt;
  const int letters = node.GetLetterCount();
  for (int i = 0; i < letters; ++i) {
    const float a = (clock_ - static_cast<float>(i) * delay_) * velocity_;
    // Half a sine period: the scale is 1 at both ends, so a letter starts and stops without a
    // jump, and it peaks at scale_ when a is half of pi.
    const float s = a > 0.0f && a < kPi ? std::sin(a) * (scale_ - 1.0f) + 1.0f : 1.0f;
    NodeData data;
    data.hscale = data.vscale = s;
    node.SetLetterData(i, data);
  }
}

std::vector<ParamField> ZoomTextEffect::Params() {
  return {FloatParam("scale", &scale_), FloatParam("delay", &delay_),
          FloatParam("velocity", &velocity_)};
}

// ---------------------------------------------------------------------------------------------
// wave

std::string WaveTextEffect::Save() const {
  return (boost::format("{ name = \"wave\", amplitude = %1%, frequency = %2%, velocity = %3% }") %
          amplitude_ % frequency_ % velocity_)
      .str();
}

void WaveTextEffect::Update(TextNode& node, float dt) {
  clock_ += dt;
  const int letters = node.GetLetterCount();
  for (int i = 0; i < letters; ++i) {
    NodeData data;
    // The index shift is added to the clock before the frequency multiplies both, so neighbours
    // differ by velocity_ * frequency_ radians. The defaults give 1000, which after whole turns
    // looks like about 0.97.
    data.y = std::sin((static_cast<float>(i) * velocity_ + clock_) * frequency_) * amplitude_;
    node.SetLetterData(i, data);
  }
}

std::vector<ParamField> WaveTextEffect::Params() {
  return {FloatParam("amplitude", &amplitude_), FloatParam("frequency", &frequency_),
          FloatParam("velocity", &velocity_)};
}

}  // namespace qelt_engine
