/*
 * Offsets an open side backwards and rings its ends for trimming, and reads an offset's sign back
 * from the first elements.
 */
#include "offsets_booleans/offset/outline.hpp"

#include "offsets_booleans/offset/corner_joining.hpp"
#include "offsets_booleans/offset/element_offset.hpp"

namespace qor::offsets_booleans {

Contour rest_of_outline(SideView source, double distance) {
  Contour outline;
  for (const Element& element : source) {
    const ElementOffset back = offset_element(element.by_bit_rule(), -distance);
    if (back.exists()) outline.push_back(back.element);
  }
  // Joined before the circles are added, so that no corner is sought between them and the outline.
  join_corners(outline, {.distance = -distance, .closed = false});
  for (const Point end : {start_point(source), end_point(source)})
    outline.push_back(Arc{end, std::abs(distance), 0, two_pi});
  return outline;
}

double face_of(SideView source, SideView raw) {
  if (source.empty() || raw.empty()) return 1;
  const Element first = source[1].by_bit_rule();
  // Heading (1, 0) with the raw start displaced by (0, -2), the cross product is -2: the right
  // face, -1.
  return cross(tangent_at(first, 0), start_point(raw[1]) - start_point(first)) < 0 ? -1 : 1;
}

}  // namespace qor::offsets_booleans
