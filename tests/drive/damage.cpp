#include "drive/damage.h"

#include <json/json.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace drive {
namespace {

constexpr int kMostChanges = 2;
constexpr std::size_t kMostArrayBytes = 300'000;  // so that the whole stays below what a client takes at all
constexpr std::size_t kMostArrayLength = 2000;
constexpr std::string_view kCutMark = "\"@cut@\"";

using Random = std::mt19937;

struct Node {
    Json::Value* parent = nullptr;
    std::string key;  // in an object
    Json::ArrayIndex index = 0;
    Json::Value* value = nullptr;
};

void collect(Json::Value& value, Json::Value* parent, std::string key, Json::ArrayIndex index,
             std::vector<Node>& nodes) {
    nodes.push_back({parent, key, index, &value});
    if (value.isObject()) {
        for (const std::string& name : value.getMemberNames()) collect(value[name], &value, name, 0, nodes);
    } else if (value.isArray()) {
        for (Json::ArrayIndex i = 0; i < value.size(); ++i) collect(value[i], &value, "", i, nodes);
    }
}

template <class T, std::size_t N>
const T& pick(Random& random, const T (&choices)[N]) {
    return choices[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

std::size_t between(Random& random, std::size_t least, std::size_t most) {
    return std::uniform_int_distribution<std::size_t>(least, most)(random);
}

Json::Value wrongType(Random& random) {
    const Json::Value choices[] = {
        "12", "가", Json::Value(Json::objectValue), Json::Value(Json::arrayValue), Json::Value(Json::nullValue), true,
        1.5,  ""};
    return pick(random, choices);
}

Json::Value extremeNumber(Random& random) {
    const Json::Value choices[] = {2147483647,
                                   Json::Int(-2147483647 - 1),
                                   2147483648.0,
                                   -2147483649.0,
                                   -1,
                                   1e300,
                                   -1e300,
                                   Json::Int64(9007199254740993),
                                   Json::UInt64(18446744073709551615u),
                                   65536,
                                   -65536};
    return pick(random, choices);
}

std::string longText(Random& random) {
    std::string text;
    const std::size_t length = between(random, 100, 5000);
    const bool korean = random() % 2 == 0;
    while (text.size() < length) text += korean ? "가나다" : "w";
    return text;
}

Json::Value longArray(Random& random, const Json::Value& like) {
    Json::Value array(Json::arrayValue);
    const Json::Value sample =
        like.isArray() && !like.empty() ? like[static_cast<Json::ArrayIndex>(random() % like.size())] : like;
    const std::size_t bytes = Json::FastWriter().write(sample).size() + 1;
    const std::size_t length = std::min(kMostArrayLength, kMostArrayBytes / bytes);
    if (like.isArray()) array = like;
    while (array.size() < length) array.append(sample);
    return array;
}

void remove(const Node& node) {
    if (!node.parent) {
        *node.value = Json::Value(Json::objectValue);
    } else if (node.parent->isObject()) {
        node.parent->removeMember(node.key);
    } else {
        Json::Value removed;
        node.parent->removeIndex(node.index, &removed);
    }
}

// Returns whether the node now holds a cut mark. Each kind of value has its rules, its own first; `rule` picks one.
bool change(const Node& node, std::size_t rule, Random& random) {
    Json::Value& value = *node.value;
    enum class Rule { Remove, WrongType, Extreme, LongText, CutText, LongArray };
    std::vector<Rule> rules;
    if (value.isNumeric() || value.isBool()) rules.push_back(Rule::Extreme);
    if (value.isString()) rules.insert(rules.end(), {Rule::LongText, Rule::CutText});
    if (value.isArray() || value.isObject()) rules.push_back(Rule::LongArray);
    rules.insert(rules.end(), {Rule::WrongType, Rule::Remove});
    switch (rules[rule % rules.size()]) {
        case Rule::Remove: remove(node); break;
        case Rule::WrongType: value = wrongType(random); break;
        case Rule::Extreme: value = extremeNumber(random); break;
        case Rule::LongText: value = longText(random); break;
        case Rule::LongArray: value = longArray(random, value); break;
        case Rule::CutText: value = std::string(kCutMark.substr(1, kCutMark.size() - 2)); return true;
    }
    return false;
}

std::vector<Node> nodesOf(Json::Value& root) {
    std::vector<Node> nodes;
    collect(root, nullptr, "", 0, nodes);
    if (nodes.size() > 1) nodes.erase(nodes.begin());  // the root is changed only when it is all there is
    return nodes;
}

// Overlong Korean whose last character lacks its last byte.
std::string cutText(Random& random) {
    std::string text;
    const std::size_t characters = between(random, 1, 400);
    for (std::size_t i = 0; i < characters; ++i) text += "한";
    text.pop_back();
    return '"' + text + '"';
}

}  // namespace

std::string damageJson(std::string_view json, std::uint32_t seed, int variant) {
    Random random(seed ^ (static_cast<std::uint32_t>(variant) * 2654435761u));
    Json::Value root;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    if (!reader->parse(json.data(), json.data() + json.size(), &root, nullptr)) {
        return std::string(json.substr(0, between(random, 0, json.size())));
    }

    // The variants go through the nodes in an order of the seed's, then again with the next rule of each.
    std::vector<Node> nodes = nodesOf(root);
    std::vector<std::size_t> order(nodes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), Random(seed));
    const auto turn = static_cast<std::size_t>(variant);
    bool cut = change(nodes[order[turn % order.size()]], turn / order.size(), random);
    for (int more = static_cast<int>(between(random, 0, kMostChanges - 1)); more > 0; --more) {
        nodes = nodesOf(root);
        cut |= change(nodes[between(random, 0, nodes.size() - 1)], random(), random);
    }

    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    std::string damaged = Json::writeString(writer, root);
    if (!cut) return damaged;
    for (std::size_t at = damaged.find(kCutMark); at != std::string::npos; at = damaged.find(kCutMark, at)) {
        const std::string text = cutText(random);
        damaged.replace(at, kCutMark.size(), text);
        at += text.size();
    }
    return damaged;
}

}  // namespace drive
