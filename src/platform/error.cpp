#include "platform/error.hpp"

namespace qor::inline platform {
namespace {

// Destructors cannot see the exception that runs them, so the failures alive make themselves known here, newest
// first. A failure that is caught and dropped while an older one unwinds, as a clean-up may, leaves the older one in
// flight; a failure that is caught after a newer one was thrown from its handler goes from the middle.
Failure* newest_failure = nullptr;

}  // namespace

Failure::Failure(Error error) noexcept : error_{error}, older_{newest_failure} { newest_failure = this; }

Failure::Failure(const Failure& other) noexcept : Failure{other.error_} {}

Failure::~Failure() {
  Failure** link = &newest_failure;
  while (*link && *link != this) link = &(*link)->older_;
  if (*link) *link = older_;
}

Error Failure::in_flight() noexcept { return newest_failure ? newest_failure->error_ : Error::work_memory; }

void fail(Error error) {
  if (error == Error::work_memory) throw std::bad_alloc{};
  throw Failure{error};
}

}  // namespace qor::inline platform
