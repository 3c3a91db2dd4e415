#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/core/types/serialization.h"

namespace Orvane {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
// Overshoots by a tenth.
float InBack(float t) { return t * t * (2.70158f * t - 1.70158f); }
float InElastic(float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); }

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

// A fall and three bounces, each a quarter as high as the last.
float OutBounce(float t) {
  const float x = 2.75f * t;
  const auto arc = [x](float middle, float height) { return 1 - height + (x - middle) * (x - middle); };
  return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.25f) : x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

bool ReadKey(Curve::Key& key, const Json& json, ReadContext&) {
  if (!json.is_array()) return false;
  if (json.size() < 2 || json.size() > 3) throw DataError("a key is [time, value] or [time, value, ease]");
  key = {FromJson<float>(json[0]), FromJson<float>(json[1]), json.size() > 2 ? FromJson<Ease>(json[2]) : Ease::Linear};
  return true;
}

bool ReadCurve(Curve& curve, const Json& json, ReadContext& context) {
  if (json.is_object()) return false;
  if (json.is_number()) {
    curve.keys = {{0, json.get<float>()}};
  } else if (json.is_string()) {
    curve.keys = {{0, 0}, {1, 1, FromJson<Ease>(json)}};
  } else {
    ReadValue(ValueOf(curve.keys), json, context);
  }
  if (!std::ranges::is_sorted(curve.keys, {}, &Curve::Key::time)) throw DataError("the keys are not in order of time");
  return true;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0 || t >= 1) return t >= 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Step:
      return 0;
    case Ease::InSine:
      return InSine(t);
    case Ease::OutSine:
      return Out(InSine, t);
    case Ease::InOutSine:
      return InOut(InSine, t);
    case Ease::InQuad:
      return InQuad(t);
    case Ease::OutQuad:
      return Out(InQuad, t);
    case Ease::InOutQuad:
      return InOut(InQuad, t);
    case Ease::InCubic:
      return InCubic(t);
    case Ease::OutCubic:
      return Out(InCubic, t);
    case Ease::InOutCubic:
      return InOut(InCubic, t);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return Out(InBack, t);
    case Ease::OutElastic:
      return Out(InElastic, t);
    case Ease::OutBounce:
      return OutBounce(t);
  }
  return t;
}

void Curve::Key::Describe(Type<Key>& type) {
  type.Field("time", &Key::time).Field("value", &Key::value).Field("ease", &Key::ease).Shorthand(ReadKey);
}

void Curve::Describe(Type<Curve>& type) { type.Field("keys", &Curve::keys).Shorthand(ReadCurve); }

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& previous = *std::prev(next);
  if (next == keys.end()) return previous.value;
  return std::lerp(previous.value, next->value, Eased(next->ease, InverseLerp(previous.time, next->time, time)));
}

}  // namespace Orvane
