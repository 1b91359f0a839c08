// The entry in the list RLIENS by which a result row tells where it comes from.
#pragma once

#include <cstdint>
#include <span>

#include "contour_table/table/attributes.hpp"

namespace qor::contour_table {

enum class LinkType : int32_t { unite = 1, intersect = 2, subtract = 3, round_offset = 4, chord_offset = 5 };

constexpr bool has_two_sources(LinkType type) { return type <= LinkType::subtract; }

/// An operation on stored contours. An offset has no number of B and no senses.
struct Derivation {
  LinkType type{};
  ContourKey a;
  ContourKey b;
  int32_t sense_of_a = 0;
  int32_t sense_of_b = 0;
  double value = 0;  ///< the distance of an offset
};

/// Result `index` of `count`.
struct LinkRecord {
  Derivation derivation;
  int32_t count = 0;
  int32_t index = 0;
};

/// Fails with an `operation_error`, or with a `table_error` for a source that is not stored.
void check_link(const LinkRecord& link, int extra_count);

/// Checks the record and writes it to the open row, followed by the further reals.
void write_link(const LinkRecord& link, int extra_count = 0, const double* extras = nullptr);

}  // namespace qor::contour_table
