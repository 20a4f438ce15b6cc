// The launches a test hook is told apart by: the test build installs its hooks in the native shell only.
import { installFakeBridge } from "./fakeBridge";

type HostSettings = Parameters<typeof installFakeBridge>[0];

/** Each launch, its host settings (none: a browser) and whether a test hook belongs in it. */
export const hookLaunches: readonly (readonly [string, HostSettings | undefined, boolean])[] = [
  ["in the native shell", {}, true],
  ["in a browser", undefined, false],
];

/** Starts the page as that launch would, then installs the hook. */
export function launchWith(settings: HostSettings | undefined, installHook: () => void): void {
  if (settings) installFakeBridge(settings);
  installHook();
}

/** Leaves no hook or bridge for the next test. */
export function endLaunch(): void {
  delete window.__QUVO_TEST__;
  delete window.__QUVO_IPC__;
}
