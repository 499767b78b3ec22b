/*
 * Each factory here fills a TweenState with closures and hands it to the running TweenModule; the
 * caller gets back only a weak handle. The module calls begin once, when the delay has passed, to
 * read the start value, then apply with eased progress on each step. Start values sit in a
 * shared_ptr, because begin and apply are separate copies of their captures and must see the same
 * storage. Handle setters lock the state first, so on an empty or ended handle they change nothing
 * and can still be chained.
 */
#include "engine/anim/Tween.h"

#include <cmath>

#include "engine/anim/TweenModule.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {
// The tween module; null (logged) without a running engine or with the module disabled.
TweenModule* RunningTweens() {
  Engine* e = Engine::CurrentOrNull();
  TweenModule* m = e ? e->Tweens() : nullptr;
  if (!m) Log::Error("Tweens need a running engine with the tween module");
  return m;
}
}  // namespace

// ---- handle ----

TweenHandle& TweenHandle::SetEase(Ease e) {
  // The curve has to go, because progress uses a curve whenever one is set and would ignore the
  // new ease.
  if (auto s = s_.lock()) { s->ease = e; s->curve.reset(); }
  return *this;
}
TweenHandle& TweenHandle::SetEase(AnimationCurve c) {
  if (auto s = s_.lock()) s->curve = std::move(c);
  return *this;
}
TweenHandle& TweenHandle::SetDelay(float d) {
  // Read only until the tween has started; changing it later has no effect.
  if (auto s = s_.lock()) s->delay = std::max(0.0f, d);
  return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (auto s = s_.lock()) {
    // Any negative count means endless and 0 is raised to one pass: -5 becomes -1, 0 becomes 1, 3
    // stays 3.
    s->loops = loops < 0 ? -1 : std::max(1, loops);
    s->loopType = type;
  }
  return *this;
}
TweenHandle& TweenHandle::SetUpdate(bool realtime) {
  if (auto s = s_.lock()) {
    // The two clocks read differently: with game time 10 and real time 25, keeping the old stamp
    // would make the next step 15 seconds long. Setting the same clock again must leave the stamp
    // alone, or the time since the last step would be lost.
    if (s->realtime != realtime) {
      s->realtime = realtime;
      // The clock changes: count from now on the new one.
      if (TweenModule* m = RunningTweens()) s->lastClock = m->Now(realtime);
    }
  }
  return *this;
}
TweenHandle& TweenHandle::SetTarget(Object* target) {
  if (auto s = s_.lock()) {
    // Changes what the tween's life depends on and what Kill(target) matches, not what it writes:
    // the closures keep their own reference to the object they were made for. Null removes both
    // the life check and the key.
    s->target = target;
    s->hasTarget = target != nullptr;
    s->key = target;
  }
  return *this;
}
TweenHandle& TweenHandle::SetLookAhead(float f) {
  // A negative value, the default, leaves turning off. Only Path installs the orient step that
  // reads this.
  if (auto s = s_.lock()) s->lookAhead = f;
  return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
  // Replaces an earlier callback instead of adding to it. It runs after the value has been
  // written, so it sees the new one.
  if (auto s = s_.lock()) s->onUpdate = std::move(fn);
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  if (auto s = s_.lock()) s->onComplete = std::move(fn);
  return *this;
}
void TweenHandle::Kill(bool complete) {
  // Works on the state directly, so it needs no running module. The finished state stays in the
  // module's list until the next sweep there; the locked pointer keeps it alive while callbacks
  // run.
  if (auto s = s_.lock()) TweenModule::Finish(*s, complete);
}
void TweenHandle::Pause() {
  // The module goes on stamping the clock of a paused tween, so Play resumes without a jump over
  // the paused time.
  if (auto s = s_.lock()) s->paused = true;
}
void TweenHandle::Play() {
  if (auto s = s_.lock()) s->paused = false;
}
bool TweenHandle::IsActive() const {
  auto s = s_.lock();
  // A finished tween can still be in the module's list, so a successful lock alone does not mean
  // it is active.
  return s && !s->finished;
}
bool TweenHandle::IsPlaying() const {
  auto s = s_.lock();
  // Also true while the delay is still running.
  return s && !s->finished && !s->paused;
}
float TweenHandle::Duration() const {
  auto s = s_.lock();
  // The length of one pass, without delay or loops.
  return s ? s->duration : 0;
}
float TweenHandle::Elapsed() const {
  auto s = s_.lock();
  if (!s || s->duration <= 0) return 0;
  // Wraps the total into the current pass: with a duration of 2, 5 seconds run gives 1, and
  // exactly 4 gives 0. It counts up on the backward passes of a yoyo too.
  return static_cast<float>(std::fmod(s->elapsed, static_cast<double>(s->duration)));
}

