// Reading a process tree's start time and resident memory from /proc.
import { readdirSync, readFileSync } from "node:fs";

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

/** The pid of a running process whose command line starts with `binary`. */
export function findProcess(binary: string): number | undefined {
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const cmdline = readFileSync(`/proc/${name}/cmdline`, "utf8");
      if (cmdline.startsWith(binary + "\0")) return Number(name);
    } catch {
      // gone meanwhile
    }
  }
  return undefined;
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

/** Processes named `name` (e.g. WebKitWebProcess) that are not in the tree of `root`. */
export function othersNamed(name: string, root: number): number {
  const mine = new Set(descendants(root));
  return readdirSync("/proc")
    .filter((n) => /^\d+$/.test(n))
    .map(Number)
    .filter((pid) => !mine.has(pid) && commandName(pid) === name).length;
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

/** CPU seconds (user and system) the processes have used so far; a process gone counts nothing. */
export function cpuSeconds(pids: readonly number[]): number {
  let ticks = 0;
  for (const pid of pids) {
    const fields = stat(pid);
    if (fields) ticks += Number(fields[11]) + Number(fields[12]);
  }
  return ticks / ticksPerSecond;
}
