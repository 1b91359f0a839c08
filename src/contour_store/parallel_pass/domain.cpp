/*
 * Chooses the contour in which the passes are laid out, from the linking, the re-plunge and the
 * width of the part. `machining_domain` reads the part and hands it to `domain_contours`, which
 * picks a case and, where two contours are needed, has `Outlines::of` build them. That function
 * offsets the part, finds the band of the passes, and then clips to it. The order matters, because
 * fitting the overhang can move the band that the limit contour is cut to. A part too narrow for
 * the tool falls back to its centre line.
 */
#include "contour_store/parallel_pass/domain.hpp"

#include <optional>

#include "contour_store/parallel_pass/centre_line.hpp"
#include "contour_store/parallel_pass/start_piece.hpp"
#include "contour_store/parallel_pass/steps.hpp"
#include "contour_store/parameters/settings.hpp"
#include "contour_store/parameters/tool.hpp"
#include "contour_store/store/split.hpp"
#include "platform/scope_exit.hpp"

namespace qor::contour_store {
namespace {

enum class DomainCase {
  centre_line = 0,
  zig_zag_replunging = 1,  ///< the overhang contour
  zig_zag = 2,             ///< the limit contour, cut to the band of the passes
  one_way_replunging = 3,  ///< that where the passes begin, and the overhang contour where they end
  one_way = 4,             ///< as `zig_zag`
  plain_overhang = 5,      ///< the overhang contour as it comes
};

DomainCase domain_case() {
  // A single pass asked for by count overrides the linking.
  if (settings::pass_mode() == PassMode::by_count && settings::pass_count() == 1) return DomainCase::centre_line;
  switch (settings::linking()) {
    case Linking::zig_zag: return settings::replunges() ? DomainCase::zig_zag_replunging : DomainCase::zig_zag;
    case Linking::one_way: return settings::replunges() ? DomainCase::one_way_replunging : DomainCase::one_way;
    case Linking::one_way_within_overhang: return DomainCase::plain_overhang;
  }
  return DomainCase::centre_line;
}

// An empty result is passed on, not failed: `Outlines::of` reads it as a part too narrow for two
// passes.
ContourNumbers overhang_pieces(ContourNumber part, double offset) {
  ContourNumbers pieces = offset_pieces(part, offset);
  if (pieces.size() > 1) fail(step_error::not_one_contour);
  return pieces;
}

double traced(std::string_view label, double value) {
  trace_real(label, value);
  return value;
}

/// The overhang contour and the limit contour of a part, and the band between its first and last pass.
class Outlines {
 public:
  /// Nothing when the part is too narrow for two passes.
  static std::optional<Outlines> of(ContourNumber part, const Tool& tool);

  ContourNumber overhang() const { return overhang_; }
  ContourNumber limit() const { return limit_; }

 private:
  Outlines(ContourNumber part, const Tool& tool)
      : part_{part}, diameter_{tool.effective_diameter()}, inset_{tool.overhang_offset(settings::overhang_ratio())} {}

  static bool centre_stays_inside() { return settings::overhang_ratio() < 0.5; }

  void find_band();
  bool is_narrower_than_tool() const;
  void fit_overhang_to_band();
  void widen_overhang(const Band& reached, double shortfall);
  void try_to_clip_overhang(ContourNumber line, KeptSide kept);
  void clip_limit(ContourNumber line, KeptSide kept);

