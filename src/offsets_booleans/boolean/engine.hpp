// The boolean engine. It finds where the contours of two operands meet, decides at each such point which way the result
// goes on, and follows those decisions round.
#pragma once

#include "offsets_booleans/boolean/assembly.hpp"
#include "offsets_booleans/boolean/crossing_search.hpp"
#include "offsets_booleans/boolean/engine_status.hpp"
#include "offsets_booleans/boolean/start_keeper.hpp"

namespace qor::offsets_booleans {

enum class EngineMode {
  one_against_set,   ///< keeps what lies on the right of the other operand, and no contour that meets nothing
  set_against_set,   ///< keeps what lies on the left of the other operand
  open_against_set,  ///< as the first, and B is one open contour that is followed from end to end
};

/// All that the engine holds. Callers can drive the stages, and the steps within them, one by one.
struct BooleanEngineState {
  EngineMode mode = EngineMode::one_against_set;
  Magnification magnification = Magnification::none;
  ElementRangeTable ranges{};
  CrossingList records{};
  HitCounts hits_of_a{};
  HitCounts hits_of_b{};
  Assembly assembly{};
  StartKeeper start{};  ///< the only part that outlives a boolean
  /// Of the attempt on the coordinates as given, while a second attempt runs.
  HitCounts first_hits_of_a{};
  HitCounts first_hits_of_b{};
};

/// One boolean is these stages in order, on the same two operands. They fail with an EngineStatus. A may be a window on
/// a larger set, with a first bound above 0.
class BooleanEngine {
 public:
  void begin(EngineMode mode);
  void number_elements(ContourSetView a, ContourSetView b);
  /// Leaves the records as signposts, sorted.
  void intersect(ContourSetView a, ContourSetView b);
  /// For a set against a set only. Fails as `drop_covered_contours` does, and as undecided for a contour that the
  /// first attempt found meetings on and this one none.
  void judge_uncrossed(ContourSetView a, StartParity parity_of_a, ContourSetView b, StartParity parity_of_b);
  /// Runs the stages again on coordinates made larger, after an attempt that was undecided.
  void begin_second_attempt();
  /// The result is the engine's, and lasts until the release.
  ContourSetView assemble(ContourSetView a, ContourSetView b);
  /// Takes no memory, so that it may run while a failure unwinds.
  void release() noexcept;

  BooleanEngineState& state() { return state_; }
  int record_count() const { return state_.records.size(); }
  bool is_set_against_set() const { return state_.mode == EngineMode::set_against_set; }
  Operands operands(SideView a, SideView b) const { return {a, b, state_.ranges}; }

  // Steps of the stages above.
  void link_records();
  /// Compacts the records, and takes those that go off the hit counts of A.
  void discount_dead_records();
  /// A chain that does not close fails as undecided, and stands on the trail as `chain_not_closed`.
  void store_closed_chains(const Operands& operands);
  void store_uncrossed(ContourSetView a, ContourSetView b);

  static constexpr Error chain_not_closed{1};

 private:
  bool keeps_start() const { return is_set_against_set() && state_.start.is_on(); }
  int find_crossings(ContourSetView a, ContourSetView b);
  void merge_overlaps();
  void check_no_meeting_lost() const;
  void check_not_emptied(ContourSetView a, ContourSetView b) const;
  void apply_rules(const Operands& operands);

  BooleanEngineState state_;
};

BooleanEngine& boolean_engine();

}  // namespace qor::offsets_booleans