// ---- paths ----

namespace {

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents there,
// so consecutive legs join smoothly.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

// Samples the path finely once, then maps a fraction of its length to a point.
class PathSampler {
 public:
  PathSampler(std::vector<Vector3> pts, PathType type) {
    if (pts.empty()) pts.push_back({});
    // A straight leg is exact with one sample; a curved leg is cut into ten chords. Three
    // Catmull-Rom points give 1 + 2 * 10 = 21 samples.
    const int res = type == PathType::Linear ? 1 : 10;
    size_t n = pts.size();
    samples_.push_back(pts[0]);
    for (size_t i = 0; i + 1 < n; ++i) {
      for (int k = 1; k <= res; ++k) {
        float t = static_cast<float>(k) / res;
        // The first and last legs lack an outer neighbour, so the end point itself stands in for
        // it; the index clamps also keep the access in range.
        Vector3 p = type == PathType::Linear
                        ? Vector3::LerpUnclamped(pts[i], pts[i + 1], t)
                        : CatmullRom(pts[i > 0 ? i - 1 : 0], pts[i], pts[i + 1], pts[std::min(i + 2, n - 1)], t);
        samples_.push_back(p);
      }
    }
    // Running length up to each sample. It never decreases, which the binary search in At depends
    // on.
    along_.assign(samples_.size(), 0);
    for (size_t i = 1; i < samples_.size(); ++i) along_[i] = along_[i - 1] + (samples_[i] - samples_[i - 1]).Magnitude();
  }
  Vector3 At(float t) const {
    // A single point, or points that all coincide, have no length to divide by.
    if (samples_.size() == 1 || along_.back() <= 1e-9f) return samples_.back();
    // Eases that overshoot are held at the path's ends here, unlike in the plain position tweens.
    float d = Mathf::Clamp01(t) * along_.back();
    auto it = std::lower_bound(along_.begin(), along_.end(), d);
    // The search finds the first sample at or beyond d; for d = 0 that is index 0, raised to 1 so
    // that a previous sample exists. With lengths 0, 3, 4 and t = 0.5, d is 2, i is 1 and k is
    // 2/3.
    size_t i = std::max<size_t>(1, static_cast<size_t>(it - along_.begin()));
    if (i >= samples_.size()) return samples_.back();
    float seg = along_[i] - along_[i - 1];
    // Repeated way-points make a segment of no length; take its end instead of dividing by zero.
    float k = seg > 1e-9f ? (d - along_[i - 1]) / seg : 1.0f;
    return Vector3::LerpUnclamped(samples_[i - 1], samples_[i], k);
  }

