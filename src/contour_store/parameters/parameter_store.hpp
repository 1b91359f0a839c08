// The NOX parameter store. Everything is 0 until it is written, and nothing is ever cleared.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/error.hpp"
#include "platform/vec2.hpp"

namespace qor::contour_store {

enum class ParameterClass : int32_t { operation = 1, arrays = 2, tool = 3 };

namespace parameter_error {
inline constexpr Error bad_class{1};
inline constexpr Error bad_slot{1};
inline constexpr Error bad_index{2};
inline constexpr Error no_array{3};
}  // namespace parameter_error

enum class Slot : int32_t { start_point = 1, end_point = 2 };

enum class PointFlag : int32_t {
  free = -1,  ///< the operation chooses
  not_given = 0,
  given = 1,
};

struct GeometrySlot {
  PointFlag flag = PointFlag::not_given;
  Point point;
};

/// Indexes count from 1. Every access fails with a `parameter_error`.
class ParameterStore {
 public:
  static bool has_class(ParameterClass of) { return of >= ParameterClass::operation && of <= ParameterClass::tool; }

  int32_t& integer(ParameterClass of, int index);
  double& real(ParameterClass of, int index);
  GeometrySlot& slot(Slot slot);

  /// One of the four runs of integers, keys 11 to 14, that callers lay out in the class `arrays`.
  std::span<const int32_t> array(ParameterClass of, int key);

 private:
  template <std::size_t Integers, std::size_t Reals>
  struct Values {
    std::array<int32_t, Integers> integers{};
    std::array<double, Reals> reals{};
  };
  struct ValuesView {
    std::span<int32_t> integers;
    std::span<double> reals;
  };
  ValuesView values(ParameterClass of);

  Values<39, 37> operation_;
  Values<27, 8> arrays_;
  Values<5, 31> tool_;
  std::array<GeometrySlot, 3> slots_{};
};

ParameterStore& parameters();

}  // namespace qor::contour_store
