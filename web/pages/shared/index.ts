// The display pieces that several pages share.
export { EmptyState, type EmptyStateAction, type EmptyStateProps } from "./EmptyState";
export { PageTabs, type PageTab, type PageTabsProps } from "./PageTabs";
export { ReloadButton } from "./ReloadButton";
export { ReloadTimer } from "./ReloadTimer";
