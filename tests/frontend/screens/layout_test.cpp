// Every front-end screen and view at the three screen shapes the game meets (4:3 tablets, 16:9 and
// 19.5:9 phones): each button, boat and text that is on the screen at all is whole inside it, and no
// two of them overlap (a text on its own button excepted). Pieces parked wholly out of sight (the
// promotion corner and strip before their pictures arrive) are not on the screen and not counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FrontTest.h"
#include "core/App.h"
#include "core/MgrPrefab.h"
#include "core/NumLockView.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/render/RenderModule.h"
#include "frontend/parent/PrivacyView.h"
#include "frontend/rating/Rate.h"
#include "engine/ui/UITools.h"
#include "frontend/SeletMapScript.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

struct Shape {
  const char* name;
  int width, height;
};
const Shape kShapes[] = {{"4:3", 960, 720}, {"16:9", 1280, 720}, {"19.5:9", 1560, 720}};

struct Piece {
  std::string what;
  GameObject* go;
  float x0, y0, x1, y1;  // screen pixels
  bool board = false;    // a board behind its group's texts and buttons
};

// The group a piece belongs to: its ancestor right below the interface panel (or the scene root).
GameObject* GroupOf(GameObject* go) {
  engine::Transform* t = go->GetTransform();
  while (t->Parent() && t->Parent()->GetGameObject()->Name() != "Panel" && t->Parent()->Parent()) t = t->Parent();
  return t->GetGameObject();
}

std::string PathOf(GameObject* go) {
  std::string p = go->Name();
  for (engine::Transform* t = go->GetTransform()->Parent(); t; t = t->Parent()) p = t->GetGameObject()->Name() + "/" + p;
  return p;
}

bool IsAncestor(GameObject* a, GameObject* b) {
  for (engine::Transform* t = b->GetTransform()->Parent(); t; t = t->Parent())
    if (t->GetGameObject() == a) return true;
  return false;
}

class LayoutTest : public FrontTest {
 protected:
  void Configure(engine::EngineOptions& o) override {
    FrontTest::Configure(o);
    o.screenWidth = shape_.width;
    o.screenHeight = shape_.height;
    o.settings["offline"] = "1";  // the promotion pieces stay parked out of sight
    if (std::getenv("BOAT_E2E_SHOTS")) o.settings["render-target"] = "offscreen";
  }
  // Keeps a picture of the screen when BOAT_E2E_SHOTS names a folder.
  void Keep(const std::string& name) {
    const char* dir = std::getenv("BOAT_E2E_SHOTS");
    if (!dir || !E().Render()) return;
    std::string file = name;
    for (char& c : file)
      if (c == '/' || c == ':') c = '-';
    std::filesystem::create_directories(dir);
    E().Render()->CaptureScreenshot((std::filesystem::absolute(dir) / ("layout_" + file + ".png")).string());
    Step();  // the picture is written with the next frame
  }
  void UseShape(const Shape& s) {
    shape_ = s;
    Restart();
  }

  // The camera that draws `go`: the UI root's for the interface layer, else the main camera.
  static engine::Camera* CameraOf(GameObject* go) {
    if (go->Layer() == 5)
      for (engine::Camera* c : engine::Camera::AllCameras())
        if (c->GetGameObject()->Layer() == 5 && c->GetGameObject()->ActiveInHierarchy()) return c;
    return engine::Camera::Main();
  }
  static bool Rect(GameObject* go, const std::vector<Vector3>& world, Piece& out) {
    engine::Camera* cam = CameraOf(go);
    if (!cam) return false;
    out.x0 = out.y0 = 1e9f;
    out.x1 = out.y1 = -1e9f;
    for (const Vector3& w : world) {
      Vector3 s = cam->WorldToScreenPoint(w);
      out.x0 = std::min(out.x0, s.x);
      out.x1 = std::max(out.x1, s.x);
      out.y0 = std::min(out.y0, s.y);
      out.y1 = std::max(out.y1, s.y);
    }
    out.go = go;
    // Inside a clipping panel (a scroll view) only what its window shows is on the screen.
    for (engine::UIPanel* panel = go->GetComponentInParent<engine::UIPanel>(); panel; panel = panel->ParentPanel()) {
      if (!panel->Clips()) continue;
      const engine::Rect r = panel->ClipRect();
      engine::Transform* t = panel->GetTransform();
      Vector3 a = cam->WorldToScreenPoint(t->TransformPoint({r.xMin(), r.yMin(), 0}));
      Vector3 b = cam->WorldToScreenPoint(t->TransformPoint({r.xMax(), r.yMax(), 0}));
      out.x0 = std::max(out.x0, std::min(a.x, b.x));
      out.x1 = std::min(out.x1, std::max(a.x, b.x));
      out.y0 = std::max(out.y0, std::min(a.y, b.y));
      out.y1 = std::min(out.y1, std::max(a.y, b.y));
    }
    return out.x1 > out.x0 && out.y1 > out.y0;
  }

