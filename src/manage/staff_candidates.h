#pragma once

#include "club/inventory.h"
#include "runtime/tables/kinds.h"

// Keys of owned characters.
using Candidates = List<int, decltype(xInventoryCharacter)::capacity()>;

// Who may be chosen for a job: those at work, and then the others, best first.
Candidates listCandidates(Job job);
