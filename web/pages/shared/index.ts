// The display pieces that several pages share.
export { EmptyState, type EmptyStateAction, type EmptyStateProps } from "./EmptyState";
export { PageTabs, type PageTab, type PageTabsProps } from "./PageTabs";
export { ReloadButton } from "./ReloadButton";
export { ReloadTimer } from "./ReloadTimer";
export { elapsedSince, type Elapsed, type ElapsedUnit } from "./elapsed";
export { isRecord, parseJsonList, parseRecordList, textOf, type JsonRecord } from "./storedJson";
export { textKeyOf, titleCaseName } from "./titleCase";
export { PageColumn, type PageColumnProps } from "./PageColumn";
export { Placeholder } from "./Placeholder";
export { SignInPrompt } from "./SignInPrompt";
