// The home folders the suites give the app: each one fresh, and removed only once every process the app
// started has ended. Its web processes outlive the shell by a moment, orphaned, and would otherwise
// still be writing into the home being removed.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { descendants, waitForEnd, withEnvironment } from "../../bench/processes";

/** A new, empty home; `name` tells a suite's homes apart in the temporary folder. */
export function makeHome(name?: string): string {
  return mkdtempSync(path.join(tmpdir(), name ? `quvo-e2e-${name}-` : "quvo-e2e-"));
}

/**
 * The processes that run with `home` as their home, wherever they were reparented to. With the app's
 * `driver` given, those the suite itself started outside it (a lock holder, a second launch) are left.
 */
function processesOfHome(home: string, driver?: number): number[] {
  const inHome = withEnvironment("HOME", home);
  if (driver === undefined) return inHome;
  const app = new Set(descendants(driver));
  const suites = new Set(descendants(process.pid));
  return inHome.filter((pid) => app.has(pid) || !suites.has(pid));
}

/**
 * Waits until the processes of `known` and those of `home` have ended, killing those that outlast the
 * grace; looks again after each round, since a process may start another on its way out.
 */
export async function endProcessesOfHome(home: string, known: readonly number[] = [], driver?: number): Promise<void> {
  let left = [...known, ...processesOfHome(home, driver)];
  while (left.length > 0) {
    await waitForEnd(left);
    left = processesOfHome(home, driver);
  }
}

/** Removes the home once nothing the app started is left in it. */
export async function removeHome(home: string): Promise<void> {
  await endProcessesOfHome(home);
  rmSync(home, { recursive: true, force: true });
}
