// A boat on its own: a main camera 14 units in front of the play plane, a hub, and a boat body with
// no gravity, so the drive rules can be checked without water.
#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/FingerEvent.h"
#include "engine/input/FingerGestures.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/ship/Ship.h"
#include "gameplay/touch/FingerInputManager.h"
#include "support/EngineTest.h"

namespace game {

// Counts the hooks a world boat would use.
class CountingShip : public Ship {
  ENGINE_COMPONENT(CountingShip, Ship)
 public:
  static void Reflect(engine::TypeBuilder<CountingShip>&) {}
  int moves = 0, inertias = 0, brakes = 0, forceStops = 0, systemControls = 0;
  // The state the boat reported inside the last hook.
  CarState stateInHook = CarState::Inertia;

 protected:
  void OnMove() override { ++moves; stateInHook = m_carState; }
  void OnInertia() override { ++inertias; stateInHook = m_carState; }
  void OnBrake() override { ++brakes; stateInHook = m_carState; }
  void OnForceStop() override { ++forceStops; }
  void OnSystemControl() override { ++systemControls; }
};

namespace test {

class ShipTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->GetTransform()->SetPosition({0, 0, -14});
    camera_ = camGo->AddComponent<engine::Camera>();
    // The gesture root, so that the hub does not have to start the whole root object.
    engine::GameObject::Create("FingerGestures")->AddComponent<engine::FingerGestures>();
    hub_ = engine::GameObject::Create("Hub")->AddComponent<FingerInputManager>();

    boatGo_ = engine::GameObject::Create("Boat");
    boatGo_->SetTag("Ship");
    boatGo_->SetActive(false);
    body_ = boatGo_->AddComponent<engine::Rigidbody2D>();
    body_->SetGravityScale(0);
    body_->SetMass(20);
    body_->SetAngularDrag(0);
    boatGo_->AddComponent<engine::BoxCollider2D>()->SetSize({2, 0.5f});
    ship_ = boatGo_->AddComponent<CountingShip>();
    ship_->ShipBody = body_;
    ship_->fingerInputManager = hub_;
    ship_->noAudio = true;
    ship_->driveSpeed = 5;
    ship_->breakDrag = 8;
    boatGo_->SetActive(true);
    Step();  // started: FixedUpdate reaches it from now on
  }

  float BoatScreenX() const { return camera_->WorldToScreenPoint(boatGo_->GetTransform()->Position()).x; }
  void Down(float screenX) { hub_->OnFingerDown(engine::FingerEvent{0, {screenX, 360}}); }
  void Up(float screenX) { hub_->OnFingerUp(engine::FingerEvent{0, {screenX, 360}}); }
  void Tap(float screenX) {
    Down(screenX);
    Up(screenX);
  }
  // Steps whole frames until a fixed step has run (a frame of 1/60 s holds 0 or 1 of them).
  void FixedStep() {
    double t = E().Time().fixedTime;
    while (E().Time().fixedTime == t) Step();
  }

  engine::Camera* camera_ = nullptr;
  FingerInputManager* hub_ = nullptr;
  engine::GameObject* boatGo_ = nullptr;
  engine::Rigidbody2D* body_ = nullptr;
  CountingShip* ship_ = nullptr;
};

}  // namespace test
}  // namespace game
