#pragma once

#include <string>
#include <string_view>
#include <vector>

// A bundle is one file with all that one step made. The packer reads the bundles of all steps.
namespace content {

enum class Place {
    Package,   // ships with the game
    Download,  // reaches the data folder in a resource archive
    Table,     // served, and fetched at every start
    Page,      // served to the web view
    Photo,     // served as the profile photo of a seeded player
    Frame,     // a picture for an atlas, named by its frame id
};

struct Item {
    Place place;
    std::string name;
    std::string origin;  // the source file of the job that made it
    std::string bytes;
};

void writeBundle(const std::string& path, const std::vector<Item>& items);
std::vector<Item> readBundle(const std::string& path);

// Sorts by place and name. Throws when two items have both in common.
void sortItems(std::vector<Item>& items);

// Both throw when they fail.
std::string readWholeFile(const std::string& path);
void writeIfChanged(const std::string& path, std::string_view bytes);  // makes the folders it needs

}  // namespace content
