// A router navigation that fails leaves the page where it was and is reported, instead of becoming an
// unhandled rejection, which would replace the whole page with the error screen.

export function settleNavigation(navigation: void | Promise<void>): void {
  Promise.resolve(navigation).catch((error: unknown) => console.warn("[router] navigation failed:", error));
}
