#pragma once

#include <vector>

#include "backend/core/call.h"

namespace backend {

// Every family, in the order in which their hooks run. Each is defined at the end of the file of its name.
const std::vector<const Family*>& families();

}  // namespace backend
