// The portraits of those who speak in dialogs. They stand on the lower bar, and so end at the knees.
#include "figures/figure.h"
#include "figures/ink.h"
#include "kit/kit.h"

namespace content {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 450;
constexpr double kScale = 2.8;
// The feet lie 56 below the bottom edge, at y = 506, so the canvas itself cuts the legs off. At a
// scale of 2.8 that hides the lowest 20 units of the figure, and a change of kScale or kHeight
// moves the cut.
constexpr Point kFeet{kWidth / 2, kHeight + 56};

struct Speaker {
    Look look;
    std::string_view motion;
    Color rim;
    // Handed on as the mirrored flag, so an unmirrored figure counts as looking left.
    bool looksRight;
};

// Designated initializers have to follow the order in which Look declares its fields, and a field
// left out keeps its default.
constexpr Look kZud{.female = true,
                    .grade = 4,
                    .skin = kSkin,
                    .hair = rgb(0xFF7DBE),
                    .hairTips = kViolet,
                    .iris = kBlue,
                    .hairStyle = HairStyle::TwinTails,
                    .fringe = Fringe::Swept,
                    .eyes = Eyes::Lashes,
                    .mouth = Mouth::Grin,
                    .mark = FaceMark::Sticker,
                    .headwear = Headwear::CatHeadphones,
                    .main = kViolet,
                    .second = kCharcoal,
                    .accent = kCyan,
                    .top = Top::Jacket,
                    .bottom = Bottom::Pleats};

constexpr Look kStranger{.grade = 3,
                         .skin = kSkin,
                         .hair = kSilver,
                         .hairTips = kLavender,
                         .iris = kInk,
                         .hairStyle = HairStyle::Shaggy,
                         .fringe = Fringe::Parted,
                         .eyes = Eyes::Cool,
                         .mouth = Mouth::Smirk,
                         .eyewear = Eyewear::Shades,
                         .headwear = Headwear::Fedora,
                         .main = kCharcoal,
                         .second = kCharcoal,
                         .accent = kRed,
                         .top = Top::Suit,
                         .wings = Wings::Cape};

// The index becomes the number in the file name: kZud gives npc0.png and npc0b.png, kStranger
// npc1.png and npc1b.png. A new speaker goes at the end, or the existing names change their
// pictures.
constexpr std::array kSpeakers{Speaker{kZud, "wave", kPink, true}, Speaker{kStranger, "stand", kCyan, false}};

void makePortrait(const std::string& name, const Speaker& speaker, View view) {
    Canvas figure(kWidth, kHeight);
    drawFigure(figure, speaker.look, motion(speaker.motion).poster, kFeet,
               {.scale = kScale, .view = view, .mirrored = speaker.looksRight, .shadow = false});
    Canvas portrait = figure.silhouette(speaker.rim, 6);
    // The blur works on what the canvas holds so far, so it has to come before the white outline
    // and the figure, which stay sharp on top of the glow.
    portrait.blur(10);
    portrait.draw(figure.silhouette(kWhite, 3), {});
    portrait.draw(figure, {});
    savePicture(name, portrait);
}

// The guide's profile photo, which the backend gives to her club, so that her friend card shows whom the dialogs show.
void makeGuidePhoto() {
    constexpr int kSide = 128;
    Canvas canvas(kSide, kSide);
    // The radius of 96 reaches past the corners, which are about 90.5 from the centre, so the
    // gradient has no visible edge.
    canvas.fill(radial(canvas.center(), kSide * 0.75, kPink.lighter(0.6), kPink.darker(0.15)));
    sparkles(canvas, canvas.bounds(), 8, 9, 1);
    drawPortrait(canvas, kZud, canvas.bounds(), Expression::Happy);
    saveFile(Place::Photo, "guide.png", canvas.png());
}

void makeSpeakers() {
    for (std::size_t id = 0; id < kSpeakers.size(); ++id) {
        makePortrait("npc" + std::to_string(id) + ".png", kSpeakers[id], View::Front);
        makePortrait("npc" + std::to_string(id) + "b.png", kSpeakers[id], View::Back);
    }
    makeGuidePhoto();
}

const Job kJob(makeSpeakers);

}  // namespace
}  // namespace content
