// What the fuzzers written in C++ make of their bytes: one at a time, or eight as a real. Past the end, every byte is
// 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_{data}, size_{size} {}

  uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
  double real() {
    double value = 0;
    uint8_t raw[sizeof value] = {};
    for (uint8_t& byte : raw) byte = next();
    std::memcpy(&value, raw, sizeof value);
    return value;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};
