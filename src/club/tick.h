#pragma once

// One logic tick of the club. It runs under every screen.
void tickClub();
