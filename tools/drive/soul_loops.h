#pragma once

#include <memory>
#include <string>
#include <vector>

struct KM_Event;

/// Looks for passages whose price comes back with more: through a skipped card or draft, a reward list converted to
/// souls, a souls grant, the souls of an upgrade, or the passages that follow. Each figure is the most that a run can
/// meet: the dearest card or relic that a draw can give any commander with everything unlocked, the top of a random
/// amount, every relic that raises the souls gained, a converted list doubled by its video, and the least that the
/// player can be made to pay, which is no more than the souls that the way in asks for.
/// Returns one line for each passage that takes souls and can pay back more, naming what pays. The run's pools are
/// rebuilt on the way and left as they were.
std::vector<std::string> FindSoulLoops(const std::vector<std::shared_ptr<KM_Event>>& passages);
