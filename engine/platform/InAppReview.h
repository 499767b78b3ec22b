// Stand-in for the store's in-app review service: request a review flow, then launch it. Each step
// is an AsyncOperation that completes on a later frame (the platform module's poll), as the real
// service answers asynchronously. Every call is logged. Tests choose the answers.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, NoActiveReviewFlow, ErrorUnknown };

class ReviewOperation : public AsyncOperation {
 public:
  bool IsDone() const override { return done_; }
  ReviewErrorCode Error() const { return error_; }
  // The step finished without error and the store reported success.
  bool IsSuccessful() const { return done_ && error_ == ReviewErrorCode::NoError && success_; }
  // Called once when the step completes (after IsDone turns true).
  std::function<void(ReviewOperation&)> onCompleted;

 private:
  friend class InAppReview;
  bool done_ = false;
  bool success_ = false;
  ReviewErrorCode error_ = ReviewErrorCode::NoError;
};

class InAppReview {
 public:
  struct Answers {
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    bool launchSuccess = true;  // like the store's test double: the flow "shows" and completes
  };

  // Step 1: asks the store for a review flow. Logs "[InAppReview] RequestReviewFlow".
  std::shared_ptr<ReviewOperation> RequestReviewFlow();
  // Step 2: launches the flow a successful request returned. Launching without one ends with
  // NoActiveReviewFlow. Logs "[InAppReview] LaunchReviewFlow".
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const std::shared_ptr<ReviewOperation>& request);

  void SetAnswers(const Answers& a) { answers_ = a; }
  const Answers& GetAnswers() const { return answers_; }
  int RequestCount() const { return requests_; }
  int LaunchCount() const { return launches_; }

  // Completes the operations of earlier frames; the platform module calls it once a frame.
  void Poll();

 private:
  struct Pending {
    std::shared_ptr<ReviewOperation> op;
    ReviewErrorCode error;
    bool success;
  };
  Answers answers_;
  std::vector<Pending> pending_;
  int requests_ = 0;
  int launches_ = 0;
};

}  // namespace engine
