// Labelled lines in a text file. A file that cannot be opened, read or written fails with 199.
#pragma once

#include <span>
#include <string>

#include "contour_table/text/labelled_line.hpp"

namespace qor::contour_table {

/// Writes 79 characters of each line and a line feed, on every system. An empty path asks for no file.
void write_lines(std::span<const LabelledLine> lines, const char* path);

/// The lines, each brought to 80 characters and end to end, up to the first that is too short to hold a value or far
/// too long: whoever needs that one finds it missing. Takes either line ending.
std::string read_lines(const char* path);

}  // namespace qor::contour_table
