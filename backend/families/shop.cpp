// What the shop sells besides interior items and draws: currency packs, extensions and skins.

#include "backend/families/gifts.h"
#include "backend/families/platform.h"
#include "backend/families/users.h"
#include "backend/families/wallet.h"

namespace backend {
namespace {

// A sales id is one of these plus the product's row.
constexpr int kShelfSize = 10'000;
constexpr int kExtensions = 50'000;
constexpr int kGoldPacks = 60'000;
constexpr int kPopPacks = 70'000;
constexpr int kHeartPacks = 90'000;
constexpr int kNotePacks = 100'000;
constexpr int kSkins = 120'000;

constexpr int kPopPacksForOneself = 6;  // the rows after these are gifts
constexpr int kMostSkins = 6;

enum class SkinAction { Buy = 0, PutOn = 1 };

int shelfOf(int salesId) { return salesId - salesId % kShelfSize; }

// The first seven sizes have two offers each, the others one.
int enlargementBy(int salesId) {
    constexpr int kPairs = 7;
    const int row = salesId - kExtensions;
    return 1 + (row < 2 * kPairs ? row / 2 : row - kPairs);
}

void buyPack(Call& call) {
    const int salesId = call.request.integer("Sales_Index");
    const Offer& pack = call.tables.offers[salesId];
    const int shelf = shelfOf(salesId);
    if (shelf == kGoldPacks) {
        redeemOrder(call, pack.productId);
        credit(call, call.user, RewardKind::Gold, pack.amount);
    } else {
        require(shelf == kHeartPacks || shelf == kNotePacks);
        pay(call, pack.price);
        credit(call, call.user, shelf == kHeartPacks ? RewardKind::Hearts : RewardKind::Notes, pack.amount);
    }
    describeBalances(call);
}

void sendRoses(Call& call, const Offer& pack) {
    if (pack.roses > 0) sendGift(call, call.user, {{RewardKind::Roses, pack.roses}, "팝 구매 감사 장미"});
}

// The game predicts the pack alone, so whatever comes with it goes to the gift box.
void buyPop(Call& call) {
    const Offer& pack = call.tables.offers[kPopPacks + call.request.integer("popIndex", 0, kPopPacksForOneself - 1)];
    redeemOrder(call, pack.productId);
    credit(call, call.user, RewardKind::Pop, pack.amount);
    sendRoses(call, pack);

    const bool claimsBonus = !call.request.flag("firstPayment") && pack.firstPurchaseBonus > 0;
    if (claimsBonus &&
        call.db.run("UPDATE users SET first_payment_made = 1 WHERE id = ? AND NOT first_payment_made", call.user)) {
        sendGift(call, call.user, {{RewardKind::UnboxedPop, pack.firstPurchaseBonus}, "첫 구매 보너스"});
    }
    describeBalances(call);
}

void givePop(Call& call) {
    const Offer& pack =
        call.tables.offers[kPopPacks + call.request.integer("eventNum", kPopPacksForOneself, kShelfSize - 1)];
    const int receiver = namedUser(call, "RuserKey");
    require(receiver != call.user);
    redeemOrder(call, pack.productId);
    const std::string sender = cardOf(call, call.user).text("strNickName");
    sendGift(call, receiver, {{RewardKind::UnboxedPop, pack.amount}, sender + "님이 보낸 팝 선물", call.user});
    sendRoses(call, pack);
}

// Places count from the far corner, so the items' rows stay as they are.
void extendClub(Call& call) {
    const int salesId = call.request.integer("Sales_Index", kExtensions, kExtensions + kShelfSize - 1);
    const Offer& extension = call.tables.offers[salesId];
    // The game takes no notice of any other refusal.
    pay(call, extension.price, kFailed);
    require(reachedLevel(call, call.user) >= extension.level);
    require(call.db.run("UPDATE clubs SET enlarged = ?1 WHERE user = ?2 AND enlarged = ?1 - 1", enlargementBy(salesId),
                        call.user));
    describeBalances(call);
}

void changeSkin(Call& call) {
    const int skin = call.request.integer("Item_Index", 0, kMostSkins - 1);
    const bool buys = call.request.choice("type", SkinAction::PutOn) == SkinAction::Buy;
    int digit = 1;
    for (int i = 0; i < skin; ++i) digit *= 10;

    const bool owned = call.db.exists("SELECT 1 FROM clubs WHERE user = ? AND owned_skins / ? % 10", call.user, digit);
    require(buys != owned);
    if (buys) pay(call, call.tables.offers[kSkins + skin].price);
    call.db.run("UPDATE clubs SET skin = ?, owned_skins = owned_skins + ? WHERE user = ?", skin, buys ? digit : 0,
                call.user);
    describeBalances(call);
}

}  // namespace

extern const Family kShopFamily = {
    .routes =
        {
            {144, buyPack},
            {164, extendClub},
            {227, buyPop},
            {252, changeSkin},
            {280, givePop},
        },
};

}  // namespace backend
