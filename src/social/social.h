#pragma once

#include "social/chat.h"
#include "social/friends.h"
#include "social/guest_book.h"
#include "social/invitations.h"
#include "social/messages.h"
#include "social/party.h"
#include "social/party_rank.h"
#include "social/party_result.h"
#include "social/party_rooms.h"
#include "social/profiles.h"
#include "social/rose.h"
#include "social/vote.h"
