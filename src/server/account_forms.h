#pragma once

// What is typed to make, or to log in to, an account by e-mail address.

#include "runtime/common.h"
#include "runtime/touch.h"

struct XIDMAKE {
    XTOUCH login;  // the title screen's button
    Text<64> email;
    Text<64> password;
    Text<64> passwordAgain;
};

struct XLOGINRE {
    Text<64> email;
    Text<64> password;
};

inline base::Record<XIDMAKE> xIdMake;
inline base::Record<XLOGINRE> xLoginRe;
