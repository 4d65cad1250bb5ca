#pragma once

#include "minigames/infinite.h"
#include "minigames/pang.h"
#include "minigames/pang_lobby.h"
