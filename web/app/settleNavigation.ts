// A router navigation that fails leaves the page where it was and is reported, instead of becoming an
// unhandled rejection, which would replace the whole page with the error screen.
import { pageLog } from "../logging";

export function settleNavigation(navigation: void | Promise<void>): void {
  Promise.resolve(navigation).catch((error: unknown) => pageLog.warn("[router] navigation failed:", error));
}
