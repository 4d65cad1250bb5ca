#pragma once

#include <functional>
#include <string_view>

namespace host {

// How the host reaches the game: always on the main thread, and never from inside a call of the game's.
struct Callbacks {
    std::function<void(bool done)> fileDownloaded;
    std::function<void(bool done)> photoDownloaded;
    std::function<void(bool done)> photoUploaded;
    std::function<void(std::string_view png)> pictureChosen;
    std::function<void(std::string_view text)> pasted;
    std::function<void(bool yes)> answered;
    std::function<void()> resumed;
    std::function<void()> scoreLoaded;

    std::function<void(std::string_view json)> platformReplied;
    std::function<void(bool loggedIn)> loginState;
    std::function<void()> termsNeeded;
};

}  // namespace host
