#include "platform/error.hpp"

namespace qor::inline platform {
namespace {

// Destructors cannot see the exception that runs them, so the newest failure makes itself known here.
const Failure* newest_failure = nullptr;

}  // namespace

Failure::Failure(Error error) noexcept : error_{error} { newest_failure = this; }

Failure::Failure(const Failure& other) noexcept : Failure{other.error_} {}

Failure::~Failure() {
  if (newest_failure == this) newest_failure = nullptr;
}

Error Failure::in_flight() noexcept { return newest_failure ? newest_failure->error_ : Error::work_memory; }

void fail(Error error) {
  if (error == Error::work_memory) throw std::bad_alloc{};
  throw Failure{error};
}

}  // namespace qor::inline platform