  // Buttons (tap colliders), boats and texts under `root` (every scene root when null).
  std::vector<Piece> Pieces(GameObject* root = nullptr) {
    std::vector<GameObject*> roots;
    if (root) roots.push_back(root);
    else
      for (GameObject* g : E().Scenes().ActiveScene()->Roots()) roots.push_back(g);
    std::vector<Piece> out;
    for (GameObject* r : roots) {
      for (engine::BoxCollider2D* b : r->GetComponentsInChildren<engine::BoxCollider2D>(false)) {
        GameObject* go = b->GetGameObject();
        if (!b->Enabled() || b->IsTrigger() || IsBackdrop(go)) continue;
        // In the world only the ship select's boats are buttons; the rest is physics.
        if (go->Layer() != 5 && !go->GetComponent<SeletMapScript>()) continue;
        const engine::Vector2 o = b->Offset(), h = b->Size() * 0.5f;
        engine::Transform* t = go->GetTransform();
        Piece p;
        p.what = go->GetComponent<SeletMapScript>() ? "boat" : "button";
        if (Rect(go, {t->TransformPoint({o.x - h.x, o.y - h.y, 0}), t->TransformPoint({o.x + h.x, o.y + h.y, 0}),
                      t->TransformPoint({o.x - h.x, o.y + h.y, 0}), t->TransformPoint({o.x + h.x, o.y - h.y, 0})},
                 p))
          out.push_back(p);
      }
      for (engine::CircleCollider2D* c : r->GetComponentsInChildren<engine::CircleCollider2D>(false)) {
        GameObject* go = c->GetGameObject();
        if (!c->Enabled() || c->IsTrigger() || go->Layer() != 5) continue;
        engine::Transform* t = go->GetTransform();
        const float rad = c->Radius();
        const engine::Vector2 o = c->Offset();
        Piece p;
        p.what = "button";
        if (Rect(go, {t->TransformPoint({o.x - rad, o.y - rad, 0}), t->TransformPoint({o.x + rad, o.y + rad, 0})}, p))
          out.push_back(p);
      }
      // Boards carry their group's texts and buttons; a piece of another group must keep off them.
      for (engine::UISprite* b : r->GetComponentsInChildren<engine::UISprite>(false)) {
        if (b->GetGameObject()->Name() != "Board" || !b->Enabled() || b->FinalAlpha() < 0.05f) continue;
        Vector3 c[4];
        b->WorldCorners(c);
        Piece p;
        p.what = "board";
        p.board = true;
        if (Rect(b->GetGameObject(), {c[0], c[1], c[2], c[3]}, p)) out.push_back(p);
      }
      for (engine::UILabel* l : r->GetComponentsInChildren<engine::UILabel>(false)) {
        GameObject* go = l->GetGameObject();
        const std::string& n = go->Name();
        // A label's shadow and outline copies are part of it.
        if (!l->Enabled() || l->FinalAlpha() < 0.05f || l->ProcessedText().empty() || n == "Shadow" || n.rfind("Outline", 0) == 0)
          continue;
        Vector3 c[4];
        l->WorldCorners(c);
        Piece p;
        p.what = "text \"" + l->ProcessedText().substr(0, 24) + "\"";
        if (Rect(go, {c[0], c[1], c[2], c[3]}, p)) out.push_back(p);
      }
    }
    return out;
  }
  // A collider that only stops touches reaching what is behind a view (its mask, its board) or
  // takes the drags of a scroll view under its text.
  static bool IsBackdrop(GameObject* go) {
    const std::string& n = go->Name();
    return n == "Mask" || n == "Board" || n == "BG" || n == "Frame" || n == "DragArea";
  }

