/*
 * Settles the order, the start and the marks of a laid table. For outward machining the table is
 * reversed and its passes are turned, which exchanges the roles of sources and mirrors. Then a
 * round from the start pass judges one pass after the other by its reversibility, its orientation
 * and the pass choice. The marks have to be cleared before that round, since an unwritten mark
 * fails when it is judged, and the turning has to be done first because it changes the
 * orientations.
 */
#include "pocketing/passes/marking.hpp"

#include <optional>
#include <utility>

#include "pocketing/options/option_table.hpp"

namespace qor::pocketing {
namespace {

void exchange_roles(PassTable& table, int source_number) {
  Pass& source = table[source_number];
  // With 10 passes, a source at 3 and its mirror at 8 stand at 8 and 3 after the reversal, and 10
  // - 8 + 1 = 3 finds the mirror.
  const int mirror_number = table.size() - source.mirror() + 1;  // it was noted before the order was reversed
  Pass& mirror = table[mirror_number];
  mirror.role = PassRole::source;
  source.role = PassRole::mirror;
  // Both rows keep one partner number from the old order, so the field to read is the one that
  // fits the role.
  mirror.mirror = source_number;
  source.source = mirror_number;
}

void reverse_trajectory_pass(PassTable& table, int number) {
  Pass& pass = table[number];
  if (pass.orientation() == Progression::outward || pass.orientation() == Progression::inward) {
    pass.orientation = other(pass.orientation());
  }
  pass.sense = other(pass.sense());
  // A mirror is laid after its source, so in the reversed table it comes first and has been turned
  // by now. It is therefore not met again as a source, which would undo the exchange. A reversible
  // source without a mirror fails here.
  if (checked(pass.reversible()) == Answer::yes && checked(pass.role()) == PassRole::source) {
    exchange_roles(table, number);
  }
  pass.direction = other(pass.direction());
  std::swap(pass.start_group, pass.end_group);
  std::swap(pass.start_contour, pass.end_contour);
  std::swap(pass.start, pass.end);
}

PassKind kind_to_start_at() {
  if (checked(options().progression()) == Progression::outward) return PassKind::next_pass_point;
  const bool starts_inside =
      options().start_constraint() != StartConstraint::none && options().start_point_inside() == Answer::yes;
  return starts_inside ? PassKind::next_pass_point : PassKind::border_point;
}

template <class Predicate>
std::optional<int> first_pass_that(PassTable& table, Predicate is_wanted) {
  for (int number = 1; number <= table.size(); ++number) {
    if (is_wanted(table[number])) return number;
  }
  return std::nullopt;
}

bool should_machine(PassTable& table, const Pass& pass, PassChoice choice, Progression progression) {
  if (pass.is_point()) return pass.constraint() == StartConstraint::imposed;
  if (!pass.is_trajectory()) fail(Error::bad_argument);
  // A pass without a mirror has no partner to take its place, so its own orientation decides.
  if (pass.reversible() == Answer::no) return pass.orientation() == progression;
  if (pass.reversible() != Answer::yes) return false;
  // By progression, the orientation picks one of the pair, since source and mirror run opposite
  // ways. A choice other than these two machines neither.
  if (choice != PassChoice::first_met) return choice == PassChoice::by_progression && pass.orientation() == progression;
  // Whichever of the pair the round reaches first is machined, and the second then finds its
  // partner marked.
  const int partner = checked(pass.role()) == PassRole::mirror ? pass.source() : pass.mirror();
  return !table[partner].is_machined();
}

}  // namespace

void mark_none_machined(PassTable& table) {
  for (int number = 1; number <= table.size(); ++number) table[number].machined = Answer::no;
}

void orient_passes(PassTable& table) {
  const TrailEntry trail{"NRHSPOU;"};
  if (checked(options().progression()) == Progression::inward) return;
  // Reversing comes first, because the exchange of roles works out the partner's number from the
  // new order.
  table.reverse_order();
  reverse_each_pass(table);
}

void reverse_each_pass(PassTable& table) {
  const TrailEntry trail{"NRHSPIF;"};
  for (int number = 1; number <= table.size(); ++number) {
    Pass& pass = table[number];
    if (pass.is_trajectory()) {
      reverse_trajectory_pass(table, number);
    } else if (pass.is_point() && pass.kind() != PassKind::border_point) {
      // Border points are left out because their direction is never written, and reading it would
      // fail.
      pass.direction = other(pass.direction());
    }
  }
}

int choose_start_pass(PassTable& table, StartFallback fallback) {
  const TrailEntry trail{"NRHSPIB;"};
  const PassKind wanted = kind_to_start_at();
  std::optional<int> start = first_pass_that(table, [&](const Pass& pass) { return pass.kind() == wanted; });
  if (!start && fallback == StartFallback::first_cut) {
    start = first_pass_that(table, [progression = options().progression()](const Pass& pass) {
      return pass.is_trajectory() && pass.reversible() == Answer::yes && pass.orientation() == progression;
    });
    if (!start) fail(Error::bad_argument);
  }
  table.set_start(start.value_or(1));
  return table.start();
}

Verdict judge_pass(PassTable& table, int number, PassChoice choice, Progression progression) {
  const TrailEntry trail{"NRHSPAU;"};
  const Pass& pass = table[number];
  if (pass.machined() == Answer::yes) return Verdict::already_machined;
  const bool machine = pass.machined() == Answer::no && should_machine(table, pass, choice, progression);
  return machine ? Verdict::machine : Verdict::pass_over;
}

void mark_machined(PassTable& table) {
  const TrailEntry trail{"NRHSPEL;"};
  const PassChoice choice = checked(options().pass_choice());
  const Progression progression = checked(options().progression());
  const int start = choose_start_pass(table, StartFallback::first_cut);
  // The start pass has to be judged before the comparison, which would otherwise end the round at
  // once.
  int number = start;
  do {
    const Verdict verdict = judge_pass(table, number, choice, progression);
    if (verdict == Verdict::already_machined) return;
    if (verdict == Verdict::machine) table[number].machined = Answer::yes;
    number = table.after(number);
  } while (number != start);
}

}  // namespace qor::pocketing
