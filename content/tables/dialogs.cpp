// Puts the dialog scripts into the package, one file for each.
#include <set>

#include "kit/job.h"
#include "tables/convert.h"

namespace content {
namespace {

// Returns the numbers of the dialogs.
std::set<int> packDialogs(std::string_view table, const std::string& filePrefix) {
    // Collects pages by dialog number in the order of the table, so the pages of a dialog need not
    // stand together.
    std::map<int, Table> scripts;
    for (Row page : readTable(table)) {
        Table& script = scripts[page.number("dialog")];
        // The size before the push is the page's number, counted from 0. Both cells must be set
        // first, because the script stores a copy of the page.
        page.set("page", std::to_string(script.size()));
        page.set("portraits", "zud - stranger");
        script.push_back(page);
    }

    const Converter converter;
    std::set<int> numbers;
    for (const auto& [number, script] : scripts) {
        saveFile(Place::Package, filePrefix + std::to_string(number) + ".dat", converter.convert("dialog", script));
        numbers.insert(number);
    }
    return numbers;
}

void makeDialogs() {
    packDialogs("lesson_dialogs", "tutorial");
    // Quests may name story dialogs alone, so the lesson numbers are dropped. A quest without a
    // dialog has -1, written "-".
    const std::set<int> stories = packDialogs("story_dialogs", "Scenario");
    for (const Row& quest : readTable("quests")) {
        for (const char* column : {"start_dialog", "reward_dialog"}) {
            const int dialog = quest.number(column);
            quest.require(dialog == -1 || stories.contains(dialog), "there is no such dialog");
        }
    }
}

const Job kJob(makeDialogs);

}  // namespace
}  // namespace content
