#include "offsets_booleans/boolean/booleans.hpp"

#include "offsets_booleans/boolean/engine.hpp"
#include "platform/scope_exit.hpp"

namespace qor::offsets_booleans {
namespace {

/// Begins a boolean, and releases the engine when the object that it gives goes.
[[nodiscard]] auto engage(BooleanEngine& engine, EngineMode mode) {
  engine.begin(mode);
  return ScopeExit{[&engine] { engine.release(); }};
}

/// The most elements that a result can have: a record cuts an element of each operand, and may be passed twice.
int64_t most_elements(int64_t of_operands, int64_t records) { return of_operands + 4 * records; }

/// The stages before the assembly, for a set against a set.
void decide(BooleanEngine& engine, ContourSetView a, StartParity parity_of_a, ContourSetView b,
            StartParity parity_of_b) {
  engine.number_elements(a, b);
  engine.intersect(a, b);
  failing_as(engine_status::undecided, [&] { engine.judge_uncrossed(a, parity_of_a, b, parity_of_b); });
}

}  // namespace

void combine_sets(GrowableContourSet& set, int first, StartParity parity, ContourSetView other,
                  StartParity others_parity) {
  run_stage("RHBOOL  ", [&] {
    if (first < 1 || first > set.size() || other.empty()) fail(engine_status::empty);
    BooleanEngine& engine = boolean_engine();
    const auto engaged = engage(engine, EngineMode::set_against_set);
    const auto combine = [&] {
      const ContourSetView zone = set.contours_from(first);
      decide(engine, zone, parity, other, others_parity);
      replace_from(set, first, engine.assemble(zone, other));
    };

    const Error status = attempt(combine);
    if (status != engine_status::undecided) return pass_on(status);
    engine.begin_second_attempt();
    combine();
  });
}

int combine_contours(GrowableSideTable& a, SideView b) {
  int count = 0;
  const Error status = attempt([&] {
    BooleanEngine& engine = boolean_engine();
    engine.state().start.turn_off();
    const auto engaged = engage(engine, EngineMode::set_against_set);
    decide(engine, SetOfOne{a}, StartParity::even, SetOfOne{b}, StartParity::even);
    // Callers see this capacity, which is more than any result needs.
    constexpr int spare_elements = 10;
    a.reserve(2 * most_elements(int64_t{a.size()} + b.size(), engine.record_count()) + spare_elements);
    const ContourSetView result = engine.assemble(SetOfOne{a}, SetOfOne{b});
    a.assign(result.elements());
    a.truncate(result.bound(1));
    count = result.size();
  });
  pass_on(status);
  return count;
}

void combine_with_cutters(SideView contour, GrowableContourSet& cutters) {
  run_stage("RHBCOI  ", [&] {
    if (cutters.empty()) fail(engine_status::empty);
    BooleanEngine& engine = boolean_engine();
    const auto engaged = engage(engine, EngineMode::one_against_set);
    const SetOfOne a{contour};
    engine.number_elements(a, cutters);
    engine.intersect(a, cutters);
    // Callers see these capacities.
    const int64_t records = engine.record_count();
    cutters.grow_bounds_to(cutters.size() + 2 * records + 1);
    cutters.grow_elements_to(most_elements(int64_t{contour.size()} + cutters.element_count(), records));
    const Error status = attempt([&] {
      const ContourSetView result = engine.assemble(a, cutters);
      cutters.grow_elements_to(result.element_count());
      cutters.overwrite(result);
    });
    if (status == engine_status::empty) cutters.clear();
    pass_on(status);
  });
}

void replace_from(GrowableContourSet& set, int first, ContourSetView contours) {
  // One spare of each, as the set keeps them, so that appending never has to grow it.
  set.grow_bounds_to(int64_t{first} + contours.size() + 1);
  set.grow_elements_to(int64_t{set.bound(first - 1)} + contours.element_count() + 1);
  set.truncate(first - 1);
  for (int k = 1; k <= contours.size(); ++k) set.push_back(contours[k]);
}

}  // namespace qor::offsets_booleans
