/*
 * Collects the jobs that source files announce during static initialisation, runs those of one
 * folder in parallel and writes what they saved as a bundle with a make rule beside it. Everything
 * meets in the single Step: constructors add jobs, readSource notes the files read and saveFile
 * adds items under the mutex. runStep sets the root first, since the jobs' reads depend on it, and
 * writes only after all threads have joined.
 */
#include "kit/job.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "base/containers.h"

namespace content {
namespace {

struct Announced {
    void (*work)();
    std::string_view source;
};

struct Step {
    // Jobs and root change only before the workers start, so these read them without the mutex.
    std::vector<Announced> jobs;
    std::string root;
    std::mutex mutex;  // guards what follows
    std::vector<Item> items;
    std::set<std::string> filesRead;
};

// Built on first use, because jobs announce themselves before main().
Step& step() {
    static Step instance;
    return instance;
}

// Tells saveFile which job an item belongs to. Being per thread, it has to be handed on to new
// threads by parallelFor.
thread_local std::string_view runningSource;

void runJob(const Announced& job) {
    runningSource = job.source;
    try {
        job.work();
    } catch (const std::exception& error) {
        // Puts the source in front of the message. The original exception type is lost; anything
        // not derived from std::exception passes through unchanged.
        throw std::runtime_error(std::string(job.source) + ": " + error.what());
    }
}

std::string escapedForMake(std::string_view path) {
    std::string escaped;
    for (const char letter : path) escaped += letter == ' ' ? std::string("\\ ") : std::string(1, letter);
    return escaped;
}

}  // namespace

Job::Job(void (*work)(), std::source_location where) {
    constexpr std::string_view kRoot = "content/";
    const std::string_view file = where.file_name();
    // Keeps what follows the last "content/": "/src/content/dances/a.cpp" becomes "dances/a.cpp",
    // the form that runStep compares with its folder.
    step().jobs.push_back({work, file.substr(file.rfind(kRoot) + kRoot.size())});
}

void parallelFor(int count, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    // One slot for each index, allocated up front, so threads never write to the same element and
    // need no lock.
    std::vector<std::exception_ptr> failures(count);
    // The capture copies the source on the calling thread; read inside the lambda, it would be the
    // new thread's own empty value.
    const auto serve = [&, source = runningSource] {
        runningSource = source;
        for (int index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                // An exception that left a thread would end the program. Here it is kept, and the
                // remaining indexes still run.
                failures[index] = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0, hence the minimum of 1. A count of 3 on 8 cores starts 3
    // threads, a count of 0 none.
    std::vector<std::thread> threads(std::min<int>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::thread& thread : threads) thread = std::thread(serve);
    for (std::thread& thread : threads) thread.join();
    // The failure with the lowest index is thrown, whichever happened first; the others are
    // dropped.
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

std::string readSource(std::string_view path) {
    const std::string file = step().root + "/" + std::string(path);
    const std::lock_guard lock(step().mutex);
    step().filesRead.insert(file);
    return readWholeFile(file);
}

std::vector<std::string> listSources(std::string_view folder) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(step().root + "/" + std::string(folder))) {
        if (entry.is_regular_file()) paths.push_back(std::string(folder) + "/" + entry.path().filename().string());
    }
    // A directory is listed in no specified order.
    std::ranges::sort(paths);
    return paths;
}

void saveFile(Place place, std::string_view name, std::string bytes) {
    const std::lock_guard lock(step().mutex);
    step().items.push_back({place, std::string(name), std::string(runningSource), std::move(bytes)});
}

void runStep(const std::string& root, const std::string& folder, const std::string& bundle) {
    step().root = root;
    std::vector<Announced>& jobs = step().jobs;
    // Calling another step's code can link its jobs in as well.
    std::erase_if(jobs, [&](const Announced& job) { return !job.source.starts_with(folder + "/"); });
    // A failed job throws from here, so neither the bundle nor its rule is written.
    parallelFor(base::countOf(jobs), [&](int index) { runJob(jobs[index]); });

    sortItems(step().items);
    writeBundle(bundle, step().items);
    // Never an empty list: the build would take that for a lost one, and run the step every time.
    std::string rule = escapedForMake(bundle) + ": " + escapedForMake(root + "/step/main.cpp");
    for (const std::string& file : step().filesRead) rule += " " + escapedForMake(file);
    writeIfChanged(bundle + ".d", rule + "\n");
}

}  // namespace content