 private:
  std::vector<Vector3> samples_;
  std::vector<float> along_;
};

// The key is what Kill looks up, the target is what liveness follows. They are separate because a
// material tween has a key but no Object to watch.
std::shared_ptr<TweenState> NewState(float duration, const void* key, Object* target) {
  auto s = std::make_shared<TweenState>();
  s->duration = duration;
  s->key = key;
  s->target = target;
  s->hasTarget = target != nullptr;
  return s;
}

TweenHandle Start(std::shared_ptr<TweenState> s) {
  TweenModule* m = RunningTweens();
  // The state is dropped here, and the empty handle lets the caller's chained setters run without
  // effect.
  if (!m) return {};
  return m->Add(std::move(s));
}

TweenHandle Missing(const char* what) {
  Log::Errorf("{}: no target to tween", what);
  return {};
}

// Shared body of the position tweens: `read` and `write` pick world or local space and the axes.
TweenHandle PositionTween(Transform* t, float duration, bool local, Vector3 to, bool ax, bool ay, bool az, const char* what) {
  if (!t) return Missing(what);
  auto s = NewState(duration, t, t);
  auto from = std::make_shared<Vector3>();
  // The closures outlive this call and the transform may not, so each use goes through the
  // reference and checks for null.
  Ref<Transform> ref(t);
  s->begin = [=] {
    if (Transform* tr = ref.Get()) *from = local ? tr->LocalPosition() : tr->Position();
  };
  s->apply = [=](float k) {
    Transform* tr = ref.Get();
    if (!tr) return;
    // Axes that are not driven get their present value back, so MoveX and MoveY can run on one
    // transform together without undoing each other.
    Vector3 cur = local ? tr->LocalPosition() : tr->Position();
    // Unclamped so that eases can overshoot: from 0 to 10, k = 1.1 gives 11.
    Vector3 v = Vector3::LerpUnclamped(*from, to, k);
    Vector3 out{ax ? v.x : cur.x, ay ? v.y : cur.y, az ? v.z : cur.z};
    if (local) tr->SetLocalPosition(out);
    else tr->SetPosition(out);
  };
  return Start(std::move(s));
}

TweenHandle RotationTween(Transform* t, Vector3 euler, float duration, bool local) {
  if (!t) return Missing("Rotate");
  auto s = NewState(duration, t, t);
  auto from = std::make_shared<Quaternion>();
  // A quaternion holds an orientation, not a number of turns: a target of 360 degrees is the same
  // as 0, and 270 from 0 is reached by going 90 the other way.
  Quaternion to = Quaternion::Euler(euler);
  Ref<Transform> ref(t);
  s->begin = [=] {
    if (Transform* tr = ref.Get()) *from = local ? tr->LocalRotation() : tr->Rotation();
  };
  s->apply = [=](float k) {
    Transform* tr = ref.Get();
    if (!tr) return;
    // Slerp takes the short arc; eases that overshoot are clamped to the arc's ends.
    Quaternion q = Quaternion::Slerp(*from, to, k);
    if (local) tr->SetLocalRotation(q);
    else tr->SetRotation(q);
  };
  return Start(std::move(s));
}

TweenHandle ScaleTween(Transform* t, Vector3 to, bool ax, bool ay, bool az, float duration) {
  if (!t) return Missing("Scale");
  auto s = NewState(duration, t, t);
  auto from = std::make_shared<Vector3>();
  Ref<Transform> ref(t);
  s->begin = [=] {
    if (Transform* tr = ref.Get()) *from = tr->LocalScale();
  };
  s->apply = [=](float k) {
    Transform* tr = ref.Get();
    if (!tr) return;
    // Read again on each step, so undriven axes keep changes made elsewhere meanwhile.
    Vector3 cur = tr->LocalScale();
    Vector3 v = Vector3::LerpUnclamped(*from, to, k);
    tr->SetLocalScale({ax ? v.x : cur.x, ay ? v.y : cur.y, az ? v.z : cur.z});
  };
  return Start(std::move(s));
}

// Does not clamp k, so an overshooting ease can give channels outside the range between a and b.
Color LerpColor(Color a, Color b, float k) {
  return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

TweenHandle MaterialTween(const std::shared_ptr<Material>& m, float duration, std::function<void(Material&)> begin,
                          std::function<void(Material&, float)> apply, const char* what) {
  if (!m) return Missing(what);
  auto s = NewState(duration, m.get(), nullptr);
  // Weak, so that a running tween does not keep its material alive. Materials are checked through
  // the alive callback, since no Object target is given.
  std::weak_ptr<Material> weak = m;
  s->alive = [weak] { return !weak.expired(); };
  s->begin = [weak, begin] {
    if (auto mm = weak.lock()) begin(*mm);
  };
  s->apply = [weak, apply](float k) {
    if (auto mm = weak.lock()) apply(*mm, k);
  };
  return Start(std::move(s));
}

}  // namespace

// Samples the whole path again on each call, so the cost grows with the number of points. No
// points gives the origin.
Vector3 PathPoint(const std::vector<Vector3>& points, PathType type, float t) { return PathSampler(points, type).At(t); }

namespace Tweens {

TweenHandle Move(Transform* t, Vector3 to, float d) { return PositionTween(t, d, false, to, true, true, true, "Move"); }
// The zeros are placeholders for axes whose flags are off; they are never written.
TweenHandle MoveX(Transform* t, float to, float d) { return PositionTween(t, d, false, {to, 0, 0}, true, false, false, "MoveX"); }
TweenHandle MoveY(Transform* t, float to, float d) { return PositionTween(t, d, false, {0, to, 0}, false, true, false, "MoveY"); }
TweenHandle MoveZ(Transform* t, float to, float d) { return PositionTween(t, d, false, {0, 0, to}, false, false, true, "MoveZ"); }
TweenHandle LocalMove(Transform* t, Vector3 to, float d) { return PositionTween(t, d, true, to, true, true, true, "LocalMove"); }
TweenHandle LocalMoveX(Transform* t, float to, float d) { return PositionTween(t, d, true, {to, 0, 0}, true, false, false, "LocalMoveX"); }
TweenHandle LocalMoveY(Transform* t, float to, float d) { return PositionTween(t, d, true, {0, to, 0}, false, true, false, "LocalMoveY"); }
TweenHandle LocalMoveZ(Transform* t, float to, float d) { return PositionTween(t, d, true, {0, 0, to}, false, false, true, "LocalMoveZ"); }
TweenHandle Rotate(Transform* t, Vector3 e, float d) { return RotationTween(t, e, d, false); }
TweenHandle LocalRotate(Transform* t, Vector3 e, float d) { return RotationTween(t, e, d, true); }
TweenHandle Scale(Transform* t, Vector3 to, float d) { return ScaleTween(t, to, true, true, true, d); }
TweenHandle Scale(Transform* t, float to, float d) { return ScaleTween(t, {to, to, to}, true, true, true, d); }
TweenHandle ScaleX(Transform* t, float to, float d) { return ScaleTween(t, {to, 0, 0}, true, false, false, d); }
TweenHandle ScaleY(Transform* t, float to, float d) { return ScaleTween(t, {0, to, 0}, false, true, false, d); }

TweenHandle ColorTo(SpriteRenderer* r, Color to, float d) {
  if (!r) return Missing("ColorTo");
  auto s = NewState(d, r, r);
  auto from = std::make_shared<Color>();
  Ref<SpriteRenderer> ref(r);
  s->begin = [=] {
    if (auto* sr = ref.Get()) *from = sr->GetColor();
  };
  s->apply = [=](float k) {
    // Writes alpha as well. If a FadeTo runs on the same renderer, the later of the two in a step
    // decides the alpha.
    if (auto* sr = ref.Get()) sr->SetColor(LerpColor(*from, to, k));
  };
  return Start(std::move(s));
}

TweenHandle FadeTo(SpriteRenderer* r, float alpha, float d) {
  if (!r) return Missing("FadeTo");
  auto s = NewState(d, r, r);
  auto from = std::make_shared<float>();
  Ref<SpriteRenderer> ref(r);
  s->begin = [=] {
    if (auto* sr = ref.Get()) *from = sr->GetColor().a;
  };
  s->apply = [=](float k) {
    if (auto* sr = ref.Get()) {
      // Starts from the present colour, so tint changes made during the fade survive.
      Color c = sr->GetColor();
      c.a = *from + (alpha - *from) * k;
      sr->SetColor(c);
    }
  };
  return Start(std::move(s));
}

TweenHandle ColorTo(const std::shared_ptr<Material>& m, Color to, float d, const std::string& prop) {
  auto from = std::make_shared<Color>();
  return MaterialTween(
      m, d, [=](Material& mm) { *from = mm.GetColor(prop); }, [=](Material& mm, float k) { mm.SetColor(prop, LerpColor(*from, to, k)); },
      "ColorTo");
}

TweenHandle FadeTo(const std::shared_ptr<Material>& m, float alpha, float d, const std::string& prop) {
  auto from = std::make_shared<float>();
  return MaterialTween(
      m, d, [=](Material& mm) { *from = mm.GetColor(prop).a; },
      [=](Material& mm, float k) {
        // As for sprites, only alpha is driven; the other channels are read back each step.
        Color c = mm.GetColor(prop);
        c.a = *from + (alpha - *from) * k;
        mm.SetColor(prop, c);
      },
      "FadeTo");
}

TweenHandle FloatTo(const std::shared_ptr<Material>& m, const std::string& prop, float to, float d) {
  auto from = std::make_shared<float>();
  return MaterialTween(
      m, d, [=](Material& mm) { *from = mm.GetFloat(prop, 0); }, [=](Material& mm, float k) { mm.SetFloat(prop, *from + (to - *from) * k); },
      "FloatTo");
}

TweenHandle To(std::function<float()> get, std::function<void(float)> set, float to, float d, Object* owner) {
  // Checked now, because calling an empty std::function later, inside the tween phase, would
  // throw.
  if (!get || !set) return Missing("To");
  // Without an owner the key is null, so Kill(target) cannot find the tween; the handle or KillAll
  // can. Whatever get and set capture must then outlive it.
  auto s = NewState(d, owner, owner);
  auto from = std::make_shared<float>();
  s->begin = [=] { *from = get(); };
  s->apply = [=](float k) { set(*from + (to - *from) * k); };
  return Start(std::move(s));
}

TweenHandle To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float d, Object* owner) {
  if (!get || !set) return Missing("To");
  auto s = NewState(d, owner, owner);
  auto from = std::make_shared<Vector3>();
  s->begin = [=] { *from = get(); };
  // The setter can receive values beyond the end when the ease overshoots.
  s->apply = [=](float k) { set(Vector3::LerpUnclamped(*from, to, k)); };
  return Start(std::move(s));
}

TweenHandle To(std::function<Color()> get, std::function<void(Color)> set, Color to, float d, Object* owner) {
  if (!get || !set) return Missing("To");
  auto s = NewState(d, owner, owner);
  auto from = std::make_shared<Color>();
  s->begin = [=] { *from = get(); };
  s->apply = [=](float k) { set(LerpColor(*from, to, k)); };
  return Start(std::move(s));
}

TweenHandle Path(Transform* t, std::vector<Vector3> points, float d, PathType type, PathMode mode, bool local) {
  if (!t) return Missing("Path");
  if (points.empty()) {
    Log::Warning("Path tween without way-points: nothing to do");
    return {};
  }
  auto s = NewState(d, t, t);
  // Empty until begin runs, because the path's first point is not known before then.
  auto sampler = std::make_shared<std::optional<PathSampler>>();
  Ref<Transform> ref(t);
  // orient needs the look-ahead that is set later through the handle. A shared pointer here would
  // make the state own itself through its closure and never be freed.
  std::weak_ptr<TweenState> weak = s;
  s->begin = [=] {
    Transform* tr = ref.Get();
    if (!tr) return;
    std::vector<Vector3> pts;
    // The present position comes first, so even one way-point makes a leg to travel.
    pts.push_back(local ? tr->LocalPosition() : tr->Position());
    pts.insert(pts.end(), points.begin(), points.end());
    sampler->emplace(std::move(pts), type);
  };
  s->apply = [=](float k) {
    Transform* tr = ref.Get();
    if (!tr || !*sampler) return;
    Vector3 p = (*sampler)->At(k);
    if (local) tr->SetLocalPosition(p);
    else tr->SetPosition(p);
  };
  s->orient = [=](float k) {
    auto st = weak.lock();
    Transform* tr = ref.Get();
    // Turning needs both a look-ahead of 0 or more and a mode other than Ignore; the remaining
    // modes all behave alike here.
    if (!st || !tr || !*sampler || st->lookAhead < 0 || mode == PathMode::Ignore) return;
    // Look from here to a point a little further on (or back, at the very end).
    float ahead = std::max(st->lookAhead, 0.001f);
    Vector3 a = (*sampler)->At(k), b = (*sampler)->At(std::min(1.0f, k + ahead));
    // At the end both points coincide, so the point behind is mirrored: at x = 10 with 9 behind, b
    // becomes 11 and the facing stays forward.
    if ((b - a).SqrMagnitude() < 1e-10f) b = a + (a - (*sampler)->At(std::max(0.0f, k - ahead)));
    Vector3 dir = b - a;
    if (dir.SqrMagnitude() < 1e-10f) return;
    // Only x and y count: a direction along +y gives 90 degrees. Rotation about the other axes is
    // reset to zero.
    Quaternion q = Quaternion::Euler(0, 0, std::atan2(dir.y, dir.x) * Mathf::Rad2Deg);
    if (local) tr->SetLocalRotation(q);
    else tr->SetRotation(q);
  };
  return Start(std::move(s));
}

// Like the three functions below, returns an empty result when there is no module, after an error
// has been logged.
int KillAll(bool complete) {
  TweenModule* m = RunningTweens();
  return m ? m->KillAll(complete) : 0;
}
int Kill(const void* target, bool complete) {
  TweenModule* m = RunningTweens();
  return m ? m->Kill(target, complete) : 0;
}
bool IsTweening(const void* target) {
  TweenModule* m = RunningTweens();
  return m && m->IsTweening(target);
}
int ActiveCount() {
  TweenModule* m = RunningTweens();
  return m ? m->ActiveCount() : 0;
}

}  // namespace Tweens
}  // namespace engine
