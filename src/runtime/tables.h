#pragma once

// The data tables, which are downloaded at every start, and their loader.

#include "runtime/tables/ai.h"
#include "runtime/tables/characters.h"
#include "runtime/tables/events.h"
#include "runtime/tables/gifts.h"
#include "runtime/tables/infinite.h"
#include "runtime/tables/interior.h"
#include "runtime/tables/kinds.h"
#include "runtime/tables/levels.h"
#include "runtime/tables/loader.h"
#include "runtime/tables/party.h"
#include "runtime/tables/quests.h"
#include "runtime/tables/sales.h"
#include "runtime/tables/songs.h"
#include "runtime/tables/tuning.h"
