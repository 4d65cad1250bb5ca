/*
 * Reads the game's own sources line by line and fails if a line seems to define a mutable global
 * that is not held by one of the record types. isUnenrolledGlobal() judges a single line by text
 * alone, with no parser, and so leans on the formatting of the code. The first test pins down its
 * verdicts on sample lines, and the second applies it to the source folders. Whoever changes a
 * pattern should first add a sample line for the case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// A global of the game that is not a record is left out of every reset, so the next account or test would start
// with what it holds. This finds them in clang-formatted code: a namespace's variables start at the first column,
// and a function's or a class's own globals say `static`.

namespace {

// Appended to SOURCE_FOLDER as they stand, so that path must end in a slash. A new folder of game
// code is checked only once it is named here.
const char* const kGameFolders[] = {"runtime", "server", "club", "manage", "progress", "social", "minigames", "app"};

std::string withoutTemplateArguments(std::string text) {
    static const std::regex kInnermost("<[^<>]*>");
    // One pass removes only the innermost brackets, so it is repeated until nothing changes:
    // A<B<int>, 2> x becomes A<B, 2> x and then A x.
    for (std::string shorter; (shorter = std::regex_replace(text, kInnermost, "")) != text;) text = shorter;
    return text;
}

bool startsWithWord(const std::string& text, const char* word) {
    const std::size_t length = std::char_traits<char>::length(word);
    if (text.compare(0, length, word) != 0) return false;
    // The word must end where the match ends, so const does not match constexpr, nor class a name
    // like class_of. The cast is needed because isalnum() is undefined for negative characters.
    return text.size() == length || (!std::isalnum(static_cast<unsigned char>(text[length])) && text[length] != '_');
}

// Whether a declaration that starts with `const` leaves the variable itself mutable: `const char* name`, whose
// pointer can be pointed elsewhere, but not `const char* const name`.
bool isMutablePointer(const std::string& head) {
    // What follows the last star belongs to the variable itself. In const char* const* kRows that
    // is kRows, so the pointer can change, while in const char* const kName it starts with const.
    // Without a star, const covers the value.
    const std::size_t star = head.rfind('*');
    if (star == std::string::npos) return false;
    const std::string declarator = head.substr(std::min(head.find_first_not_of(" *", star), head.size()));
    return !startsWithWord(declarator, "const");
}

// Whether one line of source starts a mutable global variable that is not a record.
bool isUnenrolledGlobal(const std::string& line) {
    static const std::regex kSpecifier("^(inline|static|thread_local|constinit) +");
    // Finds a variable that is defined together with its struct, on one line or on the closing
    // line, as in } xAnonymous;. A name is required after the brace, so a plain }; is passed over.
    static const std::regex kVariableOfAStruct(
        R"(^(struct|class|union)\b.*\}\s*\w+\s*(=.*|\{.*)?;|^\}\s*\w+\s*(=.*|\{.*)?;)");
    // Wants a type and a name with a space between them, so a lone word does not pass.
    static const std::regex kTypeAndName(R"(^[\w:*&<>, ]*[\w>*&]\s+\**\s*[\w:]+\s*$)");
    static const char* const kNoVariable[] = {
        "constexpr", "consteval", "using",  "namespace",     "struct", "class",  "union",   "enum",     "template",
        "typedef",   "extern",    "friend", "static_assert", "return", "public", "private", "protected"};
    const bool atNamespaceScope = !line.empty() && !std::isspace(static_cast<unsigned char>(line[0]));
    std::string text = line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
    if (!atNamespaceScope && !startsWithWord(text, "static")) return false;
    if (text.empty() || text.starts_with("//") || text.starts_with('#') || text.starts_with('*')) return false;
    // Has to come before the word list below, which would dismiss any line that starts with
    // struct.
    if (std::regex_search(text, kVariableOfAStruct)) return true;
    // Specifiers are peeled off one at a time, so static inline int x becomes int x after two
    // rounds and the tests below see the type first.
    for (std::smatch specifier; std::regex_search(text, specifier, kSpecifier);) text = specifier.suffix();
    for (const char* word : kNoVariable) {
        if (startsWithWord(text, word)) return false;
    }
    // Must look at the text while its template arguments are still there, since the pattern
    // includes the opening bracket.
    if (std::regex_search(text, std::regex(R"(^base::(Record|Loaded|Kept)<)"))) return false;

    // Template arguments may hold commas, brackets and stars that are no part of the declaration,
    // and a comment at the end may hold anything, so both go first.
    const std::string bare = withoutTemplateArguments(text.substr(0, text.find("//")));
    // Whichever of these comes first decides. In auto a = f(1); the equals sign precedes the
    // bracket, so it is a variable; in void f() { the bracket comes first, so it is a function.
    const std::size_t end = bare.find_first_of("={;([");
    if (end == std::string::npos || bare[end] == '(') return false;  // no declaration, or a function
    const std::string head = bare.substr(0, end);
    // For operator== the head ends at the first equals sign and reads bool operator, which would
    // otherwise pass as a type and a name.
    if (head.find('&') != std::string::npos || head.ends_with("operator")) return false;  // a reference is no state
    if (startsWithWord(text, "const")) return isMutablePointer(head);
    return std::regex_match(head, kTypeAndName);
}

std::vector<std::string> unenrolledGlobals(const std::filesystem::path& file) {
    std::vector<std::string> found;
    std::ifstream input(file);
    int number = 0;
    for (std::string line; std::getline(input, line);) {
        // Lines are counted from 1, as editors do, and before any is skipped, so the number in the
        // report can be looked up.
        ++number;
        if (!isUnenrolledGlobal(line)) continue;
        found.push_back(std::filesystem::relative(file, SOURCE_FOLDER).string() + ":" + std::to_string(number) + ": " +
                        line);
    }
    return found;
}

// One sample line and the verdict expected for it: unenrolled is true where the line must be
// reported.
struct Case {
    const char* line;
    bool unenrolled;
};

TEST(GameRecords, TellsAGlobalThatIsNoRecordFromWhatIsOne) {
    // The first group must be reported and the second passed over. Several lines form pairs that
    // differ in one detail, such as the second const of a pointer or a record type around the same
    // variable.
    const Case kCases[] = {
        {"inline XPLAYER xPlayer;", true},
        {"inline int prcCnt = 0;", true},
        {"XNETLOGIN xNetLogin;", true},
        {"std::array<std::array<node_s*, kSide>, kSide> buckets{};", true},
        {"List<Photo*, 11> xNetEventPhoto;  // in the order of their downloads", true},
        {"node_s* OPEN = nullptr;", true},
        {"auto imgGacha = pictureSet<11>(\"gacha%d.chs\");", true},
        {"Standings lists[] = {", true},
        {"Choice xDjSelect{.screen = Screen::DjSelect,", true},
        {"static int sent = 0;", true},
        {"    static XUSERDATA dropped;", true},
        {"    static inline int localPlayerScore = 0;", true},
        {"int GameSharing::localPlayerScore = 0;", true},
        {"} xAnonymous;", true},
        {"struct Counter { int count; } xCounter;", true},
        {"const char* kTitle = \"춤\";", true},
        {"inline const XIMG* lastDrawn = nullptr;", true},
        {"    static const char* previous = nullptr;", true},
        {"const char* const* kRows = kNames;", true},
        {"const char* kNames[] = {\"a\"};", true},
        {"constinit int frames = 0;", true},
        {"inline base::Record<XPLAYER> xPlayer;", false},
        {"base::Loaded<std::array<XIMG, 6>> imgDancerEdit = pictureSet<6>(\"danceredit%d.chs\");", false},
        {"    static inline base::Kept<int> localPlayerScore = 0;", false},
        {"    static base::Record<XUSERDATA> dropped;", false},
        {"constexpr int kRowHeight = 96;", false},
        {"inline constexpr std::array kRows{1, 2};", false},
        {"const char* const kFolders[] = {\"a\"};", false},
        {"    static constexpr int kChair = 3;", false},
        {"    static const XIMG kNothing;", false},
        {"const std::array<const char*, 2> kNames{\"a\", \"b\"};", false},
        {"inline constexpr const char* kGameId = \"id\";", false},
        {"constinit const int kFrames = 0;", false},
        {"const char* nameOf(HelpKind kind) { return \"\"; }", false},
        {"const XIMG* objImg(int code);", false},
        {"HudButtons& buttons = xWorldMapUi.buttons;", false},
        {"inline XIMG& loadImg(XIMG& img);", false},
        {"void drawGiftList() {", false},
        {"std::optional<Tile> tileUnderDragged() {", false},
        {"static void trackFunnel(std::string_view a, int b);", false},
        {"    static int count(const List<int, 4>& list);", false},
        {"Cutout atlasFrame(int id);", false},
        {"bool operator==(Point a, Point b) = default;", false},
        {"    int gold = 0;", false},
        {"struct XPLAYER {", false},
        {"enum class Screen { Floor = 0 };", false},
        {"using base::List;", false},
        {"extern base::Record<List<XUSERDATA, 5096>> xUserData;", false},
        {"template <class T>", false},
        {"};", false},
        {"}  // namespace", false},
        {"// int commented = 0;", false},
        {"#define NOTHING 0", false},
        {"public:", false},
    };
    for (const Case& c : kCases) EXPECT_EQ(isUnenrolledGlobal(c.line), c.unenrolled) << c.line;
}

TEST(GameRecords, EveryGlobalOfTheGameIsARecord) {
    std::vector<std::string> found;
    int files = 0;
    for (const char* folder : kGameFolders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(SOURCE_FOLDER) + folder)) {
            const std::string extension = entry.path().extension().string();
            // Other kinds of file are neither read nor counted.
            if (extension != ".h" && extension != ".cpp") continue;
            ++files;
            for (std::string& line : unenrolledGlobals(entry.path())) found.push_back(std::move(line));
        }
    }
    // Guards against an empty success: if the scan met hardly any files, it would find no global
    // and the test would pass without having checked anything.
    EXPECT_GT(files, 400);
    std::ostringstream lines;
    for (const std::string& line : found) lines << "\n" << line;
    // All finds are reported together, each with its file and line, so that one run shows the
    // whole list.
    EXPECT_TRUE(found.empty()) << "Define these as base::Record, base::Loaded or base::Kept:" << lines.str();
}

}  // namespace
