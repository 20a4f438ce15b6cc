// What other folders may use of the guidance over the pages: the first-run tour and its seen flag,
// the help drawer (a chunk loaded on first use), and what every modal sheet shares: its focus rules and its close button.
import { lazy } from "react";

export { FirstRunWalkthrough, type FirstRunWalkthroughProps } from "./FirstRunWalkthrough";
export { kWalkthroughSeenKey, useWalkthroughUnseen } from "./walkthroughSeen";
export { useDialogFocus } from "./dialogFocus";
export { SheetCloseButton } from "./SheetCloseButton";
export type { HelpPanelProps } from "./HelpPanel";

export const HelpPanel = lazy(() => import("./HelpPanel"));
