/*
 * Turns JSON into animator states, checking each value's type before using it and reporting the
 * first problem as a message. Files come in through a loader registered with Resources, and scene
 * fields through the FieldCodec, which takes either an asset path or an inline definition; both
 * end up in Read. Read fills states_, sorts keys and events by time and works out each state's
 * length, which the animator relies on when it samples and fires events.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

const std::map<std::string, AnimatedProperty>& Properties() {
  // Built on first use and kept from then on. Names must match exactly, including case.
  static const std::map<std::string, AnimatedProperty> m = {
      {"position.x", AnimatedProperty::PositionX}, {"position.y", AnimatedProperty::PositionY}, {"position.z", AnimatedProperty::PositionZ},
      {"rotation.x", AnimatedProperty::RotationX}, {"rotation.y", AnimatedProperty::RotationY}, {"rotation.z", AnimatedProperty::RotationZ},
      {"scale.x", AnimatedProperty::ScaleX},       {"scale.y", AnimatedProperty::ScaleY},       {"scale.z", AnimatedProperty::ScaleZ},
      {"color.r", AnimatedProperty::ColorR},       {"color.g", AnimatedProperty::ColorG},       {"color.b", AnimatedProperty::ColorB},
      {"color.a", AnimatedProperty::ColorA},       {"active", AnimatedProperty::Active},
  };
  return m;
}

// The variable exists only for its initialiser, which registers the loader during static
// initialisation, before main code asks for a controller.
[[maybe_unused]] const bool controllerLoaderRegistered = [] {
  Resources::RegisterLoader(typeid(AnimatorController), [](Resources& res, const std::string& path) -> std::shared_ptr<void> {
    // With no .json file at this path the loader returns null without logging; errors are logged
    // only for files that exist but do not parse.
    if (res.FindFile(path, {".json"}).empty()) return nullptr;
    // With exceptions turned off, bad or empty text gives a discarded value instead of throwing,
    // and that has to be tested before Read.
    Json j = Json::parse(res.LoadText(path).value_or(""), nullptr, false);
    auto c = std::make_shared<AnimatorController>();
    std::string err = j.is_discarded() ? std::string("not valid JSON") : c->Read(j);
    if (!err.empty()) {
      Log::Errorf("Animator states '{}': {}", path, err);
      return nullptr;
    }
    return c;
  });
  return true;
}();

}  // namespace

// The pointer leads into states_, and Animator keeps it while the state plays. Read appends to
// that vector, so it must be finished before anyone holds a result.
const AnimatorState* AnimatorController::Find(const std::string& name) const {
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

std::string AnimatorController::Read(const Json& j) {
  // Every [] in this method follows a contains check, because on a const Json a missing key is
  // undefined behaviour rather than null. An early return leaves the states read so far in place,
  // so a non-empty result means the controller is incomplete.
  if (!j.is_object() || !j.contains("states") || !j["states"].is_object()) return "expected {\"states\": {\"Name\": {...}}}";
  if (j.contains("defaultState")) {
    if (!j["defaultState"].is_string()) return "\"defaultState\" must be a state name";
    defaultState_ = j["defaultState"].get<std::string>();
  }
  for (auto it = j["states"].begin(); it != j["states"].end(); ++it) {
    AnimatorState st;
    st.name = it.key();
    std::string where = "state '" + st.name + "'";
    const Json& s = *it;
    if (!s.is_object()) return where + " must be an object";
    if (s.contains("loop")) {
      if (!s["loop"].is_boolean()) return where + ": \"loop\" must be true or false";
      st.loop = s["loop"].get<bool>();
    }
    if (s.contains("speed")) {
      if (!s["speed"].is_number()) return where + ": \"speed\" must be a number";
      st.speed = s["speed"].get<float>();
    }
    if (s.contains("curves")) {
      if (!s["curves"].is_array()) return where + ": \"curves\" must be a list";
      for (auto& c : s["curves"]) {
        AnimatorCurve ac;
        if (!c.is_object() || !c.contains("property") || !c["property"].is_string()) return where + ": every curve needs a \"property\"";
        auto p = Properties().find(c["property"].get<std::string>());
        if (p == Properties().end()) return where + ": unknown property '" + c["property"].get<std::string>() + "'";
        ac.property = p->second;
        if (c.contains("path")) {
          if (!c["path"].is_string()) return where + ": \"path\" must be a string";
          ac.path = c["path"].get<std::string>();
        }
        if (!c.contains("keys") || !c["keys"].is_array() || c["keys"].empty()) return where + ": every curve needs \"keys\"";
        std::vector<Keyframe> keys;
        for (auto& k : c["keys"]) {
          if (!k.is_array() || (k.size() != 2 && k.size() != 4)) return where + ": keys are [time, value] or [time, value, in, out]";
          for (auto& x : k)
            if (!x.is_number()) return where + ": key values must be numbers";
          // Two-number keys get zero tangents, so the curve is flat at each key and eases between
          // them: from [0, 0] to [1, 1] it is at about 0.16 at time 0.25, not 0.25.
          Keyframe f{k[0].get<float>(), k[1].get<float>(), 0, 0};
          if (k.size() == 4) { f.inTangent = k[2].get<float>(); f.outTangent = k[3].get<float>(); }
          keys.push_back(f);
          // Length grows to the latest key or event: curves ending at 1 plus an event at 1.5 give
          // 1.5, so the event is within reach.
          st.length = std::max(st.length, f.time);
        }
        // The stepped "active" lookup takes the last key at or before the current time and so
        // needs ascending order. The stable sort keeps keys with equal times in file order.
        std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
        ac.curve = AnimationCurve(std::move(keys));
        st.curves.push_back(std::move(ac));
      }
    }
    if (s.contains("events")) {
      if (!s["events"].is_array()) return where + ": \"events\" must be a list";
      for (auto& e : s["events"]) {
        AnimatorEvent ev;
        if (!e.is_object() || !e.contains("function") || !e["function"].is_string()) return where + ": every event needs a \"function\"";
        ev.function = e["function"].get<std::string>();
        if (e.contains("time")) {
          if (!e["time"].is_number()) return where + ": event \"time\" must be a number";
          ev.time = e["time"].get<float>();
        }
        if (e.contains("arg")) {
          const Json& a = e["arg"];
          if (a.is_boolean()) ev.arg = a.get<bool>();
          else if (a.is_number_integer()) ev.arg = a.get<int>();
          else if (a.is_number()) ev.arg = a.get<float>();
          else if (a.is_string()) ev.arg = a.get<std::string>();
          else return where + ": event \"arg\" must be a number, string or bool";
        }
        st.events.push_back(std::move(ev));
        // ev has been moved from by now, so the time is read from the stored element.
        st.length = std::max(st.length, st.events.back().time);
      }
      // FireEvents calls handlers in list order, so events at the same time run as they are listed
      // in the file.
      std::stable_sort(st.events.begin(), st.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    }
    // A given length replaces the computed one even when shorter: with length 1, a key at 2 is
    // never reached, though it still shapes the curve before it.
    if (s.contains("length")) {
      if (!s["length"].is_number()) return where + ": \"length\" must be a number";
      st.length = s["length"].get<float>();
    }
    states_.push_back(std::move(st));
  }
  // Checked last because the name can only be looked up once all states are in. An empty default
  // is allowed; the animator then waits for a Play call.
  if (!defaultState_.empty() && !Find(defaultState_)) return "default state '" + defaultState_ + "' is not listed";
  return {};
}

void FieldCodec<std::shared_ptr<AnimatorController>>::Read(std::shared_ptr<AnimatorController>& v, const Json& j, LoadContext& ctx) {
  // Null clears the field, a string names an asset to load, and anything else is parsed as an
  // inline controller belonging to this field.
  if (j.is_null()) { v.reset(); return; }
  if (j.is_string()) {
    // The asset comes back untyped; the cast holds because the loader registered for this type
    // creates an AnimatorController.
    v = std::static_pointer_cast<AnimatorController>(ctx.LoadAsset(typeid(AnimatorController), j.get<std::string>()));
    return;
  }
  auto c = std::make_shared<AnimatorController>();
  std::string err = c->Read(j);
  if (!err.empty()) ctx.Fail(err);
  v = c;
}

}  // namespace engine
