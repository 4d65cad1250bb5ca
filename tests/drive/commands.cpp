#include "drive/commands.h"

#include "drive/checks.h"
#include "drive/crowd.h"
#include "drive/endurance.h"
#include "drive/entering.h"
#include "drive/facilities.h"
#include "drive/furnishing.h"
#include "drive/impostor.h"
#include "drive/lessons.h"
#include "drive/monkey.h"
#include "drive/pang.h"
#include "drive/records.h"
#include "engine/files.h"
#include "runtime/game.h"
#include "runtime/popup.h"

namespace drive {
namespace {

using Kind = engine::InputEvent::Kind;

Point pointAt(const Line& line, int index) { return {line.integer(index), line.integer(index + 1)}; }

// Waits for the label, since it may still be sliding in or on its way from the backend.
Point labelPoint(Player& player, const std::string& text) {
    player.waitUntil([&] { return player.find(text).has_value(); }, "no visible label contains the text");
    return *player.find(text);
}

// X Y, or "text", or "text" DX DY.
Point target(Player& player, const Line& line) {
    if (!line.isQuoted(0)) return pointAt(line, 0);
    const Point label = labelPoint(player, line.text(0));
    const Point offset = line.count() >= 3 ? pointAt(line, 1) : Point{};
    return {label.x + offset.x, label.y + offset.y};
}

void hold(Player& player, const Line& line) {
    player.press(target(player, line));
    player.wait(line.number(line.count() - 1));
    player.release();
}

void drag(Player& player, const Line& line) {
    std::vector<Point> path{pointAt(line, 0)};
    for (int i = 2; i < std::max(line.count(), 4); i += 2) path.push_back(pointAt(line, i));
    player.drag(path);
}

void pinch(Player& player, const Line& line) {
    const int span = line.integer(0) > 0 ? 100 : 100 - line.integer(0);
    const Point left{cx - 300, cy};
    player.press(left, 0);
    player.press({left.x + span, left.y}, 1);
    for (int i = 0; i < 2; ++i) player.send({Kind::Move, {static_cast<float>(left.x), static_cast<float>(left.y)}});
    player.move({left.x + span + line.integer(0), left.y}, 1);
    player.release(1);
    player.release(0);
}

// [TARGET] NOTCHES: the pointer is at the centre unless a target is given.
void wheel(Player& player, const Line& line) {
    const Point at = line.count() > 1 ? target(player, line) : Point{cx, cy};
    const float notches = static_cast<float>(line.number(line.count() - 1));
    player.send(
        {.kind = Kind::Wheel, .position = {static_cast<float>(at.x), static_cast<float>(at.y)}, .wheel = notches});
    player.runFrames(1);
}

void drop(Player& player, const Line& line) {
    player.send({.kind = Kind::FileDropped, .text = player.app().director().files().fullPath(line.text(0))});
    player.runFrames(2);
}

void answer(Player& player, const Line& line) {
    if (line.text(0) != "yes" && line.text(0) != "no") throw Failure("the answer is yes or no");
    player.answer(line.text(0) == "yes");
}

// Whether a visible label that contains the text is shown whole, cut neither by a clip nor by the screen's edge.
bool seesWhole(Player& player, std::string_view text) {
    return std::ranges::any_of(player.texts(text), [](const engine::VisibleText& label) { return !label.cut; });
}

void see(Player& player, const Line& line) {
    if (!line.isQuoted(0) && line.text(0) == "not") {
        return player.waitUntil([&] { return !player.find(line.text(1)); }, "the text stays visible", 1);
    }
    if (!line.isQuoted(0) && line.text(0) == "whole") {
        return player.waitUntil([&] { return seesWhole(player, line.text(1)); },
                                "no label with the text is whole on the screen");
    }
    labelPoint(player, line.text(0));
    if (showsFatalPopup() && xPopup.message.view().find(line.text(0)) != std::string_view::npos)
        player.acceptFatalPopup();
}

void expect(Player& player, const Line& line) {
    if (!holds(player, line)) throw Failure("it is not so");
}

void until(Player& player, const Line& line) {
    const double seconds = line.count() > 3 ? line.number(3) : Player::kPatienceSeconds;
    player.waitUntil([&] { return holds(player, line); }, "it does not come true", seconds);
}

void expectColor(Player& player, const Line& line) {
    constexpr int kTolerance = 12;
    const engine::Color shown = player.app().director().screenshot().at(line.integer(0), line.integer(1));
    const int distance = std::max({std::abs(shown.r - line.integer(2)), std::abs(shown.g - line.integer(3)),
                                   std::abs(shown.b - line.integer(4))});
    if (distance > kTolerance) throw Failure(format("it is %d %d %d", shown.r, shown.g, shown.b));
}

void printTexts(Player& player, const Line&) {
    for (engine::VisibleText label : player.texts()) {
        std::ranges::replace(label.text, '\n', '|');
        const Point center = centerOf(label.box);
        player.print(format("%4d %3d  %3.0fx%-3.0f %s", center.x, center.y, label.box.width, label.box.height,
                            label.text.c_str()));
    }
}

enum class Role {
    Starts,  // runs in a new game
    Acts,    // refused while a fatal popup is open that the script has not looked for
    Observes,
};

struct Command {
    std::string_view name;
    Role role;
    const char* arguments;
    const char* help;
    void (*run)(Player&, const Line&);
};

using enum Role;

// clang-format off
const std::vector<Command> kCommands{
    {"launch", Starts, "[ACCOUNT]", "starts the game and stops at its first frame",
     [](Player& player, const Line&) { player.runFrames(1); }},
    {"enter", Starts, "ACCOUNT", "starts it, signs in, closes the entry pop-ups and stops on the club floor",
     [](Player& player, const Line&) { signIn(player); forgoGuestLessons(); enterClub(player); }},
    {"restart", Starts, "", "enters again with the same account",
     [](Player& player, const Line&) { enterClub(player); }},
    {"login", Acts, "", "from the login page: signs in again in this run, closes the entry pop-ups and stops on the club floor",
     [](Player& player, const Line&) { enterClub(player); }},
    {"update", Acts, "", "after a first launch: goes on through the resource update to the terms",
     [](Player& player, const Line&) { takeUpdate(player); }},
    {"signin", Acts, "", "after launch: goes on through the title screen to the club's loading screen",
     [](Player& player, const Line&) { signIn(player); }},
    {"tap", Acts, "TARGET", "a TARGET is X Y, or \"text\" of a label (awaited), or \"text\" DX DY beside it",
     [](Player& player, const Line& line) { player.tap(target(player, line)); }},
    {"hold", Acts, "TARGET SECONDS", "a long press", hold},
    {"drag", Acts, "X Y X Y ...", "one finger along the points", drag},
    {"press", Acts, "TARGET", "puts the finger down",
     [](Player& player, const Line& line) { player.press(target(player, line)); }},
    {"move", Acts, "TARGET", "slides it",
     [](Player& player, const Line& line) { player.move(target(player, line)); }},
    {"release", Acts, "", "lifts it",
     [](Player& player, const Line&) { player.release(); }},
    {"touch", Acts, "SIGHT [SECONDS]", "waits for such a character, and taps it or its bubble", touchCharacter},
    {"card", Acts, "SIGHT [SECONDS]", "taps such a character until its guest card opens", openCard},
    {"lift", Acts, "SIGHT [SECONDS]", "waits for such a guest, and presses until it hangs on the finger", liftCharacter},
    {"carry", Acts, "PLACE", "slides the lifted guest there; `release` drops it", carryGuest},
    {"item", Acts, "CODE X Y", "taps that item on the cell X Y from the floor's far corner (walls: -1 and the size)", tapItem},
    {"dancer", Acts, "X Y", "taps the stage dancer on that cell", tapDancer},
    {"grab", Acts, "X Y", "drags what is in the ring of buttons to that cell, and keeps the finger down", dragHeld},
    {"ring", Acts, "BUTTON", "presses its ok, cancel, rotate, away, fill or dances", pressRingButton},
    {"pinch", Acts, "PIXELS", "two fingers spread, or close if negative", pinch},
    {"wheel", Acts, "[TARGET] NOTCHES", "turns the mouse wheel over a point (the centre): below 0 towards the player", wheel},
    {"back", Acts, "", "the back key",
     [](Player& player, const Line&) { player.pressKey(engine::Key::Back); }},
    {"type", Acts, "\"text\"", "into the open text field, then Enter",
     [](Player& player, const Line& line) { player.type(line.text(0)); }},
    {"drop", Acts, "FILE", "drops a file of the package, or any by its full path, on the window", drop},
    {"answer", Acts, "yes|no", "waits for a popup or a box of the host, and presses its button", answer},
    {"facility", Acts, "FACILITY [N]", "taps one; N counts from 0", tapFacility},
    {"bubble", Acts, "BUBBLE [N]", "waits for such a bubble, and taps it", tapBubble},
    {"bubbles", Observes, "BUBBLE COUNT", "checks how many are shown, half a second later", countBubbles},
    {"chain", Acts, "[hold|shuffle]", "drags the longest chain of Pang blocks; keeps the finger down, or goes on until a shuffle", dragChain},
    {"lesson", Acts, "N [STEP]", "follows that lesson's dialogs, hints and targets to its end, or up to one of its steps", followLesson},
    {"unlearn", Acts, "N", "waits for the guest of the one-time lesson N (100 to 104), restarting the music when it stops, and lets that start", awaitGuestLesson},
    {"settle", Acts, "", "reads dialogs and closes what opens by itself, until the floor is free or a lesson runs",
     [](Player& player, const Line&) { settle(player); }},
    {"monkey", Acts, "N", "random touches, drags, back keys and waits; lists the screens it met",
     [](Player& player, const Line& line) { playMonkey(player, line.integer(0)); }},
    {"home", Acts, "", "goes back to the floor by the back key and by answering no; fails if it cannot",
     [](Player& player, const Line&) { goHome(player); }},
    {"endure", Acts, "SECONDS [SETTLED]", "game time on the floor: guests come and go (each hour at least half as many as in the first), requests do not pile up, and after SETTLED (default an hour; 0: never) memory keeps", endure},
    {"record", Acts, "exp|fame-grade|days|notes|hearts NUMBER", "sets it on the backend, for the next start; days are those attended", changeRecord},
    {"stall", Acts, "PROTOCOL", "the backend holds such requests unanswered",
     [](Player& player, const Line& line) { player.stallBackend(line.integer(0)); }},
    {"resume", Acts, "", "it answers them",
     [](Player& player, const Line&) { player.resumeBackend(); }},
    {"refuse", Acts, "PROTOCOL RESULT", "the backend answers the next such request with that RESULT, and changes nothing",
     [](Player& player, const Line& line) { player.ownBackend().refuse(line.integer(0), line.integer(1)); }},
    {"wait", Observes, "SECONDS", "lets game time pass, frame by frame",
     [](Player& player, const Line& line) { player.wait(line.number(0)); }},
    {"skip", Observes, "SECONDS", "makes the clock jump, as after a time in the background",
     [](Player& player, const Line& line) { player.skip(line.number(0)); }},
    {"away", Acts, "SECONDS", "minimises the window for that long, and restores it",
     [](Player& player, const Line& line) { leaveFor(player, line.number(0)); }},
    {"see", Observes, "[not|whole] \"text\"",
     "waits until a visible label contains the text (and lies whole on the screen), or a second until none does", see},
    {"watch", Observes, "SIGHT [SECONDS]", "waits until a character is seen so", watchCharacter},
    {"lifted", Observes, "SIGHT", "checks that the guest who was lifted last is seen so", checkLiftedGuest},
    {"expect", Observes, "KEY OP NUMBER", "checks a key of `state` now, with == != < > <= >=", expect},
    {"until", Observes, "KEY OP NUMBER [SECONDS]", "waits for the same", until},
    {"placed", Observes, "[not] CODE X Y", "checks the item on a cell, with its rotation", checkPlaced},
    {"stored", Observes, "CODE COPIES", "checks the storage", checkStored},
    {"dancing", Observes, "X Y FACING [DANCE]", "checks the stage dancer on a cell (-1: none), and waits for the dance", checkDancer},
    {"color", Observes, "X Y R G B", "checks that a point of the screen has about this colour", expectColor},
    {"agree", Acts, "", "lets the request queue drain; the five balances equal the backend's",
     [](Player& player, const Line&) { checkBalances(player); }},
    {"impersonate", Acts, "\"NICKNAME\" PROTOCOL [KEY VALUE ...]", "sends, with this game's token, a request whose \"userKey\" (and each VALUE them) is that player's; fails unless the backend refuses it", impersonate},
    {"state", Observes, "", "prints every key as one line of JSON",
     [](Player& player, const Line&) { player.print(describeState(player)); }},
    {"texts", Observes, "", "prints the visible labels: centre, size, text", printTexts},
    {"shot", Observes, "FILE", "saves a PNG; a relative path counts from shots/ next to this program",
     [](Player& player, const Line& line) { player.saveScreenshot(line.text(0)); }},
};
// clang-format on

const Command& commandOf(const Line& line) {
    const auto command = std::ranges::find(kCommands, line.command, &Command::name);
    if (command == kCommands.end()) throw Failure(line.place + "\n  there is no such command");
    return *command;
}

}  // namespace

bool startsGame(const Line& line) { return commandOf(line).role == Starts; }

void checkCommand(const Line& line) { commandOf(line); }

void runCommand(Player& player, const Line& line) {
    const Command& command = commandOf(line);
    if (command.role == Acts) player.refuseFatalPopup();
    command.run(player, line);
}

std::string describeCommands() {
    std::string text = "One command a line; # starts a comment; positions are in the 1280 x 720 design screen.\n";
    const auto add = [&](const std::string& usage, const char* help) {
        text += format("  %-30s %s\n", usage.c_str(), help);
    };
    for (const Command& command : kCommands) add(std::string(command.name) + " " + command.arguments, command.help);
    add("include FILE", "the lines of another file, counted from this one's folder");
    add("repeat N COMMAND", "one command N times");
    return text + describeCrowdWords() + describeFacilityWords();
}

}  // namespace drive
