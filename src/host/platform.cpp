/*
 * Answers the game's numbered platform commands by way of the backend, the preferences and
 * on-screen boxes. command() picks a handler, which may wait for a server response or for the
 * player, and the outcome goes through reply() as JSON text to callbacks_.platformReplied. Login
 * state is split: the token and member number live in memory, while the logged-in and terms flags
 * are in the preferences. Pending answers capture this, so the platform must outlive them.
 */
#include "host/platform.h"

#include <array>

#include "base/containers.h"
#include "base/text.h"
#include "engine/director.h"
#include "engine/http_client.h"
#include "host/boxes.h"
#include "host/json.h"

namespace host {

// These numbers are the wire values: command() receives them and reply() sends them back as
// api_id, so they must not be renumbered.
enum class Platform::Api {
    Ready = 0,
    Login = 1,
    Logout = 2,
    Withdraw = 3,
    OpenPage = 4,
    Purchase = 5,
    Configuration = 6,
    ReportNickname = 7,
    GetPush = 8,
    SetPush = 9,
    RefreshToken = 10,
    ProductList = 15,
};

namespace {

// Return codes.
constexpr int kSuccess = 0;
constexpr int kExitChosen = -1;
constexpr int kCancelled = 1;
constexpr int kServerFailure = 2;
constexpr int kNoLoginState = 39006;

constexpr int kPlatformAccountType = 1;
constexpr int kGiftArgument = 1;

constexpr const char* kTermsAcceptedKey = "termsAccepted";
constexpr const char* kLoggedInKey = "loggedIn";
constexpr const char* kPushKey = "push";

struct Page {
    int number;
    const char* name;
    const char* title;
};

// Kept out of kPages because it opens a question instead of a web page.
constexpr int kExitPage = 7;
constexpr std::array<Page, 6> kPages{{
    {1, "events", "이벤트"},
    {4, "home", "반토"},
    {5, "inquiry", "문의"},
    {6, "coupon", "쿠폰"},
    {10, "notice", "공지사항"},
    {14, "guide", "가이드"},
}};

// Starts from an explicit object, so that one without members is written as {} and not as null.
Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members = {}) {
    Json::Value value(Json::objectValue);
    for (const auto& [key, member] : members) value[key] = member;
    return value;
}

// `answer` gets nothing when the request failed, and an empty object when the response succeeded
// but held no JSON object. Handlers therefore check the fields they need as well.
void call(engine::HttpRequest request, std::function<void(const std::optional<Json::Value>&)> answer) {
    engine::director().http().send(std::move(request), [answer](const engine::HttpResponse& response) {
        answer(response.ok() ? std::optional(parseObject(response.body)) : std::nullopt);
    });
}

// No answer, or one without a product array, gives an empty array, which lets callers loop without
// a test.
Json::Value productsOf(const std::optional<Json::Value>& answer) {
    return answer && (*answer)["products"].isArray() ? (*answer)["products"] : Json::arrayValue;
}

Question purchaseQuestion(const Json::Value& product, bool asGift) {
    // A price that is missing or negative is shown as 0.
    std::string price = std::to_string(std::max(intAt(product, "price"), 0));
    // Works from the right, so an insertion does not move the places still to come: 1234567 gets a
    // comma at 4, then at 1, and reads 1,234,567. With three digits the start is 0 and none is
    // added.
    for (int comma = base::countOf(price) - 3; comma > 0; comma -= 3) price.insert(comma, ",");
    return {.title = asGift ? "선물 결제" : "결제",
            .text = textAt(product, "name") + "\n" + price + "원",
            .note = "실제 요금은 청구되지 않습니다.",
            .yes = "구매",
            .no = "취소"};
}

}  // namespace

void Platform::start() { reply(Api::Ready, kSuccess, object()); }

