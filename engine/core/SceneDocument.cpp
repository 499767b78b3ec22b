/*
 * Turns a JSON document into game objects and components, in passes. Run parses the text, and
 * BuildObject creates the object tree while it records ids and queues field and override jobs;
 * then fields are read, overrides are applied, and last a scene's components are registered with
 * the engine. Errors go through Fail, which throws with the place held in where_, so steps set
 * where_ before they can fail. Run catches the error, discards the build and returns false.
 */
#include "engine/core/SceneDocument.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeLookup.h"

namespace engine {
namespace {
// Objects below objects: the builder recurses per level, and a document nested thousands deep
// would run the stack out. Real scenes stay below a dozen levels.
constexpr int kMaxObjectDepth = 256;

bool IsOneOf(const std::string& k, std::initializer_list<const char*> keys) {
  for (const char* x : keys)
    if (k == x) return true;
  return false;
}
}  // namespace

// Static, so that builders running inside one another share one stack. A list per builder could
// not show that a template further out is being entered again.
std::vector<std::string>& SceneBuilder::TemplateStack() {
  static std::vector<std::string> s;
  return s;
}

void SceneBuilder::Fail(const std::string& what) {
  // Gives messages such as "Scenes/Level.json: object 'Door/Knob': unknown key 'colour'". The
  // middle part is left out while where_ is empty.
  throw DocumentError(file_ + ": " + (where_.empty() ? std::string() : where_ + ": ") + what);
}

bool SceneBuilder::BuildScene(const std::string& text, const std::string& file, Scene& scene, std::string* error) {
  SceneBuilder b(file, scene);
  return b.Run(text, false, error);
}

GameObject* SceneBuilder::BuildTemplate(const std::string& text, const std::string& file, Scene& store, std::string* error,
                                        bool quiet) {
  SceneBuilder b(file, store);
  // A template has exactly one top object, and the caller gets that object itself, which stays in
  // the store scene.
  if (!b.Run(text, true, error, quiet) || b.tops_.size() != 1) return nullptr;
  return b.tops_.front();
}

bool SceneBuilder::Run(const std::string& text, bool isTemplate, std::string* error, bool quiet) {
  template_ = isTemplate;
  rootsBefore_ = scene_.roots_.size();
  try {
    // doc must outlive the job loops below, because the queued jobs hold pointers into it instead
    // of copies.
    Json doc;
    try {
      doc = Json::parse(text);
    } catch (const Json::parse_error& e) {
      Fail(std::string("not valid JSON (") + e.what() + ")");
    }
    if (!doc.is_object()) Fail("the document must be a JSON object");
    // Unknown keys are errors, so a misspelt key is reported instead of being silently ignored.
    for (auto it = doc.begin(); it != doc.end(); ++it)
      if (!IsOneOf(it.key(), {"objects", "object", "comment"})) Fail("unknown top-level key '" + it.key() + "'");
    if (isTemplate) {
      if (!doc.contains("object")) Fail("a template needs \"object\"");
      tops_.push_back(BuildObject(doc["object"], nullptr, "", 1));
    } else {
      if (!doc.contains("objects") || !doc["objects"].is_array()) Fail("a scene needs a list \"objects\"");
      for (auto& o : doc["objects"]) tops_.push_back(BuildObject(o, nullptr, "", 1));
    }
    // Fields after every object exists, so references may point forward.
    for (auto& [c, j, where] : fieldJobs_) ReadFields(c, *j, where, true);
    // Overrides run after the fields, so where both set the same field the override's value stays.
    for (auto& [root, j, where] : overrideJobs_) ApplyOverride(root, *j, where);
  } catch (const DocumentError& e) {
    Discard();
    if (!quiet) Log::Error(e.what());
    if (error) *error = e.what();
    return false;
  } catch (const Json::exception& e) {
    // Conversions made without a type check, such as an override's "path", throw the JSON
    // library's own exception, which gets the same file and place in front here.
    std::string msg = file_ + ": " + (where_.empty() ? std::string() : where_ + ": ") + e.what();
    Discard();
    if (!quiet) Log::Error(msg);
    if (error) *error = msg;
    return false;
  }
  // Templates never tick; only copies of them do.
  if (!isTemplate)
    for (Component* c : created_) Engine::Current().RegisterComponent(c);
  return true;
}

void SceneBuilder::Discard() {
  Engine& e = Engine::Current();
  // Everything this build added at the top, finished or not.
  std::vector<GameObject*> added(scene_.roots_.begin() + static_cast<std::ptrdiff_t>(std::min(rootsBefore_, scene_.roots_.size())),
                                 scene_.roots_.end());
  for (GameObject* g : added) e.DestroyNow(g);
  // These lists would otherwise point to destroyed objects.
  tops_.clear();
  created_.clear();
}

// Creates one object and its subtree, but just queues component fields and overrides. Top objects
// have depth 1, so 256 levels are accepted and the 257th is refused before it is created.
GameObject* SceneBuilder::BuildObject(const Json& j, Transform* parent, const std::string& parentPath, int depth) {
  where_ = parentPath.empty() ? std::string("top level") : "object '" + parentPath + "'";
  if (depth > kMaxObjectDepth)
    Fail("objects are nested more than " + std::to_string(kMaxObjectDepth) + " levels deep; the document is refused");
  if (!j.is_object()) Fail("expected an object description");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!IsOneOf(it.key(), {"id", "name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children",
                            "template", "overrides", "comment"}))
      Fail("unknown key '" + it.key() + "'");
  GameObject* go = nullptr;
  std::string name;
  if (j.contains("name")) {
    if (!j["name"].is_string()) Fail("\"name\" must be a string");
    name = j["name"].get<std::string>();
  }
  if (j.contains("template")) {
    if (!j["template"].is_string()) Fail("\"template\" must be a resource path");
    std::string tpl = j["template"].get<std::string>();
    auto& stack = TemplateStack();
    // Checked before loading, as a template that contains itself would otherwise be entered again
    // without end.
    if (std::find(stack.begin(), stack.end(), tpl) != stack.end()) Fail("template '" + tpl + "' contains itself");
    GameObject* proto = LoadNestedTemplate(tpl);
    // Works on a copy, so the keys read below do not change the shared prototype. created_ goes
    // along because Run registers the components listed in it.
    go = Engine::Current().CloneForDocument(proto, parent, &scene_, created_);
    if (!name.empty()) go->name_ = name;
  } else {
    if (j.contains("overrides")) Fail("\"overrides\" only goes with \"template\"");
    // Linked to its parent or the scene's roots before the remaining keys are read, so that
    // Discard can reach the object if one of them fails.
    go = new GameObject(name.empty() ? std::string("GameObject") : name);
    go->scene_ = &scene_;
    if (parent) {
      go->transform_->parent_ = parent;
      parent->children_.push_back(go->transform_);
    } else {
      scene_.roots_.push_back(go);
    }
  }
  std::string path = parentPath.empty() ? go->Name() : parentPath + "/" + go->Name();
  where_ = "object '" + path + "'";
  if (j.contains("id")) {
    if (!j["id"].is_string()) Fail("\"id\" must be a string");
    std::string id = j["id"].get<std::string>();
    // Objects and components share one id table for the document, so a component cannot reuse an
    // object's id either.
    if (!ids_.emplace(id, go).second) Fail("duplicate id '" + id + "'");
  }
  if (j.contains("tag")) {
    if (!j["tag"].is_string()) Fail("\"tag\" must be a string");
    go->tag_ = j["tag"].get<std::string>();
  }
  if (j.contains("layer")) {
    const Json& l = j["layer"];
    // Compared as 64 bits: 4294967296 cut down to a 32-bit int would become 0 and pass as a valid
    // layer.
    if (!l.is_number_integer() || l.get<int64_t>() < 0 || l.get<int64_t>() > 31) Fail("\"layer\" must be 0 to 31");
    go->layer_ = l.get<int>();
  }
  if (j.contains("active")) {
    if (!j["active"].is_boolean()) Fail("\"active\" must be true or false");
    go->activeSelf_ = j["active"].get<bool>();
  }
  ApplyTransform(j, go);
  if (j.contains("components")) AddComponents(j["components"], go, path);
  if (j.contains("children")) {
    if (!j["children"].is_array()) Fail("\"children\" must be a list");
    for (auto& c : j["children"]) BuildObject(c, go->transform_, path, depth + 1);
    // The recursion left where_ at a child, so it is set back for the errors below.
    where_ = "object '" + path + "'";
  }
  if (j.contains("overrides")) {
    if (!j["overrides"].is_array()) Fail("\"overrides\" must be a list");
    for (auto& o : j["overrides"]) overrideJobs_.emplace_back(go, &o, "object '" + path + "'");
  }
  return go;
}

