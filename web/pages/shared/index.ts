// The display pieces that several pages share.
export {
  answerOrNone,
  isPastLimit,
  isUnanswered,
  kGenerationLimitMs,
  kLoadLimitMs,
  LoadFailure,
  loadLimitSignal,
  Placeholder,
  serverErrorText,
} from "./loading";
export { copyText } from "./copyText";
export { CopyButton } from "./CopyButton";
export {
  EmptyState,
  type EmptyStateAction,
  type EmptyStateProps,
  PageColumn,
  type PageColumnProps,
  PageTabs,
  type PageTab,
  type PageTabsProps,
  primaryButtonClass,
  quietButtonClass,
  SignInPrompt,
} from "./layout";
export { loadPage, ReloadButton, reloadPage, ReloadTimer } from "./pageLoad";
export { passkeyFailure, runPasskeyCeremony, type PasskeyCeremony, type PasskeyFailure } from "./passkeyCeremony";
export { pause } from "./pause";
export { loadedOr, useLoad, type Fetcher, type Load, type LoadBindings } from "../../load";
export { useReferralLink } from "./referralLink";
export { elapsedSince, type Elapsed, type ElapsedUnit, elapsedSinceTime } from "./elapsed";
export { parseJsonList, parseRecordList, textOf } from "../../decode";
export { textKeyOf, titleCaseName } from "./titleCase";
export { useFlash } from "./useFlash";
export {
  jsonLdText,
  kSharingImage,
  MailLink,
  outlineStroke,
  platformNames,
  PlatformTiles,
  platformTiles,
  type PlatformId,
  type PlatformTile,
  siteAddress,
  SiteHead,
  type SiteHeadProps,
  SitePage,
  SiteSection,
  siteSettings,
  type SiteSettings,
  type SitePageProps,
  TalkInvitation,
  type TileAction,
} from "./site";
export { QrCode, QrScanner } from "./qr";
