#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/core/call.h"

// The publisher's platform: members, their access tokens, and orders for which no money is charged.
namespace backend {

// The platform and the photo store refuse with an HTTP status.
constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;

struct PlatformRoute {
    const char* path;
    void (*handle)(Call&);
};

// What is posted to the platform.
const std::vector<PlatformRoute>& platformRoutes();
Reply productList(World& world);

// Returns the member number. A member without an account name is one that nobody can log in as.
int addMember(World& world, const std::optional<std::string>& account);

std::optional<int> memberWithToken(World& world, std::string_view token);

// Uses up the request's "order_id"; refuses unless it is the caller's unused order of this product.
void redeemOrder(Call& call, std::string_view productId);

}  // namespace backend
