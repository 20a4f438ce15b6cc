// What the window costs while nobody uses it, printed for `make bench`: the share of one core that each
// host's whole process tree uses over 30 s on the talk screen (the orb drawn, the first-run walkthrough
// skipped), on a page without the orb and with the window unmapped, and the orb's drawn frames per
// second on the talk screen. The app, the minimal WebKitGTK host and Chromium as an app window show the
// same build, its window as it opens (focused) and, on the page without the orb, again with the
// keyboard focus in another program's window, and once more with a bare WebGL canvas of the resting
// orb's size cleared as often as the orb draws at rest (what the engine asks of any such drawing, with
// nothing stepped or drawn in it); nothing here fails.
import { execFileSync, spawn } from "node:child_process";
import { loadavg } from "node:os";
import { serveBuiltSite } from "../browser/staticSite";
import { Gaps, header, median, row } from "./figures";
import { launch, type HostName, type RunningHost } from "./hosts";
import { kOrbFramesProbe, kRestingCanvasProbe } from "./pageProbes";
import { treeCoreShare } from "./processes";
import { RESTING_FRAMES_PER_SECOND } from "../../web/orb/orbFrameLoop";

const kRounds = Number(process.env.QUVO_BENCH_IDLE_ROUNDS ?? 1);
const kWindowMs = 30_000;
/** Past the page's start: fonts, lazy chunks and the first frames. */
const kSettleMs = 5_000;
const kHosts: HostName[] = ["app", "minimal host", "Chromium"];
/** A page of the header and text only. */
const kQuietRoute = "/faq";

type Figure = "talk" | "quiet" | "unfocused" | "bareCanvas" | "hidden" | "orbFps";

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
const load = () => loadavg()[0]!.toFixed(1);

/** Goes to `route` by a full load and waits for the page to come back. */
async function openRoute(running: RunningHost, route: string): Promise<void> {
  await running.run("setTimeout(() => { location.href = input; }, 0); return true;", route);
  const end = Date.now() + 20_000;
  while (Date.now() < end) {
    await sleep(200);
    try {
      if (await running.run<boolean>("return location.pathname === input && document.readyState === 'complete';", route)) return;
    } catch {
      // the page is changing
    }
  }
  throw new Error(`the page ${route} did not load`);
}

/** Unmaps every window the host shows, as a window manager does on minimising it. */
function unmapWindows(pid: number): void {
  const windows = execFileSync("xdotool", ["search", "--onlyvisible", "--pid", String(pid)], { encoding: "utf8" })
    .split("\n")
    .filter(Boolean);
  if (windows.length === 0) throw new Error("the host shows no window");
  for (const window of windows) execFileSync("xdotool", ["windowunmap", "--sync", window]);
}

/** Each figure's samples, by host. */
const samples = (): Record<Figure, number[]> => ({ talk: [], quiet: [], unfocused: [], bareCanvas: [], hidden: [], orbFps: [] });
const figures: Record<HostName, Record<Figure, number[]>> = { app: samples(), "minimal host": samples(), Chromium: samples() };
const gaps = new Gaps();

async function take(host: HostName, figure: Figure, what: string, measure: () => Promise<number>): Promise<void> {
  const value = await gaps.attempt(`${host}: ${what}`, measure);
  if (value !== undefined) figures[host][figure].push(value);
}

/**
 * Ends the first-run walkthrough a fresh profile shows with its "Skip", the first of its card's buttons
 * before the last step: a window left open all day shows none.
 */
const kSkipWalkthrough = `
  const skip = document.querySelector("[data-testid=walkthrough-card] button");
  skip?.click();
  return skip !== null;`;

/** The talk screen after its first-run walkthrough, its orb's frames, then the same window unmapped. */
async function measureTalkScreen(running: RunningHost, host: HostName): Promise<void> {
  await sleep(kSettleMs);
  await gaps.attempt(`${host}: the walkthrough's "Skip"`, async () => {
    if (!(await running.run<boolean>(kSkipWalkthrough))) throw new Error("no walkthrough showed");
  });
  await sleep(kSettleMs);
  await take(host, "talk", "idle on /talk", () => treeCoreShare(running.pid, kWindowMs));
  await take(host, "orbFps", "orb frames on /talk", async () => (await running.run<{ fps: number }>(kOrbFramesProbe)).fps);
  const side = await running.run<number>("return Math.max(0, ...[...document.querySelectorAll('canvas')].map((c) => c.width));");
  if (side > 0) orbSides.set(host, side);
  await take(host, "hidden", "hidden", async () => {
    unmapWindows(running.pid);
    await sleep(kSettleMs);
    const state = await running.run<string>("return document.visibilityState;");
    if (state !== "hidden") throw new Error(`the page reads "${state}" with its window unmapped`);
    return treeCoreShare(running.pid, kWindowMs);
  });
}

