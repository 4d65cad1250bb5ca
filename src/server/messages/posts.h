#pragma once

// The guest book: its posts, and what its profile page shows. All are about the book of the club that is shown.

#include "server/message.h"

struct Post;
struct PostDraft;

// The page after the post with that key; kNone for the first page.
void requestPosts(int lastKey);
void buildGetMessageList(Request& request);
void recvGetMessageList(const Reply& reply);

void requestWritePost(const PostDraft& draft);
void buildSendMessage(Request& request);
void requestDeletePost(const Post& post);
void buildDeleteMessage(Request& request);
void recvGuestBookChange(const Reply& reply);

// Always the player's own book.
void requestDeleteAllPosts(bool keepSecretPosts);
void buildDeleteAllPosts(Request& request);
void recvDeleteAllPosts(const Reply& reply);

// Fetches the text of one row of the list again.
void requestPostText(int postIndex);
void buildMailView(Request& request);
void recvMailView(const Reply& reply);

void requestBestFriends();
void buildMailJiIn(Request& request);
void recvMailJiIn(const Reply& reply);

void requestRecentVisitors();
void buildMailLately(Request& request);
void recvMailLately(const Reply& reply);

void requestWordOfTheDay(std::string_view word);
void buildToday(Request& request);
void recvToday(const Reply& reply);
