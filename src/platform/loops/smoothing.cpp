#include "platform/loops/smoothing.hpp"

#include <algorithm>
#include <span>

namespace qor::inline platform {
namespace {

using Chain = std::span<const LoopElement>;

/// A segment this short is a repeated point.
constexpr double negligible_length = 1e-9;

/// No point of an arc lies farther from its chord than half the arc's length.
Loop with_small_arcs_straightened(Loop loop, double deviation) {
  for (LoopElement& element : loop)
    if (element.is_arc() && element.length() <= 2 * deviation)
      element = LoopElement::segment(element.start(), element.end());
  return loop;
}

/// How many segments precede the vertex farthest from the chord; 0 when every vertex is within `deviation` of it.
std::size_t farthest_vertex(Chain chain, const LoopElement& chord, double deviation) {
  std::size_t farthest = 0;
  for (std::size_t k = 1; k < chain.size(); ++k) {
    const double away = std::max(chord.distance_to(chain[k - 1].end()), chord.distance_to(chain[k].start()));
    if (away > deviation) {
      deviation = away;
      farthest = k;
    }
  }
  return farthest;
}

/// Splits the chain at its farthest vertex until a chord can stand for each part.
void append_chords(Chain whole, double deviation, Loop& result) {
  std::vector<Chain> pending{whole};
  while (!pending.empty()) {
    const Chain chain = pending.back();
    pending.pop_back();
    const LoopElement chord = LoopElement::segment(chain.front().start(), chain.back().end());
    if (const std::size_t split = farthest_vertex(chain, chord, deviation); split > 0) {
      pending.push_back(chain.subspan(split));
      pending.push_back(chain.first(split));
    } else if (chord.length() > negligible_length) {
      result.push_back(chord);
    }
  }
}

Loop with_chains_thinned(const Loop& loop, double deviation) {
  Loop result;
  for (auto next = loop.begin(); next != loop.end();) {
    if (next->is_arc()) {
      result.push_back(*next++);
    } else {
      const auto chain_end = std::ranges::find_if(next, loop.end(), &LoopElement::is_arc);
      append_chords({next, chain_end}, deviation, result);
      next = chain_end;
    }
  }
  return result;
}

}  // namespace

Loop smoothed(const Loop& loop, double tolerance) {
  // The deviations of the two stages can add up, so each gets half.
  const double deviation = tolerance > 0 ? tolerance / 2 : 0;
  return with_chains_thinned(with_small_arcs_straightened(loop, deviation), deviation);
}

}  // namespace qor::inline platform
