#pragma once

#include "backend/core/call.h"

namespace backend {

void storeItem(World& world, int user, int code, int copies = 1);

}  // namespace backend
