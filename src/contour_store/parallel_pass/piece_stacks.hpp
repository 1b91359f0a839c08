// The stacks on which the pieces of the passes go from their builder to the path. Every access fails with 35.
#pragma once

#include <string_view>

#include "contour_store/store/errors.hpp"
#include "kernel/diagnostics/labelled_prints.hpp"
#include "kernel/elements/element.hpp"
#include "platform/record_stack.hpp"

namespace qor::contour_store {

using RealStack = RecordStack<double>;

/// Points, with one stack for each coordinate. Like a `RecordStack` it owns nothing.
struct PointStacks {
  RealStack x;
  RealStack y;

  void create() {
    x = on_stack(RealStack::create);
    y = on_stack(RealStack::create);
  }
  void destroy() noexcept {
    x.destroy();
    y.destroy();
  }

  int size() const {
    return on_stack([&] { return x.size(); });
  }
  Point operator[](int number) const {
    return on_stack([&] { return Point{x[number], y[number]}; });
  }
  void push(Point p) const {
    on_stack([&] {
      x.push(p.x);
      y.push(p.y);
    });
  }
  void clear() const {
    on_stack([&] {
      x.clear();
      y.clear();
    });
  }
  void trace(std::string_view x_label, std::string_view y_label) const {
    trace_real_stack(x_label, x);
    trace_real_stack(y_label, y);
  }
};

/// The ends of pieces, pass after pass and along each pass in the direction of the base line.
struct PieceEnds {
  PointStacks starts;
  PointStacks ends;

  Segment operator[](int number) const { return {starts[number], ends[number]}; }
  void push(const Segment& piece) const {
    starts.push(piece.start);
    ends.push(piece.end);
  }
};

struct PassStacks {
  /// For each pass, the number of its last piece. Where passes are clipped whole, that of its stored contour instead.
  NumberStack passes;
  PieceEnds pieces;

  void create() {
    passes = on_stack(NumberStack::create);
    pieces.starts.create();
    pieces.ends.create();
  }
  void destroy() noexcept {
    passes.destroy();
    pieces.starts.destroy();
    pieces.ends.destroy();
  }
};

}  // namespace qor::contour_store
