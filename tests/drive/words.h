#pragma once

// Tables of the words that a command takes; each row has a `name`.

#include "drive/script.h"
#include "runtime/common.h"

namespace drive {

// The row that the line's first argument names.
template <class Words>
const auto& wordOf(const Words& words, const Line& line) {
    const int index = findIndex(words, [&](const auto& word) { return word.name == line.text(0); });
    if (index == kNone) throw Failure("there is no word " + line.text(0));
    return words[index];
}

template <class Words>
std::string listWords(const std::string& kind, const Words& words) {
    std::string text = "A " + kind + " is one of:";
    for (const auto& word : words) text += " " + std::string(word.name);
    return text + "\n";
}

}  // namespace drive