// Writes the keys that are present and leaves the rest alone, so a template's copy keeps the
// template's values for them. where_ names the field during conversion, so that a bad number is
// reported with its field.
void SceneBuilder::ApplyTransform(const Json& j, GameObject* go) {
  Transform* t = go->transform_;
  auto num = [this](const Json& v) { return detail::FiniteNumber<float>(v, *this); };
  const std::string objectWhere = where_;
  if (j.contains("position")) {
    where_ = objectWhere + ": field 'position'";
    const Json& p = j["position"];
    if (!p.is_array() || p.size() < 2 || p.size() > 3) Fail("\"position\" must be [x, y] or [x, y, z]");
    // [3, 4] gives (3, 4, 0).
    t->localPosition_ = {num(p[0]), num(p[1]), p.size() > 2 ? num(p[2]) : 0.0f};
  }
  if (j.contains("rotation")) {
    where_ = objectWhere + ": field 'rotation'";
    const Json& r = j["rotation"];
    // A lone number turns about z: 90 means the same as [0, 0, 90].
    if (r.is_number()) t->localRotation_ = Quaternion::Euler(0, 0, num(r));
    else if (r.is_array() && r.size() == 3) t->localRotation_ = Quaternion::Euler(num(r[0]), num(r[1]), num(r[2]));
    else Fail("\"rotation\" must be a z angle or [x, y, z] in degrees");
  }
  if (j.contains("scale")) {
    where_ = objectWhere + ": field 'scale'";
    const Json& s = j["scale"];
    // 2 gives (2, 2, 2), while [2, 3] gives (2, 3, 1). The missing z is 1 because a scale of 0
    // would flatten the object.
    if (s.is_number()) { float v = num(s); t->localScale_ = {v, v, v}; }
    else if (s.is_array() && (s.size() == 2 || s.size() == 3)) t->localScale_ = {num(s[0]), num(s[1]), s.size() > 2 ? num(s[2]) : 1.0f};
    else Fail("\"scale\" must be a number, [x, y] or [x, y, z]");
  }
  where_ = objectWhere;
  // The local values were written directly, so the transform has to be told that they changed.
  t->MarkDirty();
}

