#include "contour_table/text/line_file.hpp"

#include <cstdio>
#include <memory>
#include <optional>

namespace qor::contour_table {
namespace {

/// A line may run this far; what stands beyond column 80 is ignored.
constexpr std::size_t longest_line = 98;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

File open_file(const char* path, const char* mode) {
  File file{std::fopen(path, mode)};
  if (!file) fail(Error::service_failed);
  return file;
}

/// Without its line end; nothing for a line that is too short or too long, and at the end of the file.
std::optional<std::string> next_line(std::FILE* file) {
  std::string line;
  for (int c = std::getc(file); c != '\n' && c != EOF; c = std::getc(file)) {
    if (line.size() > longest_line) return std::nullopt;
    line += static_cast<char>(c);
  }
  if (line.ends_with('\r')) line.pop_back();
  const bool is_short = line.size() < value_width && !line.starts_with('\0');
  if (is_short || line.size() > longest_line) return std::nullopt;
  return line;
}

}  // namespace

void write_lines(std::span<const LabelledLine> lines, const char* path) {
  if (*path == '\0') return;
  File file = open_file(path, "wb");
  for (LabelledLine line : lines) {
    line.back() = '\n';
    if (std::fwrite(line.data(), line.size(), 1, file.get()) != 1) fail(Error::service_failed);
  }
  // A full disk may show only when the last buffer goes out.
  if (std::fclose(file.release()) != 0) fail(Error::service_failed);
}

std::string read_lines(const char* path) {
  const File file = open_file(path, "rb");
  std::string lines;
  while (const std::optional<std::string> line = next_line(file.get())) {
    if (!line->starts_with('\0')) lines += text_field(*line, line_width);
  }
  if (std::ferror(file.get())) fail(Error::service_failed);
  return lines;
}

}  // namespace qor::contour_table
