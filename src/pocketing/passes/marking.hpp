// Which passes of the table the tool machines, and where it begins.
#pragma once

#include "pocketing/passes/pass_table.hpp"

namespace qor::pocketing {

void mark_none_machined(PassTable& table);

/// The walk is laid from the border in. When machining outward it is turned round as a whole.
void orient_passes(PassTable& table);

/// Turns each pass round in a table whose order has just been reversed. Sources and mirrors exchange their roles.
void reverse_each_pass(PassTable& table);

/// What stands in for the point pass at which machining should begin, when the table has none.
enum class StartFallback : int32_t {
  first_pass = 1,
  first_cut = 2,  ///< the first reversible pass that runs as the machining does; without one, 256
};

/// Chooses the start pass, and notes it in the table.
int choose_start_pass(PassTable& table, StartFallback fallback);

enum class Verdict { machine, pass_over, already_machined };

Verdict judge_pass(PassTable& table, int number, PassChoice choice, Progression progression);

/// Goes round the table from the start pass, and marks the passes to be machined: one of each source and its mirror.
void mark_machined(PassTable& table);

}  // namespace qor::pocketing
