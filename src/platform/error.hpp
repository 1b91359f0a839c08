// Error words. A failure is thrown; what a caller expects and acts on is a return value.
//
// Want of memory is a failure of its own kind: `std::bad_alloc`, which `fail(Error::work_memory)` throws too, and
// `std::length_error`. It says nothing about the geometry, so no routine may take it for a refusal and go on another
// way: `attempt` and `failing_as` let it pass, and only the door turns it into 36 (or the routine's own word for it).
#pragma once

#include <cstdint>
#include <new>
#include <stdexcept>
#include <utility>

namespace qor::inline platform {

/// The words that every subsystem shares. A family of routines names its own beside its code, as in
/// `inline constexpr Error w_before_start{1};`, because the small numbers recur with different meanings.
enum class Error : int32_t {
  none = 0,
  no_solution = 23,
  empty_result = 30,
  undecidable = 31,
  work_memory = 36,
  nothing_left = 142,
  offset_vanished = 197,
  service_failed = 199,
  bad_value = 228,     ///< bad count, unset value, bad element code or exhausted iteration limit
  bad_argument = 256,  ///< bad mode, argument or index
  bad_debug_level = 90008,
};

constexpr int32_t word(Error error) { return static_cast<int32_t>(error); }

/// What `fail` throws for every word but 36.
class Failure {
 public:
  explicit Failure(Error error) noexcept;
  Failure(const Failure& other) noexcept;
  Failure& operator=(const Failure&) = delete;
  ~Failure();

  Error error() const { return error_; }

  /// The word of the exception that is unwinding the stack. Any exception but a `Failure` is want of memory. A handler
  /// that holds a `Failure` does no more than read its word, so that the newest failure alive is the one in flight.
  static Error in_flight() noexcept;

 private:
  Error error_;
  Failure* older_;  ///< the failure that was newest before this one, still alive
};

/// Throws a `Failure`, or for `Error::work_memory` want of memory.
[[noreturn]] void fail(Error error);

/// Throws `error` unless it is `Error::none`.
inline void pass_on(Error error) {
  if (error != Error::none) fail(error);
}

/// Runs `work` and gives the word it failed with, for the callers that retry, translate or ignore a failure. Want of
/// memory is no such failure: it goes on up.
template <class Work>
Error attempt(Work&& work) {
  try {
    std::forward<Work>(work)();
    return Error::none;
  } catch (const Failure& failure) {
    return failure.error();
  }
}

/// As `attempt`, but want of memory is 36 too: what the door reports, once nothing of the routine is held any more.
template <class Work>
Error outcome_of(Work&& work) {
  try {
    return attempt(std::forward<Work>(work));
  } catch (const std::bad_alloc&) {
    return Error::work_memory;
  } catch (const std::length_error&) {
    return Error::work_memory;
  }
}

/// Runs `work` and gives its result; any failure of it but want of memory becomes `error`.
template <class Work>
decltype(auto) failing_as(Error error, Work&& work) {
  try {
    return std::forward<Work>(work)();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::length_error&) {
    throw;
  } catch (...) {
    fail(error);
  }
}

/// As `failing_as`, and want of memory becomes `error` too: for the few routines whose own word for it is not 36.
template <class Work>
decltype(auto) any_failure_as(Error error, Work&& work) {
  try {
    return std::forward<Work>(work)();
  } catch (...) {
    fail(error);
  }
}

/// Runs `work` and drops whatever it fails with, want of memory included: for what must not fail at all, such as
/// undoing and releasing while a failure unwinds, and the lines of the diagnostic trace.
template <class Work>
void ignoring_failures(Work&& work) noexcept {
  try {
    std::forward<Work>(work)();
  } catch (...) {  // NOLINT(bugprone-empty-catch)
  }
}

}  // namespace qor::inline platform
