/*
 * Turns game events into flat lists of text fields and writes them to the host's analytics. The
 * first field names the kind of record and the rest are told apart by position alone. The asset,
 * content, funnel and currency calls all end in setTabjoyEventQV, which, like the user and
 * purchase records, depends on the tuning switch. The conversion and ad records go straight to
 * track and ignore that switch.
 */
#include "runtime/analytics.h"

#include "host/host.h"
#include "runtime/bridge.h"
#include "runtime/tables/tuning.h"

namespace {

// Indexed by the value of Currency, so the order must match that enum, and a new currency needs
// its word here.
constexpr std::array kCurrencyWords{"골드", "팝", "음표", "하트"};

// With no host attached the record is dropped, not queued. Some fields view temporary strings that
// callers build in the call itself, so they are valid only until it returns.
void track(std::initializer_list<std::string_view> fields) {
    if (host::Host* host = attachedHost()) host->analytics().write(fields);
}

void trackIfSwitchedOn(std::initializer_list<std::string_view> fields) {
    if (tuning(Tuning::AnalyticsOn) != 0) track(fields);
}

void trackCurrency(Currency currency, const char* verb, std::string_view label, int amount) {
    // The currency and the verb form one action: index 3 with the verb of trackGain gives "하트 획득".
    setTabjoyEventQV("재화", format("%s %s", kCurrencyWords[toInt(currency)], verb), kNoDetail, kNoDetail, label,
                     amount);
}

}  // namespace

void setTabjoyEventQV(std::string_view category, std::string_view action, std::string_view detail1,
                      std::string_view detail2, std::string_view label, int amount) {
    trackIfSwitchedOn({"event", category, action, detail1, detail2, label, std::to_string(amount)});
}

void trackSpend(Currency currency, std::string_view label, int amount) {
    trackCurrency(currency, "사용", label, amount);
}

void trackGain(Currency currency, std::string_view label, int amount) {
    trackCurrency(currency, "획득", label, amount);
}

void trackAsset(std::string_view action, std::string_view detail1, std::string_view detail2, std::string_view label) {
    setTabjoyEventQV("자산", action, detail1, detail2, label, 1);
}

void trackContent(std::string_view action, std::string_view detail1, std::string_view detail2, std::string_view label) {
    setTabjoyEventQV("콘텐츠 이용", action, detail1, detail2, label, 1);
}

void trackFunnel(std::string_view action, std::string_view detail1, std::string_view detail2, std::string_view label) {
    setTabjoyEventQV("퍼널분석", action, detail1, detail2, label, 1);
}

void setTabjoyUserInfo(int level, const std::array<std::string_view, 6>& traits) {
    // Unpacked by position, so callers must keep the order of the array; the level goes out ahead
    // of all six.
    const auto& [userKey, sex, spending, levels, friends, fame] = traits;
    trackIfSwitchedOn({"profile", std::to_string(level), userKey, sex, spending, levels, friends, fame});
}

void setTabjoyPurchase(std::string_view name, int price) {
    trackIfSwitchedOn({"purchase", name, std::to_string(price)});
}

void setGoogleADInfo(std::string_view label, std::string_view value) { track({"conversion", label, value}); }

void setPartyTrackEvent(int event) { track({"ad event", std::to_string(event)}); }

void setPartyTrackPurchase(std::string_view name, int price) { track({"ad purchase", name, std::to_string(price)}); }
