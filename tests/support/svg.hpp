// Pictures of shapes, for looking at a result: `Svg().draw(source).draw(pieces, "red").save("offset.svg")`.
#pragma once

#include <string>
#include <vector>

#include "support/shape.hpp"

namespace qor::test {

class Svg {
 public:
  /// Draws a shape, with a dot where it starts.
  Svg& draw(const Shape& shape, const std::string& colour = "black");
  Svg& draw(const std::vector<Shape>& shapes, const std::string& colour = "black");
  Svg& mark(Point point, const std::string& colour = "red");

  /// Writes the picture, fitted to what was drawn, with y upwards.
  void save(const std::string& path) const;

 private:
  std::vector<Shape> shapes_;
  std::vector<std::string> colours_;
};

}  // namespace qor::test
