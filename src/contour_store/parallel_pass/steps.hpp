// What the steps of the parallel-pass operation have in common.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "contour_store/store/offset.hpp"
#include "contour_store/store/queries.hpp"
#include "kernel/diagnostics/labelled_prints.hpp"
#include "kernel/diagnostics/trace.hpp"

namespace qor::contour_store {

/// The kind of operation that a step works for. Callers may pass other values.
enum class OperationClass : int32_t { parallel_passes = 1, towards_base_line = 4, from_base_line = 5 };

inline void require_open_store() {
  if (!stored_contours().is_open()) fail(step_error::store_not_open);
}

inline ContourNumbers offset_pieces(ContourNumber contour, double distance, CornerFlag corners = CornerFlag::arcs) {
  return in_store([&] { return store_offset(contour, distance, corners); });
}

/// A list without a first contour is reported as a stack without a first record is.
inline ContourNumber first_of(const ContourNumbers& contours, Error if_none = step_error::bad_stack) {
  if (contours.empty()) fail(if_none);
  return contours.front();
}

inline ContourNumber only_one_of(const ContourNumbers& contours, Error otherwise = step_error::not_one_contour) {
  if (contours.size() != 1) fail(otherwise);
  return contours.front();
}

/// Fails with 4 for a segment without length.
inline Vec2 direction_of(const Segment& segment) {
  if (!(segment.length() > 0)) fail(step_error::no_direction);
  return segment.direction();
}

inline bool is_tracing() { return trace().level() != 0; }
inline void trace_rule() { trace_message("---------------"); }
inline void trace_point(std::string_view label, Point p) { trace_reals(label, std::array{p.x, p.y}); }

template <class Enum>
void trace_code(std::string_view label, Enum code) {
  trace_integer(label, static_cast<int32_t>(code));
}

/// One line for each value: "NAME(1) =", "NAME(2) =" and so on.
inline void trace_each(std::string_view name, std::span<const double> values, std::string_view equals = " =") {
  for (int k = 0; const double value : values)
    trace_real(std::string{name}.append("(").append(std::to_string(++k)).append(")").append(equals), value);
}
inline void trace_each(std::string_view name, Point p, std::string_view equals = " =") {
  trace_each(name, std::array{p.x, p.y}, equals);
}

inline void trace_rows(std::string_view label, SideView side) {
  trace_reals(label, {side.tmat(), static_cast<std::size_t>(Element::row_size) * side.size()});
}
inline void trace_codes(std::string_view label, SideView side) {
  trace_integers(label, {side.icer(), static_cast<std::size_t>(side.size())});
}

}  // namespace qor::contour_store
