// Checks the readable tables, and hands their converted forms to the content server.
#include "kit/job.h"
#include "tables/convert.h"
#include "tables/references.h"

namespace content {
namespace {

// Joins the sources in the order in which they are listed. Each row keeps its own origin, so a
// later error still points to the source table.
Table rowsOf(const Row& file) {
    Table rows;
    for (const std::string& source : file.words("sources")) {
        const Table table = readCompleteTable(source);
        rows.insert(rows.end(), table.begin(), table.end());
    }
    return rows;
}

void serveTables() {
    // Comes before the first saveFile(), so that a broken link between tables throws while no
    // table has been saved.
    const References references;
    references.checkTables();

    const Converter converter;
    std::vector<std::string> names;
    for (const Row& file : readTable("files")) {
        const std::string& name = file.text("file");
        const Table rows = rowsOf(file);
        // Rewards are checked here because the layout, not the source table, tells which columns
        // hold them.
        for (const std::string& column : converter.columnsHolding(name, "reward")) {
            for (const Row& row : rows) references.checkReward(row, column);
        }
        saveFile(Place::Table, name, converter.convert(name, rows));
        names.push_back(name);
    }
    names.push_back("w.obd");  // made with the items' pictures
    saveFile(Place::Table, "initfile.dat", listFile(names));
}

const Job kJob(serveTables);

}  // namespace
}  // namespace content