void SceneBuilder::AddComponents(const Json& list, GameObject* go, const std::string& path) {
  if (!list.is_array()) Fail("\"components\" must be a list");
  for (auto& c : list) {
    where_ = "object '" + path + "'";
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) Fail("each component needs a \"type\"");
    std::string typeName = c["type"].get<std::string>();
    const TypeInfo* type = RequireType(typeName, file_);
    if (!type) Fail("unknown component '" + typeName + "'");
    if (type->IsA(Transform::StaticType())) Fail("the transform is set with position, rotation and scale, not as a component");
    if (!type->factory) Fail("component '" + typeName + "' cannot be created (abstract)");
    std::unique_ptr<Component> comp = type->factory();
    comp->gameObject_ = go;
    // Taken before the move empties comp. The component itself stays where it is when components_
    // grows, so created_, ids_ and fieldJobs_ can keep this pointer while go owns it.
    Component* raw = comp.get();
    go->components_.push_back(std::move(comp));
    created_.push_back(raw);
    if (c.contains("id")) {
      if (!c["id"].is_string()) Fail("component \"id\" must be a string");
      if (!ids_.emplace(c["id"].get<std::string>(), raw).second) Fail("duplicate id '" + c["id"].get<std::string>() + "'");
    }
    fieldJobs_.emplace_back(raw, &c, "object '" + path + "': component '" + typeName + "'");
  }
}

