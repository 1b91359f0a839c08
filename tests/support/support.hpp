// Everything in tests/support/, for a test file to include.
#pragma once

#include "support/caller.hpp"
#include "support/matchers.hpp"
#include "support/measures.hpp"
#include "support/shapes.hpp"
#include "support/svg.hpp"
