// Keeps the passes over a raw offset from going round in circles.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "kernel/sides/side_table.hpp"

namespace qor::offsets_booleans {

class PassWatch {
 public:
  /// For the cutting of a raw offset of `elements` elements. Two elements cross at most twice, and each crossing splits
  /// both and may set a lens of two more aside: a sound pass leaves no more loops than that allows.
  explicit PassWatch(int elements) : most_elements_{elements + 8 * int64_t{elements} * elements} {}

  /// How a pass compares with those before it.
  struct Finding {
    // Both are false unless the piece and the loops have as many elements as in the pass before.
    bool same_piece;
    bool same_loops;
    /// The loops have not shrunk for so long that every start among them has had its turn, or they have grown pass
    /// after pass, or beyond what the crossings of the raw offset allow.
    bool hopeless;
  };

  Finding after_pass(SideView piece, SideView loops);

 private:
  bool note_progress(SideView loops);

  int64_t most_elements_;
  std::vector<double> last_piece_;
  std::vector<double> last_loops_;
  int fewest_elements_ = std::numeric_limits<int>::max();
  double least_length_ = std::numeric_limits<double>::infinity();
  int fruitless_passes_ = 0;
  int growing_passes_ = 0;
};

}  // namespace qor::offsets_booleans
