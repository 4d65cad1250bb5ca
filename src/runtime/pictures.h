/*
 * Defines the shared pictures as inline globals, so that every source file including this header
 * uses the same objects and none has to define them. Each entry ties a picture, or an array of
 * them, to a file name; in a set the %d of the name stands for the picture's number, counted from
 * 0, which is also its index. The groups follow the moments of loading, so code that runs early
 * must not count on a picture from a later group. The size of an array is written twice, in its
 * type and in pictureSet, and both have to change together.
 */
#pragma once

// The pictures that stay loaded, by when they are loaded. A screen declares its own beside its record.

#include "runtime/image.h"

// From the start.
inline base::Loaded<XIMG> imgMenuLock{"menulock0.png"};  // the lock mark
inline base::Loaded<XIMG> imgMainMenuBg{"mainmenubg.png"};
inline base::Loaded<XIMG> imgNewDancerSale{"newdancersale.png"};
inline base::Loaded<XIMG> imgNewDancerStar{"newdancerstar.png"};
// Index 0 is newdancereff0.png and index 2 is newdancereff2.png; the other sets are numbered in
// the same way.
inline base::Loaded<std::array<XIMG, 3>> imgNewDancerEff = pictureSet<3>("newdancereff%d.png");
inline base::Loaded<XIMG> imgSkillSlot{"skillslot.png"};
// Index 2 is an empty place kept so that uiinfo3.png stays at index 3. Code that goes through the
// set has to leave it out.
inline base::Loaded<std::array<XIMG, 4>> imgUiInfo = pictureSet<4>("uiinfo%d.png");  // the third does not exist
inline base::Loaded<std::array<XIMG, 2>> imgDoorMasking = pictureSet<2>("doormasking%d.png");
inline base::Loaded<std::array<XIMG, 2>> imgFollow = pictureSet<2>("follow%d.png");
inline base::Loaded<XIMG> imgCouponIcon{"couponicon.png"};

// With the logo and the loading screen.
inline base::Loaded<XIMG> imgLogo{"logo0.png"};
// Because of the frame at index 0, the other nine pictures start at 1, and a choice among them has
// to leave 0 out.
inline base::Loaded<std::array<XIMG, 10>> imgLoading =
    pictureSet<10>("loading%d.chs");  // the first is the frame of the character card

// From the title on.
inline base::Loaded<XIMG> imgPartyOpen_select{"partyopen_select.png"};  // a check mark
// 0 and 1 are the standard and the large panel of the popup. 2 and 3 are drawn on the large panel,
// beside the two note counts of the full-storage popup.
inline base::Loaded<std::array<XIMG, 4>> imgPopupBg = pictureSet<4>("popupbg%d.png");
inline base::Loaded<XIMG> imgRect{"rect.png"};      // plain white
inline base::Loaded<XIMG> imgEditBg{"editbg.png"};  // the dimmer

