#include "offsets_booleans/offset/pass_watch.hpp"

#include <span>

namespace qor::offsets_booleans {
namespace {

std::span<const double> reals_of(SideView side) {
  return {side.tmat(), std::size_t{Element::row_size} * static_cast<std::size_t>(side.size())};
}

}  // namespace

PassWatch::Finding PassWatch::after_pass(SideView piece, SideView loops) {
  if (loops.empty()) return {};
  const auto piece_reals = reals_of(piece);
  const auto loop_reals = reals_of(loops);
  const bool same_sizes = piece_reals.size() == last_piece_.size() && loop_reals.size() == last_loops_.size();
  fruitless_passes_ = note_progress(loops) ? 0 : fruitless_passes_ + 1;
  // A pass may split more elements than it cuts off, but never pass after pass.
  constexpr int most_growing_passes = 8;
  growing_passes_ = loop_reals.size() > last_loops_.size() && !last_loops_.empty() ? growing_passes_ + 1 : 0;
  const Finding finding{.same_piece = same_sizes && std::ranges::equal(piece_reals, last_piece_),
                        .same_loops = same_sizes && std::ranges::equal(loop_reals, last_loops_),
                        .hopeless = fruitless_passes_ / 2 > fewest_elements_ || growing_passes_ > most_growing_passes ||
                                    loops.size() > most_elements_};
  last_piece_.assign(piece_reals.begin(), piece_reals.end());
  last_loops_.assign(loop_reals.begin(), loop_reals.end());
  return finding;
}

// Cutting splits elements, so a sound pass may leave more of them than it found; but then they are shorter in all.
bool PassWatch::note_progress(SideView loops) {
  double total = 0;
  for (const Element& element : loops) total += std::abs(length(element));
  const bool fewer = loops.size() < fewest_elements_;
  const bool shorter = total < least_length_ - tol(TOL_POINT);
  if (fewer) fewest_elements_ = loops.size();
  if (shorter) least_length_ = total;
  return fewer || shorter;
}

}  // namespace qor::offsets_booleans
