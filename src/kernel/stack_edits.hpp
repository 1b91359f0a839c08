// Edits of one record of a stack, whatever its record size.
#pragma once

#include "platform/record_stack.hpp"

namespace qor::inline kernel {

/// Fails with 256 when the stack has no such record.
void replace_record(RawStack stack, int number, const void* record);

/// Does nothing when the stack has no such record.
void remove_record(RawStack stack, int number);

}  // namespace qor::inline kernel
