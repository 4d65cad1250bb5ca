#pragma once

#include "club/screen.h"

// Opens the couple lobby with a partner chosen.
void openPangLobby(int partnerKey);

void initPangLobby();
void drawPangLobby();
void keyPangLobby(const ScreenTouch& touch);
void pangLobbyPictures(bool load);

void initPangLobbyFriend();
void drawPangLobbyFriend();
void keyPangLobbyFriend(const ScreenTouch& touch);
void pangLobbyFriendPictures(bool load);

void initPangEdit();
void drawPangEdit();
void keyPangEdit(const ScreenTouch& touch);
void pangEditPictures(bool load);
