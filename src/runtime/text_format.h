#pragma once

// Making, counting and breaking texts. A wide character is one of three bytes, such as a Hangul syllable.

#include "runtime/common.h"

// Decimal digits; 0 for 0 and below.
int getNumLen(int value);

std::string setCommaNum(int value);      // "1,234,567"
std::string setTimeNum(int seconds);     // "01:02:03"
std::string setTimeNum2(int seconds);    // "1시간2분3초", without the parts that are 0
std::string setTimeNumMin(int seconds);  // "2일", "1시간2분"; at least "1분"

struct CharacterCount {
    int wide = 0;
    int narrow = 0;

    int total() const { return wide + narrow; }
    int bytes() const { return 3 * wide + narrow; }
};

CharacterCount countCharacters(std::string_view text);

// 1000 for each wide character and 1 for each narrow one.
int getStringByte(std::string_view text);

// Narrow characters that are neither letters nor digits.
int getCharSpecialCnt(std::string_view text);

// Hangul initial consonants, and vowels, that stand alone.
int getCharChoSungCnt(std::string_view text);
int getCharJungSungCnt(std::string_view text);

// Ends with "..." after the character that takes it past the width of 14 wide ones.
std::string setStringCrop(std::string_view text);

using TextLines = List<Text<128>, 10>;

// Breaks at line feeds, at a backslash with the byte after it ("\r" is only dropped), and after the character that
// takes a line past `width`. A wide character counts 1 and a narrow one 0.8.
TextLines wrapText(std::string_view text, int width);

// The same for a text that somebody typed: it breaks only where it grows past `width`, and keeps every character.
TextLines wrapPlainText(std::string_view text, int width);
