#pragma once

// What is paid for in won, on the platform.

#include <string_view>

class Reply;

// Each has the platform ask the player, who waits meanwhile. The numbers are rows of the products' tables.
void purchasePopPack(int pack);
void purchasePopGift(int pack, int receiverKey);
void purchaseGoldPack(int pack);
void purchasePackage(int package);
void purchaseSubscription();

// The platform's answer: hands over the goods and tells the game server.
void finishPurchase(bool paid, std::string_view orderId);

// The platform's ids of the pop and gold packs, and the amounts of pop.
void readProductList(const Reply& context);
