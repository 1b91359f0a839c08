// The diagnostic trace: routines announce their entry and exit on standard output while its level is not 0.
#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/caller_names.hpp"
#include "platform/error.hpp"

namespace qor::inline kernel {

/// 0 is silent, and 1 to 4 print alike.
using TraceLevel = int32_t;

class Trace {
 public:
  TraceLevel level() const { return level_; }
  /// Fails with 90008 outside 0 to 4.
  void set_level(TraceLevel level);
  /// A saved level that differs from the level switches entries and exits off at the next exit.
  void save_level(TraceLevel level) { saved_level_ = level; }
  /// That check: sets level 0 when the two differ. Gives the level that is left.
  TraceLevel check_saved_level();

  /// While the trace is switched off these only keep the callers' names.
  void enter(std::string_view routine);
  void exit(Error outcome);

  const CallerNames& callers() const { return callers_; }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr int rtnstk_capacity = 100;

  struct Entry {
    std::string name;
    Clock::time_point start;
  };

  void announce_entry();
  void announce_exit(Error outcome);

  TraceLevel level_ = 0;
  TraceLevel saved_level_ = 0;
  bool switched_on_ = false;
  std::vector<Entry> rtnstk_;
  /// Entries less exits, whether or not they found a place in `rtnstk_`.
  int entry_counter_ = 0;
  CallerNames callers_;
};

Trace& trace();

/// Announces a routine's entry, and its exit with the word of the failure that leaves the scope, if any.
class TracedRoutine {
 public:
  explicit TracedRoutine(std::string_view name) { trace().enter(name); }
  TracedRoutine(const TracedRoutine&) = delete;
  TracedRoutine& operator=(const TracedRoutine&) = delete;
  ~TracedRoutine() {
    const Error outcome = std::uncaught_exceptions() > exceptions_at_entry_ ? Failure::in_flight() : outcome_;
    ignoring_failures([&] { trace().exit(outcome); });
  }

  /// For an error word that the routine returns rather than throws. Gives the word back.
  Error ends_with(Error outcome) { return outcome_ = outcome; }

 private:
  Error outcome_ = Error::none;
  int exceptions_at_entry_ = std::uncaught_exceptions();
};

}  // namespace qor::inline kernel