// With skipReserved, j is a whole component entry and its own keys are passed over; without it
// every key is a field. {"type": "Door", "speed": 2, "fields": {"type": "oak"}} sets speed to 2
// and a field called type to "oak".
void SceneBuilder::ReadFields(Component* c, const Json& j, const std::string& where, bool skipReserved) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    if (skipReserved && (key == "type" || key == "id" || key == "comment")) continue;
    if (skipReserved && key == "fields") {
      // Fields whose names clash with the reserved keys ("type", "id") go in here.
      if (!it.value().is_object()) {
        where_ = where;
        Fail("\"fields\" must be an object");
      }
      // Passing false also makes a key "fields" in here an ordinary field, so this recursion goes
      // one level deep.
      ReadFields(c, it.value(), where, false);
      continue;
    }
    // Set again for each key, since reading the previous field left that field's name in where_.
    where_ = where;
    const FieldInfo* f = c->GetType().FindField(key);
    if (!f) Fail("unknown field '" + key + "'");
    where_ = where + ": field '" + key + "'";
    f->read(c, it.value(), *this);
  }
}

// Changes the object that a template was copied into, not the template. The path is relative to
// root, and an empty one means root itself; "active" acts on the object found, "fields" on its
// component of the given type.
void SceneBuilder::ApplyOverride(GameObject* root, const Json& spec, const std::string& where) {
  where_ = where;
  if (!spec.is_object()) Fail("each override must be an object");
  for (auto it = spec.begin(); it != spec.end(); ++it)
    if (!IsOneOf(it.key(), {"path", "type", "fields", "active", "comment"})) Fail("unknown key '" + it.key() + "' in an override");
  GameObject* target = root;
  std::string path = spec.value("path", std::string());
  if (!path.empty()) {
    Transform* t = root->transform_->Find(path);
    if (!t) Fail("override path '" + path + "' not found in the template");
    target = t->GetGameObject();
  }
  if (spec.contains("active")) {
    if (!spec["active"].is_boolean()) Fail("\"active\" must be true or false");
    target->activeSelf_ = spec["active"].get<bool>();
  }
  if (spec.contains("fields")) {
    if (!spec.contains("type") || !spec["type"].is_string()) Fail("an override with fields needs a component \"type\"");
    std::string typeName = spec["type"].get<std::string>();
    const TypeInfo* type = RequireType(typeName, file_);
    if (!type) Fail("unknown component '" + typeName + "'");
    Component* c = target->GetComponent(*type);
    if (!c) Fail("'" + target->Name() + "' has no component '" + typeName + "' to override");
    if (!spec["fields"].is_object()) Fail("override \"fields\" must be an object");
    // The keys here are all fields, as the override's "type" stands outside them, so none are
    // skipped as reserved.
    ReadFields(c, spec["fields"], where + ": override '" + path + "': component '" + typeName + "'", false);
  }
}

// A plain id gives the object or component registered under it. "door/Hinge/Pin" starts at the
// object with id door, or at the object owning the component with that id, and looks for Hinge/Pin
// below it.
Object* SceneBuilder::Lookup(const std::string& ref) {
  size_t slash = ref.find('/');
  std::string id = ref.substr(0, slash);
  auto it = ids_.find(id);
  if (it == ids_.end()) Fail("reference to unknown id '" + id + "'");
  if (slash == std::string::npos) return it->second;
  GameObject* base = dynamic_cast<GameObject*>(it->second);
  // ids_ holds just objects and components, so an entry that is not a GameObject can be cast
  // without a check.
  if (!base) base = static_cast<Component*>(it->second)->GetGameObject();
  Transform* t = base->transform_->Find(ref.substr(slash + 1));
  if (!t) Fail("reference '" + ref + "' does not name an object below '" + id + "'");
  return t->GetGameObject();
}

