// A per-object listener for the UI event system, for code that binds handlers at run time:
//   UIEventListener::Get(button)->onClick.Set([this](GameObject*) { Close(); });   // replaces
//   UIEventListener::Get(button)->onPress.Add(this, &NumLockView::OnAnswerPress); // adds
// Each callback list passes the listener's object first. Set replaces every handler, Add appends
// (duplicates allowed), Remove takes out the last equal entry, Clear empties the list. Handlers
// owned by an engine object are skipped once it is destroyed.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {

template <class... Args>
class UICallback {
 public:
  using Token = typename Event<GameObject*, Args...>::Token;
  // Replaces every handler by this one (an empty function just clears).
  void Set(std::function<void(GameObject*, Args...)> fn) {
    event_.Clear();
    if (fn) event_.Add(std::move(fn));
  }
  template <class T> void Set(T* owner, void (T::*fn)(GameObject*, Args...)) {
    event_.Clear();
    event_.Add(owner, fn);
  }
  UICallback& operator=(std::function<void(GameObject*, Args...)> fn) {
    Set(std::move(fn));
    return *this;
  }
  Token Add(std::function<void(GameObject*, Args...)> fn) { return event_.Add(std::move(fn)); }
  Token Add(const Object* owner, std::function<void(GameObject*, Args...)> fn) { return event_.Add(owner, std::move(fn)); }
  template <class T> void Add(T* owner, void (T::*fn)(GameObject*, Args...)) { event_.Add(owner, fn); }
  template <class T> void Remove(T* owner, void (T::*fn)(GameObject*, Args...)) { event_.Remove(owner, fn); }
  void Remove(Token t) { event_.Remove(t); }
  void Clear() { event_.Clear(); }
  bool HasHandlers() const { return event_.HasSubscribers(); }
  size_t Count() const { return event_.Count(); }
  void Invoke(GameObject* go, Args... a) { event_.Invoke(go, a...); }

 private:
  Event<GameObject*, Args...> event_;
};

class UIEventListener : public Behaviour, public UIEventReceiver {
  ENGINE_COMPONENT(UIEventListener, Behaviour)
 public:
  static void Reflect(TypeBuilder<UIEventListener>&) {}
  // The object's listener, added when it has none. Null (and a log line) for a null object.
  static UIEventListener* Get(GameObject* go);

  UICallback<> onClick;
  UICallback<bool> onPress;
  UICallback<bool> onHover;
  UICallback<> onDragStart;
  UICallback<Vector2> onDrag;
  UICallback<> onDragEnd;

  void OnPress(bool pressed) override;
  void OnClick() override;
  void OnDragStart() override;
  void OnDrag(Vector2 delta) override;
  void OnDragEnd() override;
  void OnHover(bool over) override;
};

}  // namespace engine
