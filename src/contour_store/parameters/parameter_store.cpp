/*
 * Gives checked access by number to one store shared by the whole program. Single values come back
 * as references, so callers write through them, while arrays are read-only views into the integers
 * of their class.
 */
#include "contour_store/parameters/parameter_store.hpp"

namespace qor::contour_store {
namespace {

template <class Value>
Value& numbered(std::span<Value> values, int number, Error out_of_range = parameter_error::bad_index) {
  if (number < 1 || number > std::ssize(values)) fail(out_of_range);
  return values[number - 1];
}

/// The integers that say where an array lies.
struct ArrayLayout {
  int offset_index;
  int count_index;
};

constexpr int first_array_key = 11;
constexpr std::array<ArrayLayout, 4> array_layouts{{{15, 8}, {16, 8}, {17, 10}, {18, 9}}};

}  // namespace

ParameterStore::ValuesView ParameterStore::values(ParameterClass of) {
  switch (of) {
    case ParameterClass::operation: return {operation_.integers, operation_.reals};
    case ParameterClass::arrays: return {arrays_.integers, arrays_.reals};
    case ParameterClass::tool: return {tool_.integers, tool_.reals};
  }
  // Reached by numbers cast to the enum that name no class.
  fail(parameter_error::bad_class);
}

int32_t& ParameterStore::integer(ParameterClass of, int index) { return numbered(values(of).integers, index); }

double& ParameterStore::real(ParameterClass of, int index) { return numbered(values(of).reals, index); }

GeometrySlot& ParameterStore::slot(Slot slot) {
  // The type is spelled out because a span's element type cannot be deduced from a `std::array`.
  return numbered<GeometrySlot>(slots_, static_cast<int>(slot), parameter_error::bad_slot);
}

std::span<const int32_t> ParameterStore::array(ParameterClass of, int key) {
  if (of != ParameterClass::arrays) fail(parameter_error::bad_class);
  if (key < first_array_key || key - first_array_key >= std::ssize(array_layouts)) fail(parameter_error::bad_index);
  const ArrayLayout layout = array_layouts[key - first_array_key];
  // The offset counts from the key's own place: key 12 with offset 7 skips 18 integers, so the run
  // starts at number 19. The sum is 64 bits wide so that a huge offset cannot overflow before the
  // range check.
  const int64_t skipped = int64_t{key} - 1 + integer(of, layout.offset_index);
  const int64_t count = integer(of, layout.count_index);
  // An empty array is accepted whatever its offset says.
  if (count == 0) return {};
  if (count < 0 || skipped < 0 || skipped + count > std::ssize(arrays_.integers)) fail(parameter_error::bad_index);
  return std::span{arrays_.integers}.subspan(skipped, count);
}

ParameterStore& parameters() {
  static constinit ParameterStore instance;
  return instance;
}

}  // namespace qor::contour_store
