// Scene and template documents (JSON) into objects.
//
// Scene:    {"objects": [OBJECT, ...]}
// Template: {"object": OBJECT}
// OBJECT:   {"id": "boat", "name": "Boat", "tag": "Ship", "layer": 0, "active": true,
//            "position": [x, y, z], "rotation": [ex, ey, ez] or ez, "scale": [x, y, z] or s,
//            "components": [{"type": "Rigidbody2D", "id": "boatBody", "mass": 2, ...}, ...],
//              (a field named like a reserved key goes in a nested object: {"type": "X", "fields": {"type": 1}})
//            "children": [OBJECT, ...]}
//           or a template instance: {"template": "Prefabs/Boat", "id": ..., "name": ..., "position": ...,
//            "overrides": [{"path": "Hull", "type": "SpriteRenderer", "fields": {"color": "#FF0000"}}],
//            "components": [...], "children": [...]}
// References: {"ref": "id"} (object or component id), {"ref": "id/Child/Sub"} (a path below an object),
//            {"path": "Root/Child"} (from the document's top), {"template": "Prefabs/x"}, or null.
// Any inconsistency fails the whole document with one message naming the file, object and field;
// so do numbers a float cannot hold (1e39) and objects nested more than 256 levels deep.
#pragma once
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/Reflection.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

class SceneBuilder final : public LoadContext {
 public:
  // Builds a scene document's objects into `scene` (not activated). On failure nothing is left
  // behind, the message is logged and returned in `error`.
  static bool BuildScene(const std::string& text, const std::string& file, Scene& scene, std::string* error = nullptr);
  // Builds a template document into the prototype store and returns its root, or null.
  // With `quiet`, the message is only returned (a document that includes the template reports it).
  static GameObject* BuildTemplate(const std::string& text, const std::string& file, Scene& store, std::string* error = nullptr,
                                   bool quiet = false);

  // Template paths being built right now, so that a template cannot contain itself.
  static std::vector<std::string>& TemplateStack();

  GameObject* ResolveObject(const Json& spec) override;
  GameObject* LoadNestedTemplate(const std::string& path);
  Component* ResolveComponent(const Json& spec, const TypeInfo& type) override;
  std::shared_ptr<void> LoadAsset(std::type_index type, const std::string& path) override;
  [[noreturn]] void Fail(const std::string& what) override;

 private:
  SceneBuilder(std::string file, Scene& scene) : file_(std::move(file)), scene_(scene) {}
  bool Run(const std::string& text, bool isTemplate, std::string* error, bool quiet = false);
  GameObject* BuildObject(const Json& j, Transform* parent, const std::string& path, int depth);
  void ApplyTransform(const Json& j, GameObject* go);
  void AddComponents(const Json& list, GameObject* go, const std::string& path);
  void ReadFields(Component* c, const Json& j, const std::string& where, bool skipReserved);
  void ApplyOverride(GameObject* root, const Json& spec, const std::string& where);
  Object* Lookup(const std::string& ref);
  void Discard();

  std::string file_;
  Scene& scene_;
  bool template_ = false;
  size_t rootsBefore_ = 0;
  std::vector<GameObject*> tops_;
  std::unordered_map<std::string, Object*> ids_;
  std::vector<Component*> created_;
  std::vector<std::tuple<Component*, const Json*, std::string>> fieldJobs_;
  std::vector<std::tuple<GameObject*, const Json*, std::string>> overrideJobs_;
  std::string where_;
};

}  // namespace engine
