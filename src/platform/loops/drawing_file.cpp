/*
 * Builds the whole drawing as text in memory, then creates a file under a cleaned name in the
 * temporary directory and writes the text with a single call.
 */
#include "platform/loops/drawing_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/text.hpp"

namespace qor::inline platform {
namespace {

std::string temporary_directory() {
  // An empty TMPDIR counts as unset.
  if (const char* chosen = std::getenv("TMPDIR"); chosen && *chosen) return chosen;
  std::error_code error;
  const std::filesystem::path systems = std::filesystem::temp_directory_path(error);
  return error ? "/tmp" : systems.string();
}

bool is_unsafe_in_file_name(unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; }

std::string drawing_of(std::span<const LoopElement> elements) {
  const auto xy = [](Point point) { return line_of(point.x, point.y); };
  std::string text;
  for (const LoopElement& e : elements) {
    // The middle point tells an arc from the other arc of the same circle between the same ends.
    text += e.is_arc() ? line_of("CIRCLE", xy(e.start()), xy(e.at(0.5)), xy(e.end()), "\n")
                       : line_of("SEGMENT", xy(e.start()), xy(e.end()), "\n");
  }
  return text;
}

}  // namespace

bool write_new_drawing(std::span<const LoopElement> elements, std::string file_name) {
  std::ranges::replace_if(file_name, is_unsafe_in_file_name, '_');
  const std::string path = temporary_directory() + '/' + file_name;
  const std::string text = drawing_of(elements);

  // The streams of C++20 cannot create a file exclusively.
  constexpr int readable_and_writable = 0666;
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, readable_and_writable);
  if (file < 0) return false;
  // A short write counts as failure, and so does -1, which `cmp_equal` does not convert to a large
  // unsigned number.
  const bool written = std::cmp_equal(write(file, text.data(), static_cast<unsigned>(text.size())), text.size());
  // `close` stands first so that the descriptor is released even when the write failed.
  return close(file) == 0 && written;
}

}  // namespace qor::inline platform
