/*
 * Breaks a column when the button-tagged body enters its trigger. The relay calls OnEnter, which
 * uses the enabled state of `boxCollider2D` as the record that the break has happened, then frees
 * the pieces in list order. `rigidbody2Ds` and `vector2s` are paired by index, so reordering one
 * means reordering the other.
 */
#include "worlds/props/ZhuangSuiShiZhuScript.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/relays/Collider2DEvent.h"
#include "worlds/props/PropSounds.h"

namespace game {

void ZhuangSuiShiZhuScript::Reflect(engine::TypeBuilder<ZhuangSuiShiZhuScript>& t) {
  t.Field("rigidbody2Ds", &ZhuangSuiShiZhuScript::rigidbody2Ds)
      .Field("boxCollider2D", &ZhuangSuiShiZhuScript::boxCollider2D)
      .Field("vector2s", &ZhuangSuiShiZhuScript::vector2s);
}

void ZhuangSuiShiZhuScript::Awake() {
  if (auto* relay = Collider2DEvent::Get(GetGameObject())) relay->Event_TriggerEnter2D.Add(this, &ZhuangSuiShiZhuScript::OnEnter);
}

void ZhuangSuiShiZhuScript::OnEnter(engine::GameObject*, engine::Collider2D* other) {
  if (!props::Tagged(other, "AnNiu")) return;
  engine::BoxCollider2D* box = boxCollider2D.Get();
  // Several bodies may enter in one step; the column breaks once.
  if (box && !box->Enabled()) return;
  props::Play("hammer_crach_column");
  if (box) box->SetEnabled(false);
  if (vector2s.size() < rigidbody2Ds.size())
    engine::Log::Warningf("ZhuangSuiShiZhuScript \"{}\": {} pieces but {} impulses; the rest only fall", Name(), rigidbody2Ds.size(),
                          vector2s.size());
  for (size_t i = 0; i < rigidbody2Ds.size(); ++i) {
    engine::Rigidbody2D* piece = rigidbody2Ds[i].Get();
    if (!piece) continue;
    // Made dynamic before the push, since an impulse moves only a dynamic body. With 3 pieces and
    // 2 impulses, the piece at index 2 gets no push and just falls.
    piece->SetBodyType(engine::RigidbodyType2D::Dynamic);
    if (i < vector2s.size()) piece->AddForce(vector2s[i], engine::ForceMode2D::Impulse);
  }
}

ENGINE_REGISTER_COMPONENT(ZhuangSuiShiZhuScript)

}  // namespace game
