#pragma once

#include <QtGlobal>

namespace quillon {

class Configuration;

/// How many of the model's report groups a report can hold. The Q420 and Q630 have a last group
/// that applies only with the larger option boards.
qsizetype Reported_group_count(const Configuration& configuration);

}  // namespace quillon
