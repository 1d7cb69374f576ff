#pragma once
// The handler kinds of the plug-in's callbacks, named after their events. Only the handler's
// method name travels to the plug-in, so each is a HandlerName.
#include "services/TolvaneIAPSDK.h"

namespace TolvaneGame::Tools::IAP {

using delpurchaseCallBack = HandlerName;
using delgetProductPriceCallBack = HandlerName;
using delpushadcloseCallBack = HandlerName;
using delpushadshowCallBack = HandlerName;
using delpushadclclickCallBack = HandlerName;
using delpushadvideocloseCallBack = HandlerName;
using delpushadvideoshowCallBack = HandlerName;
using delpushadvideoclclickCallBack = HandlerName;
using delpushadshownameCallBack = HandlerName;
using delpushadclclicknameCallBack = HandlerName;
using delpushadvideoshownameCallBack = HandlerName;
using delpushadvideoclclicknameCallBack = HandlerName;
using dellocalvideocloseCallBack = HandlerName;
using delBannerShowCallBack = HandlerName;
using delshowAdCallBack = HandlerName;
using delcloseAdCallBack = HandlerName;
using delclickAdCallBack = HandlerName;
using delfetchSuccessAdCallBack = HandlerName;
using delfetchFailedAdCallBack = HandlerName;
using delstartAudioCallBack = HandlerName;
using delfinishAudioCallBack = HandlerName;
using delfinshRewardedVedioCallBack = HandlerName;
using delnotfinshRewardedVedioCallBack = HandlerName;
using testFuncCallback = HandlerName;
using delAppWallClickCallBack = HandlerName;
using delAppWallCloseCallBack = HandlerName;
using delAppWallExitApplicationCallBack = HandlerName;
using delFacebookLoginSuccessCallBack = HandlerName;
using delFacebookLoginFailedCallBack = HandlerName;
using delFacebookReqPublishPermissionSuccessCallBack = HandlerName;
using delFacebookReqPublishPermissionFailedCallBack = HandlerName;
using delFacebookSubmitScoreSuccessCallBack = HandlerName;
using delFacebookSubmitScoreFailedCallBack = HandlerName;
using delFacebookGetFriendsScoreSuccessCallBack = HandlerName;
using delFacebookGetFriendsScoreFailedCallBack = HandlerName;
using delFacebookGetFriendsImageSuccessCallBack = HandlerName;
using delFacebookGetFriendsImageFailedCallBack = HandlerName;
using delFacebookShareSuccessCallBack = HandlerName;
using delFacebookShareFailedCallBack = HandlerName;
using delFacebookInviteSuccessCallBack = HandlerName;
using delFacebookInviteFailedCallBack = HandlerName;
using delGSLoginSuccessCallBack = HandlerName;
using delGSLoginFailedCallBack = HandlerName;
using delGSSubmitScoreSuccessCallBack = HandlerName;
using delGSSubmitScoreFailedCallBack = HandlerName;
using delGSGetArroundMeScoreSuccessCallBack = HandlerName;
using delGSGetArroundMeScoreFailedCallBack = HandlerName;
using delGSChangeNameSuccessCallBack = HandlerName;
using delGSChangeNameFailedCallBack = HandlerName;
using delGSSubmitGameDataSuccessCallBack = HandlerName;
using delGSSubmitGameDataFailedCallBack = HandlerName;
using delGSGetGameDataSuccessCallBack = HandlerName;
using delGSGetGameDataFailedCallBack = HandlerName;
using delBackPressedCallBack = HandlerName;
using delNetworkStateChangedCallBack = HandlerName;
using delFireBaseGetScoresSuccessCallBack = HandlerName;
using delFireBaseGetScoresFailedCallBack = HandlerName;
using delFireBaseInfoboxIsNeedUpdateCallBack = HandlerName;
using delFireBaseInfoboxGetUpdateSuccessCallBack = HandlerName;
using delFireBaseInfoboxGetUpdateFailedCallBack = HandlerName;
using delFireBaseDownloadFileSuccessCallBack = HandlerName;
using delFireBaseDownloadFileFailedCallBack = HandlerName;
using delFireBaseGetMetaDataSuccessCallBack = HandlerName;
using delFireBaseGetMetaDataFailedCallBack = HandlerName;
using delFireBaseIsNeedDownloadFileCallBack = HandlerName;
using delSelectAlbumSuccessCallBack = HandlerName;
using delTenjinDeepLinkCallBack = HandlerName;
using delShowGDPRDialogCallBack = HandlerName;
using delGetGameCenterScoresCallBack = HandlerName;

}  // namespace TolvaneGame::Tools::IAP