// From the club on.
inline base::Loaded<XIMG> imgWorldMapBg{"mapbg%d.chs"};  // its number is the club's skin
// These two have the fixed numbers 0 and 1, unlike the background above, whose %d waits for the
// skin's number.
inline base::Loaded<std::array<XIMG, 2>> imgWorldMapBgSub = pictureSet<2>("mapbgsub%d.chs");
inline base::Loaded<XIMG> imgPartyPass{"partypass0.chs"};
inline base::Loaded<std::array<XIMG, 2>> imgPartyRankGradeicon = pictureSet<2>("partyrankgradeicon%d.chs");
// The 10 belongs to the name and is no count: the files are gacha10icon0.chs and gacha10icon1.chs.
inline base::Loaded<std::array<XIMG, 2>> imgGacha10Icon = pictureSet<2>("gacha10icon%d.chs");
// Loaded later than imgNewDancerSale, imgNewDancerStar and imgNewDancerEff, which are there from
// the start. Code that draws them together has to wait for the club group.
inline base::Loaded<std::array<XIMG, 2>> imgNewDancerBg = pictureSet<2>("newdancerbg%d.chs");
inline base::Loaded<XIMG> imgFastScroll{"fastscroll.png"};
inline base::Loaded<XIMG> imgFreeGachaInfo{"freegachainfo.png"};
inline base::Loaded<std::array<XIMG, 3>> imgMyShopRefresh = pictureSet<3>("myshoprefresh%d.png");
inline base::Loaded<std::array<XIMG, 3>> imgEventCompose = pictureSet<3>("eventcompose%d.png");
inline base::Loaded<XIMG> imgInfiniteIcon{"infiniteicon.png"};
inline base::Loaded<XIMG> imgRoseIcon{"roseicon.png"};
inline base::Loaded<XIMG> imgProfileFriendly{"profilefriendly.png"};
inline base::Loaded<std::array<XIMG, 2>> imgGoogleFeatured = pictureSet<2>("googlefeatured%d.png");
inline base::Loaded<std::array<XIMG, 3>> imgDkGiftIcon = pictureSet<3>("dkgifticon%d.png");
inline base::Loaded<XIMG> imgMessageIcon{"messageicon.png"};
inline base::Loaded<XIMG> imgGachaSale{"gachasale.png"};
// Index 0 is drawn in the popups for buying gold, pop and packages, where a touch on its area
// calls setRefund.
inline base::Loaded<std::array<XIMG, 2>> imgRefund = pictureSet<2>("refund%d.png");
inline base::Loaded<std::array<XIMG, 4>> imgHotTime = pictureSet<4>("hottime%d.png");
inline base::Loaded<XIMG> imgPartyTitleIcon{"partytitleicon.png"};
inline base::Loaded<XIMG> imgPartyTodayIcon{"partytodayicon.png"};
inline base::Loaded<XIMG> imgGachaInfoIcon{"gachainfoicon.png"};
inline base::Loaded<XIMG> imgCharacterShopIcon{"charactershopicon.png"};
inline base::Loaded<XIMG> imgDanceShopIcon{"danceshopicon.png"};
inline base::Loaded<XIMG> imgEditIcon{"editicon.png"};
inline base::Loaded<XIMG> imgPhotoOnOff{"photoonoff.png"};
inline base::Loaded<XIMG> imgLoginTime{"logintime.png"};
inline base::Loaded<XIMG> imgTileSize{"tilesize.png"};
inline base::Loaded<XIMG> imgQuestIconClose{"questiconclose.png"};
inline base::Loaded<XIMG> imgAllIcon{"allicon.png"};
inline base::Loaded<XIMG> imgHotDealIcon{"hotdealicon.png"};
inline base::Loaded<std::array<XIMG, 2>> imgPrePayIcon = pictureSet<2>("prepayicon%d.png");
inline base::Loaded<XIMG> imgMissionQuestListIcon{"missionquestlisticon.png"};
inline base::Loaded<XIMG> imgEventQuestListIcon{"eventquestlisticon.png"};
inline base::Loaded<XIMG> imgSystemNotice{"systemnotice.png"};
inline base::Loaded<std::array<XIMG, 2>> imgVanto = pictureSet<2>("vanto%d.png");
inline base::Loaded<XIMG> imgTodayBonusIcon{"todaybonusicon.png"};
// The file name lacks the "icon" that the variable has, so a search for one does not find the
// other.
inline base::Loaded<XIMG> imgEventLvUpIcon{"eventlvup.png"};
inline base::Loaded<XIMG> imgEventTodayBonusIcon{"eventtodaybonusicon.png"};
inline base::Loaded<XIMG> imgEtcUiBg{"etcuibg.png"};
inline base::Loaded<std::array<XIMG, 5>> imgPartyStateEff = pictureSet<5>("partystateeff%d.png");
inline base::Loaded<std::array<XIMG, 2>> imgPartyTimeUi = pictureSet<2>("partytimeui%d.png");
inline base::Loaded<XIMG> imgCouplePangIcon{"couplepangicon.png"};
inline base::Loaded<XIMG> imgPartyInviteIcon{"partyinviteicon.png"};
// The 0 is a fixed part of the name: this is a single picture and no set, and imgHipBack uses the
// same number with a b.
inline base::Loaded<XIMG> imgHip{"hip0.png"};
inline base::Loaded<XIMG> imgHipBack{"hip0b.png"};
inline base::Loaded<XIMG> imgClr{"clr.png"};  // the close button
// The index equals the file's number, so the gaps stay in the array: 4, 6 to 9 and 13 to 24 are 17
// places without a file. A loop over the whole set would meet them.
inline base::Loaded<std::array<XIMG, 28>> imgEventBox =
    pictureSet<28>("eventbox%d.png");  // only 0..3, 5, 10..12 and 25..27 exist
inline base::Loaded<XIMG> imgEditTitleBox{"edittitlebox.png"};
inline base::Loaded<XIMG> imgRankStar{"rankstar.png"};
inline base::Loaded<std::array<XIMG, 2>> imgSpotLight = pictureSet<2>("spotlight%d.png");
inline base::Loaded<std::array<XIMG, 2>> imgBlinkEff = pictureSet<2>("blinkeff%d.png");
inline base::Loaded<XIMG> imgHomeIcon{"homeicon.png"};
// The rows match kFameGrades in names.h, where grades run from 0 to 7. Another grade needs another
// row here as well as new entries in the name and limit tables.
inline base::Loaded<XIMG> imgFameLvIcon{"famelvicon.png"};  // eight rows, one for each fame grade
inline base::Loaded<std::array<XIMG, 2>> imgNextFriend = pictureSet<2>("nextfriend%d.png");
inline base::Loaded<std::array<XIMG, 2>> imgFriendShopUi = pictureSet<2>("friendshopui%d.png");
inline base::Loaded<XIMG> imgCharacterInfoIcon{"characterinfoicon.png"};
inline base::Loaded<std::array<XIMG, 2>> imgMusicThemeIcon = pictureSet<2>("musicthemeicon%d.png");
// A separate set from imgPangLobby: panglobbystar0.png and panglobby0.png are different files.
inline base::Loaded<std::array<XIMG, 2>> imgPangLobbyStar = pictureSet<2>("panglobbystar%d.png");
// The Pang lobby's; its last, the heart counter, is also in the sets of the mail, vote and infinite-stage screens.
inline base::Loaded<std::array<XIMG, 5>> imgPangLobby = pictureSet<5>("panglobby%d.png");
// One picture with a fixed number, like imgGlowEff below; more numbers would need an array and a
// %d.
inline base::Loaded<XIMG> imgFriendLinkEff{"friendlinkeff0.png"};
inline base::Loaded<XIMG> imgInWorldMapInfo{"inworldmapinfo.png"};
inline base::Loaded<XIMG> imgSmokeEff{"smokeeff.png"};
inline base::Loaded<XIMG> imgPartyConcept{"partyconcept.png"};
inline base::Loaded<XIMG> imgGlowEff{"gloweff0.png"};
inline base::Loaded<std::array<XIMG, 7>> imgTutoInfo = pictureSet<7>("tutoinfo%d.png");
