/*
 * Holds the coupon code being entered, at most 63 bytes long.
 */
#pragma once

#include "runtime/common.h"

constexpr int kMaxCouponBytes = 63;

struct XCOUPON {
    Text<kMaxCouponBytes + 1> code;  // typed or pasted
};

inline base::Record<XCOUPON> xCoupon;
