/*
 * Formats numbers and durations, and counts, crops and breaks texts that mix one-byte and
 * three-byte characters. The text functions share one way of reading: takeCharacter cuts a
 * character off the front of a view until the view is empty. Cropping and wrapping measure what
 * they have gathered so far with countCharacters and exceeds. No state is kept between calls.
 */
#include "runtime/text_format.h"

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

constexpr unsigned char kFirstWideLead = 164;
constexpr std::size_t kWideBytes = 3;
constexpr int kCropWidth = 14;

// The cast matters where char is signed: there a byte above 127 would compare as negative and
// never count as wide. The text must not be empty.
bool isWide(std::string_view character) { return static_cast<unsigned char>(character.front()) >= kFirstWideLead; }

// Takes the first character off a text that is not empty. The last one may be short of its bytes.
std::string_view takeCharacter(std::string_view& text) {
    // substr stops at the end of the text, and the prefix removed is the length really taken, so a
    // cut-off last character cannot push the view past its end.
    const std::string_view character = text.substr(0, isWide(text) ? kWideBytes : 1);
    text.remove_prefix(character.size());
    return character;
}

template <class Predicate>
int countMatching(std::string_view text, Predicate matches) {
    int count = 0;
    while (!text.empty()) count += matches(takeCharacter(text)) ? 1 : 0;
    return count;
}

int countAmong(std::string_view text, std::string_view letters) {
    return countMatching(text, [&](std::string_view character) {
        // The size test comes first because a shorter fragment could match bytes inside one of the
        // letters. A full syllable such as 가 is a character of its own and matches no lone
        // consonant or vowel.
        return character.size() == kWideBytes && letters.find(character) != std::string_view::npos;
    });
}

// Counted in fifths of a wide character, so that 0.8 stays exact.
bool exceeds(CharacterCount count, int width) { return 5 * count.wide + 4 * count.narrow > 5 * width; }

std::string unitText(int amount, const char* unit) { return amount == 0 ? "" : format("%d%s", amount, unit); }

}  // namespace

int getNumLen(int value) { return value > 0 ? countOf(std::to_string(value)) : 0; }

std::string setCommaNum(int value) {
    if (value < 1'000) return std::to_string(value);
    // The padding keeps inner zeros: 1050 splits into 1 and 50 and gives "1,050".
    if (value < 1'000'000) return format("%d,%03d", value / 1'000, value % 1'000);
    return format("%d,%03d,%03d", value / 1'000'000, value / 1'000 % 1'000, value % 1'000);
}

std::string setTimeNum(int seconds) {
    return format("%02d:%02d:%02d", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string setTimeNum2(int seconds) {
    // Without this case 0 would give an empty text, since unitText drops each part that is 0.
    if (seconds == 0) return "0초";
    return unitText(seconds / kHour, "시간") + unitText(seconds % kHour / kMinute, "분") +
           unitText(seconds % kMinute, "초");
}

std::string setTimeNumMin(int seconds) {
    if (seconds >= kDay) return unitText(seconds / kDay, "일");
    if (seconds < kMinute) return "1분";
    // Seconds are dropped once there are minutes to show: 3725 leaves 125 after the hour, becomes
    // 3720 and reads "1시간2분".
    const bool hasMinutes = seconds % kHour >= kMinute;
    return setTimeNum2(hasMinutes ? seconds - seconds % kMinute : seconds);
}

CharacterCount countCharacters(std::string_view text) {
    CharacterCount count;
    while (!text.empty()) ++(isWide(takeCharacter(text)) ? count.wide : count.narrow);
    return count;
}

int getStringByte(std::string_view text) {
    const CharacterCount count = countCharacters(text);
    return 1000 * count.wide + count.narrow;
}

int getCharSpecialCnt(std::string_view text) {
    return countMatching(text, [](std::string_view character) {
        const char c = character.front();
        return !isWide(character) && !(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z');
    });
}

int getCharChoSungCnt(std::string_view text) { return countAmong(text, "ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ"); }

int getCharJungSungCnt(std::string_view text) { return countAmong(text, "ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ"); }

std::string setStringCrop(std::string_view text) {
    std::string cropped;
    while (!text.empty()) {
        cropped += takeCharacter(text);
        // The character that crosses the limit is kept: 17 narrow ones measure 68 fifths against
        // 70, the 18th makes 72, and the dots follow it.
        if (exceeds(countCharacters(cropped), kCropWidth)) return cropped + "...";
    }
    return cropped;
}

namespace {

enum class Breaks { Written, Ignored };

TextLines breakLines(std::string_view text, int width, Breaks breaks) {
    TextLines lines;
    std::string line;
    const auto endLine = [&] {
        lines.add(line);
        line.clear();
    };
    while (!text.empty()) {
        const std::string_view character = takeCharacter(text);
        if (breaks == Breaks::Written && character == "\n") {
            endLine();
        } else if (breaks == Breaks::Written && character == "\\") {
            // The character after a backslash is consumed whichever it is, and only "r" does not
            // end the line. A backslash at the very end is dropped.
            if (!text.empty() && takeCharacter(text) != "r") endLine();
        } else {
            line += character;
            if (exceeds(countCharacters(line), width)) endLine();
        }
    }
    // Ends the last line even when it is empty, so an empty text still gives one line.
    endLine();
    return lines;
}

}  // namespace

TextLines wrapText(std::string_view text, int width) { return breakLines(text, width, Breaks::Written); }

TextLines wrapPlainText(std::string_view text, int width) { return breakLines(text, width, Breaks::Ignored); }
