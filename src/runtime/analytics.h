#pragma once

// Analytics and ad tracking. They change no game state; the setTabjoy calls are switched by a tuning value.

#include <array>
#include <string_view>

#include "runtime/tables/kinds.h"

// In place of a detail that an event does not have.
constexpr std::string_view kNoDetail = "NULL";

void setTabjoyEventQV(std::string_view category, std::string_view action, std::string_view detail1,
                      std::string_view detail2, std::string_view label, int amount);

// ("재화", "골드 사용", "NULL", "NULL", label, amount), and likewise "팝", "음표", "하트" and "획득".
void trackSpend(Currency currency, std::string_view label, int amount);
void trackGain(Currency currency, std::string_view label, int amount);

// One event, of amount 1, in the category "자산", "콘텐츠 이용" or "퍼널분석".
void trackAsset(std::string_view action, std::string_view detail1, std::string_view detail2, std::string_view label);
void trackContent(std::string_view action, std::string_view detail1, std::string_view detail2, std::string_view label);
void trackFunnel(std::string_view action, std::string_view detail1, std::string_view detail2, std::string_view label);

// `traits`: user key, sex, spending band, level band, friend band, fame grade.
void setTabjoyUserInfo(int level, const std::array<std::string_view, 6>& traits);
void setTabjoyPurchase(std::string_view name, int price);

void setGoogleADInfo(std::string_view label, std::string_view value);
void setPartyTrackEvent(int event);
void setPartyTrackPurchase(std::string_view name, int price);
