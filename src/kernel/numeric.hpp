#pragma once

namespace qor::inline kernel {

/// `value` less a whole multiple of `period`, with the sign of `value`; `value` itself for a period below 1e-7.
double remainder_of(double value, double period);

/// Bisection among `count` increasing keys that lie `stride` apart: the number, from 1, of the first that is not below
/// `key`, or count + 1.
template <class Key>
int first_not_below(const Key* keys, int stride, int count, Key key) {
  const auto key_of = [&](int record) { return keys[static_cast<long long>(record - 1) * stride]; };
  if (count < 1 || key <= key_of(1)) return 1;
  if (key > key_of(count)) return count + 1;
  int low = 1;
  int high = count;
  while (high - low > 1) {
    const int middle = low + (high - low) / 2;
    (key_of(middle) < key ? low : high) = middle;
  }
  return high;
}

}  // namespace qor::inline kernel
