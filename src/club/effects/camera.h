#pragma once

#include "runtime/common.h"

struct XACTIONCAMERA {
    bool active = false;
    Point target;  // on the screen; it moves with the map
    float zoom = 0;
    float zoomStep = 0;
};

inline base::Record<XACTIONCAMERA> xActionCamera;

// Glides the map towards a point of the screen and a zoom.
void setActionCamara(Point target, float zoom);
void prcActionCamara();
