// The display pieces that several pages share.
export { base64UrlToBytes, bytesToBase64Url } from "./base64Url";
export { primaryButtonClass, quietButtonClass } from "./buttonStyles";
export { copyText } from "./copyText";
export { CopyButton } from "./CopyButton";
export { EmptyState, type EmptyStateAction, type EmptyStateProps } from "./EmptyState";
export { loadPage } from "./loadPage";
export { PageTabs, type PageTab, type PageTabsProps } from "./PageTabs";
export { useReferralLink } from "./referralLink";
export { reloadPage } from "./reloadPage";
export { ReloadButton } from "./ReloadButton";
export { ReloadTimer } from "./ReloadTimer";
export { elapsedSince, type Elapsed, type ElapsedUnit } from "./elapsed";
export { isRecord, parseJsonList, parseRecordList, textOf, type JsonRecord } from "./storedJson";
export { textKeyOf, titleCaseName } from "./titleCase";
export { PageColumn, type PageColumnProps } from "./PageColumn";
export { Placeholder } from "./Placeholder";
export { useFlash } from "./useFlash";
export { SignInPrompt } from "./SignInPrompt";
