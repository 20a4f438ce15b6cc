// The benchmarks' view of the process table: only processes this run started count as its own, and a
// program is known by its whole name, however long.
import { execFileSync, spawn, type ChildProcess } from "node:child_process";
import { copyFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { descendants, findProcess, isRunning, othersNamed, signal, waitForEnd } from "./processes";

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
const folder = mkdtempSync(path.join(tmpdir(), "quvo-processes-"));
// Longer than the 15 characters the kernel keeps of a program's name.
const program = path.join(folder, `QuvoBenchLongProgramName${process.pid}`);
const started: ChildProcess[] = [];

function run(command: string, args: string[]): ChildProcess {
  const child = spawn(command, args, { stdio: "ignore" });
  started.push(child);
  return child;
}

let stranger: number;
let parent: ChildProcess;

beforeAll(async () => {
  copyFileSync("/bin/sleep", program);
  // Another job's copy of the program, no descendant of this one (its shell ends at once), started
  // first so that it comes first in the process table.
  stranger = Number(execFileSync("/bin/sh", ["-c", `"${program}" 30 >/dev/null 2>&1 & echo $!`], { encoding: "utf8" }));
  parent = run("/bin/sh", ["-c", `"${program}" 30 & wait`]);
  await sleep(300);
});

afterAll(async () => {
  const all = [stranger, ...started.flatMap((child) => descendants(child.pid!))];
  for (const pid of all) signal(pid, "SIGKILL");
  await waitForEnd(all);
  rmSync(folder, { recursive: true, force: true });
});

describe("the benchmarks' processes", () => {
  it("finds the program under the process this run started, not another job's copy", () => {
    const found = findProcess(program, process.pid);
    expect(found).toBeDefined();
    expect(found).not.toBe(stranger);
    expect(findProcess(program, parent.pid!)).toBe(found);
  });

  it("counts another job's copy of a program whose name is longer than the kernel keeps", () => {
    expect(othersNamed(path.basename(program), process.pid)).toBe(1);
  });

  it("waits for every process to end, killing what outlasts the grace", async () => {
    const lingering = run("/bin/sh", ["-c", "trap '' TERM; sleep 30"]);
    await sleep(100);
    lingering.kill("SIGTERM");
    await waitForEnd([lingering.pid!], 300);
    expect(isRunning(lingering.pid!)).toBe(false);
  });
});
