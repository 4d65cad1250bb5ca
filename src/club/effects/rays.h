#pragma once

#include "runtime/common.h"

// The turning rays behind results and reveals.
void initNewRead();