  ContourNumber part_;
  double diameter_;
  double inset_;  // of the overhang contour from the part
  ContourNumber overhang_ = 0;
  ContourNumber limit_ = 0;
  // Set only when the centre stays inside the part; `fit_overhang_to_band` relies on it and runs
  // under the same condition.
  Band edges_;  // of the part
  Band band_;
};

std::optional<Outlines> Outlines::of(ContourNumber part, const Tool& tool) {
  Outlines outlines{part, tool};
  const ContourNumbers overhang = overhang_pieces(part, outlines.inset_);
  if (overhang.empty()) return std::nullopt;
  outlines.overhang_ = overhang.front();

  const double clearance = tool.diameter / 2 + settings::stock();
  outlines.limit_ = only_one_of(offset_pieces(part, -clearance));
  // The two offsets coincide when `inset_` is the negative of the clearance, say -5 and 5. One
  // contour then serves as both, and band and clipping are skipped.
  if (std::abs(outlines.inset_ + clearance) <= tol(TOL_POINT)) {
    outlines.limit_ = outlines.overhang_;
    return outlines;
  }

  outlines.find_band();
  if (outlines.is_narrower_than_tool()) return std::nullopt;
  if (settings::replunges() && centre_stays_inside()) outlines.fit_overhang_to_band();
  outlines.clip_limit(outlines.band_.top, KeptSide::right);
  outlines.clip_limit(outlines.band_.bottom, KeptSide::left);
  return outlines;
}

void Outlines::find_band() {
  if (centre_stays_inside()) {
    edges_ = in_store([&] { return store_extreme_lines(part_); });
    // The signs are opposite so that both lines move into the part, the top one down and the
    // bottom one up.
    band_ = {first_of(offset_pieces(edges_.top, -inset_)), first_of(offset_pieces(edges_.bottom, inset_))};
  } else {
    band_ = store_extreme_lines(overhang_);
  }
}

// A positive inset is added back on both sides, which compares the tool with the height of the
// part. Diameter 10, band 5 and inset 2 give 5 + 4 = 9, so the part is too narrow.
bool Outlines::is_narrower_than_tool() const {
  return diameter_ > distance_between(band_.top, band_.bottom) + tol(TOL_POINT) + 2 * std::max(0.0, inset_);
}

// The offset of a pointed part recedes from the tip by more than the offset distance.
void Outlines::fit_overhang_to_band() {
  const Band reached = store_extreme_lines(overhang_);
  const double from_top = traced("DIST NUMLN3/NUMD1 =", distance_between(reached.top, edges_.top));
  const double from_bottom = traced("DIST NUMLN4/NUMD2 =", distance_between(reached.bottom, edges_.bottom));
  const double shortfall = std::max(from_top, from_bottom);
  // Up to a tool radius of shortfall, the passes move to where the overhang contour ends. Beyond
  // that the band stays and the contour is brought out to it.
  if (shortfall <= diameter_ / 2) {
    band_ = reached;
  } else {
    widen_overhang(reached, shortfall);
  }
  if (from_top > tol(TOL_POINT)) try_to_clip_overhang(band_.top, KeptSide::right);
  if (from_bottom > tol(TOL_POINT)) try_to_clip_overhang(band_.bottom, KeptSide::left);
}

// Takes the recession at the tip as proportional to the offset. If an inset of 2 recedes by 8, an
// offset of 2 * 2 / 8 = 0.5 recedes by about 2, which is where the band lies.
void Outlines::widen_overhang(const Band& reached, double shortfall) {
  trace_message("RECALCUL DU CONTOUR OVERHANG");
  overhang_ = only_one_of(offset_pieces(part_, traced("OFFSET =", inset_ * inset_ / shortfall)));

  const Band now = store_extreme_lines(overhang_);
  double top_gap = traced("DIST NUMLN1/NUMLN5 =", distance_between(band_.top, now.top));
  double bottom_gap = distance_between(band_.bottom, now.bottom);
  // A side that already met the band before widening must not cause a further offset.
  if (distance_between(band_.top, reached.top) < tol(TOL_POINT)) top_gap = 0;
  if (distance_between(band_.bottom, reached.bottom) < tol(TOL_POINT)) bottom_gap = 0;
  const double gap = traced("DIST =", std::max(top_gap, bottom_gap));
  if (!(gap > tol(TOL_POINT))) return;

  trace_message("RATTRAPAGE DU CONTOUR OVERHANG");
  // A negative offset grows the contour; the added tolerance carries it just past the band.
  overhang_ = only_one_of(offset_pieces(overhang_, traced("OFFSET =", -(gap + tol(TOL_POINT)))));
}

// Clipping is optional here: after a failure or an empty split the contour stays whole, and of
// several pieces the first is kept.
void Outlines::try_to_clip_overhang(ContourNumber line, KeptSide kept) {
  ContourNumbers pieces;
  attempt([&] { pieces = store_split(overhang_, line, kept); });
  if (!pieces.empty()) overhang_ = pieces.front();
}

// Stricter than the overhang's clipping: a failed split is not swallowed, and the pieces go
// through `only_one_of`. An empty split leaves the contour as it was.
void Outlines::clip_limit(ContourNumber line, KeptSide kept) {
  const ContourNumbers pieces = in_store([&] { return store_split(limit_, line, kept); });
  if (!pieces.empty()) limit_ = only_one_of(pieces);
}

ContourNumbers domain_contours(ContourNumber part, const Tool& tool) {
  const DomainCase wanted = domain_case();
  if (wanted == DomainCase::plain_overhang)
    return {first_of(overhang_pieces(part, tool.overhang_offset(settings::overhang_ratio())))};

  const auto outlines = wanted == DomainCase::centre_line ? std::nullopt : Outlines::of(part, tool);
  // Reached without outlines both when one pass was asked for and when the part proved too narrow.
  if (!outlines) return {store_centre_line(part, settings::stock())};
  if (wanted == DomainCase::zig_zag_replunging) return {outlines->overhang(), outlines->limit()};
  if (wanted != DomainCase::one_way_replunging) return {outlines->limit()};

  ContourNumber overhang = outlines->overhang();
  const ContourNumber domain = with_start_piece(overhang, outlines->limit());
  return {domain, overhang};
}

}  // namespace

Owned<NumberStack> machining_domain(NumberStack parts, double tool_diameter) {
  const TracedRoutine traced_routine{"NUTD100"};
  trace_integer("CMDSTK =", parts.handle());
  trace_real("DTOOL =", tool_diameter);
  int32_t handle = 0;
  // Runs on failure too, and then traces 0 unless the handle was already set.
  const ScopeExit at_exit{[&] { trace_integer("CNTSTK =", handle); }};

  Owned<NumberStack> result{on_stack(NumberStack::create)};
  const ContourNumber part = on_stack([&] { return parts[1]; });
  require_open_store();
  Tool tool = current_tool();
  tool.diameter = tool_diameter;
  const ContourNumbers contours = domain_contours(part, tool);
  on_stack([&] { result.push_all(contours); });
  handle = result.handle();
  return result;
}

}  // namespace qor::contour_store
