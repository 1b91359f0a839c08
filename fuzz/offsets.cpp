// Feeds both contour offsets with contours made of whatever the fuzzer gives: rough shapes of small whole coordinates,
// now and then a raw real (NaN, infinity, a huge or tiny number), any element code, any count and mode.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "qor/qor.h"

namespace {

class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_{data}, size_{size} {}

  uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }

  double real() {
    const uint8_t kind = byte();
    if (kind < 0xF0) return static_cast<int8_t>(byte()) * (1.0 + kind % 4) / 2;
    double raw = 0;
    uint8_t bytes[sizeof raw] = {};
    for (uint8_t& b : bytes) b = byte();
    std::memcpy(&raw, bytes, sizeof raw);
    return raw;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

constexpr int most_elements = 24;

void release(int32_t (&handles)[3]) {
  for (int32_t& handle : handles) detes(&handle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in{data, size};
  // Every input sets its own scale, so that it fails alone as it failed in the run. A scale of 0 sets no tolerance.
  const uint8_t setting = in.byte();
  const double scale = setting % 8 == 0 ? 0.0 : setting % 8 == 1 ? in.real() : 10000.0;
  cnitol(&scale);
  const int32_t n = static_cast<int32_t>(in.byte() % (most_elements + 3)) - 2;
  double tmat[5 * most_elements] = {};
  int32_t icer[most_elements] = {};
  for (int i = 0; i < most_elements; ++i) {
    const uint8_t code = in.byte();
    icer[i] = code < 0xF0 ? 1 + code % 2 : code - 0xF8;
    for (int j = 0; j < 5; ++j) tmat[5 * i + j] = in.real();
  }
  const int32_t bounds[] = {0, n};
  double distance = in.real();
  const uint8_t choice = in.byte();
  const int32_t k = choice % 8 == 0 ? 0 : 1;
  const int32_t corner_flag = choice / 8 % 4;
  const int32_t modes[] = {1, 2, 11, 12, 21, 22, 3, 0};
  const int32_t mode = modes[choice / 32 % 8];
  double tolerance = in.real();

  int32_t count = 0;
  int32_t bounds_out[1] = {};
  double tmat_out[1] = {};
  int32_t icer_out[1] = {};
  int64_t idx[3] = {};
  int32_t handles[3] = {};
  int32_t ier = 0;
  nmoff1(&distance, nullptr, &corner_flag, &tolerance, &k, bounds, tmat, icer, &count, bounds_out, tmat_out, icer_out,
         idx, handles, &ier);
  release(handles);
  nroff1(&distance, nullptr, &mode, &tolerance, &k, bounds, tmat, icer, &count, bounds_out, tmat_out, icer_out, idx,
         handles, &ier);
  release(handles);
  return 0;
}
