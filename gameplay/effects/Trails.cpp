/*
 * Drives trail and line renderers. TrailRandererBigTool is a state machine: SetState does the work
 * of entering a state, FixedUpdate dims the alpha keys during AlphaClose and moves on to Close by
 * itself, and Reopen leads from there to Open. Its Start has to run first, because it captures the
 * starting alphas and trail time that later states restore. BezierCreate builds its markers once
 * in Start, and Update then moves them and the line along the curve.
 */
#include "gameplay/effects/Trails.h"

#include <algorithm>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/effects/BezierUtil.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrailRandererBigTool)
ENGINE_REGISTER_COMPONENT(TrailRendererTool)
ENGINE_REGISTER_COMPONENT(LinRenderColorTest)
ENGINE_REGISTER_COMPONENT(BezierCreate)
ENGINE_REGISTER_COMPONENT(BezierCreat)

void TrailRandererBigTool::Reflect(engine::TypeBuilder<TrailRandererBigTool>& t) {
  t.Field("Order", &TrailRandererBigTool::Order)
      .Field("disapperTime", &TrailRandererBigTool::disapperTime)
      .Method("FadeOut", &TrailRandererBigTool::FadeOut)
      .Method("Reopen", &TrailRandererBigTool::Reopen);
}

void TrailRandererBigTool::Start() {
  m_trailRenderer = GetComponent<engine::TrailRenderer>();
  if (!m_trailRenderer) {
    engine::Log::Warning("TrailRandererBigTool: no trail renderer on " + GetGameObject()->Name());
    return;
  }
  m_trailRenderer->SetSortingOrder(Order);
  // A working copy: edits to alphaKeys reach the renderer when WriteKeys puts them back.
  gradient_ = m_trailRenderer->ColorGradient();
  alphaKeys = gradient_.AlphaKeys();
  start_time = m_trailRenderer->Time();
  // The four arrays below share their index with alphaKeys, so all must keep the same length.
  const size_t n = alphaKeys.size();
  start_color_Alpha.assign(n, 0);
  color_Alpha.assign(n, 0);
  time_KeyDisapper.assign(n, 0);
  speed_KeyDisapper.assign(n, 0);
  for (size_t k = 0; k < n; ++k) start_color_Alpha[k] = alphaKeys[k].alpha;
}

// Needs a renderer; both callers check for one first. The colour keys are passed back unchanged
// because SetKeys takes both lists.
void TrailRandererBigTool::WriteKeys() {
  gradient_.SetKeys(gradient_.ColorKeys(), alphaKeys);
  m_trailRenderer->SetColorGradient(gradient_);
}

void TrailRandererBigTool::SetState(TrailState s) {
  // Asking for the current state does nothing, so a running fade is not restarted.
  if (s == trailRendererState) return;
  if (m_trailRenderer) {
    switch (s) {
      case TrailState::Open:
        // Close set the trail time to 0; the stored time makes the trail draw again.
        m_trailRenderer->SetTime(start_time);
        break;
      case TrailState::AlphaClose: {
        const float step = static_cast<float>(engine::Time::FixedDeltaTime());
        for (size_t k = 0; k < alphaKeys.size(); ++k) {
          color_Alpha[k] = alphaKeys[k].alpha;
          // Keys nearer the end of the gradient fade sooner: with disapperTime 1, keys at 0, 0.5
          // and 1 take 1, 0.5 and 0.02 s. The inner max keeps the upper bound from falling below
          // the lower one, which std::clamp requires.
          time_KeyDisapper[k] = std::clamp((1 - alphaKeys[k].time) / disapperTime, 0.02f, std::max(0.02f, disapperTime));
          // Alpha lost per fixed step: alpha 1 over 0.5 s at a step of 0.02 is 25 steps of 0.04.
          speed_KeyDisapper[k] = color_Alpha[k] / (time_KeyDisapper[k] / step);
        }
        timeLeft = disapperTime;
        break;
      }
      case TrailState::Close:
        // The starting alphas go back now, while the trail is being hidden by a time of 0, so Open
        // has just the time to restore.
        for (size_t k = 0; k < alphaKeys.size(); ++k) alphaKeys[k].alpha = start_color_Alpha[k];
        WriteKeys();
        m_trailRenderer->SetTime(0);
        break;
      case TrailState::None:
        break;
    }
  }
  trailRendererState = s;
}

void TrailRandererBigTool::FadeOut() {
  if (trailRendererState == TrailState::None || trailRendererState == TrailState::Open) SetState(TrailState::AlphaClose);
}

