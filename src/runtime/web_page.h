#pragma once

#include "runtime/common.h"
#include "runtime/touch.h"

namespace engine {
class WebView;
}

enum class WebPage {
    ServerNotice = 1,
    StoredAddress = 2,  // the address that xWebView holds
    Terms = 3,
    Privacy = 4,
    Events = 5,   // shown by the platform
    Inquiry = 6,  // shown by the platform
};

struct XWEBVIEW {
    engine::WebView* view;  // owned by the scene
    bool open;
    XTOUCH back;
    XTOUCH close;
    Text<256> address;
    WebPage kind;
    std::string_view title;
};
inline base::Kept<XWEBVIEW> xWebView;

void openWebView(WebPage kind);
void closeWebView();
void prcWebView();
void drawWebView();
void keyWebView();
