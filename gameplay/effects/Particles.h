// Particle-system helpers: start rotation that follows an object, a fade of the start colour before
// stopping, and particles steered along a chain of nodes.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class ParticleSystemStartRotationHelp : public engine::Behaviour {
  ENGINE_COMPONENT(ParticleSystemStartRotationHelp, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ParticleSystemStartRotationHelp>& t);
  engine::Ref<engine::Transform> targetObj;
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::ParticleSystem> particles_;
};

class ParticleSystemTool : public engine::Behaviour {
  ENGINE_COMPONENT(ParticleSystemTool, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ParticleSystemTool>& t);
  engine::Ref<engine::ParticleSystem> m_particleSystem;
  float disapperTime = 1;
  void Start() override;
  void Play();
  void FadeOut();
  engine::Routine FadeRoutine();
};

class TestParticleMovement : public engine::Behaviour {
  ENGINE_COMPONENT(TestParticleMovement, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<TestParticleMovement>& t);
  std::vector<engine::Ref<engine::GameObject>> nodes;
  std::vector<engine::Vector3> directions;
  engine::Ref<engine::ParticleSystem> particles;
  void Start() override;
  void Update() override;

 private:
  std::vector<engine::Particle> buffer_;  // kept between frames
};

}  // namespace game
