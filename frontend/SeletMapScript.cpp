/*
 * Runs the click sequence of one ship button: the chosen map goes to the data manager, input and
 * the sibling buttons are locked, the ship's physics is frozen, and the tool manager plays the
 * bounce and times the scene load. Managers and references are tested before use, so an unset one
 * skips its own step and the rest still run.
 */
#include "frontend/SeletMapScript.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrLevel.h"
#include "core/MgrTool.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "frontend/SelectShipManager.h"

namespace game {

void SeletMapScript::Reflect(engine::TypeBuilder<SeletMapScript>& t) {
  t.Field("ship_rigidbody2D", &SeletMapScript::ship_rigidbody2D)
      .Field("m_boxCollider2D", &SeletMapScript::m_boxCollider2D)
      .Field("ship_gameObject", &SeletMapScript::ship_gameObject)
      .Field("selectShipManager", &SeletMapScript::selectShipManager)
      .Field("mapName", &SeletMapScript::mapName)
      .Method("OnClick", &SeletMapScript::OnClick);
}

void SeletMapScript::OnClick() {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio("select_boat", false, 1, 1, nullptr, false);
  // Stored a full second before the load is requested, so the choice is already in place when the
  // scene changes.
  if (MgrData* data = App::GetMgrData()) data->SelectMap = mapName;
  MgrTool* tool = App::GetMgrTool();
  if (tool) tool->BlockUiInput(0.5f);
  if (SelectShipManager* manager = selectShipManager.Get()) manager->LockButtons(true);
  else engine::Log::Warningf("SeletMapScript: \"{}\" has no selectShipManager; the other ships stay open", Name());
  // The chosen ship stops where it is and the physics no longer rocks it.
  if (engine::Rigidbody2D* body = ship_rigidbody2D.Get()) body->SetBodyType(engine::RigidbodyType2D::Static);
  if (engine::BoxCollider2D* box = m_boxCollider2D.Get()) box->SetEnabled(false);
  if (tool) {
    tool->PopBounce(ship_gameObject.Get(), 0, false);
    // The callback captures nothing and looks the level manager up when it fires, so it does not
    // rely on this component still existing.
    tool->DelayCall(1, [] {
      if (MgrLevel* level = App::GetMgrLevel()) level->LoadLevel("guochang", 0.8f, LevelLoadType::LoadingCacheStreamFadeAsync);
    }, false);
  }
}

ENGINE_REGISTER_COMPONENT(SeletMapScript)

}  // namespace game
