// Trail and line decoration: a trail whose colour keys fade out one by one and that can be reopened,
// a trail that only takes a sorting order, a line whose alpha breathes, and two lines that follow a
// quadratic Bezier curve through three movable points.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Object.h"

namespace engine {
class TrailRenderer;
class LineRenderer;
class Transform;
class GameObject;
}  // namespace engine

namespace game {

enum class TrailState { None = 0, Open = 1, AlphaClose = 2, Close = 3 };

class TrailRandererBigTool : public engine::Behaviour {
  ENGINE_COMPONENT(TrailRandererBigTool, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<TrailRandererBigTool>& t);

  engine::Ref<engine::TrailRenderer> m_trailRenderer;
  int Order = 0;
  std::vector<engine::GradientAlphaKey> alphaKeys;
  float start_time = 0;
  std::vector<float> start_color_Alpha;
  std::vector<float> color_Alpha;
  std::vector<float> time_KeyDisapper;
  std::vector<float> speed_KeyDisapper;
  float disapperTime = 1;
  float timeLeft = 0;

  void Start() override;
  void FixedUpdate() override;

  void SetState(TrailState s);
  TrailState GetState() const { return trailRendererState; }
  void FadeOut();
  void Reopen();

 private:
  void WriteKeys();
  engine::Gradient gradient_;
  TrailState trailRendererState = TrailState::None;
};

class TrailRendererTool : public engine::Behaviour {
  ENGINE_COMPONENT(TrailRendererTool, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<TrailRendererTool>& t);
  int Order = 0;
  void Start() override;
};

// A line whose alpha swings between 1 and 0.4, one second each way, for as long as it lives.
class LinRenderColorTest : public engine::Behaviour {
  ENGINE_COMPONENT(LinRenderColorTest, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<LinRenderColorTest>& t);
  engine::Ref<engine::LineRenderer> lineRenderer;
  float alpha = 1;
  void Start() override;
  void Update() override;
};

// A curved line from `startPos` through the pull of `T` to `endPos`, with a marker object on every
// point. BezierCreat always uses 10 points; BezierCreate uses `count` and names its markers "path_<i>".
class BezierCreate : public engine::Behaviour {
  ENGINE_COMPONENT(BezierCreate, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<BezierCreate>& t);

  engine::Ref<engine::Transform> startPos;
  engine::Ref<engine::Transform> endPos;
  engine::Ref<engine::Transform> T;
  std::vector<engine::Ref<engine::GameObject>> gos;
  std::vector<engine::Vector3> beizerList;
  engine::Ref<engine::LineRenderer> lineRenderer;
  int count = 10;

  void Start() override;
  void Update() override;

 protected:
  virtual int PointCount() const { return count; }
  virtual bool NamesMarkers() const { return true; }
};

class BezierCreat : public BezierCreate {
  ENGINE_COMPONENT(BezierCreat, BezierCreate)
 public:
  static void Reflect(engine::TypeBuilder<BezierCreat>& t);

 protected:
  int PointCount() const override { return 10; }
  bool NamesMarkers() const override { return false; }
};

}  // namespace game
