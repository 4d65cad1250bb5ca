#pragma once

// The pictures that stay loaded, by when they are loaded. A screen declares its own beside its record.

#include "runtime/image.h"

// From the start.
inline XIMG imgMenuLock{"menulock0.png"};  // the lock mark
inline XIMG imgMainMenuBg{"mainmenubg.png"};
inline XIMG imgNewDancerSale{"newdancersale.png"};
inline XIMG imgNewDancerStar{"newdancerstar.png"};
inline auto imgNewDancerEff = pictureSet<3>("newdancereff%d.png");
inline XIMG imgSkillSlot{"skillslot.png"};
inline auto imgUiInfo = pictureSet<4>("uiinfo%d.png");  // the third does not exist
inline auto imgDoorMasking = pictureSet<2>("doormasking%d.png");
inline auto imgFollow = pictureSet<2>("follow%d.png");
inline XIMG imgCouponIcon{"couponicon.png"};

// With the logo and the loading screen.
inline XIMG imgLogo{"logo0.png"};
inline auto imgLoading = pictureSet<10>("loading%d.chs");  // the first is the frame of the character card

// From the title on.
inline XIMG imgPartyOpen_select{"partyopen_select.png"};  // a check mark
inline auto imgPopupBg = pictureSet<4>("popupbg%d.png");
inline XIMG imgRect{"rect.png"};      // plain white
inline XIMG imgEditBg{"editbg.png"};  // the dimmer

// From the club on.
inline XIMG imgWorldMapBg{"mapbg%d.chs"};  // its number is the club's skin
inline auto imgWorldMapBgSub = pictureSet<2>("mapbgsub%d.chs");
inline XIMG imgPartyPass{"partypass0.chs"};
inline auto imgPartyRankGradeicon = pictureSet<2>("partyrankgradeicon%d.chs");
inline auto imgGacha10Icon = pictureSet<2>("gacha10icon%d.chs");
inline auto imgNewDancerBg = pictureSet<2>("newdancerbg%d.chs");
inline XIMG imgFastScroll{"fastscroll.png"};
inline XIMG imgFreeGachaInfo{"freegachainfo.png"};
inline auto imgMyShopRefresh = pictureSet<3>("myshoprefresh%d.png");
inline auto imgEventCompose = pictureSet<3>("eventcompose%d.png");
inline XIMG imgInfiniteIcon{"infiniteicon.png"};
inline XIMG imgRoseIcon{"roseicon.png"};
inline XIMG imgProfileFriendly{"profilefriendly.png"};
inline auto imgGoogleFeatured = pictureSet<2>("googlefeatured%d.png");
inline auto imgDkGiftIcon = pictureSet<3>("dkgifticon%d.png");
inline XIMG imgMessageIcon{"messageicon.png"};
inline XIMG imgGachaSale{"gachasale.png"};
inline auto imgRefund = pictureSet<2>("refund%d.png");
inline auto imgHotTime = pictureSet<4>("hottime%d.png");
inline XIMG imgPartyTitleIcon{"partytitleicon.png"};
inline XIMG imgPartyTodayIcon{"partytodayicon.png"};
inline XIMG imgGachaInfoIcon{"gachainfoicon.png"};
inline XIMG imgCharacterShopIcon{"charactershopicon.png"};
inline XIMG imgDanceShopIcon{"danceshopicon.png"};
inline XIMG imgEditIcon{"editicon.png"};
inline XIMG imgPhotoOnOff{"photoonoff.png"};
inline XIMG imgLoginTime{"logintime.png"};
inline XIMG imgTileSize{"tilesize.png"};
inline XIMG imgQuestIconClose{"questiconclose.png"};
inline XIMG imgAllIcon{"allicon.png"};
inline XIMG imgHotDealIcon{"hotdealicon.png"};
inline auto imgPrePayIcon = pictureSet<2>("prepayicon%d.png");
inline XIMG imgMissionQuestListIcon{"missionquestlisticon.png"};
inline XIMG imgEventQuestListIcon{"eventquestlisticon.png"};
inline XIMG imgSystemNotice{"systemnotice.png"};
inline auto imgVanto = pictureSet<2>("vanto%d.png");
inline XIMG imgTodayBonusIcon{"todaybonusicon.png"};
inline XIMG imgEventLvUpIcon{"eventlvup.png"};
inline XIMG imgEventTodayBonusIcon{"eventtodaybonusicon.png"};
inline XIMG imgEtcUiBg{"etcuibg.png"};
inline auto imgPartyStateEff = pictureSet<5>("partystateeff%d.png");
inline auto imgPartyTimeUi = pictureSet<2>("partytimeui%d.png");
inline XIMG imgCouplePangIcon{"couplepangicon.png"};
inline XIMG imgPartyInviteIcon{"partyinviteicon.png"};
inline XIMG imgHip{"hip0.png"};
inline XIMG imgHipBack{"hip0b.png"};
inline XIMG imgClr{"clr.png"};                               // the close button
inline auto imgEventBox = pictureSet<28>("eventbox%d.png");  // only 0..3, 5, 10..12 and 25..27 exist
inline XIMG imgEditTitleBox{"edittitlebox.png"};
inline XIMG imgRankStar{"rankstar.png"};
inline auto imgSpotLight = pictureSet<2>("spotlight%d.png");
inline auto imgBlinkEff = pictureSet<2>("blinkeff%d.png");
inline XIMG imgHomeIcon{"homeicon.png"};
inline XIMG imgFameLvIcon{"famelvicon.png"};  // eight rows, one for each fame grade
inline auto imgNextFriend = pictureSet<2>("nextfriend%d.png");
inline auto imgFriendShopUi = pictureSet<2>("friendshopui%d.png");
inline XIMG imgCharacterInfoIcon{"characterinfoicon.png"};
inline auto imgMusicThemeIcon = pictureSet<2>("musicthemeicon%d.png");
inline auto imgPangLobbyStar = pictureSet<2>("panglobbystar%d.png");
// The Pang lobby's; its last, the heart counter, is also in the sets of the mail, vote and infinite-stage screens.
inline auto imgPangLobby = pictureSet<5>("panglobby%d.png");
inline XIMG imgFriendLinkEff{"friendlinkeff0.png"};
inline XIMG imgInWorldMapInfo{"inworldmapinfo.png"};
inline XIMG imgSmokeEff{"smokeeff.png"};
inline XIMG imgPartyConcept{"partyconcept.png"};
inline XIMG imgGlowEff{"gloweff0.png"};
inline auto imgTutoInfo = pictureSet<7>("tutoinfo%d.png");
