/*
 * Carries a part contour through to a finished tool path. The part is stored counter-clockwise,
 * the machining domain is computed from it and the tool diameter, and the domain's closure decides
 * what follows: an open one becomes the path directly, while a closed one is laid out, filled with
 * passes and assembled. These steps share the contour store, which must be open throughout.
 */
#include "contour_store/parallel_pass/operation.hpp"

#include "contour_store/parallel_pass/assembly.hpp"
#include "contour_store/parallel_pass/domain.hpp"
#include "contour_store/parallel_pass/pass_building.hpp"
#include "contour_store/parameters/tool.hpp"
#include "kernel/contours/closure.hpp"
#include "kernel/sides/side_editing.hpp"
#include "platform/scope_exit.hpp"

namespace qor::contour_store {
namespace {

constexpr double operation_scale = 10000;

ContourNumber store_part(SideTable part) {
  const Orientation found = in_store([&] { return orientation(part, tol(TOL_POINT)); });
  if (!found.closed) fail(step_error::bad_contour);
  // Reverses the caller's own table, not a copy.
  if (found.code == OrientationCode::clockwise) reverse(part);

  constexpr int32_t part_attribute = 1;
  const std::vector<int32_t> attributes(part.size(), part_attribute);
  // The view borrows the arrays of part and the local vector, so it has to be added to the store
  // before this function returns.
  const SideView with_attributes{part.size(), part.tmat(), part.icer(), attributes.data()};
  return in_store([&] { return stored_contours().add(with_attributes, Closure::closed); });
}

ContourNumber domain_of(ContourNumber part) {
  const Owned<NumberStack> parts{on_stack(NumberStack::create)};
  on_stack([&] { parts.push(part); });
  const double diameter = current_tool().diameter;
  trace_real("DIAMETRE OUTIL = ", diameter);
  trace_message("APPEL CALCUL DU MACHINING DOMAIN");
  const Owned<NumberStack> domain = machining_domain(parts, diameter);
  trace_integer_stack("PILE FINITION = ", domain);
  return domain[1];
}

}  // namespace

ParallelPassPath parallel_passes(SideTable part) {
  const TracedRoutine traced{"NUTM100F"};
  tolerances().set_scale(operation_scale);
  stored_contours().open(Plane{});
  // Runs after the returned path has been built, and also when a step fails, so the path is made
  // while the store can still be read.
  const ScopeExit close_store{[] { stored_contours().close(); }};

  const ContourNumber domain = domain_of(store_part(part));
  const Closure closure = stored_contours()[domain].closure;
  trace_code("NUMCO1 IFER1 = ", closure);
  return closure == Closure::open ? path_along(domain) : path_over(domain);
}

ParallelPassPath path_along(ContourNumber open_domain) {
  ParallelPassPath path;
  path.elements.assign(read_contour(open_domain));
  path.end_move(MoveKind::pass, 0);
  return path;
}

ParallelPassPath path_over(ContourNumber closed_domain) {
  const PassLayout layout = lay_out_passes(OperationClass::parallel_passes, closed_domain);
  PassStacks stacks = build_passes(OperationClass::parallel_passes, closed_domain, layout);
  // build_passes hands over ownership of the stacks, so they are destroyed here whether or not the
  // assembly succeeds.
  const ScopeExit clean_up{[&] { stacks.destroy(); }};
  return assemble_path(closed_domain, stacks);
}

}  // namespace qor::contour_store
