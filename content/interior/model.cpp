/*
 * Keeps the models by name, and turns a table row into a Fixture that a model can draw from.
 * Models objects fill the map while static objects are set up, and findModel() reads it later. The
 * map's keys are views, so the text behind a name must live as long as the program, as string
 * literals do.
 */
#include "interior/model.h"

#include <map>

namespace content {
namespace {

// Built on first use, because models announce themselves before main().
std::map<std::string_view, Model>& knownModels() {
    static std::map<std::string_view, Model> models;
    return models;
}

Color colorNamed(const Row& item, std::string_view name) {
    static const std::map<std::string_view, Color> kColors = {
        {"black", rgb(0x2F2850)},
        {"blue", kBlue},
        {"brick", rgb(0xC25A48)},
        {"charcoal", rgb(0x4A4568)},
        {"chocolate", rgb(0x7A4330)},
        {"coral", rgb(0xFF8577)},
        {"cream", rgb(0xFFEBC8)},
        {"cyan", kCyan},
        {"gold", kGold},
        {"green", rgb(0x3DB56A)},
        {"indigo", rgb(0x4C3FA8)},
        {"lime", kLime},
        {"mint", rgb(0x7DEBCB)},
        {"navy", rgb(0x283078)},
        {"orange", kOrange},
        {"pink", rgb(0xFF66B3)},
        {"purple", rgb(0x7840B8)},
        {"red", rgb(0xEE3F56)},
        {"sand", rgb(0xF0CE8E)},
        {"silver", rgb(0xC3CAE2)},
        {"sky", rgb(0x6CC8FA)},
        {"slate", rgb(0x5A5684)},
        {"violet", kViolet},
        {"white", rgb(0xF4F1FF)},
        {"wine", rgb(0xA31F4B)},
        {"wood", rgb(0xC4834A)},
        {"yellow", rgb(0xFFDD4A)},
    };
    const auto found = kColors.find(name);
    // fail() has to leave this function, as end() must not be dereferenced below.
    if (found == kColors.end()) item.fail("there is no colour " + std::string(name));
    return found->second;
}

}  // namespace

// A back picture turns the scene just for four-way items; for others back is set but the scene is
// not turned.
Fixture::Fixture(Canvas& target, const Row& item, bool lightsUp, bool backPicture)
    : Scene(target, lightsUp, backPicture && item.text("turns") == "four-way"),
      row(item),
      back(backPicture),
      level(item.number("level")) {
    const std::vector<std::string> colors = item.words("colors");
    const std::vector<int> size = item.numbers("size");
    // Has to come before the indexing below, which relies on two entries in both lists.
    item.require(colors.size() == 2 && size.size() == 2, "colors and size are two values each");
    main = colorNamed(item, colors[0]);
    trim = colorNamed(item, colors[1]);
    depth = size[0] * kTile;
    width = size[1] * kTile;
}

Models::Models(std::initializer_list<std::pair<std::string_view, Model>> models) {
    // insert() keeps an entry that is already there, so of two models with one name the first wins
    // silently.
    knownModels().insert(models.begin(), models.end());
}

Model findModel(std::string_view name) {
    const auto found = knownModels().find(name);
    return found == knownModels().end() ? nullptr : found->second;
}

}  // namespace content
