#pragma once

#include <optional>

#include "platform/error.hpp"

namespace qor::pocketing {

/// The nearest of the candidates offered so far. Of equally near ones the later wins: the path depends on this.
template <class Candidate>
class Nearest {
 public:
  void offer(const Candidate& candidate, double distance) {
    if (best_ && distance > distance_) return;
    best_ = candidate;
    distance_ = distance;
  }

  const std::optional<Candidate>& best() const { return best_; }
  /// Fails with 256 when nothing was offered.
  const Candidate& required() const {
    if (!best_) fail(Error::bad_argument);
    return *best_;
  }

 private:
  std::optional<Candidate> best_;
  double distance_ = 0;
};

}  // namespace qor::pocketing
