#pragma once

#include "runtime/common.h"

// Glides the map towards a point of the screen and a zoom.
void setActionCamara(Point target, float zoom);
void prcActionCamara();
