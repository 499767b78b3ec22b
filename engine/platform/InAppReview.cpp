/*
 * Queues each review step with its outcome and hands that outcome over at the next Poll. A caller
 * requests, waits for Poll to complete the operation, then passes it to LaunchReviewFlow.
 */
#include "engine/platform/InAppReview.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<ReviewOperation> InAppReview::RequestReviewFlow() {
  ++requests_;
  Log::Info("[InAppReview] RequestReviewFlow");
  auto op = std::make_shared<ReviewOperation>();
  // The answer is copied now, so a later SetAnswers does not change this operation.
  pending_.push_back({op, answers_.requestError, answers_.requestError == ReviewErrorCode::NoError});
  return op;
}

std::shared_ptr<ReviewOperation> InAppReview::LaunchReviewFlow(const std::shared_ptr<ReviewOperation>& request) {
  ++launches_;
  Log::Info("[InAppReview] LaunchReviewFlow");
  auto op = std::make_shared<ReviewOperation>();
  // A request still waiting for Poll fails here too, since IsSuccessful needs done_.
  if (!request || !request->IsSuccessful())
    pending_.push_back({op, ReviewErrorCode::NoActiveReviewFlow, false});
  else
    pending_.push_back({op, answers_.launchError, answers_.launchError == ReviewErrorCode::NoError && answers_.launchSuccess});
  return op;
}

void InAppReview::Poll() {
  // Operations made during a callback complete on the next poll, never inside this one.
  for (auto& p : std::exchange(pending_, {})) {
    // Results are set before the callback, which reads them from the operation.
    p.op->done_ = true;
    p.op->error_ = p.error;
    p.op->success_ = p.success;
    Log::Infof("[InAppReview] completed: {}", p.op->IsSuccessful() ? "success" : p.error == ReviewErrorCode::NoError ? "no review" : "error");
    if (p.op->onCompleted) p.op->onCompleted(*p.op);
  }
}

}  // namespace engine
