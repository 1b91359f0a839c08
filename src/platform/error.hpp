// Error words. A failure is thrown; what a caller expects and acts on is a return value.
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

/// What `fail` throws.
class Failure {
 public:
  explicit Failure(Error error) noexcept;
  Failure(const Failure& other) noexcept;
  Failure& operator=(const Failure&) = delete;
  ~Failure();

  Error error() const { return error_; }

  /// The word of the exception that is unwinding the stack. Any exception but a `Failure` is want of memory.
  static Error in_flight() noexcept;

 private:
  Error error_;
};

[[noreturn]] void fail(Error error);

/// Throws `error` unless it is `Error::none`.
inline void pass_on(Error error) {
  if (error != Error::none) fail(error);
}

/// Runs `work` and gives the word it failed with, for the callers that retry, translate or ignore a failure.
template <class Work>
Error attempt(Work&& work) {
  try {
    std::forward<Work>(work)();
    return Error::none;
  } catch (const Failure& failure) {
    return failure.error();
  } catch (const std::bad_alloc&) {
    return Error::work_memory;
  } catch (const std::length_error&) {
    return Error::work_memory;
  }
}

/// Runs `work` and gives its result; any failure of it becomes `error`.
template <class Work>
decltype(auto) failing_as(Error error, Work&& work) {
  try {
    return std::forward<Work>(work)();
  } catch (...) {
    fail(error);
  }
}

}  // namespace qor::inline platform