// A number outside Api is still a valid value of the enum, and ends in the default case without a
// reply.
void Platform::command(int number, int argument, std::string_view text) {
    switch (const auto api = static_cast<Api>(number)) {
        // A refresh is a full login with the same request; `api` is passed on because the two
        // replies differ in shape.
        case Api::Login:
        case Api::RefreshToken: return logIn(api);
        case Api::Logout: return logOut();
        case Api::Withdraw: return withdraw();
        case Api::OpenPage: return openPage(argument);
        // The text is copied, since the view may no longer be valid when the product list arrives.
        case Api::Purchase: return offer(std::string(text), argument == kGiftArgument);
        case Api::Configuration: return configure();
        case Api::ReportNickname: return reply(api, kSuccess, object());
        // Stores the new state and falls through, so the reply to a change reports what is now
        // stored, under SetPush's own number.
        case Api::SetPush: preferences_.set(kPushKey, argument); [[fallthrough]];
        case Api::GetPush: return reply(api, kSuccess, object({{"is_active", preferences_.get(kPushKey, true) != 0}}));
        case Api::ProductList: return listProducts();
        default: return;
    }
}

// The flags are read when the posted function runs, not at the call. Until the terms are accepted
// the game hears termsNeeded and no login state.
void Platform::askLoginState() {
    engine::director().post([this] {
        if (!preferences_.get(kTermsAcceptedKey)) return callbacks_.termsNeeded();
        callbacks_.loginState(preferences_.get(kLoggedInKey) != 0);
    });
}

std::string Platform::pageUrl(std::string_view name) const {
    return settings_.serverUrl + "/content/pages/" + std::string(name) + ".html";
}

// Adds the two fields common to all replies and turns the object into text before posting. The
// reply to start() is {"api_id":0,"return_code":0}.
void Platform::reply(Api api, int returnCode, Json::Value fields) {
    fields["api_id"] = base::toInt(api);
    fields["return_code"] = returnCode;
    engine::director().post([this, text = toText(fields)] { callbacks_.platformReplied(text); });
}

void Platform::get(std::string_view path, Answer answer) const {
    call({.url = settings_.serverUrl + std::string(path)}, std::move(answer));
}

void Platform::post(std::string_view path, const Json::Value& body, Answer answer) const {
    call({engine::HttpMethod::Post,
          settings_.serverUrl + std::string(path),
          {"Content-Type: application/json"},
          toText(body)},
         std::move(answer));
}

Json::Value Platform::credentials() const { return object({{"member_no", memberNo_}, {"access_token", accessToken_}}); }

void Platform::configure() {
    const std::string& server = settings_.serverUrl;
    const Json::Value addresses = object(
        {{"LoginServer", server + "/login"}, {"GameServer", server + "/game"}, {"CDNServer", server + "/content"}});
    reply(Api::Configuration, kSuccess, object({{"config_info", addresses}}));
}

void Platform::logIn(Api api) {
    post("/platform/login", object({{"account", settings_.account}}), [this, api](const auto& answer) {
        // Both are overwritten whatever the outcome, so a failed refresh also discards the token
        // held before.
        memberNo_ = answer ? intAt(*answer, "member_no") : 0;
        accessToken_ = answer ? textAt(*answer, "access_token") : "";
        // Covers a failed request as well as a response without a token.
        if (accessToken_.empty()) return reply(api, kServerFailure, object());

        preferences_.set(kTermsAcceptedKey, true);  // the game offers its login button only after them
        preferences_.set(kLoggedInKey, true);
        const Json::Value login = object(
            {{"member_no", memberNo_}, {"account_type", kPlatformAccountType}, {"game_access_token", accessToken_}});
        // A login nests the fields under login_info; a refresh has them at the top level.
        reply(api, kSuccess, api == Api::Login ? object({{"login_info", login}}) : login);
    });
}

// Leaves the terms flag alone, so askLoginState() reports a logged-out player and does not ask for
// the terms again.
void Platform::forgetLogin() {
    accessToken_.clear();
    preferences_.set(kLoggedInKey, false);
}

