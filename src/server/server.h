#pragma once

// The client's side of the protocol. Requests are made through the header of their family, in server/messages.

#include "server/club_loading.h"
#include "server/game_make.h"
#include "server/photos.h"
#include "server/platform.h"
#include "server/player.h"
#include "server/purchases.h"
#include "server/queue.h"
#include "server/title.h"
#include "server/transport.h"
#include "server/update.h"
#include "server/users.h"
