/*
 * Draws a character's head in layers and animates its eyes and mouth. drawHead loads the pictures
 * on first use; for the front view it then steps the countdowns, puts the expression onto the
 * blank face in a layer group and covers it with the front picture. The pictures live in
 * facePictures, one slot per character number, and filesOf ties each to its file name for loading
 * and freeing alike. freeFaceImg clears a slot's requested mark, so the next drawing loads it
 * again.
 */
#include "runtime/face.h"

#include "runtime/draw.h"

namespace {

constexpr int kMaxFaces = 2048;

struct FacePictures {
    bool requested = false;
    XIMG behind;  // hair behind the body
    XIMG canvas;  // the blank face
    XIMG inFront;
    XIMG sheet;  // eyes and mouths
    XIMG backView;
    std::array<XIMG, 2> top;  // by view
    std::array<XIMG, 2> bottom;
};

base::Loaded<std::array<FacePictures, kMaxFaces>> facePictures;
base::Loaded<std::array<XIMG, 10>> imgFaceExpression = pictureSet<10>("faceexpression1_%d.png");

std::array<std::pair<const char*, XIMG*>, 9> filesOf(FacePictures& face) {
    return {{{"face%d_0.chs", &face.behind},
             {"face%d_1.chs", &face.canvas},
             {"face%d_2.chs", &face.inFront},
             {"face%d.chs", &face.sheet},
             {"face%db.chs", &face.backView},
             {"ft%d.chs", &face.top[0]},
             {"ft%dback.chs", &face.top[1]},
             {"fb%d.chs", &face.bottom[0]},
             {"fb%dback.chs", &face.bottom[1]}}};
}

// Cells of a character's expression sheet.
constexpr Rect kOpenEyes{0, 0, 64, 64};
constexpr Rect kClosedEyes{64, 0, 64, 64};
constexpr Rect kHappyEyes{0, 64, 64, 64};
// Three mouths of 21 rows lie one under the other from row 64, so a sheet must be at least 128
// wide and 127 high.
constexpr Rect kClosedMouth{64, 64, 64, 21};
constexpr Rect kHappyMouth{64, 85, 64, 21};
constexpr Rect kTalkingMouth{64, 106, 64, 21};

// Centres on the canvas, from its top left.
constexpr Point kEyesAt{90, 114};
constexpr Point kMouthAt{89, 133};
constexpr Point kSharedExpressionAt{89, 118};

void stepCountdown(int& countdown, int shortest, int longest) {
    // A count of 0 restarts at once instead of staying at -1, which is kSharedCountdown and would
    // bind the face to sharedFace for good.
    if (countdown != kSharedCountdown && --countdown < 0) countdown = ranDom(shortest, longest);
}

// Eyes close, and a talking mouth opens, for the last two steps of their countdown.
bool isDue(int countdown, int shared) { return (countdown == kSharedCountdown ? shared : countdown) <= 1; }

void drawExpression(const XFACE& face, const FacePictures& pictures, bool mirrored) {
    const auto place = [&](const Cutout& cutout, Point at) {
        // On a canvas 200 wide, x 90 becomes 110. Only the position is mirrored here; the cutout
        // itself turns with xDraw.flip, which the layer group leaves in force.
        drawImg(cutout, mirrored ? pictures.canvas.width - at.x : at.x, at.y);
    };
    const auto placeCells = [&](const Rect& eyes, const Rect& mouth) {
        place({pictures.sheet, eyes.x, eyes.y, eyes.w, eyes.h}, kEyesAt);
        place({pictures.sheet, mouth.x, mouth.y, mouth.w, mouth.h}, kMouthAt);
    };
    const Rect& eyes = isDue(face.blinkCountdown, sharedFace.blinkCountdown) ? kClosedEyes : kOpenEyes;
    const Rect& mouth = isDue(face.mouthCountdown, sharedFace.mouthCountdown) ? kTalkingMouth : kClosedMouth;

    switch (face.expression) {
        case Expression::Normal: return placeCells(eyes, kClosedMouth);
        case Expression::Happy: return placeCells(kHappyEyes, kHappyMouth);
        case Expression::Talking: return placeCells(eyes, mouth);
        case Expression::EyesClosed: return placeCells(kClosedEyes, kClosedMouth);
        default:
            // Indexed by the expression's own number, Wink being 7; a number outside the set draws
            // no expression.
            if (const XIMG* shared = elementAt(imgFaceExpression, toInt(face.expression))) {
                place(*shared, kSharedExpressionAt);
            }
    }
}

}  // namespace

void stepFace(XFACE& face) {
    stepCountdown(face.blinkCountdown, 10, 20);
    stepCountdown(face.mouthCountdown, 5, 10);
}

void drawHead(XFACE& face, int x, int y, View view, bool mirrored, bool backLayerOnly) {
    loadFaceImg(face.id);
    const FacePictures* pictures = elementAt(facePictures, face.id);
    if (!pictures) return;
    if (view == View::Back) return drawImg(pictures->backView, x, y);
    // Returns before stepFace, so a head drawn first as back layer and then as front steps its
    // countdowns once, not twice.
    if (backLayerOnly) return drawImg(pictures->behind, x, y);

    stepFace(face);
    if (pictures->canvas.loaded()) {
        setLayerGroup(pictures->canvas);
        if (pictures->sheet.loaded()) drawExpression(face, *pictures, mirrored);
        getLayerGroup(x, y);
    }
    drawImg(pictures->inFront, x, y);
}

void loadFaceExpressions() { loadPictures({imgFaceExpression}); }

void loadFaceImg(int character) {
    FacePictures* pictures = elementAt(facePictures, character);
    // Marked before loading, so later draws return here at once, even if a picture could not be
    // loaded.
    if (!pictures || std::exchange(pictures->requested, true)) return;
    for (const auto& [file, img] : filesOf(*pictures)) {
        img->file = file;
        img->number = character;
        loadImg(*img);
    }
}

void freeFaceImg() {
    for (FacePictures& pictures : facePictures) {
        if (!pictures.requested) continue;
        pictures.requested = false;
        for (const auto& [file, img] : filesOf(pictures)) freeImg(*img);
    }
}

const XIMG* clothesImg(int character, Garment garment, View view) {
    const FacePictures* pictures = elementAt(facePictures, character);
    if (!pictures) return nullptr;
    // Loads nothing itself: until loadFaceImg has run for the character, the picture returned is
    // not loaded. The comparison yields 1 for the back view, matching the order in filesOf.
    return &(garment == Garment::Top ? pictures->top : pictures->bottom)[view == View::Back];
}
