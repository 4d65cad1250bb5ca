// The songs' covers and the marks of their genres.
#include "kit/kit.h"
#include "tables/table.h"

namespace content {
namespace {

// Makes a cover for each row of the song table, a disc and a name for each genre, and the marks of
// the song being played. The genre links the two halves: makeSongs looks up a song's word in
// kGenres, and the entry found supplies the cover's colour and emblem, while the strips walk
// through the same array by index. A song's sound number names its file and also seeds the
// pattern, so a cover stays the same from run to run while songs of one genre still differ.
struct Genre {
    std::string_view word;  // in the song table
    const char* name;
    Color color;
    Glyph emblem;
};

// In the order of their numbers.
constexpr std::array<Genre, 8> kGenres{{
    {"electro", "일렉트로", kCyan, mirrorBallGlyph},
    {"hip-hop", "힙합", kOrange, microphoneGlyph},
    {"groove", "그루브", kGreen, shoeGlyph},
    {"rock", "록", kRed, boltGlyph},
    {"jazz", "재즈", kBlue, moonGlyph},
    {"classic", "클래식", kViolet, crownGlyph},
    {"electro-dance", "일렉트로 댄스", kPink, heartGlyph},
    {"funk", "펑크", kGold, speakerGlyph},
}};

void drawCover(Canvas& canvas, const Genre& genre, int seed) {
    const Rect cover = canvas.bounds();
    // The clip stays for the rest of the function, so everything painted after it ends at the
    // rounded corners.
    canvas.clip(rounded(cover, 10));
    canvas.fill(downward(genre.color.darker(0.7), genre.color));
    // The number of rays depends on the seed and is even, from 8 to 16: sound 7 gives 8 + 2 * 2 =
    // 12.
    rays(canvas, cover.at(0.5, 0.45), 70, genre.color.lighter(0.6).alpha(0.6), 8 + seed % 5 * 2);
    equalizer(canvas, cover.bottomPart(30), 9, kWhite.alpha(0.5), seed);
    sparkles(canvas, cover, 5, 6, seed);
    sticker(canvas, genre.emblem, cover.at(0.5, 0.45), 60);
}

void drawDisc(Canvas& cell, int genre) {
    const Color color = kGenres[genre].color;
    cell.outlined(circle(cell.center(), 19), shaded(color), kInk, 2);
    for (const double groove : {15.5, 11.5}) cell.stroke(circle(cell.center(), groove), color.lighter(0.55), 1);
    cell.outlined(circle(cell.center(), 2.5), kWhite, kInk, 1.5);
}

void drawGenreName(Canvas& cell, int genre) {
    const Paint ink = kGenres[genre].color.darker(0.3);
    // Set high in its cell: the song's title stands just below it.
    text(cell, kGenres[genre].name, {15, cell.center().y - 2}, {.size = 13, .paint = ink, .align = Align::Left});
}

void drawPlayingRecord(Canvas& canvas) {
    const Point middle = canvas.center();
    canvas.fill(circle(middle, 16), kInk);
    for (const double from : {-70.0, 110.0}) {
        // The two turns start half a circle apart. The inner arc is 10 degrees shorter at both
        // ends, 50 against 70.
        canvas.stroke(arc(middle, 12.5, from, from + 70), kWhite, 2);
        canvas.stroke(arc(middle, 9, from + 10, from + 60), kLavender, 1.5);
    }
    canvas.fill(ring(middle, 5.5, 1.5), kYellow);
}

void makeSongs() {
    for (const Row& song : readTable("songs")) {
        // Whole words are compared, so "electro" does not match "electro-dance". An unknown word
        // yields end(), which has no entry to read; hence the check before *genre is used.
        const auto genre = std::ranges::find(kGenres, song.text("genre"), &Genre::word);
        song.require(genre != kGenres.end(), "its genre has no cover design");
        const int sound = song.number("sound");
        picture(base::format("thumbnail%d.chs", sound), 86, 86,
                [&](Canvas& canvas) { drawCover(canvas, *genre, sound); });
    }
    savePicture("musicthemeicon0.png", grid(1, kGenres.size(), 44, 44, drawDisc));
    savePicture("musicthemeicon1.png", grid(1, kGenres.size(), 110, 18, drawGenreName));
    picture("musicplaying.png", 36, 36, drawPlayingRecord);
    // The game puts this 3 pixels right of the disc's middle, and 5 below.
    picture("musicplayerplaybtn.png", 36, 40, [](Canvas& canvas) {
        // Taking 2 and 5 off cancels most of the offset, so the arrow ends up 1 right of the
        // disc's middle and level with it.
        glyph(canvas, playGlyph, canvas.center() - Point{2, 5}, 22, kWhite);
    });
}

const Job kJob(makeSongs);

}  // namespace
}  // namespace content
