#pragma once

// The rule for each kind of typed text, and the feature that gets it.

#include <string_view>

#include "runtime/text_input.h"

// How many characters the keyboard takes.
int maxTextLength(TextInput type);

// Hands the text to its feature, or opens a notice with the rule that it breaks. An empty text does neither.
void submitTypedText(TextInput type, std::string_view text);

bool checkEmail(std::string_view text);