void TrailRandererBigTool::Reopen() {
  // Reopening in the middle of a fade is refused with a log entry, and the fade goes on.
  if (trailRendererState == TrailState::Close) SetState(TrailState::Open);
  else engine::Log::Error("开启异常");
}

void TrailRandererBigTool::FixedUpdate() {
  if (trailRendererState != TrailState::AlphaClose || !m_trailRenderer) return;
  for (size_t k = 0; k < alphaKeys.size(); ++k) {
    float& a = color_Alpha[k];
    // A key that finishes early stays at 0 while the others are still fading.
    a = a > speed_KeyDisapper[k] ? a - speed_KeyDisapper[k] : 0;
    alphaKeys[k].alpha = a;
  }
  WriteKeys();
  timeLeft -= static_cast<float>(engine::Time::FixedDeltaTime());
  // Entering Close also rewrites the keys, so this follows the last dimmed write.
  if (timeLeft < 0) SetState(TrailState::Close);
}

void TrailRendererTool::Reflect(engine::TypeBuilder<TrailRendererTool>& t) { t.Field("Order", &TrailRendererTool::Order); }

void TrailRendererTool::Start() {
  if (auto* trail = GetComponent<engine::TrailRenderer>()) trail->SetSortingOrder(Order);
  else engine::Log::Warning("TrailRendererTool: no trail renderer on " + GetGameObject()->Name());
}

void LinRenderColorTest::Reflect(engine::TypeBuilder<LinRenderColorTest>& t) {
  t.Field("lineRenderer", &LinRenderColorTest::lineRenderer).Field("alpha", &LinRenderColorTest::alpha);
}

void LinRenderColorTest::Start() {
  // The tween repeats without end, so its callbacks hold a Ref and test it in case the component
  // is destroyed first.
  engine::Ref<LinRenderColorTest> self(this);
  engine::Tweens::To([self] { return self ? self->alpha : 1.0f; },
                     [self](float v) {
                       if (self) self->alpha = v;
                     },
                     0.4f, 1, this)
      .SetEase(engine::Easing::Default)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void LinRenderColorTest::Update() {
  if (!lineRenderer) return;
  // The tween changes only the number; it becomes visible here, with the same white at both ends.
  engine::Color c{1, 1, 1, alpha};
  lineRenderer->SetStartColor(c);
  lineRenderer->SetEndColor(c);
}

void BezierCreate::Reflect(engine::TypeBuilder<BezierCreate>& t) {
  t.Field("startPos", &BezierCreate::startPos)
      .Field("endPos", &BezierCreate::endPos)
      .Field("T", &BezierCreate::T)
      .Field("lineRenderer", &BezierCreate::lineRenderer)
      .Field("count", &BezierCreate::count);
}

void BezierCreat::Reflect(engine::TypeBuilder<BezierCreat>&) {}

void BezierCreate::Start() {
  if (!startPos || !endPos || !T) {
    engine::Log::Warning("BezierCreate: start, end and control point must all be set on " + GetGameObject()->Name());
    return;
  }
  // PointCount and NamesMarkers are virtual, which lets BezierCreat share this code. A negative
  // count becomes 0 and creates no markers.
  const int n = std::max(0, PointCount());
  BezierUtil::QuadraticCurve(startPos->Position(), T->Position(), endPos->Position(), n, beizerList);
  gos.clear();
  for (int i = 0; i < n; ++i) {
    engine::GameObject* go = engine::GameObject::Create(NamesMarkers() ? "path_" + std::to_string(i) : "GameObject");
    go->GetTransform()->SetParent(GetTransform());
    // Set after parenting, so the marker's world position is the curve point whatever the parent's
    // transform.
    go->GetTransform()->SetPosition(beizerList[i]);
    gos.emplace_back(go);
  }
  // Update writes indices 0 to n - 1, so the line must have that many points beforehand.
  if (lineRenderer) lineRenderer->SetPositionCount(n);
}

void BezierCreate::Update() {
  if (!startPos || !endPos || !T) return;
  // Into the kept buffer: the curve is redrawn every frame.
  BezierUtil::QuadraticCurve(startPos->Position(), T->Position(), endPos->Position(), static_cast<int>(gos.size()), beizerList);
  // The number of markers made in Start fixes the point count, so changing count later has no
  // effect here. A destroyed marker is skipped, but the line still gets its point.
  for (size_t i = 0; i < gos.size(); ++i) {
    if (gos[i]) gos[i]->GetTransform()->SetPosition(beizerList[i]);
    if (lineRenderer) lineRenderer->SetPosition(static_cast<int>(i), beizerList[i]);
  }
}

}  // namespace game
