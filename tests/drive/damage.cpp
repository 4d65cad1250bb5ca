#include "drive/damage.h"

#include <json/json.h>

#include <memory>
#include <random>
#include <vector>

namespace drive {
namespace {

constexpr int kMostChanges = 3;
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

// Puts the replacement where the node was; the root has no parent, and so is replaced itself.
void replace(const Node& node, Json::Value replacement) { *node.value = std::move(replacement); }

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

// Returns whether the document now holds a cut mark.
bool change(Json::Value& root, Random& random) {
    std::vector<Node> nodes;
    collect(root, nullptr, "", 0, nodes);
    const Node& node = nodes[between(random, 0, nodes.size() - 1)];
    switch (random() % 6) {
        case 0: remove(node); break;
        case 1: replace(node, wrongType(random)); break;
        case 2: replace(node, extremeNumber(random)); break;
        case 3: replace(node, longText(random)); break;
        case 4: replace(node, longArray(random, *node.value)); break;
        default: replace(node, std::string(kCutMark.substr(1, kCutMark.size() - 2))); return true;
    }
    return false;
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

std::string damageJson(std::string_view json, std::uint32_t seed) {
    Random random(seed);
    Json::Value root;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    if (!reader->parse(json.data(), json.data() + json.size(), &root, nullptr)) {
        return std::string(json.substr(0, between(random, 0, json.size())));
    }

    bool cut = false;
    const int changes = static_cast<int>(between(random, 1, kMostChanges));
    for (int i = 0; i < changes; ++i) cut |= change(root, random);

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
