#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace drive {

// What ends a run: a line that cannot be read or carried out, or a check that does not hold.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Word {
    std::string text;
    bool quoted = false;
};

// One command and its arguments, which count from 0. Asking for one that is not there, or is no number, fails.
struct Line {
    std::string place;  // "file:line: text"
    std::string command;
    std::vector<Word> arguments;

    int count() const { return static_cast<int>(arguments.size()); }
    bool isQuoted(int index) const { return index < count() && arguments[index].quoted; }
    const std::string& text(int index) const;
    double number(int index) const;
    int integer(int index) const { return static_cast<int>(number(index)); }
};

// Reads a script ("-" is the standard input), with its `include` and `repeat` lines written out.
std::vector<Line> readScript(const std::string& path);

}  // namespace drive
