/*
 * Keeps the songs each user owns, the playlist drawn from them, and the request that a befriended
 * visitor can place on a song. A song has one request at a time, held in its own row, so the
 * handlers share no state but the database. A request goes from waiting to playing or paused and
 * then to done, which pays the owner and starts a cooldown before the next. Handlers that act on
 * an owned song load it through one type, which checks the owner, and changes of request state
 * pass through one function that restarts the clock.
 */
#include "backend/families/music.h"

#include "backend/families/friends.h"
#include "backend/families/wallet.h"

namespace backend {
namespace {

// The request column stores the numbers of SongRequest, and its default of -1 is None, so
// renumbering that enum would change the meaning of stored rows.
constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS songs (
        id             INTEGER PRIMARY KEY AUTOINCREMENT,
        user           INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        song           INTEGER NOT NULL,  -- row of the song table
        turn           INTEGER,           -- place in the playlist; NULL outside it
        request        INTEGER NOT NULL DEFAULT -1,
        requester      INTEGER REFERENCES users ON DELETE SET NULL,
        request_since  INTEGER NOT NULL DEFAULT 0,  -- when it last started playing, or was completed
        played_seconds INTEGER NOT NULL DEFAULT 0,  -- before the last pause
        UNIQUE (user, song)
    );
)";

enum class RequestAction { Delete = 0, Play = 1, Pause = 2 };

// The song that the request names under "musicKey", if it is the owner's.
struct OwnedSong {
    OwnedSong(Call& call, int owner)
        : key(call.request.integer("musicKey")),
          row(required(call.db.row("SELECT * FROM songs WHERE id = ? AND user = ?", key, owner))),
          song(call.tables.songs[row.integer("song")]),
          request{row.integer("request")},
          secondsSince(call.now - row.time("request_since")) {}

    bool started() const { return request == SongRequest::Playing || request == SongRequest::Paused; }

    // Time counts only while the song plays, and never beyond the length asked for. With 40
    // seconds stored and a restart 30 seconds ago this gives 70, or 60 if the song asks for 60;
    // paused, it stays at 40.
    Time playedSeconds() const {
        const Time played = row.time("played_seconds") + (request == SongRequest::Playing ? secondsSince : 0);
        return std::min<Time>(played, song.requestSeconds);
    }

    bool takesRequests() const {
        return request == SongRequest::None ||
               (request == SongRequest::Done && secondsSince + kClockSlack >= song.requestCooldown);
    }

    // Members are initialised in this order, and the later ones read the earlier: the row needs
    // the key, and the last three need the row.
    int key;
    Row row;
    const Song& song;
    SongRequest request;
    Time secondsSince;
};

// Restarts the clock and overwrites the stored time, so a caller that continues a request must
// pass what has been played so far.
void setRequest(World& world, int key, SongRequest state, Time playedSeconds = 0) {
    world.db.run("UPDATE songs SET request = ?, request_since = ?, played_seconds = ? WHERE id = ?", state, world.now,
                 playedSeconds, key);
}

void placeRequest(World& world, int key, int requester, SongRequest state) {
    world.db.run("UPDATE songs SET requester = ? WHERE id = ?", requester, key);
    setRequest(world, key, state);
}

// For a playing song the time is split: 40 seconds before the last pause and 30 since come out as
// runTime 40 and startTime 30.
void listSongs(Call& call) {
    // The client enters every requester in its directory, so the owner stands in where there is none.
    call.reply.setList("Music", call.db.rows(R"(
        SELECT id AS musicKey, song AS musicIdx, turn IS NOT NULL AS choice, turn, request AS state,
               iif(request IN (?, ?), ? - request_since, 0) AS startTime, played_seconds AS runTime,
               userKey AS request_userKey, shardingKey, photo0 AS request_photo0
        FROM songs JOIN cards ON userKey = coalesce(requester, user)
        WHERE user = ? ORDER BY song)",
                                             SongRequest::Playing, SongRequest::Done, call.now, call.user));
}

void buySong(Call& call) {
    const int song = call.request.integer("musicIdx");
    // A song that came as a gift meanwhile is paid all the same: the client has taken the price off.
    pay(call, call.tables.songs[song].price, kFailed);
    call.reply.set("musicKey", addSong(call, call.user, song));
    describeBalances(call);
}

