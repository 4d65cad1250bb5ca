#pragma once

// The interior storage, currency packs, club size, fills and skins.

#include "server/message.h"

// A gold, note or heart pack, whose goods and price are in the balances already. Only gold has a platform order.
void requestBuyBuyBuy(int salesIndex, std::string_view orderId = {});

// A pop pack, whose pop is in the balance already.
void requestBuyPop(int pack, std::string_view orderId, bool withFirstPurchaseBonus);

void buildBuyBuyBuy(Request& request);
void recvBuyBuyBuy(const Reply& reply);

void recvInteriorInvenList(const Reply& reply);

void requestInteriorInvenInput(int code, int count);
void buildInteriorInvenInput(Request& request);
void recvInteriorInvenInput(const Reply& reply);

void requestInteriorInvenOutPut(int code, int count, int value, bool sell);
void buildInteriorInvenOutPut(Request& request);
void recvInteriorInvenOutPut(const Reply& reply);

// The club has grown by this row of the extensions, and it is paid for.
void requestShopSizeUp(int step);
void buildShopSizeUp(Request& request);
void recvShopSizeUp(const Reply& reply);

enum class FillKind { Floor = 0, InnerWalls = 1, OuterWalls = 2 };

// `bought` leaves out what lay there already, and what came from storage.
void requestAllTile(FillKind kind, int code, int bought, const ExpectedBalances& expected);
void buildAllTile(Request& request);
void recvAllTile(const Reply& reply);

void buildBuyPop(Request& request);
void recvBuyPop(const Reply& reply);

enum class SkinAction { Buy = 0, PutOn = 1 };

void requestWorldMapSkin(int skin, SkinAction action);
void buildWorldMapSkin(Request& request);
void recvWorldMapSkin(const Reply& reply);
