#pragma once

#include "backend/core/call.h"

namespace backend {

// The subscription, and how often each package was bought.
void describePurchases(Call& call);

}  // namespace backend
