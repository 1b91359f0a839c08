#pragma once

#include "contour_store/store/contour_store.hpp"

namespace qor::contour_store {

enum class ExtensionMode : int32_t { unbounded = 0, by_length = 1 };

/// What becomes of one end.
struct Extension {
  ExtensionMode mode = ExtensionMode::unbounded;
  double length = 0;  ///< its sign is ignored, and up to TOL_POINT it leaves the end alone
};

/// Stores a copy of an open contour with tangent segments at its ends. Fails with 8450, 8120 for an unknown number or
/// mode, 8103 for a deleted or closed contour, and 8273 when there is nothing to extend.
ContourNumber store_extension(ContourNumber number, const Extension& at_start = {}, const Extension& at_end = {});

}  // namespace qor::contour_store
