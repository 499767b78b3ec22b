// Manager on the persistent root, made by App at start-up: the store activities running now and
// the past ones, as the activity service answers them. This build never fetches: both lists stay
// empty unless an answer is handed to ParseActivities.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/AppleActionData.h"
#include "engine/core/Component.h"

namespace game {

class MgrActivities : public engine::Behaviour {
  ENGINE_COMPONENT(MgrActivities, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MgrActivities>& t);

  const std::vector<AppleActionData>& GetCurrentActivities() const { return currentActivities_; }
  const std::vector<AppleActionData>& GetHistoryActivities() const { return historyActivities_; }

  // In the ApplePay edition only: starts the start-up routine (it waits for the end of the frame).
  void CheckActivities();
  // The same routine in any edition.
  void CheckActivitiesAnyEdition();
  // Posts the app id to the activity service and parses the answer; with no service address set
  // (this build) it only warns "苹果活动服务器地址为空！".
  void FetchActivities();
  // The service's answer: fills the history, and the current list when "code" is 200. A missing
  // answer is a warning; an answer that is not a JSON object is logged and leaves both lists empty.
  void ParseActivities(const std::optional<std::string>& json);
  void AddCurrent(const nlohmann::json& node);
  void AddHistory(const nlohmann::json& node);

  void Start() override;

  // Service addresses; nothing reads the first two.
  std::string activityUrlPrimary = "https://activity.boatadventure-cn.invalid/product-activity/getActivitiesById";
  std::string activityUrlBackup = "https://activity-backup.boatadventure-cn.invalid/product-activity/getActivitiesById";
  // The address the fetch posts to; empty in this build.
  std::string activityUrl;
  // When set, answers are ignored; nothing sets it.
  bool _isCheckActivitiesFinish = false;
  // The service's date of the last answer.
  std::string _CurrentRequestTime;

 private:
  engine::Routine StartupRoutine();
  static AppleActionData MakeRecord(const nlohmann::json& node);

  std::vector<AppleActionData> currentActivities_;
  std::vector<AppleActionData> historyActivities_;
};

}  // namespace game
