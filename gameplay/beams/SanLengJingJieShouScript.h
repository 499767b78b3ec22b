// The prism: lit by any beam it gathers light time (never reset); after 2 s in total it is Full and
// sends the laser boat through a teleport: the gun is disarmed, the big beam plays, the boat dissolves
// through its portal, reappears at ChuXianPos and is handed back to the player. Full is final.
//
// The dissolve swaps the shader of every material on the boat; when the boat is back, each material
// gets back the shader it had before, not a default one.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneEvent.h"
#include "gameplay/beams/BeamTypes.h"
#include "gameplay/beams/LightEven.h"

namespace engine {
class GameObject;
class Renderer;
class Shader;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class CaptainScript;
class JiGuangPaoScript;
class JiGuangShipScript;

class SanLengJingJieShouScript : public LightEven {
  ENGINE_COMPONENT(SanLengJingJieShouScript, LightEven)
 public:
  static void Reflect(engine::TypeBuilder<SanLengJingJieShouScript>& t);

  engine::Ref<CaptainScript> captainScript;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;           // prism body
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_FanShe;    // reflection overlay
  engine::SceneEvent stageEvent;                                      // not raised
  engine::Ref<JiGuangPaoScript> jiGuangPaoScript;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_Light;
  std::string m_shader = "Custom/Dissolve";
  engine::Ref<engine::GameObject> pos1;  // not read
  engine::Ref<engine::GameObject> pos2;  // not read
  float value = 0;                       // seconds lit, never reset
  engine::Ref<JiGuangShipScript> ship;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_BaoShiFaShe;
  engine::Ref<engine::GameObject> ChuXianPos;
  PrismState m_active = PrismState::Idle;
  float fanSheAlpha = 0;
  float dissolve = 0;
  float spriteFade = 1;

  PrismState GetActive() const { return m_active; }
  // Materials on the boat that the dissolve drives (empty until the teleport starts).
  size_t DissolvedMaterialCount() const;

  void OnBeamHit(const engine::RaycastHit2D& hit, engine::Vector3 direction,
                 const std::shared_ptr<engine::Material>& beamMaterial, int colour) override;
  void OnBeamLeave() override;
  void SetActive(PrismState s);
  void Start() override;
  void Update() override;

  static constexpr float kFullSeconds = 2;

 private:
  void StartTeleport();
  void DissolveShip();
  void Reappear();
  void Arrived();
  void SetShipFloat(const std::string& name, float v);
  void TintFanShe(float alpha);

  struct Dissolved {
    engine::Ref<engine::Renderer> renderer;
    std::vector<std::shared_ptr<engine::Shader>> shaders;  // what each material had
  };
  std::vector<Dissolved> dissolved_;
};

}  // namespace game