  // Checks what the screen shows now; `where` names it in failures.
  void Check(const std::string& where, GameObject* root = nullptr) {
    const float w = static_cast<float>(shape_.width), h = static_cast<float>(shape_.height), slack = 1;
    std::vector<Piece> shown;
    for (Piece& p : Pieces(root)) {
      const bool outside = p.x1 <= 0 || p.x0 >= w || p.y1 <= 0 || p.y0 >= h;
      if (outside) continue;  // parked out of sight
      ++counted_;
      EXPECT_TRUE(p.x0 >= -slack && p.y0 >= -slack && p.x1 <= w + slack && p.y1 <= h + slack)
          << where << " " << shape_.name << ": the " << p.what << " " << PathOf(p.go) << " is cut by the screen edge (" << p.x0
          << ", " << p.y0 << ") - (" << p.x1 << ", " << p.y1 << ")";
      shown.push_back(p);
    }
    for (size_t i = 0; i < shown.size(); ++i)
      for (size_t j = i + 1; j < shown.size(); ++j) {
        const Piece &a = shown[i], &b = shown[j];
        if (IsAncestor(a.go, b.go) || IsAncestor(b.go, a.go) || a.go == b.go) continue;
        const float ox = std::min(a.x1, b.x1) - std::max(a.x0, b.x0), oy = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
        if ((a.board || b.board) && GroupOf(a.go) == GroupOf(b.go)) continue;
        // Two lines of one heading: their boxes (with the outline's margin) may touch a little.
        const bool texts = a.what.rfind("text", 0) == 0 && b.what.rfind("text", 0) == 0;
        if (texts && GroupOf(a.go) == GroupOf(b.go) && oy < 0.15f * std::min(a.y1 - a.y0, b.y1 - b.y0)) continue;
        EXPECT_FALSE(ox > 2 && oy > 2) << where << " " << shape_.name << ": the " << a.what << " " << PathOf(a.go)
                                       << " overlaps the " << b.what << " " << PathOf(b.go) << " by " << ox << " x " << oy;
      }
  }

  Shape shape_ = kShapes[1];
  int counted_ = 0;
};

TEST_F(LayoutTest, EveryFrontEndSceneFitsEveryScreenShape) {
  const struct { const char* scene; double settle; } scenes[] = {
      {"splash", 1.0}, {"logo", 1.0}, {"title", 6.0}, {"selectship", 2.0}, {"guochang", 1.0}};
  for (const Shape& s : kShapes) {
    for (auto& sc : scenes) {
      SCOPED_TRACE(std::string(sc.scene) + " at " + s.name);
      UseShape(s);
      Open(sc.scene);
      StepUntil([] { return false; }, sc.settle);
      ASSERT_EQ(Active(), sc.scene);
      Keep(std::string(sc.scene) + "_" + s.name);
      Check(sc.scene);
    }
  }
  EXPECT_GT(counted_, 60) << "the check saw the pieces";
}

TEST_F(LayoutTest, EveryFrontEndViewFitsEveryScreenShape) {
  const char* views[] = {"ParentInterface",      "privacy_english",   "privacy_chinese", "contactus_en",
                         "contactus_cn",         "Lock/NumLockView",  "Rating/CenterRate", "Privacy/PrivacyView",
                         "Rating/Rate"};
  for (const Shape& s : kShapes) {
    UseShape(s);
    Open("title");
    StepUntil([] { return false; }, 1.0);
    GameObject* ui = GameObject::Find("UI Root");
    ASSERT_NE(ui, nullptr);
    // The title's own pieces stand behind a view; only the view is looked at.
    if (engine::Transform* panel = ui->GetTransform()->Find("Panel")) panel->GetGameObject()->SetActive(false);
    for (const char* name : views) {
      SCOPED_TRACE(std::string(name) + " at " + s.name);
      GameObject* view = engine::UITools::AddChild(ui, E().Resources().LoadTemplate(name));
      ASSERT_NE(view, nullptr);
      Step();
      // Popups that decide for themselves whether to show are shown for the check.
      if (auto* popup = view->GetComponent<CenterRate>(); popup && popup->_All) popup->_All->SetActive(true);
      if (auto* consent = view->GetComponent<PrivacyView>(); consent && consent->_View) consent->_View->SetActive(true);
      StepUntil([] { return false; }, 0.5);
      Keep(std::string(name) + "_" + s.name);
      Check(name, view);
      engine::Destroy(view);
      Step();
    }
    // The gate once answered: the right tile sits on the question mark, beside the "=".
    App::Instance()->_UseKidLock = true;
    GameObject* gate = App::GetMgrPrefab()->OpenNumLockView([] {});
    ASSERT_NE(gate, nullptr);
    StepUntil([] { return false; }, 0.2);
    auto* lock = gate->GetComponent<NumLockView>();
    GameObject* right = lock->_Anses[static_cast<size_t>(lock->RightSlot())].Get();
    engine::UIEventListener::Get(right)->onPress.Invoke(right, true);
    engine::UIEventListener::Get(right)->onPress.Invoke(right, false);
    StepUntil([] { return false; }, 0.45);
    // The answer is meant to cover the question mark it replaces.
    lock->_QuePos->SetActive(false);
    Keep(std::string("gate_answered_") + s.name);
    Check("the answered gate", gate);
  }
}

}  // namespace
}  // namespace game::test
