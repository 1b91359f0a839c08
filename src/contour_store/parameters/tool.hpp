// The tool, and how wide it cuts.
#pragma once

#include <cstdint>

#include "platform/error.hpp"

namespace qor::contour_store {

/// Every other kind is a plain end mill.
enum class ToolKind : int32_t { conical = 8, cuts_with_flat = 9 };

struct Tool {
  ToolKind kind;
  double diameter;
  double corner_radius;
  double cone_angle;     ///< of a conical tool, in radians
  double cone_diameter;  ///< the effective diameter of a conical tool

  double effective_diameter() const;
  double flat_radius() const;
  /// How far inside the part's edge the tool's centre stays; negative outside.
  double overhang_offset(double overhang_ratio) const { return (0.5 - overhang_ratio) * effective_diameter(); }
};

/// The tool that the parameter store describes.
Tool current_tool();

/// The outline of a tool's tip, and how the tool stands.
struct ToolProfile {
  double axis_cosine;  ///< of the angle between the tool's axis and the surface: 0 when it stands upright
  double flat_radius;
  double corner_radius;
  double flank_cosine;  ///< of the angle between the flank and the flat: 0 for a cylinder
};

inline constexpr Error no_width_of_cut{1};

/// Fails with `no_width_of_cut` for angles out of range and for a negative depth.
double width_of_cut(const ToolProfile& profile, double depth);

/// The distance between passes that the pass mode asks for; 0 for an unknown mode. Fails with 37.
double nominal_pass_distance(const Tool& tool);

}  // namespace qor::contour_store
