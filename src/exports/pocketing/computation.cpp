/*
 * Runs the pocket computation as a whole or by its steps, with ier reporting each call. Input
 * comes through stack handles or shared state, and nrhskoc takes its result from the option table.
 */
#include "pocketing/computation.hpp"

#include "exports/door.hpp"
#include "pocketing/options/option_table.hpp"
#include "pocketing/passes/pass_method.hpp"
#include "qor/pocketing.h"

using namespace qor;
using namespace qor::door;
using namespace qor::pocketing;

void nrhsspi(int32_t* ier) { report(ier, compute_pocket); }

void nrhskoc(const int32_t* groups, int32_t* results, int32_t* ier) {
  // The results entry is looked up even after a failure, and its value counts only while it is
  // locked; otherwise the caller gets 0.
  report(ier, [&] { build_path(GroupStack{*groups}); });
  const OptionEntry<int32_t>& published = *options().find(IntOption::results);
  *results = published.state == OptionState::locked ? published.value : 0;
}

void nrhsorf(const int32_t* ordered, const int32_t* results, int32_t* ier) {
  report(ier, [&] { machine_by_passes(GroupStack{*ordered}, ResultStack{*results}); });
}
