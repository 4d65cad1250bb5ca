#pragma once

// Tells the ad network, in rough bands, what kind of player this is.
void reportAdProfile();
