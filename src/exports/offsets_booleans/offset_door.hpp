// What the exports of the offsets share.
#pragma once

#include "exports/door.hpp"
#include "offsets_booleans/offset/element_offset.hpp"
#include "offsets_booleans/offset/offset_rule.hpp"

namespace qor::door {

inline offsets_booleans::OffsetRule offset_rule(const double* distance, const int32_t* corner_flag,
                                                double chord_tolerance, bool closed = true) {
  return {*distance, offsets_booleans::CornerFlag{*corner_flag}, chord_tolerance, closed};
}

/// The directions are read only where the table has shifts.
inline offsets_booleans::ThicknessTable thickness_table(const int32_t* options, const double* values,
                                                        const double* directions) {
  using Table = offsets_booleans::ThicknessTable;
  Table table{Table::Rows{options[0]}, Table::Layout{options[1]}, values};
  if (table.layout != Table::Layout::distance) table.shift_directions = {point(directions), point(directions + 2)};
  return table;
}

/// The attribute of inserted elements is given negated, so that 1 becomes the flag for "no ITYP".
inline int32_t negated(int32_t option) { return static_cast<int32_t>(-int64_t{option}); }

/// A caller's blocks for the pieces of an offset.
struct PieceBlocks {
  WorkArray<int32_t> bounds;
  WorkArray<double> tmat;
  WorkArray<int32_t> icer;
  WorkArray<int32_t> ityp;  ///< may be left out

  /// Grows the blocks to hold the pieces and `spare` more elements, and copies the pieces in. Gives their count.
  int32_t fill(ContourSetView pieces, int64_t spare = 0) {
    const int64_t room = std::max<int64_t>(pieces.element_count() + spare, 1);
    bounds.reserve(pieces.size() + 1);
    tmat.reserve(Element::row_size * room);
    icer.reserve(room);
    if (ityp.is_borrowed()) ityp.reserve(room);
    for (int k = 0; k <= pieces.size(); ++k) bounds.data()[k] = pieces.bound(k);
    SideTable{pieces.element_count(), tmat.data(), icer.data(), ityp.data()}.overwrite(1, pieces.elements());
    return pieces.size();
  }

  void release() noexcept {
    bounds.release();
    tmat.release();
    icer.release();
    ityp.release();
  }
};

/// Blocks in the order bounds, TMAT, ICER.
inline constexpr int piece_blocks = 3;

inline PieceBlocks borrow_pieces(int32_t* bounds, double* tmat, int32_t* icer, int64_t* idx, int32_t* handles) {
  return {borrow(bounds, &idx[0], &handles[0]), borrow(tmat, &idx[1], &handles[1]), borrow(icer, &idx[2], &handles[2])};
}

/// Contour `k` of a set whose count is not given, which must lie within the caller's bounds. Fails with 256 for a
/// number below 1 or bounds up to `k` that do not climb, and with 228 for an element code outside 1 to 5.
inline SideView contour_of(const int32_t* k, const int32_t* bounds, const double* tmat, const int32_t* icer) {
  if (*k < 1) fail(Error::bad_argument);
  require_climbing_bounds(*k, bounds);
  const SideView contour = ContourSetView{*k, bounds, tmat, icer}[*k];
  require_known_codes(contour);
  return contour;
}

/// One block of a descriptor that gives each block four words.
struct BlockWords {
  enum Word { handle, index, capacity, used, count };

  int64_t* words;

  template <class T>
  WorkArray<T> borrow(T* origin) const {
    return door::borrow(origin, &words[index], &words[handle]);
  }
  void describe(int64_t room, int64_t in_use) const {
    words[capacity] = room;
    words[used] = in_use;
  }
};

inline BlockWords block_words(int64_t* descriptor, std::ptrdiff_t block) {
  return {descriptor + BlockWords::count * block};
}

}  // namespace qor::door
