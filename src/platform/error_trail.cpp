/*
 * Holds the trail as a ring of records in one static instance.
 */
#include "platform/error_trail.hpp"

namespace qor::inline platform {

void ErrorTrail::record(Error error, std::string_view name) noexcept {
  if (error == Error::none) return;
  Record& newest = records_[(oldest_ + size_) % capacity];
  if (size_ < capacity) {
    ++size_;
  } else {
    // The ring was full, so the slot taken above was the oldest: with `oldest_` 3, slot 3 is
    // reused and 4 becomes the oldest.
    oldest_ = (oldest_ + 1) % capacity;
  }
  newest = {.error = error};
  // The record was just reset to NULs, so copying at most `name_length` characters leaves the last
  // one as terminator.
  name.substr(0, name.find_first_of("; ")).copy(newest.name.data(), name_length);
}

ErrorTrail& error_trail() noexcept {
  static constinit ErrorTrail trail;
  return trail;
}

void fail(Error error, std::string_view name) {
  error_trail().record(error, name);
  fail(error);
}

}  // namespace qor::inline platform
