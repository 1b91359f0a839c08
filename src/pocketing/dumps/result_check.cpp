/*
 * Prints and checks the outcome of pocketing, and supplies the side tests on which its collision
 * check rests. A number is first turned into a list of trajectories; for a result stack, that
 * listing also probes the pieces that are long enough for collisions. Flags are checked next and
 * the contours are dumped last, so a result that fails either check leaves messages but no dump.
 * The collision probe narrows from the native contours to one contour, and then to the start point
 * of one element.
 */
#include "pocketing/dumps/result_check.hpp"

#include "contour_table/operations/comparisons.hpp"
#include "contour_table/operations/measures.hpp"
#include "kernel/diagnostics/contour_dumps.hpp"
#include "platform/error_trail.hpp"
#include "platform/text.hpp"
#include "pocketing/links/collisions.hpp"
#include "pocketing/trajectories/stacks.hpp"

namespace qor::pocketing {
namespace {

using Trajectories = std::vector<Trajectory>;

/// A shorter trajectory is neither probed nor dumped.
constexpr double least_length = 0.001;
/// Foci are told apart to this distance, which the contour table refuses at a scale where it cannot measure it.
constexpr double comparison_tolerance = 0.1;

template <class... Items>
void say(const Items&... items) {
  print_line("NRHSVEN : ", items...);
}

const char* name_of(TrajectoryKind kind) {
  switch (kind) {
    case TrajectoryKind::approach: return "= APPROCHE";
    case TrajectoryKind::cut: return "= COUPE";
    case TrajectoryKind::return_move: return "= RETURN";
    case TrajectoryKind::retract: return "= RETRAIT";
    case TrajectoryKind::link: return "= LIEN";
    case TrajectoryKind::finish: return "= FINITION";
  }
  // Reached only by a number outside the enumerators; the trajectory is then listed without a name
  // instead of failing.
  return "";
}

bool counts_in_total(TrajectoryKind kind) {
  return kind == TrajectoryKind::cut || kind == TrajectoryKind::return_move || kind == TrajectoryKind::retract ||
         kind == TrajectoryKind::finish;
}

/// The first trajectory may come from an imposed point outside the pocket, so its collision is only a warning.
void check_for_collision(const HsmResultRecord& record, int rank, int count) {
  // Kinds other than cut and link give no hit, so an approach at rank 1 passes without a warning.
  const Trajectory hit = first_trespassed(record.kind, record.trajectory);
  if (!hit) return;
  if (rank == 1) {
    print_line("NRHSVEN: WARNING -- PREMIER TRAJET");
    // The boundary is told apart because its forbidden side is the outside, while an island
    // forbids its inside.
    if (hit == pocket_boundary()) return say("-- TRAVERSE BOUNDARY");
    say("-- TRAVERSE ILOT");
    return say("--> VERIFIER DEPART");
  }
  say("-- COLLISION DETECTEE");
  say("-- TRAJET=", rank, "/", count);
  say("-- NUMTRAJ=", record.trajectory.number());
  say("-- NUMCOLL=", hit.number());
  say("ACTION VERIFIER GRAVITE");
  say("DE COLLISON PAR NRHDCOL");
  // Ends the run at the first collision: later trajectories are not listed, and no total is
  // printed.
  fail(Error::bad_argument);
}

void describe_ramp(Trajectory ramp) {
  say(extent_of(ramp.key()).closed ? "-- RAMPE FERMEE" : "-- RAMPE OUVERTE");
  const OrientationCode orientation = orientation_of(ramp.key());
  if (orientation == OrientationCode::counter_clockwise) return say("-- ORIENTEE TRIGO");
  if (orientation == OrientationCode::clockwise) return say("-- ORIENTEE HORAIRE");
  say("-- ORIENTATION INCONNUE=", static_cast<int32_t>(orientation));
}

/// Gives the trajectories that are long enough to be dumped.
Trajectories list_results(ResultStack results) {
  Trajectories kept;
  double total = 0;
  // Ranks in a record stack count from 1 up to and including its size.
  for (int rank = 1; rank <= results.size(); ++rank) {
    const HsmResultRecord record = results[rank];
    say("TRAJET ", record.trajectory.number(), name_of(record.kind));
    const double length = extent_of(record.trajectory.key()).length;
    say("-- LONGUEUR =", length);
    // Only the probe and the dump depend on the length. A shorter trajectory still has its ramp
    // described and still counts in the total.
    if (length >= least_length) {
      check_for_collision(record, rank, results.size());
      kept.push_back(record.trajectory);
    } else {
      say("-- DEGENERE PAS PRIS");
    }
    if (record.kind == TrajectoryKind::approach) describe_ramp(record.trajectory);
    // For an approach of 15, a cut of 120, a link of 5 and a retract of 10, the total is 130.
    if (counts_in_total(record.kind)) total += length;
  }
  say("LONGUEUR TOTALE = ", total);
  say("HORS RAMPE ET LINK");
  return kept;
}

void check_flags(const Trajectories& trajectories) {
  const auto is_flagged = [](const Element& e) { return e.attribute == FLAG_PLAIN || e.attribute == FLAG_MARKED; };
  // Works on the kept trajectories, so the number printed is a place in that list. If the second
  // of three results was too short, the third is reported as 2.
  for (std::size_t i = 0; i < trajectories.size(); ++i) {
    const SideView elements = trajectories[i].elements();
    if (std::all_of(elements.begin(), elements.end(), is_flagged)) continue;
    say("ELEMENT ", i + 1, " MAL TYPE");
    say("EN SLOWDOWN");
    fail(Error::bad_argument);
  }
}

Trajectories list_foci(FocusStack foci) {
  Trajectories contours;
  for (const FocusRecord& record : foci.items()) {
    contours.push_back(record.focus);
    // The size is read after the push, so the first focus is numbered 1.
    say("FOYER ", contours.size(), " OFFSET=", record.depth);
  }
  return contours;
}

Trajectories inspect(Inspected what, int32_t number) {
  switch (what) {
    case Inspected::trajectory: return {Trajectory{number}};
    case Inspected::foci: return list_foci(FocusStack{number});
    case Inspected::results: return list_results(ResultStack{number});
  }
  // There is no default case on purpose of the fallback: a value that matches no enumerator lands
  // here and is read as a stack of trajectories.
  return trajectories_of(RawStack{number});
}

}  // namespace

void check_and_dump(Inspected what, int32_t number, std::string_view name) {
  const TrailEntry trail{"NRHSVEN;"};
  // The listing must come first, since it yields the trajectories that are checked and dumped, and
  // it stops at a collision before any flag is looked at.
  const Trajectories trajectories = inspect(what, number);
  if (what == Inspected::results) check_flags(trajectories);
  const auto plane = options().plane().reals();
  for (const Trajectory trajectory : trajectories) {
    dump_contour(ContourDump::cnbflch, plane, trajectory.elements(), name);
  }
}

bool is_negligible_focus(Trajectory trajectory, FocusStack foci) {
  const TrailEntry trail{"NRHSVFP;"};
  const auto entries = foci.items();
  // With a single focus there is no other one to take its place, so it is kept however short it
  // is.
  if (entries.size() < 2) return false;

  constexpr double rough_pi = 3.1415;
  const double corner_radius = options()[RealOption::corner_radius];
  // This is about the length of a circle whose diameter is the tolerance. With a tolerance of
  // 0.01, a focus of length 0.0314 or less is negligible.
  if (extent_of(trajectory.key()).length <= rough_pi * options()[RealOption::tolerance]) return true;
  return std::ranges::any_of(entries, [&](const FocusRecord& other) {
    // The focus is normally in the stack itself, at distance zero; without this test it would
    // always count as too close.
    if (other.focus == trajectory) return false;
    contour_table::check_comparison_tolerance(comparison_tolerance);
    return closest_pair(trajectory.key(), other.focus.key()).distance <= corner_radius;
  });
}

Trajectory first_trespassed(TrajectoryKind kind, Trajectory trajectory) {
  const TrailEntry trail{"NRHPCOL;"};
  require_records(native_contours(), narrow_record);
  for (const Trajectory contour : native_contours().items()) {
    // The order of the native contours decides which one is named when several are trespassed on.
    if (trespasses(kind, trajectory, contour)) return contour;
  }
  return {};
}

bool trespasses(TrajectoryKind kind, Trajectory trajectory, Trajectory contour) {
  const TrailEntry trail{"NRHCCOL;"};
  if (kind != TrajectoryKind::cut && kind != TrajectoryKind::link) return false;
  const SideView elements = trajectory.elements();
  // One start point on the wrong side is enough; a trajectory without elements trespasses on
  // nothing.
  return std::any_of(elements.begin(), elements.end(),
                     [contour](const Element& e) { return is_off_limits(start_point(e), contour); });
}

bool is_off_limits(Point p, Trajectory contour) {
  const TrailEntry trail{"NRHDCOL;"};
  options().require(RealOption::tolerance);
  return is_on_wrong_side(p, contour);
}

}  // namespace qor::pocketing
