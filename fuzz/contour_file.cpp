// Reads whatever the fuzzer gives as a contour file, and the same bytes as lines in memory. Half the inputs start from
// a sound file of two contours, so that the fuzzer reaches the blocks and the plane as well as the first line.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "qor/qor.h"

namespace {

std::string sound_file() {
  const auto line = [](const std::string& value, const char* label) {
    std::string text = std::string(16 - value.size(), ' ') + value + label;
    text.resize(79, ' ');
    return text + "\n";
  };
  std::string file = line("2", "NB_CONT NOMBRE DE CONTOURS");
  const int32_t modes[] = {0, 1};
  for (const int32_t mode : modes) {
    file += line(std::to_string(mode), "IMODE DANS NRTLFT") + line("1", "NOMBRE ELEMENT SIDE DANS NRTLF");
    file += line("1", "-EME ELEMENT SIDE DANS NRTLFT") + line("2", "TYPE CERCLE/DROITE DANS NRTLFT");
    for (const char* real : {"1.5000000", "-2.0000000", "3.0000000", "0.", "3.1415927"}) file += line(real, "TSID");
    if (mode == 1) file += line("7", "IPAR DANS NRTLFT");
  }
  for (int k = 0; k < 9; ++k) file += line("0.5000000", "PLAN");
  return file;
}

void release(int64_t (&descriptors)[16]) {
  for (const int group : {0, 4, 8, 12}) detes8(&descriptors[group]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/qor_fuzz_contour_file_" + std::to_string(getpid());
  std::string text(reinterpret_cast<const char*>(data), size);
  if (!text.empty() && text[0] % 2 == 1) {
    // The rest of the input overwrites the sound file from a place that its second byte chooses.
    static const std::string sound = sound_file();
    const size_t at = text.size() > 1 ? static_cast<uint8_t>(text[1]) * sound.size() / 256 : 0;
    text = sound.substr(0, at) + text.substr(std::min<size_t>(2, text.size())) +
           sound.substr(std::min(sound.size(), at + text.size()));
  }
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }

  int32_t count = 0, integers = 0, ier = 0, lines_read = 0;
  double reals = 0, plane[9] = {};
  int64_t descriptors[16] = {};
  parcont(path.c_str(), &count, &integers, &reals, &integers, &integers, descriptors, plane, &ier);
  release(descriptors);

  // The same bytes as lines in memory, with their length given. A length of 80 would tell the reader to trust the
  // counts.
  if (text.size() == 80) text += ' ';
  nrntrg1(text.data(), &count, &integers, &reals, &integers, &integers, descriptors, &lines_read, &ier,
          static_cast<int32_t>(text.size()));
  release(descriptors);
  return 0;
}
