// Reading a process tree's start time and resident memory from /proc.
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";

const ticksPerSecond = 100;

function stat(pid: number): string[] | undefined {
  try {
    const text = readFileSync(`/proc/${pid}/stat`, "utf8");
    // The command name may hold spaces; the fields after its closing parenthesis are fixed.
    return text.slice(text.lastIndexOf(")") + 2).split(" ");
  } catch {
    return undefined;
  }
}

/**
 * Milliseconds since the epoch at which `pid` started, to the kernel's 10 ms tick. The start is kept
 * in ticks since boot on the clock Node's monotonic one follows, so it is carried over to the epoch
 * through that clock, not through the boot time /proc/stat rounds to a whole second.
 */
export function startedAtMs(pid: number): number {
  const fields = stat(pid);
  if (!fields) throw new Error(`no process ${pid}`);
  const monotonicToEpochMs = Date.now() - Number(process.hrtime.bigint()) / 1e6;
  return (Number(fields[19]) / ticksPerSecond) * 1000 + monotonicToEpochMs;
}

function parentOf(pid: number): number | undefined {
  const fields = stat(pid);
  return fields ? Number(fields[1]) : undefined;
}

export function descendants(root: number): number[] {
  const all = readdirSync("/proc").filter((n) => /^\d+$/.test(n)).map(Number);
  const found = new Set([root]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const pid of all) {
      const parent = parentOf(pid);
      if (parent !== undefined && found.has(parent) && !found.has(pid)) {
        found.add(pid);
        grew = true;
      }
    }
  }
  return [...found];
}

export function residentKiB(pid: number): number {
  try {
    const line = readFileSync(`/proc/${pid}/status`, "utf8").split("\n").find((l) => l.startsWith("VmRSS:"));
    return line ? Number(line.replace(/\D+/g, "")) : 0;
  } catch {
    return 0;
  }
}

/** The arguments `pid` was started with, the program first; empty when it is gone. */
function commandLine(pid: number): string[] {
  try {
    return readFileSync(`/proc/${pid}/cmdline`, "utf8").split("\0");
  } catch {
    return [];
  }
}

/**
 * The pid of a process under `root` (one this run started) whose program is `binary`: another job on
 * the machine may run the same program.
 */
export function findProcess(binary: string, root: number): number | undefined {
  return descendants(root).find((pid) => commandLine(pid)[0] === binary);
}

/** Σ RSS and Σ PSS (each shared page split among the processes that map it) of a process tree. */
export function treeMemoryMiB(root: number): { rss: number; pss: number } {
  let rss = 0;
  let pss = 0;
  for (const pid of descendants(root)) {
    rss += residentKiB(pid);
    pss += proportionalKiB(pid);
  }
  return { rss: rss / 1024, pss: pss / 1024 };
}

/** Each process of a tree by its command name with its PSS, largest first. */
export function processesMiB(root: number): { name: string; pss: number }[] {
  return descendants(root)
    .map((pid) => ({ name: commandName(pid) ?? String(pid), pss: proportionalKiB(pid) / 1024 }))
    .filter((process) => process.pss > 0)
    .sort((a, b) => b.pss - a.pss);
}

function proportionalKiB(pid: number): number {
  try {
    const line = readFileSync(`/proc/${pid}/smaps_rollup`, "utf8").split("\n").find((l) => l.startsWith("Pss:"));
    return line ? Number(line.replace(/\D+/g, "")) : 0;
  } catch {
    return 0;
  }
}

/**
 * Processes of the program named `name` (e.g. WebKitWebProcess) that are not in the tree of `root`. The
 * program's name is read from its command line: the kernel cuts /proc/PID/comm to 15 characters.
 */
export function othersNamed(name: string, root: number): number {
  const mine = new Set(descendants(root));
  return readdirSync("/proc")
    .filter((n) => /^\d+$/.test(n))
    .map(Number)
    .filter((pid) => !mine.has(pid) && path.basename(commandLine(pid)[0] ?? "") === name).length;
}

function commandName(pid: number): string | undefined {
  try {
    return readFileSync(`/proc/${pid}/comm`, "utf8").trim();
  } catch {
    return undefined;
  }
}

/** Whether `pid` names a process that has not ended (a zombie counts as ended). */
export function isRunning(pid: number): boolean {
  const fields = stat(pid);
  return fields !== undefined && fields[0] !== "Z";
}

export function signal(pid: number, name: NodeJS.Signals): void {
  try {
    process.kill(pid, name);
  } catch {
    // already gone
  }
}

/** Waits until every process of `pids` has ended, killing those still there after `graceMs`. */
export async function waitForEnd(pids: readonly number[], graceMs = 5000): Promise<void> {
  const gone = () => pids.every((pid) => !isRunning(pid));
  const sleep = () => new Promise((resolve) => setTimeout(resolve, 50));
  const end = Date.now() + graceMs;
  while (!gone() && Date.now() < end) await sleep();
  for (const pid of pids) if (isRunning(pid)) signal(pid, "SIGKILL");
  while (!gone()) await sleep();
}

function cpuTicks(pid: number): number {
  const fields = stat(pid);
  return fields ? Number(fields[11]) + Number(fields[12]) : 0;
}

/**
 * The share of one core (per cent) the tree of `root` used over the next `windowMs`: what each process
 * there at the end used since the start, all of it for a process that started meanwhile.
 */
export async function treeCoreShare(root: number, windowMs: number): Promise<number> {
  const before = new Map(descendants(root).map((pid) => [pid, cpuTicks(pid)]));
  await new Promise((resolve) => setTimeout(resolve, windowMs));
  const ticks = descendants(root).reduce((sum, pid) => sum + cpuTicks(pid) - (before.get(pid) ?? 0), 0);
  return (ticks / ticksPerSecond / (windowMs / 1000)) * 100;
}

/** Whether `pid` runs with `name=value` in its environment; false when it is gone or not ours to read. */
export function hasEnvironment(pid: number, name: string, value: string): boolean {
  try {
    return readFileSync(`/proc/${pid}/environ`, "utf8").split("\0").includes(`${name}=${value}`);
  } catch {
    return false;
  }
}

/** Every running process with `name=value` in its environment, wherever it was reparented to. */
export function withEnvironment(name: string, value: string): number[] {
  return readdirSync("/proc")
    .filter((n) => /^\d+$/.test(n))
    .map(Number)
    .filter((pid) => isRunning(pid) && hasEnvironment(pid, name, value));
}
