/*
 * A derivation is checked, packed into six slots of eight bytes and written to the open row as one
 * list, with the caller's further reals behind it. The check comes before the write, so a refused
 * record writes no list.
 */
#include "contour_table/operations/link_record.hpp"

#include <cstring>
#include <vector>

#include "contour_table/operations/operation_errors.hpp"
#include "contour_table/table/contour_table.hpp"
#include "platform/error_trail.hpp"

namespace qor::contour_table {
namespace {

/// The record as callers read it: six slots of the list.
struct LinkSlots {
  // The order of the fields is the stored format: each pair of 32-bit integers shares one slot.
  int32_t planes[2];
  int64_t type;
  int32_t senses[2];
  int32_t numbers[2];
  int32_t count;
  int32_t index;
  double value;
};

constexpr std::size_t link_slots = 6;
static_assert(sizeof(LinkSlots) == link_slots * sizeof(double));

constexpr bool is_sense(int32_t sense) { return sense == 1 || sense == -1; }

}  // namespace

// The order of the tests decides which error a record with several faults gives.
void check_link(const LinkRecord& link, int extra_count) {
  const TrailEntry trail{"NRTCBV  "};
  const Derivation& from = link.derivation;
  if (from.type < LinkType::unite || from.type > LinkType::chord_offset) fail(operation_error::bad_operation);
  if (link.index < 0 || link.index > link.count) fail(operation_error::bad_link_index);
  // Called for its failure alone: the source must be stored.
  table().find(from.a);
  if (has_two_sources(from.type)) {
    table().find(from.b);
    if (!is_sense(from.sense_of_a) || !is_sense(from.sense_of_b)) fail(operation_error::bad_sense);
  } else {
    if (from.b.number != 0) fail(operation_error::no_second_source);
    if (from.sense_of_a != 0 || from.sense_of_b != 0) fail(operation_error::bad_sense);
  }
  if (extra_count < 0) fail(operation_error::negative_extra_count);
}

void write_link(const LinkRecord& link, int extra_count, const double* extras) {
  const TrailEntry trail{"NRTCBL  "};
  check_link(link, extra_count);
  const Derivation& from = link.derivation;
  // A boolean stores 0 here, even if its derivation carries a value.
  const LinkSlots slots{.planes = {from.a.plane, from.b.plane},
                        .type = static_cast<int64_t>(from.type),
                        .senses = {from.sense_of_a, from.sense_of_b},
                        .numbers = {from.a.number, from.b.number},
                        .count = link.count,
                        .index = link.index,
                        .value = has_two_sources(from.type) ? 0 : from.value};
  std::vector<double> list(link_slots + extra_count);
  // The bytes are copied, not converted, so the integers are no meaningful reals. A reader has to
  // copy the slots back into the same layout.
  std::memcpy(list.data(), &slots, sizeof slots);
  // Without extras the pointer may be null, and there is no element behind the slots to address.
  if (extra_count > 0) std::memcpy(&list[link_slots], extras, extra_count * sizeof(double));
  table().write_free_list(AttributeCode::RLIENS, {.count = static_cast<int>(list.size()), .reals = list.data()});
}

}  // namespace qor::contour_table
