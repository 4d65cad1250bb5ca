#pragma once

#include "minigames/dance_battle.h"
#include "minigames/infinite.h"
#include "minigames/pang.h"
#include "minigames/pang_lobby.h"
