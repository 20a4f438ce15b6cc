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
export { useFlash } from "./useFlash";
