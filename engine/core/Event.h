// Code events: a multicast list with C#-event rules.
//   - duplicates are allowed; Remove takes out the last equal entry; removing an absent handler does nothing;
//   - Invoke runs over a snapshot taken when it starts (handlers added or removed meanwhile do not change it);
//   - handlers whose owner object died are skipped (and dropped).
// Handlers are (owner, member function) pairs so that Remove can find them; free functions and lambdas
// get a token back for removal.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Token = uint64_t;

  template <class T>
  void Add(T* owner, void (T::*fn)(Args...)) {
    Entry e;
    e.owner = owner;
    SetLiveness(e, owner);
    e.key = KeyOf(fn);
    e.fn = [owner, fn](Args... a) { (owner->*fn)(a...); };
    entries_.push_back(std::move(e));
  }
  template <class T>
  void Remove(T* owner, void (T::*fn)(Args...)) {
    auto key = KeyOf(fn);
    for (size_t i = entries_.size(); i-- > 0;) {
      if (entries_[i].owner == owner && entries_[i].key == key && entries_[i].token == 0) {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }
  // A handler without an owner; keep the token to remove it.
  Token Add(std::function<void(Args...)> fn) {
    Entry e;
    e.token = nextToken_++;
    e.fn = std::move(fn);
    entries_.push_back(std::move(e));
    return entries_.back().token;
  }
  // A lambda that belongs to an engine object: skipped once the object dies.
  Token Add(const Object* owner, std::function<void(Args...)> fn) {
    Entry e;
    e.token = nextToken_++;
    e.owner = owner;
    e.slot = owner->Slot();
    e.gen = owner->Generation();
    e.tracked = true;
    e.fn = std::move(fn);
    entries_.push_back(std::move(e));
    return entries_.back().token;
  }
  void Remove(Token t) {
    for (size_t i = entries_.size(); i-- > 0;)
      if (entries_[i].token == t) { entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i)); return; }
  }

  void Invoke(Args... args) {
    if (entries_.empty()) return;
    auto snapshot = entries_;
    bool sawDead = false;
    for (auto& e : snapshot) {
      if (e.tracked && !ObjectRegistry::IsAlive(e.slot, e.gen)) { sawDead = true; continue; }
      e.fn(args...);
    }
    if (sawDead) DropDead();
  }
  void operator()(Args... args) { Invoke(args...); }

  bool HasSubscribers() const {
    for (auto& e : entries_)
      if (!e.tracked || ObjectRegistry::IsAlive(e.slot, e.gen)) return true;
    return false;
  }
  size_t Count() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

 private:
  using Key = std::array<unsigned char, 2 * sizeof(void*)>;
  struct Entry {
    const void* owner = nullptr;
    Key key{};
    Token token = 0;
    bool tracked = false;
    uint32_t slot = 0, gen = 0;
    std::function<void(Args...)> fn;
  };
  template <class F>
  static Key KeyOf(F fn) {
    static_assert(sizeof(F) <= sizeof(Key), "member function pointer too large");
    Key k{};
    std::memcpy(k.data(), &fn, sizeof(F));
    return k;
  }
  template <class T>
  static void SetLiveness(Entry& e, T* owner) {
    if constexpr (std::is_base_of_v<Object, T>) {
      const Object* o = owner;
      e.tracked = true;
      e.slot = o->Slot();
      e.gen = o->Generation();
    }
  }
  void DropDead() {
    std::erase_if(entries_, [](const Entry& e) { return e.tracked && !ObjectRegistry::IsAlive(e.slot, e.gen); });
  }

  std::vector<Entry> entries_;
  Token nextToken_ = 1;
};

}  // namespace engine
