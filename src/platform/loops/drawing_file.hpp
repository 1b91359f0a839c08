#pragma once

#include <span>
#include <string>

#include "platform/loops/loop.hpp"

namespace qor::inline platform {

/// Writes elements as text, one a line: "SEGMENT" with its two ends, or "CIRCLE" with its start, middle and end.
/// The file is made in the directory TMPDIR, or else in the system's temporary directory. Characters of the name that
/// could lead elsewhere become "_". False when the name is taken, even by a link, or the file cannot be written.
bool write_new_drawing(std::span<const LoopElement> elements, std::string file_name);

}  // namespace qor::inline platform
