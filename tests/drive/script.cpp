/*
 * Turns a script into a flat list of commands. Each file is read whole and split into words line
 * by line, then appendLine either stores the line, unrolls a repeat by calling itself, or goes
 * back to appendFile for an include. A failure gains the place of the line at each file level on
 * its way out, so it shows the chain of includes that led to it.
 */
#include "drive/script.h"

#include <filesystem>
#include <iostream>
#include <iterator>
#include <sstream>

#include "base/files.h"

namespace drive {
namespace {

// The script itself has depth 0, so eight nested includes are read and the ninth fails. Only depth
// is counted: a straight chain that long fails like a circle.
constexpr int kDeepestInclude = 8;

// Inside quotes, \n is a line break and any other character after a backslash stands for itself.
std::string takeQuoted(std::string_view& rest) {
    std::string text;
    // Starts at 1 to pass over the opening quote, which the caller has left in place.
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return text;
        }
        const bool escaped = rest[i] == '\\' && i + 1 < rest.size();
        if (escaped) ++i;
        text += escaped && rest[i] == 'n' ? '\n' : rest[i];
    }
    throw Failure("a quote is not closed");
}

std::vector<Word> splitWords(std::string_view rest) {
    constexpr std::string_view kBlanks = " \t\r";
    std::vector<Word> words;
    while (true) {
        // When only blanks are left, the search gives npos, which min turns into the full length,
        // so the rest becomes empty.
        rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size()));
        // A # starts a comment only where a word could begin: "tap a#1 # note" gives the words
        // "tap" and "a#1".
        if (rest.empty() || rest.front() == '#') return words;
        if (rest.front() == '"') {
            words.push_back({takeQuoted(rest), true});
        } else {
            words.push_back({std::string(rest.substr(0, rest.find_first_of(kBlanks)))});
            rest.remove_prefix(words.back().text.size());
        }
    }
}

void appendFile(const std::filesystem::path& path, int depth, std::vector<Line>& lines);

void appendLine(const Line& line, const std::filesystem::path& folder, int depth, std::vector<Line>& lines) {
    if (line.command == "include") {
        appendFile(folder / line.text(0), depth + 1, lines);
    } else if (line.command == "repeat") {
        // "repeat 3 wait 2" adds "wait 2" three times, each with the place of the repeat line.
        // Reading argument 1 first makes a line that is too short fail before the iterators below
        // could pass the end. A count of zero or less adds nothing.
        const std::string& command = line.text(1);
        const Line repeated{line.place, command, {line.arguments.begin() + 2, line.arguments.end()}};
        for (int i = 0; i < line.integer(0); ++i) appendLine(repeated, folder, depth, lines);
    } else {
        lines.push_back(line);
    }
}

void appendFile(const std::filesystem::path& path, int depth, std::vector<Line>& lines) {
    if (depth > kDeepestInclude) throw Failure("the includes go round in a circle");
    // Standard input has no parent folder, so its includes count from the current one.
    const auto contents = path == "-" ? std::string(std::istreambuf_iterator(std::cin), {}) : base::readFile(path);
    if (!contents) throw Failure("cannot read " + path.string());

    std::istringstream stream(*contents);
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        const std::string place = path.filename().string() + ":" + std::to_string(++number) + ": " + text;
        try {
            const std::vector<Word> words = splitWords(text);
            if (words.empty()) continue;
            appendLine({place, words[0].text, {words.begin() + 1, words.end()}}, path.parent_path(), depth, lines);
        } catch (const Failure& failure) {
            throw Failure(place + "\n  " + failure.what());
        }
    }
}

}  // namespace

const std::string& Line::text(int index) const {
    if (index >= count()) throw Failure("an argument is missing");
    return arguments[index].text;
}

double Line::number(int index) const {
    const std::string& word = text(index);
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // The number must use up the whole word, so "12px" fails. An empty word needs its own test,
    // because there the end is reached at once.
    if (word.empty() || *end != '\0') throw Failure("\"" + word + "\" is not a number");
    return value;
}

std::vector<Line> readScript(const std::string& path) {
    std::vector<Line> lines;
    appendFile(path, 0, lines);
    return lines;
}

}  // namespace drive
