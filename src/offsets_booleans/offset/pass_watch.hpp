// Keeps the passes over a raw offset from going round in circles.
#pragma once

#include <limits>
#include <vector>

#include "kernel/sides/side_table.hpp"

namespace qor::offsets_booleans {

class PassWatch {
 public:
  /// How a pass compares with those before it.
  struct Finding {
    // Both are false unless the piece and the loops have as many elements as in the pass before.
    bool same_piece;
    bool same_loops;
    /// The loops have not shrunk for so long that every start among them has had its turn.
    bool hopeless;
  };

  Finding after_pass(SideView piece, SideView loops);

 private:
  bool note_progress(SideView loops);

  std::vector<double> last_piece_;
  std::vector<double> last_loops_;
  int fewest_elements_ = std::numeric_limits<int>::max();
  double least_length_ = std::numeric_limits<double>::infinity();
  int fruitless_passes_ = 0;
};

/// Whether every real of the side is a finite number.
bool is_finite_side(SideView side);

}  // namespace qor::offsets_booleans
