/*
 * Turns the activity service's JSON answer into two lists of records, running and past.
 * FetchActivities posts the app id as a form and hands the reply text to ParseActivities, which
 * empties both lists and refills them through AddHistory and AddCurrent. The start-up path stays
 * apart from this: Start and the two check methods only run a routine that waits for one end of
 * frame.
 */
#include "core/MgrActivities.h"

#include <nlohmann/json.hpp>

#include "core/App.h"
#include "core/MgrTool.h"
#include "engine/core/Log.h"

namespace game {

using nlohmann::json;

namespace {
// The service's values are read leniently: a missing or mistyped value reads as empty or zero
// rather than failing the whole answer.
std::string TextOf(const json& node, const char* key) {
  if (!node.is_object()) return "";
  auto it = node.find(key);
  if (it == node.end() || it->is_null()) return "";
  if (it->is_string()) return it->get<std::string>();
  // Other types come back as their JSON text: 5 gives "5" and true gives "true".
  return it->dump();
}

// Accepts a number in any of its usual spellings: 200, 200.0 and "200" all give 200. Fractions are
// cut, so 1.9 gives 1.
int32_t IntOf(const json& node, const char* key, int32_t fallback = 0) {
  if (!node.is_object()) return fallback;
  auto it = node.find(key);
  if (it == node.end()) return fallback;
  if (it->is_number_integer()) return static_cast<int32_t>(it->get<int64_t>());
  if (it->is_number()) return static_cast<int32_t>(it->get<double>());
  if (it->is_string()) {
    // std::stol throws on text that does not start with a number and on one too large for a long;
    // the catch turns both into the fallback.
    try {
      return static_cast<int32_t>(std::stol(it->get<std::string>()));
    } catch (const std::exception&) {
      return fallback;
    }
  }
  return fallback;
}
}  // namespace

void MgrActivities::Reflect(engine::TypeBuilder<MgrActivities>& t) {
  t.Field("activityUrlPrimary", &MgrActivities::activityUrlPrimary)
      .Field("activityUrlBackup", &MgrActivities::activityUrlBackup)
      .Field("activityUrl", &MgrActivities::activityUrl)
      .Field("_isCheckActivitiesFinish", &MgrActivities::_isCheckActivitiesFinish)
      .Field("_CurrentRequestTime", &MgrActivities::_CurrentRequestTime);
}

void MgrActivities::Start() {
  App* app = App::Instance();
  if (app && app->OpenActivities) CheckActivities();
}

void MgrActivities::CheckActivities() {
  App* app = App::Instance();
  if (app && app->_ExportType == ExportType::ApplePay) StartRoutine(StartupRoutine());
}

void MgrActivities::CheckActivitiesAnyEdition() { StartRoutine(StartupRoutine()); }

engine::Routine MgrActivities::StartupRoutine() { co_await engine::WaitForEndOfFrame(); }

void MgrActivities::FetchActivities() {
  if (activityUrl.empty()) {
    engine::Log::Warning("苹果活动服务器地址为空！");
    return;
  }
  App* app = App::Instance();
  const int appId = app ? app->_AppID : 0;
  MgrTool::WebFields form{{"productId", std::to_string(appId)}, {"platform", "苹果"}};
  engine::Log::Info("url:" + activityUrl);
  engine::Log::Infof("productId : {},platform: 苹果", appId);
  engine::Ref<MgrActivities> self(this);
  // The reply may come after this manager is gone, so the callback holds a Ref and tests it before
  // parsing.
  StartRoutine(MgrTool::PostFormTextRoutine(activityUrl, std::move(form), [self](const std::string& text) {
    if (MgrActivities* m = self.Get()) m->ParseActivities(text);
  }));
}

void MgrActivities::ParseActivities(const std::optional<std::string>& text) {
  if (_isCheckActivitiesFinish) return;
  // This return comes before the lists are cleared, so a missing answer keeps the records of the
  // previous one.
  if (!text) {
    engine::Log::Warning("服务器返回数据为空");
    return;
  }
  engine::Log::Info("msg : " + *text);
  historyActivities_.clear();
  currentActivities_.clear();
  // With the last argument false, malformed text gives a discarded value instead of an exception.
  json root = json::parse(*text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Log::Warning("The activity answer is not a JSON object");
    return;
  }
  if (std::string date = TextOf(root, "date"); !date.empty()) _CurrentRequestTime = date;
  // History is read before the "code" check, so an answer with code 500 still refills the past
  // activities while the current list stays empty.
  if (auto h = root.find("history"); h != root.end() && h->is_array())
    for (const json& node : *h) AddHistory(node);
  if (IntOf(root, "code") != 200) {
    engine::Log::Info(TextOf(root, "message"));
    return;
  }
  auto data = root.find("data");
  if (data == root.end() || !data->is_array() || data->empty()) {
    engine::Log::Info("活动中列表为空！");
    return;
  }
  for (const json& node : *data) AddCurrent(node);
}

// Does not reject incomplete nodes: a missing text field becomes an empty string and a missing
// actionType becomes 0, so each array element yields one record.
AppleActionData MgrActivities::MakeRecord(const json& node) {
  AppleActionData d;
  d.actionName = TextOf(node, "actionName");
  d.startDate = TextOf(node, "startDate");
  d.expiringDate = TextOf(node, "expiringDate");
  d.actionState = TextOf(node, "actionState");
  d.actionType = IntOf(node, "actionType");
  return d;
}

void MgrActivities::AddCurrent(const json& node) {
  engine::Log::Info(TextOf(node, "actionName"));
  currentActivities_.push_back(MakeRecord(node));
}

void MgrActivities::AddHistory(const json& node) {
  engine::Log::Info("history : " + TextOf(node, "actionName"));
  historyActivities_.push_back(MakeRecord(node));
}

ENGINE_REGISTER_COMPONENT(MgrActivities)

}  // namespace game
