// What other folders may use of the guidance over the pages: the first-run tour and its seen flag,
// the help drawer (a chunk loaded on first use), and the close button of its sheets.
import { lazy } from "react";

export { FirstRunWalkthrough, type FirstRunWalkthroughProps } from "./FirstRunWalkthrough";
export { kWalkthroughSeenKey, useWalkthroughUnseen } from "./walkthroughSeen";
export { SheetCloseButton } from "./SheetCloseButton";
export type { HelpPanelProps } from "./HelpPanel";

export const HelpPanel = lazy(() => import("./HelpPanel"));
