/*
 * Prints the pass table in number order, giving each pass a heading, its kind and its stored
 * trajectory, with orientation, partner and end points for trajectory passes. One printer serves
 * the whole dump, because its two gap watches must remember where the previous pass ended. Codes
 * outside the known enumerators are reported in the text and do not stop the dump.
 */
#include "pocketing/dumps/pass_dump.hpp"

#include <optional>

#include "kernel/tolerances.hpp"
#include "platform/text.hpp"

namespace qor::pocketing {
namespace {

template <class... Items>
void say(const Items&... items) {
  print_line("NRHSDBP : ", items...);
}

template <class... Items>
void warn(const Items&... items) {
  print_line(" NRHSDBP : ", items...);
}

void print_rule() { say("===================================="); }

void print_orientation(Progression orientation) {
  switch (orientation) {
    case Progression::inward: return say("ORIENTE INWARD");
    case Progression::outward: return say("ORIENTE OUTWARD");
  }
  // Reached only by a value that is no enumerator, since both cases return; the raw number is
  // printed.
  say("ORIENATION INCONNUE=", static_cast<int32_t>(orientation));
}

const char* label_of(Following following) {
  switch (following) {
    case Following::attachments: return "   DE SUIVI ENTRE ATTACHES";
    case Following::embedding: return "   DE SUIVI D ENCASTRATION";
    case Following::transition: return "   DE TRANSITION";
  }
  return "   DE TYPE INCONNU";
}

void print_partner(const Pass& pass) {
  if (pass.reversible() != Answer::yes) return say("   NON REVERSIBLE");
  say("   REVERSIBLE (SOURCE <-> MIROIR");
  switch (pass.role()) {
    case PassRole::mirror:
      say("   -> TRAJET MIROIR");
      // The partner's number is read only once it is known to be written; otherwise the partner is
      // reported as unknown.
      return pass.source.is_written() ? say("   PARCOURS SOURCE ", pass.source()) : say("   DE SOURCE INCONNU");
    case PassRole::source:
      say("   -> TRAJET SOURCE");
      return pass.mirror.is_written() ? say("   DE PARCOURS MIROIR ", pass.mirror()) : say("   DE MIROIR INCONNU");
  }
  say("   TYPE MIROIR INCONNU");
}

/// Watches that each pass of a series starts where the one before it ended.
struct GapWatch {
  const char* between;
  const char* and_previous;
  const char* previous_end;
  const char* current_start;
  // Zero means that no pass has been seen yet; it cannot be mistaken for a pass, as their numbers
  // start at 1.
  int previous = 0;
  Point end{};

  void check(int number, const Pass& pass) {
    const Point start = pass.start.point;
    // A pass that starts at (3, 4) after one that ended at (0, 0) is reported with a hole of 5; a
    // distance equal to the tolerance still counts as joined.
    if (previous != 0 && distance(end, start) > tol(TOL_POINT)) {
      warn("ATTENTION !!! TROU ", distance(end, start), between, number, and_previous, previous);
      warn("RAPPEL ");
      warn(previous_end);
      warn("-----(", end.x, ",", end.y, ")");
      warn(current_start);
      warn("-----(", start.x, ",", start.y, ")");
    }
    // Updated after a gap too, so one hole is reported once and the next pass is measured from the
    // end of this one.
    previous = number;
    end = pass.end.point;
  }
};

class PassPrinter {
 public:
  // Point passes never reach the gap watches, so a trajectory that follows one is compared with
  // the last trajectory before it.
  void print(int number, const Pass& pass) {
    switch (pass.kind()) {
      case PassKind::trajectory: return print_trajectory_pass(number, pass);
      case PassKind::border_point: return print_point_pass(number, " EST POINT BORDER");
      case PassKind::inner_point: return print_point_pass(number, " EST POINT INNER");
      case PassKind::next_pass_point: return print_point_pass(number, " EST NEXT PASS POINT");
    }
    say(number, " TYPE PARCOURS INCONNU");
  }

 private:
  static void print_point_pass(int number, const char* label) {
    say(number, label);
    say("OBSOLETE EN R8");
  }

  void print_trajectory_pass(int number, const Pass& pass) {
    // Must be read before the check below sets `previous`. It marks the first trajectory, which
    // need not be pass 1: after a point pass, pass 2 can be the first.
    say(number, all_.previous == 0 ? " EST LE PREMIER TRAJET" : " EST UN TRAJET");
    print_orientation(pass.orientation());
    say(label_of(pass.following()));
    print_partner(pass);
    say("   CONTOUR DEPART", pass.start_contour.number());
    say("   PT DEPART", pass.start.point.x, pass.start.point.y, pass.start.w);
    all_.check(number, pass);
    // Sees machined passes only. If pass 1 ends at (0, 0), pass 2 moves unmachined to (5, 0) and
    // pass 3 cuts from there, the watch over all passes stays silent while this one reports a hole
    // of 5 between passes 3 and 1.
    if (pass.machined.is_written() && pass.machined() == Answer::yes) machined_.check(number, pass);
    say("   PT ARRIVEE", pass.end.point.x, pass.end.point.y, pass.end.w);
  }

  GapWatch all_{" ENTRE PARCOURS", " ET LE PARCOURS PRECEDENT", "--> FIN PARCOURS PRECEDENT",
                "--> DEBUT PARCOURS EN COURS"};
  GapWatch machined_{" ENTRE PARCOURS USINE ", " ET LE PARCOURS USINE PRECEDENT", "--> FIN USINAGE PRECEDENT",
                     "--> DEBUT USINAGE EN COURS"};
};

}  // namespace

void dump_passes(PassTable& table) {
  const TrailEntry trail{"NRHSDBP;"};
  PassPrinter printer;
  for (int number = 1; number <= table.size(); ++number) {
    const Pass& pass = table[number];
    print_rule();
    say("PARCOURS ", number, "/", table.size());
    printer.print(number, pass);
    // Compares the raw number, so a pass without a trajectory is reported and the dump goes on.
    if (pass.trajectory.number() == unwritten) {
      say("    SANS TRAJET ASSOCIE");
    } else {
      say("   TRAJET ASSOCIE =", pass.trajectory.number());
    }
  }
  print_rule();
}

}  // namespace qor::pocketing
