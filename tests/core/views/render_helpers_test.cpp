/*
 * Attaches helper components to engine objects and checks what they do to the other components of
 * the same object: a mesh's sorting order, the shader of a renderer's materials, the tint of a
 * skeleton. A test builds the object, adds the helper, calls Step() so that the helper starts, and
 * then reads the neighbouring component or the log. The fixture adds nothing of its own to
 * ViewsTest.
 */
#include <gtest/gtest.h>

#include "core/ApplyCustomShader.h"
#include "core/HideAndroidButtons.h"
#include "core/MeshRenderOredrHelp.h"
#include "core/ParticleDepth.h"
#include "core/SkeletonAnimationHelp.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "ViewsTest.h"

namespace game::test {
namespace {

using engine::GameObject;

class RenderHelpersTest : public ViewsTest {};

TEST_F(RenderHelpersTest, MeshOrderIsSetWhenTheObjectStarts) {
  auto* go = GameObject::Create("Mesh");
  auto* mesh = go->AddComponent<engine::MeshRenderer>();
  auto* sprite = GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
  go->AddComponent<MeshRenderOredrHelp>()->Order = -5;
  // Adding the helper and setting Order changes nothing yet. The mesh keeps 0 until the first
  // step, so Order can still be assigned after AddComponent.
  EXPECT_EQ(mesh->SortingOrder(), 0);
  Step();
  EXPECT_EQ(mesh->SortingOrder(), -5);
  // Same layer, lower order: drawn behind the sprites of order 0.
  EXPECT_EQ(mesh->SortingLayerRank(), sprite->SortingLayerRank());
  EXPECT_LT(mesh->SortingOrder(), sprite->SortingOrder());
}

// The object has none of the components the helpers work on. Three messages are looked up in the
// log; for the remaining helpers it is enough that the step completes.
TEST_F(RenderHelpersTest, MissingRenderersAreLoggedNotFatal) {
  auto* go = GameObject::Create("Bare");
  go->AddComponent<MeshRenderOredrHelp>();
  go->AddComponent<ApplyCustomShader>();
  go->AddComponent<SkeletonAnimationHelp>();
  go->AddComponent<ParticleDepth>();
  go->AddComponent<HideAndroidButtons>();
  Step();
  EXPECT_TRUE(log_->Contains("has no mesh renderer"));
  EXPECT_TRUE(log_->Contains("has no renderer"));
  EXPECT_TRUE(log_->Contains("has no skeleton"));
}

// Materials hold a pointer to their shader, so registering another shader under the same name does
// not reach them by itself. After the step they must point to the one registered last.
TEST_F(RenderHelpersTest, MaterialsGetTheRunningShaderOfTheirShadersName) {
  auto stale = std::make_shared<engine::Shader>("Test/Rebind", engine::ShaderEffect::Tint, engine::BlendMode::Alpha);
  engine::Shader::Register(stale);
  auto shared = std::make_shared<engine::Material>(stale);
  auto second = std::make_shared<engine::Material>(stale);
  // The control: nothing new is registered under this name, so the material must keep the shader
  // that Find returns.
  auto other = std::make_shared<engine::Material>(engine::Shader::Find("Sprites/Default"));
  // The app's own shader of that name replaces the one the materials were made with.
  auto running = std::make_shared<engine::Shader>("Test/Rebind", engine::ShaderEffect::Stroke, engine::BlendMode::Alpha);
  engine::Shader::Register(running);

  auto* go = GameObject::Create("Water");
  auto* r = go->AddComponent<engine::SpriteRenderer>();
  r->SetSharedMaterials({shared, second, other});
  auto* user = GameObject::Create("Another user")->AddComponent<engine::SpriteRenderer>();
  user->SetSharedMaterial(shared);
  go->AddComponent<ApplyCustomShader>();
  Step();
  EXPECT_EQ(shared->GetShader(), running);
  EXPECT_EQ(second->GetShader(), running);
  EXPECT_EQ(other->GetShader(), engine::Shader::Find("Sprites/Default"));
  EXPECT_EQ(user->SharedMaterial()->GetShader(), running);  // shared, not copied
  EXPECT_EQ(r->SharedMaterials().size(), 3u);
}

TEST_F(RenderHelpersTest, SkeletonTurnsHalfTransparentKeepingItsColours) {
  auto data = engine::Engine::Current().Resources().Load<engine::SkeletonData>("Animations/waver");
  ASSERT_TRUE(data);
  auto* go = GameObject::Create("Waver");
  auto* anim = go->AddComponent<engine::SkeletonAnimation>();
  anim->SetSkeletonDataAsset(data);
  anim->Initialize(true);
  ASSERT_NE(anim->GetSkeleton(), nullptr);
  // No channel is 1 except alpha, so the check below can tell a replaced colour from a changed
  // alpha: keeping the red, green and blue would give {0.2, 0.4, 0.6, 0.5}, not {1, 1, 1, 0.5}.
  // The colours that are kept are those of the slots.
  anim->GetSkeleton()->SetColor({0.2f, 0.4f, 0.6f, 1});
  std::vector<engine::Color> slots;
  for (auto& s : anim->GetSkeleton()->Slots()) slots.push_back(s.color);
  go->AddComponent<SkeletonAnimationHelp>();
  Step();
  EXPECT_EQ(anim->GetSkeleton()->GetColor(), (engine::Color{1, 1, 1, 0.5f}));
  for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(anim->GetSkeleton()->Slots()[i].color, slots[i]);
}

}  // namespace
}  // namespace game::test