// The player is logged out here whether or not the backend hears of it.
void Platform::logOut() {
    // The credentials must be taken before forgetLogin() clears the token, or the backend would
    // get an empty one. The answer is ignored, so a failed request gives the same reply.
    post("/platform/logout", credentials(), [this](const auto&) { reply(Api::Logout, kSuccess, object()); });
    forgetLogin();
}

// The game takes any return code of a withdrawal for success, except the one that ends it.
void Platform::withdraw() {
    post("/platform/withdraw", credentials(), [this](const auto& answer) {
        // On failure the login is kept, and the reply waits in the message's callback so that the
        // player can read the text first.
        if (!answer) {
            return showMessage("탈퇴를 처리하지 못했습니다.\n다시 접속해 주세요.",
                               [this] { reply(Api::Withdraw, kNoLoginState, object()); });
        }
        // Unlike in logOut(), the login is forgotten only after the backend has answered.
        forgetLogin();
        reply(Api::Withdraw, kSuccess, object());
    });
}

// A page that the platform has nothing for, such as the promotion, closes at once.
void Platform::openPage(int number) {
    // Every way out of a page replies through this, with the number of the page in ui_num so that
    // the game can tell which one closed.
    const auto closed = [this, number](int code) { reply(Api::OpenPage, code, object({{"ui_num", number}})); };
    // Must come before the lookup: the number is not in kPages and would be answered there as a
    // page that closed at once.
    if (number == kExitPage) {
        return showQuestion({.title = "게임 종료", .text = "게임을 종료하시겠습니까?"},
                            [closed](bool yes) { closed(yes ? kExitChosen : kSuccess); });
    }
    const auto page = std::ranges::find(kPages, number, &Page::number);
    if (page == kPages.end()) return closed(kSuccess);
    showWebPage(page->title, pageUrl(page->name), [closed] { closed(kSuccess); });
}

void Platform::listProducts() {
    get("/platform/products", [this](const auto& answer) {
        Json::Value items(Json::arrayValue);
        for (const Json::Value& product : productsOf(answer)) {
            items.append(object({{"item_id", textAt(product, "item_id")}, {"amount", intAt(product, "amount")}}));
        }
        // The list is sent on failure too, empty, so the reply has the same shape and the return
        // code tells the cases apart.
        reply(Api::ProductList, answer ? kSuccess : kServerFailure,
              object({{"context", object({{"item_info", items}})}}));
    });
}

// Fetches the products afresh, so the question shows the server's current name and price. asGift
// changes the title of the question; the order itself does not carry it.
void Platform::offer(const std::string& productId, bool asGift) {
    get("/platform/products", [this, productId, asGift](const auto& answer) {
        for (const Json::Value& product : productsOf(answer)) {
            if (textAt(product, "item_id") != productId) continue;
            // Returns at the first match, so one question is asked even if an id is listed twice.
            return showQuestion(purchaseQuestion(product, asGift), [this, productId](bool yes) {
                yes ? buy(productId) : reply(Api::Purchase, kCancelled, object());
            });
        }
        // Reached when the list could not be fetched or does not hold the product.
        failPurchase();
    });
}

void Platform::buy(const std::string& productId) {
    Json::Value order = credentials();
    order["item_id"] = productId;
    post("/platform/purchase", order, [this](const auto& answer) {
        const std::string orderId = answer ? textAt(*answer, "order_id") : "";
        // A response without an order id counts as a failure, even if the request itself
        // succeeded.
        if (orderId.empty()) return failPurchase();
        reply(Api::Purchase, kSuccess, object({{"order_id", orderId}}));
    });
}

// The reply does not wait for the message to be closed, unlike the one after a failed withdrawal.
void Platform::failPurchase() {
    showMessage("지금은 구매할 수 없습니다.");
    reply(Api::Purchase, kServerFailure, object());
}

}  // namespace host
