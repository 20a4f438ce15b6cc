// How a signed-in content page is laid out: its column and heading, the tabs under it, the empty state,
// the prompt to sign in, and the two button looks.
export { primaryButtonClass, quietButtonClass } from "./buttonStyles";
export { EmptyState, type EmptyStateAction, type EmptyStateProps } from "./EmptyState";
export { PageColumn, type PageColumnProps } from "./PageColumn";
export { PageTabs, type PageTab, type PageTabsProps } from "./PageTabs";
export { SignInPrompt } from "./SignInPrompt";
