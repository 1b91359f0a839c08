#pragma once

#include <utility>

#include "platform/error.hpp"

namespace qor::inline platform {

/// Runs `action` when its scope is left, by failure too. The action must not fail: it releases, restores or reports,
/// and whatever it fails with is dropped, since a failure that leaves a destructor ends the process.
template <class Action>
class ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_{std::move(action)} {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() {
    if (armed_) ignoring_failures(action_);
  }

  /// Cancels the action, for what is to be undone on failure only.
  void dismiss() { armed_ = false; }

 private:
  Action action_;
  bool armed_ = true;
};

}  // namespace qor::inline platform
