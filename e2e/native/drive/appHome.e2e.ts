// The suites' teardown: a home goes only once nothing the app started is left in it, even orphaned,
// and a command that meets an app which has ended says so at once, with how it ended.
import { spawn } from "node:child_process";
import { existsSync, mkdirSync } from "node:fs";
import path from "node:path";
import { describe, expect, it } from "vitest";
import { signal, withEnvironment } from "../../bench/processes";
import { makeHome, removeHome } from "./appHome";
import { launchApp } from "./launchApp";
import { AppEnded } from "./webDriver";

describe("a home's teardown", () => {
  it("waits for a process orphaned in the home, still writing into it, before removing it", async () => {
    const home = makeHome("teardown");
    const data = path.join(home, "data");
    mkdirSync(data);
    // The writer's parent ends at once, as a shell whose web processes outlive it.
    const parent = spawn("/bin/sh", ["-c", `(while :; do mkdir -p "${data}/w$$"; touch "${data}/w$$/f$RANDOM"; sleep 0.01; done) & echo $!`], {
      env: { ...process.env, HOME: home },
      stdio: ["ignore", "pipe", "ignore"],
    });
    const writer = await new Promise<number>((resolve) => parent.stdout.once("data", (chunk: Buffer) => resolve(Number(chunk.toString()))));
    try {
      expect(withEnvironment("HOME", home)).toContain(writer);
      await removeHome(home);
      expect(existsSync(home)).toBe(false);
      expect(withEnvironment("HOME", home)).toEqual([]);
    } finally {
      signal(writer, "SIGKILL");
    }
  });

  it("ends the app's session with every process the app started in its home", async () => {
    const app = await launchApp();
    const home = app.home;
    expect(withEnvironment("HOME", home).length).toBeGreaterThan(2);
    await app.stop();
    expect(withEnvironment("HOME", home)).toEqual([]);
    expect(existsSync(home)).toBe(false);
  });
});

describe("an app that has ended under a suite", () => {
  it("fails the next command at once with how the app ended and its last output", async () => {
    const app = await launchApp();
    try {
      signal(app.shellPid(), "SIGKILL");
      const waited = app.waitFor(() => app.execute<boolean>("return false"), "a page that cannot answer", 120_000);
      await expect(waited).rejects.toBeInstanceOf(AppEnded);
      await expect(waited).rejects.toThrow(/the app ended on signal SIGKILL; its last output:/);
    } finally {
      await app.stop();
    }
  });
});