/** Opens a small window of another program and gives it the keyboard focus; answers a way to close it. */
function focusAnotherWindow(): () => void {
  const other = spawn("xmessage", ["-geometry", "+1500+40", "another window"], { stdio: "ignore" });
  try {
    const window = execFileSync("xdotool", ["search", "--sync", "--onlyvisible", "--class", "Xmessage"], { encoding: "utf8", timeout: 10_000 })
      .split("\n")
      .filter(Boolean)[0];
    if (window === undefined) throw new Error("the other window did not show");
    execFileSync("xdotool", ["windowfocus", "--sync", window]);
  } catch (error) {
    other.kill();
    throw error;
  }
  return () => other.kill();
}

/** The side (pixels) of the resting orb's drawing buffer on each host's talk screen. */
const orbSides = new Map<HostName, number>();

/** The page without the orb as it opens (focused), with another window focused, then with a bare canvas. */
async function measureQuietPage(running: RunningHost, host: HostName): Promise<void> {
  await take(host, "quiet", `idle on ${kQuietRoute}`, async () => {
    await openRoute(running, kQuietRoute);
    await sleep(kSettleMs);
    return treeCoreShare(running.pid, kWindowMs);
  });
  await take(host, "unfocused", `idle on ${kQuietRoute}, another window focused`, async () => {
    const close = focusAnotherWindow();
    try {
      await sleep(kSettleMs);
      if (await running.run<boolean>("return document.hasFocus();")) throw new Error("the page still reads focused");
      return await treeCoreShare(running.pid, kWindowMs);
    } finally {
      close();
    }
  });
  await take(host, "bareCanvas", `idle on ${kQuietRoute}, a bare canvas at the resting orb's pace`, async () => {
    const side = orbSides.get(host);
    if (side === undefined) throw new Error("the talk screen's orb was not measured");
    await openRoute(running, kQuietRoute);
    await running.run(kRestingCanvasProbe, { side, fps: RESTING_FRAMES_PER_SECOND });
    await sleep(kSettleMs);
    return treeCoreShare(running.pid, kWindowMs);
  });
}

/** Launches `host`, runs `body` on it and closes it, whatever fails on the way. */
async function withHost(host: HostName, siteUrl: string, body: (running: RunningHost, host: HostName) => Promise<void>): Promise<void> {
  const running = await gaps.attempt(`${host}: launch`, () => launch(host, siteUrl));
  if (running === undefined) return;
  try {
    await body(running, host);
  } finally {
    await gaps.attempt(`${host}: closing`, () => running.close());
  }
}

const site = await serveBuiltSite();
const loads: string[] = [load()];
try {
  for (let round = 0; round < kRounds; round++) {
    for (const host of kHosts.map((_, i) => kHosts[(i + round) % kHosts.length] as HostName)) {
      // The quiet page from a launch of its own, so that the hidden window leaves no trace in it.
      await withHost(host, site.url, measureTalkScreen);
      loads.push(load());
      await withHost(host, site.url, measureQuietPage);
      loads.push(load());
    }
  }
} finally {
  await site.close();
}

const of = (host: HostName, key: Figure) => median(figures[host][key]);
const line = (label: string, unit: string, digits: number, key: Figure) =>
  console.log(row(label, unit, digits, of("app", key), of("Chromium", key), of("minimal host", key)));
console.log(
  `idle, signed out, no session, window focused: share of one core of each host's process tree over ${kWindowMs / 1000} s ` +
    `(after ${kSettleMs / 1000} s settling), ${kRounds} round(s), medians; load average (1 min) ${loads.join(", ")}`,
);
console.log(header("app", "Chromium", "minimal host"));
line("idle on /talk (orb drawn)", "%", 1, "talk");
line(`idle on ${kQuietRoute} (no orb)`, "%", 1, "quiet");
line("  another window focused", "%", 1, "unfocused");
line("  a bare canvas at the orb's pace", "%", 1, "bareCanvas");
line("idle on /talk, window unmapped", "%", 1, "hidden");
line("orb drawn frames, idle, /talk", "fps", 1, "orbFps");
gaps.print();
