#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "kit/bundle.h"

namespace content {

// A source file announces its work with `const Job kJob(makeSomething);`, and the step of its folder runs it. Jobs run
// side by side, in no order. An exception that leaves one fails the build with its message.
class Job {
public:
    explicit Job(void (*work)(), std::source_location where = std::source_location::current());
};

// Runs work(0) to work(count - 1) on all cores.
void parallelFor(int count, const std::function<void(int)>& work);

// Reads a file below content/, such as "tables/dances.txt". The step runs again when that file changes.
std::string readSource(std::string_view path);

// The paths below content/ of the files in one of its folders, sorted.
std::vector<std::string> listSources(std::string_view folder);

// Hands a file to the packer. Pictures have the calls of kit/output.h.
void saveFile(Place place, std::string_view name, std::string bytes);

// Runs the jobs whose sources lie in `folder` of `root`, and writes their bundle and its list of dependencies.
void runStep(const std::string& root, const std::string& folder, const std::string& bundle);

}  // namespace content
