#pragma once

// What a character's body is doing: the number of a sprite file. Dances take further numbers from the dance table, as
// in Motion{number}.
enum class Motion {
    None = 0,

    // Entrances of a newly drawn character; front view only.
    Appear = 1,
    Bow = 2,
    Victory = 3,

    Stand = 100,
    Walk = 101,
    BuyTicket = 102,
    WalkHappily = 103,
    WalkAngrily = 104,
    WalkDrunk = 105,
    Wave = 106,
    SpinRecords = 107,
    ServeDrink = 108,
    SellTicket = 109,

    Chat = 110,
    Complain = 111,
    Laugh = 112,
    Agree = 113,
    Refuse = 114,
    Cheer = 115,
    Clap = 116,
    MakeHeart = 117,
    VSign = 118,
    BlowKiss = 119,
    JumpForJoy = 120,
    Drink = 121,
    Toast = 122,
    OrderDrink = 123,
    RequestSong = 124,
    UsePhone = 125,
    TakeSelfie = 126,
    Yawn = 127,
    LookAround = 128,
    Sing = 129,

    // The first five of the seven wishes, in the order of the guest states that show them; the last two follow the show
    // dancers.
    WantSeat = 130,
    WantDrink = 131,
    WantFriend = 132,
    WantDate = 133,
    WantToDance = 134,

    // How Pang's audience cheers.
    HandsUp = 135,
    FistPump = 136,
    PompomShake = 137,

    Cry = 138,
    Sigh = 139,
    Surprised = 140,

    // Only on a chair.
    Sit = 141,
    SitSwingLegs = 142,
    SitNod = 143,
    SitChat = 144,
    SitDrink = 145,
    SitLaugh = 146,
    SitSleep = 147,
    SitUsePhone = 148,
    SitClap = 149,
    SitAngry = 150,
    SitSway = 151,
    SitScared = 152,
    SitInLove = 153,
    SitToast = 154,

    RiotPunch = 155,
    RiotKick = 156,
    RiotTantrum = 157,
    RiotBottle = 158,
    RiotShout = 159,
    Drunk = 160,
    Queasy = 161,
    Scared = 162,

    Groove = 163,  // idling to the beat
    InLove = 164,
    OfferRose = 165,
    Shy = 166,
    Flirt = 167,
    Shrug = 168,
    PointAt = 169,
    HighFive = 170,
    CrossArms = 171,
    WaveGlowSticks = 172,
    Embrace = 173,
    DjHype = 174,
    ThumbsUp = 175,

    // The two figures that dance on a decoration; front view only.
    ShowDancerLeft = 176,
    ShowDancerRight = 177,

    WantSong = 178,
    WantShow = 179,
    Angry = 180,

    MixDrink = 203,
};

// Where a character looks on the screen, which is also along which map axis it walks.
enum class Facing {
    DownLeft = 0,   // towards +x
    DownRight = 1,  // towards +y
    UpRight = 2,    // towards -x
    UpLeft = 3,     // towards -y
};

enum class View { Front = 0, Back = 1 };

constexpr View viewOf(Facing facing) {
    return facing == Facing::UpRight || facing == Facing::UpLeft ? View::Back : View::Front;
}
