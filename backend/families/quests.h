#pragma once

#include "backend/core/call.h"

namespace backend {

// Missions have no New: they go from Closed to Seen.
enum class QuestState { Closed = 0, New = 1, Seen = 2, Finished = 3 };

// The lines of QuestFamily::Dated.
constexpr int kDailyLine = 0;
constexpr int kWeeklyLine = 1;

// Puts a line at a step, with no progress.
void setQuestLine(World& world, int user, QuestFamily family, int line, int step, QuestState state);

}  // namespace backend
