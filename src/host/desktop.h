#pragma once

#include <string>
#include <string_view>

// What the host asks of the desktop around the window. Each does nothing where the desktop has no such service.
namespace host::desktop {

// `sound` is a name of the desktop's sound theme; one that it does not know plays its usual sound, or none.
void notify(std::string_view text, std::string_view sound);
void openInBrowser(const std::string& url);
void keepScreenOn(bool on);

// Empty when the user has none.
std::string picturesFolder();

}  // namespace host::desktop