// null is a valid reference to nothing; otherwise the spec must have exactly one key. A "ref" that
// names a component gives the object it sits on.
GameObject* SceneBuilder::ResolveObject(const Json& spec) {
  if (spec.is_null()) return nullptr;
  if (!spec.is_object() || spec.size() != 1) Fail("expected a reference {\"ref\": id}, {\"path\": ...}, {\"template\": ...} or null");
  if (spec.contains("ref")) {
    if (!spec["ref"].is_string()) Fail("\"ref\" must be a string");
    Object* o = Lookup(spec["ref"].get<std::string>());
    if (auto* g = dynamic_cast<GameObject*>(o)) return g;
    return static_cast<Component*>(o)->GetGameObject();
  }
  if (spec.contains("path")) {
    if (!spec["path"].is_string()) Fail("\"path\" must be a string");
    std::string p = spec["path"].get<std::string>();
    // For "Canvas/Panel/Button" the top name is Canvas, and Panel/Button is looked for below it.
    // If it is not there, the loop goes on to other top objects with the same name.
    size_t slash = p.find('/');
    std::string top = p.substr(0, slash);
    std::vector<GameObject*> tops = tops_;
    // Objects still being built are not in tops_ yet: look in the scene's roots too.
    for (GameObject* r : scene_.roots_)
      if (std::find(tops.begin(), tops.end(), r) == tops.end()) tops.push_back(r);
    for (GameObject* g : tops)
      if (g->Name() == top) {
        if (slash == std::string::npos) return g;
        if (Transform* t = g->transform_->Find(p.substr(slash + 1))) return t->GetGameObject();
      }
    Fail("reference path '" + p + "' not found");
  }
  if (spec.contains("template")) {
    if (!spec["template"].is_string()) Fail("\"template\" must be a resource path");
    std::string tpl = spec["template"].get<std::string>();
    auto& stack = TemplateStack();
    if (std::find(stack.begin(), stack.end(), tpl) != stack.end()) Fail("template '" + tpl + "' refers to itself");
    // Gives the prototype itself, not a copy, so fields that refer to the same template share one
    // object.
    return LoadNestedTemplate(tpl);
  }
  Fail("expected a reference {\"ref\": id}, {\"path\": ...}, {\"template\": ...} or null");
  return nullptr;
}

GameObject* SceneBuilder::LoadNestedTemplate(const std::string& path) {
  std::string err;
  GameObject* proto = Engine::Current().Resources().LoadTemplate(path, &err);
  if (proto) return proto;
  // An empty err tells a missing template from a broken one, which brings its own message.
  if (err.empty()) Fail("template '" + path + "' not found");
  // One message for the whole document: the template's own complaint, inside ours.
  Fail("template '" + path + "' is broken: " + err);
}

// A ref straight to a component must have the wanted type or one derived from it; other components
// on its object are not tried. Other references go through ResolveObject, and GetComponent then
// picks the component on the object found.
Component* SceneBuilder::ResolveComponent(const Json& spec, const TypeInfo& type) {
  if (spec.is_null()) return nullptr;
  if (spec.is_object() && spec.size() == 1 && spec.contains("ref") && spec["ref"].is_string()) {
    Object* o = Lookup(spec["ref"].get<std::string>());
    if (auto* c = dynamic_cast<Component*>(o)) {
      if (!c->GetType().IsA(type)) Fail("reference '" + spec["ref"].get<std::string>() + "' is a " + c->GetType().name + ", not a " + type.name);
      return c;
    }
  }
  GameObject* go = ResolveObject(spec);
  if (!go) return nullptr;
  Component* c = go->GetComponent(type);
  if (!c) Fail("'" + go->Name() + "' has no component " + type.name);
  return c;
}

std::shared_ptr<void> SceneBuilder::LoadAsset(std::type_index type, const std::string& path) {
  auto a = Engine::Current().Resources().LoadAsset(type, path);
  // Makes a missing asset a document error, so the build is refused instead of leaving a field
  // without its asset.
  if (!a) Fail("resource '" + path + "' not found");
  return a;
}

}  // namespace engine
