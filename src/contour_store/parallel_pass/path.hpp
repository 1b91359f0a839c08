#pragma once

#include <cstdint>
#include <vector>

#include "kernel/sides/growable_side_table.hpp"

namespace qor::contour_store {

enum class MoveKind : int32_t {
  pass = 2,  ///< one straight piece of a pass, or the whole of an open domain
  link = 3,  ///< along the domain's contour, from one pass to the next; it may have no element
};

/// Moves that do not join leave it to the caller to lift the tool.
struct ParallelPassPath {
  Contour elements;            ///< of all moves, one move after the other
  std::vector<int32_t> sizes;  ///< how many elements each move has
  std::vector<MoveKind> kinds;

  /// Makes a move of the elements that follow the first `earlier` ones.
  void end_move(MoveKind kind, int earlier) {
    sizes.push_back(elements.size() - earlier);
    kinds.push_back(kind);
  }
};

}  // namespace qor::contour_store
