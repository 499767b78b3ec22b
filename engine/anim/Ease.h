// Easing functions on normalised time: t in [0, 1] to eased progress (0 at 0, 1 at 1; back and
// elastic eases overshoot in between).
#pragma once

namespace engine {


enum class Ease {
  Linear = 0,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

namespace Easing {
// Eased progress; t is clamped to [0, 1].
float Evaluate(Ease ease, float t);
// "OutQuad", "InOutBack", ... (case-sensitive); false for an unknown name.
bool Parse(const char* name, Ease& out);
const char* Name(Ease ease);
inline constexpr Ease Default = Ease::OutQuad;
}  // namespace Easing

}  // namespace engine
