/*
 * Collects shapes with their colours and writes them as one SVG picture. draw keeps the two lists
 * in step, entry for entry, and save works out a common scale from the extent of all shapes before
 * it writes any.
 */
#include "support/svg.hpp"

#include <algorithm>
#include <fstream>

#include "support/measures.hpp"

namespace qor::test {

Svg& Svg::draw(const Shape& shape, const std::string& colour) {
  // An empty shape has no start for save to put a dot on.
  if (shape.n == 0) return *this;
  shapes_.push_back(shape);
  colours_.push_back(colour);
  return *this;
}

Svg& Svg::draw(const std::vector<Shape>& shapes, const std::string& colour) {
  for (const Shape& shape : shapes) draw(shape, colour);
  return *this;
}

// A segment without length, which shows through the dot that save puts at its start.
Svg& Svg::mark(Point point, const std::string& colour) { return draw(shape_of({segment(point, point)}), colour); }

void Svg::save(const std::string& path) const {
  constexpr double size = 1000;
  constexpr double margin = 20;
  const auto [low, high] = shapes_.empty() ? Extent{} : extent_of(shapes_);
  // The longer side becomes 1000 pixels: a drawing of 100 by 50 gets a scale of 10 and a picture
  // of 1040 by 540. The 1e-9 prevents a division by zero when all is one point.
  const double scale = size / std::max({high.x - low.x, high.y - low.y, 1e-9});
  const auto pixel = [&, left = low.x, top = high.y](Point p) {
    return Point{margin + scale * (p.x - left), margin + scale * (top - p.y)};
  };
  const Point far_corner = pixel({high.x, low.y}) + Point{margin, margin};

  std::ofstream out(path);
  out << "<svg xmlns='http://www.w3.org/2000/svg' width='" << far_corner.x << "' height='" << far_corner.y << "'>\n"
      << "<rect width='100%' height='100%' fill='white'/>\n";
  for (size_t i = 0; i < shapes_.size(); ++i) {
    out << "<path fill='none' stroke='" << colours_[i] << "' d='";
    for (const Curve& curve : shapes_[i].elements()) {
      out << 'M';  // Element by element, so that a gap shows.
      for (const Point point : flattened(shape_of({curve}), 0.1 / scale))
        out << pixel(point).x << ',' << pixel(point).y << ' ';
    }
    const Point start = pixel(start_of(shapes_[i]));
    out << "'/>\n<circle r='3' cx='" << start.x << "' cy='" << start.y << "' fill='" << colours_[i] << "'/>\n";
  }
  out << "</svg>\n";
}

}  // namespace qor::test
