// The options on standard output, each under its label with its state and value.
#pragma once

#include "pocketing/options/option_table.hpp"

namespace qor::pocketing {

/// These fail with 256 for a bad number, and with 89 for an option that has never been reset.
void print_option(IntOption option);
void print_option(RealOption option);
void print_options();

}  // namespace qor::pocketing
