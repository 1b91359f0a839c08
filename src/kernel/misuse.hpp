#pragma once

#include "platform/error_trail.hpp"

namespace qor::inline kernel {

/// Leaves the kernel's mark of a broken contract on the error trail, and changes no error word.
inline void record_misuse() { error_trail().record(Error{1}, "CNGVER  "); }

/// Leaves that mark and fails.
[[noreturn]] inline void fail_misuse(Error error) {
  record_misuse();
  fail(error);
}

}  // namespace qor::inline kernel
