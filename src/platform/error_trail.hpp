// The error trail: which routines a failure passed through, oldest first.
#pragma once

#include <array>
#include <exception>
#include <string_view>

#include "platform/error.hpp"

namespace qor::inline platform {

/// Keeps the newest records only, since sound runs record warnings all the time. It never allocates.
class ErrorTrail {
 public:
  static constexpr int capacity = 256;
  static constexpr int name_length = 9;

  struct Record {
    Error error = Error::none;
    std::array<char, name_length + 1> name{};  ///< without its closing ";" or blanks, ended by a NUL
  };

  /// Records nothing for `Error::none`.
  void record(Error error, std::string_view name) noexcept;
  void clear() noexcept { size_ = 0; }

  int size() const noexcept { return size_; }
  /// Record 1 is the oldest that is still kept.
  const Record& operator[](int number) const noexcept { return records_[(oldest_ + number - 1) % capacity]; }

 private:
  std::array<Record, capacity> records_{};
  int oldest_ = 0;
  int size_ = 0;
};

ErrorTrail& error_trail() noexcept;

/// Records a routine's name on the trail when a failure leaves its scope.
class TrailEntry {
 public:
  explicit TrailEntry(const char* name) noexcept : name_{name} {}
  TrailEntry(const TrailEntry&) = delete;
  TrailEntry& operator=(const TrailEntry&) = delete;
  ~TrailEntry() {
    if (std::uncaught_exceptions() > exceptions_at_entry_) error_trail().record(Failure::in_flight(), name_);
  }

 private:
  const char* name_;
  int exceptions_at_entry_ = std::uncaught_exceptions();
};

/// Records `error` under `name` and throws it: for the small, hot routines that fail in one place only.
[[noreturn]] void fail(Error error, std::string_view name);

}  // namespace qor::inline platform
