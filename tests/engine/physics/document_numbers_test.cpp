/*
 * Loads small scene texts that carry a number too large for the physics and checks that the load
 * fails with one error naming the field. Each case is registered and loaded at once, and its
 * message is read back from the log. After the failure no object of the scene may be left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

// Physics fields read from a scene document: a number the physics cannot take fails the document,
// naming where it is, before Box2D ever sees it.
class PhysicsDocumentTest : public EngineTest {
 protected:
  bool LoadScene(const std::string& text, std::string* err) {
    E().Scenes().RegisterDocument("t", text, "Scenes/t.json");
    bool ok = E().Scenes().LoadSceneNow("t");
    if (err && !ok && !log_->Lines().empty()) *err = log_->Lines().back().message;
    return ok;
  }
};

TEST_F(PhysicsDocumentTest, NumbersTheBodyOrMaterialCannotHoldFailNamingTheField) {
  // 1e39 is valid JSON and fits a double, but it lies above the largest float, about 3.4e38.
  const struct { const char* name; const char* doc; std::vector<std::string> mentions; } cases[] = {
      {"angular drag", R"({"objects": [{"name": "A", "components": [{"type": "Rigidbody2D", "angularDrag": 1e39}]}]})", {"'A'", "Rigidbody2D", "field 'angularDrag'", "out of range"}},
      {"inline material", R"({"objects": [{"name": "A", "components": [{"type": "BoxCollider2D", "sharedMaterial": {"friction": 1e39}}]}]})", {"field 'sharedMaterial'", "\"friction\" must be a number from 0"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the count of one error below would include the case before.
    log_->Clear();
    std::string err;
    EXPECT_FALSE(LoadScene(c.doc, &err));
    for (auto& m : c.mentions) EXPECT_NE(err.find(m), std::string::npos) << err;
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_EQ(log_->Count(LogType::Error), 1u) << "one message per broken document";
  }
}

}  // namespace
}  // namespace engine::test
