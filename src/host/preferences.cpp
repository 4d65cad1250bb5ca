/*
 * Keeps one account's numbers in a map, read once at construction and written back to a JSON file
 * at each change of a value.
 */
#include "host/preferences.h"

#include <cstdio>

#include "base/files.h"
#include "host/json.h"

namespace host {
namespace {

Json::Value readAccounts(const std::string& path) { return parseObject(base::readFile(path).value_or("")); }

}  // namespace

Preferences::Preferences(const Settings& settings)
    : path_(settings.dataFolder + "/host.json"), account_(settings.account) {
    const Json::Value saved = readAccounts(path_)[account_];
    // An account without an entry leaves the map empty, so get answers with the caller's default.
    if (!saved.isObject()) return;
    for (const std::string& key : saved.getMemberNames()) values_[key] = intAt(saved, key);
}

int Preferences::get(const std::string& key, int otherwise) const {
    const auto found = values_.find(key);
    return found == values_.end() ? otherwise : found->second;
}

void Preferences::set(const std::string& key, int value) {
    if (values_.contains(key) && values_[key] == value) return;
    values_[key] = value;

    // Read afresh, so that the entries of other accounts are kept; only this account's object is
    // rebuilt.
    Json::Value accounts = readAccounts(path_);
    Json::Value& saved = accounts[account_] = Json::objectValue;
    for (const auto& [name, number] : values_) saved[name] = number;
    if (!base::replaceFile(path_, toText(accounts))) std::fprintf(stderr, "cannot write %s\n", path_.c_str());
}

}  // namespace host