// Loading the song is what refuses a key of another user. An empty turn is stored as NULL, which
// takes the song off the playlist.
void setTurn(Call& call, std::optional<int> turn) {
    call.db.run("UPDATE songs SET turn = ? WHERE id = ?", turn, OwnedSong(call, call.user).key);
}

void addToPlaylist(Call& call) { setTurn(call, call.request.amount("turn")); }

void removeFromPlaylist(Call& call) { setTurn(call, std::nullopt); }

void requestSong(Call& call) {
    const int owner = namedUser(call, "music_userKey");
    const OwnedSong owned(call, owner);
    require(owner != call.user && befriended(call, call.user, owner));
    require(allowanceLeft(call, call.user, Daily::SongsRequested) > 0);
    require(allowanceLeft(call, call.user, Daily::SongsRequested, owner) > 0);
    // Counted before the silent returns below, so a request that comes to nothing still uses up
    // the day's allowance.
    countToday(call, call.user, Daily::SongsRequested, owner);

    // The owner may have blocked the visitor since the visitor's list came, and is not to hear of it; another visitor
    // may have been quicker. A refusal would end this one's game.
    if (hasBlocked(call, owner, call.user)) return;
    addIntimacy(call, call.user, owner, call.tables.tuning("song_request_intimacy"));
    if (!owned.takesRequests()) return;
    // The seeded owners never log in, so theirs count as played.
    placeRequest(call, owned.key, call.user,
                 roleOf(call, owner) == Role::Player ? SongRequest::Waiting : SongRequest::Done);
}

void answerRequest(Call& call) {
    const OwnedSong owned(call, call.user);
    // A finished request can't be deleted or replayed, which would get round its cooldown.
    require(owned.request == SongRequest::Waiting || owned.started());
    switch (call.request.choice("type", RequestAction::Pause)) {
        case RequestAction::Delete: return setRequest(call, owned.key, SongRequest::None);
        // Playing a song that already plays loses nothing: the seconds so far are stored as the
        // clock restarts.
        case RequestAction::Play: return setRequest(call, owned.key, SongRequest::Playing, owned.playedSeconds());
        case RequestAction::Pause: return setRequest(call, owned.key, SongRequest::Paused, owned.playedSeconds());
    }
}

void completeRequest(Call& call) {
    const OwnedSong owned(call, call.user);
    require(owned.started() && owned.playedSeconds() + kClockSlack >= owned.song.requestSeconds);
    // Once done, the request no longer counts as started, so a repeated report is refused and the
    // reward is paid once.
    setRequest(call, owned.key, SongRequest::Done);

    const auto [kind, amount] = owned.song.requestReward;
    if (kind >= RewardKind::Gold && kind <= RewardKind::Exp) credit(call, call.user, kind, amount);
    describeBalances(call);
}

// The ready-made accounts find a request waiting.
void seedRequests(World& world) {
    constexpr int kRequestedSong = 1;
    // Throws if there is no resident yet, so the residents must exist before this runs.
    const int requester = usersOf(world, Role::Resident).at(0);
    for (const int player : usersOf(world, Role::Player)) {
        placeRequest(world, addSong(world, player, kRequestedSong), requester, SongRequest::Waiting);
    }
}

}  // namespace

int addSong(World& world, int user, int song) {
    require(world.tables.songs.has(song));
    // The UNIQUE pair makes a second insert do nothing, leaving the old row's turn and request as
    // they were. The key is then looked up, since an ignored insert yields none.
    world.db.run("INSERT OR IGNORE INTO songs (user, song) VALUES (?, ?)", user, song);
    return *world.db.integer("SELECT id FROM songs WHERE user = ? AND song = ?", user, song);
}

// A const at namespace scope is private to its source file unless declared extern.
extern const Family kMusicFamily = {
    .schema = kSchema,
    .routes =
        {
            {182, buySong},
            {183, listSongs, Sender::User, kAnyCaller},
            {184, addToPlaylist},
            {185, removeFromPlaylist},
            {205, requestSong},
            {206, answerRequest},
            {209, completeRequest},
        },
    .seed = seedRequests,
};

}  // namespace backend
