/*
 * Calls stack, link and option functions with empty or default values and uses none of the results
 * for any work, which instantiates the templates among them for the types named here.
 */
#include "pocketing/levels/double_offset.hpp"
#include "pocketing/levels/groups.hpp"
#include "pocketing/trajectories/stacks.hpp"
#include "pocketing/trajectories/storage.hpp"
using namespace qor;
using namespace qor::pocketing;
void f() {
  Owned<PointStack> p;
  p.push({});
  auto l = write_link({});
  new_run_stack<LinkStack>();
  options().publish_new<GroupStack>(IntOption::groups);
  options().set(IntOption::preset, Preset::none);
  checked(options().level());
  LinkStack k = l.release();
  Trajectory{}.set_exit_link(k);
  GroupStack g;
  refill(g, g.items());
  Owned<TrajectoryStack> o;
  refill(o, o.items());
  refill(p, p.items());
}
