// Every start-up, memory and bridge figure of the app beside its peers' from one run, printed for
// `make bench`: the app, the minimal WebKitGTK host (what the engine costs any host) and Chromium as
// an app window, launched in turn on the same route, each first on a fresh profile and then again on
// that warm one, five rounds, medians. Nothing here fails: a figure that cannot be taken reads "n/a"
// and its reason prints below the figures.
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readdirSync, rmSync, statSync } from "node:fs";
import { loadavg, tmpdir } from "node:os";
import path from "node:path";
import { firstLoadChunks, kFirstLoadLimitBytes, totalBytes } from "../../scripts/firstLoadScripts";
import { serveBuiltSite } from "../browser/staticSite";
import { shippedAppBinary } from "../native/drive/webDriver";
import { arrivals, roundTripsUs, servedAssets, tracedCalls } from "./pageTrace";
import { Gaps, header, median, percentile, row } from "./figures";
import { launch, kRoute, type HostName, type RunningHost } from "./hosts";
import { kCallNames, kConcurrentProbe, kFetchProbe, kFirstOrbFrameProbe, kLaunchProbe, kRoundTripProbe } from "./pageProbes";
import { othersNamed, processesMiB, startedAtMs, treeMemoryMiB } from "./processes";

const kRounds = Number(process.env.QUVO_BENCH_ROUNDS ?? 5);
const kIdleMs = 10_000;
const kHosts: HostName[] = ["app", "minimal host", "Chromium"];
const kConcurrentCalls = 10_000;
const kSequentialCalls = 8000;
/** Longer than the hosts gather traced calls before they write them out. */
const kTraceFlushMs = 200;

interface FirstFrame {
  firstOrbFrameMs: number;
  firstLoadBytes: number;
}

interface Launch extends FirstFrame {
  navigationMs: number;
  documentMs: number;
  scriptsMs: number;
  firstScriptMs: number;
  paintedMs: number;
  webgl: boolean;
  pssMiB: number;
  rssMiB: number;
  processes: { name: string; pss: number }[];
  foreignWebProcesses: number;
}

interface Bridge {
  samples: Record<string, number[]>;
  /** The page counts the answers, the host the calls that reached it. */
  concurrent: { answered: number; arrived: number; ms: number }[];
  largestMs: number[];
}

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

function largestAsset(): { path: string; bytes: number } {
  const dist = path.resolve("dist-test");
  let largest = { path: "/index.html", bytes: 0 };
  const walk = (folder: string) => {
    for (const name of readdirSync(folder)) {
      const file = path.join(folder, name);
      const info = statSync(file);
      if (info.isDirectory()) walk(file);
      else if (info.size > largest.bytes) largest = { path: `/${path.relative(dist, file)}`, bytes: info.size };
    }
  };
  walk(dist);
  return largest;
}

// The front end the benchmarked program embeds and the minimal host serves.
const dist = path.resolve("dist-test");
const gaps = new Gaps();

/** The bytes of the built files at `paths`, each counted once; NaN when the page listed none. */
function bytesOf(paths: readonly string[]): number {
  const files = [...new Set(paths)].map((file) => path.join(dist, file)).filter((file) => existsSync(file));
  return files.length === 0 ? NaN : files.reduce((sum, file) => sum + statSync(file).size, 0);
}

// WebKitGTK keeps no resource timing for a page from a custom scheme: its hosts trace what they serve.
const isWebKitHost = (host: HostName) => host !== "Chromium";
const noScriptsSeen = (host: HostName) =>
  isWebKitHost(host) ? "the host traced no script it served" : "the page's resource timing lists no script it fetched";

/** The scripts the host traced serving up to `atMs`. */
async function scriptsServed(running: RunningHost, atMs: number) {
  await sleep(kTraceFlushMs);
  return servedAssets(running.log).filter((asset) => asset.path.endsWith(".js") && asset.atMs <= atMs);
}

/** The bytes of the scripts the host traced serving up to `atMs`; NaN when it traced none. */
async function scriptBytesServed(running: RunningHost, atMs: number): Promise<number> {
  const scripts = await scriptsServed(running, atMs);
  return scripts.length === 0 ? NaN : scripts.reduce((sum, asset) => sum + asset.bytes, 0);
}

/** When the host served the last script it served before `atMs`; null when it traced none. */
async function lastScriptServedAt(running: RunningHost, atMs: number): Promise<number | null> {
  const scripts = await scriptsServed(running, atMs);
  return scripts.length === 0 ? null : Math.max(...scripts.map((asset) => asset.atMs));
}

async function measureFirstFrame(running: RunningHost, startedAt: number, host: HostName): Promise<FirstFrame> {
  const seen = await running.run<{ orbAt: number | null; scripts: string[] }>(kFirstOrbFrameProbe);
  if (seen.orbAt === null) throw new Error("the talk screen's orb drew no frame within 20 s");
  const firstLoadBytes = isWebKitHost(host) ? await scriptBytesServed(running, seen.orbAt) : bytesOf(seen.scripts);
  if (Number.isNaN(firstLoadBytes)) gaps.note(`${host}: first-load JavaScript fetched`, noScriptsSeen(host));
  return { firstOrbFrameMs: seen.orbAt - startedAt, firstLoadBytes };
}

async function measureLaunch(running: RunningHost, host: HostName): Promise<Launch> {
  const startedAt = startedAtMs(running.pid);
  const first = (await gaps.attempt(`${host}: first orb frame, warm`, () => measureFirstFrame(running, startedAt, host))) ?? {
    firstOrbFrameMs: NaN,
    firstLoadBytes: NaN,
  };
  const seen = await running.run<{
    navigationAt: number | null;
    documentAt: number | null;
    scriptsAt: number | null;
    firstScriptAt: number | null;
    paintedAt: number | null;
    webgl: boolean;
  }>(kLaunchProbe);
  if (isWebKitHost(host) && seen.firstScriptAt !== null) seen.scriptsAt = await lastScriptServedAt(running, seen.firstScriptAt);
  if (seen.scriptsAt === null) gaps.note(`${host}: launch to first scripts received`, noScriptsSeen(host));
  await sleep(kIdleMs);
  const memory = treeMemoryMiB(running.pid);
  const processes = processesMiB(running.pid);
  // A figure the page could not give arrives as null.
  const since = (at: number | null) => (at === null ? NaN : at - startedAt);
  return {
    ...first,
    navigationMs: since(seen.navigationAt),
    documentMs: since(seen.documentAt),
    scriptsMs: since(seen.scriptsAt),
    firstScriptMs: since(seen.firstScriptAt),
    paintedMs: since(seen.paintedAt),
    webgl: seen.webgl,
    pssMiB: memory.pss,
    rssMiB: memory.rss,
    processes,
    foreignWebProcesses: othersNamed("WebKitWebProcess", running.pid),
  };
}

/** The calls `running` traced while `body` ran. */
async function traced(running: RunningHost, body: () => Promise<unknown>) {
  await sleep(kTraceFlushMs);
  const from = running.log.length;
  await body();
  await sleep(kTraceFlushMs);
  return tracedCalls(running.log.slice(from));
}

async function measureBridge(running: RunningHost, kinds: string[], into: Bridge, largest: string): Promise<void> {
  for (const kind of kinds) {
    const command = kCallNames[kind] ?? kind;
    const calls = await traced(running, () => running.run(kRoundTripProbe, { kind, calls: kSequentialCalls }));
    (into.samples[kind] ??= []).push(...roundTripsUs(calls, command, kSequentialCalls));
  }
  const kind = kinds[0] ?? "inline";
  let answered = { answered: 0, ms: NaN };
  const calls = await traced(running, async () => {
    answered = await running.run<{ answered: number; ms: number }>(kConcurrentProbe, { kind, count: kConcurrentCalls });
  });
  into.concurrent.push({ ...answered, arrived: arrivals(calls, kCallNames[kind] ?? kind) });
  into.largestMs.push((await running.run<{ ms: number }>(kFetchProbe, { path: largest })).ms);
}

const site = await serveBuiltSite();
const largest = largestAsset();
const loadBefore = loadavg();
const launches: Record<HostName, Launch[]> = { app: [], "minimal host": [], Chromium: [] };
const freshStarts: Record<HostName, FirstFrame[]> = { app: [], "minimal host": [], Chromium: [] };
const bridges: Record<HostName, Bridge> = {
  app: { samples: {}, concurrent: [], largestMs: [] },
  "minimal host": { samples: {}, concurrent: [], largestMs: [] },
  Chromium: { samples: {}, concurrent: [], largestMs: [] },
};

/** Launches `host` on `profile`, runs `body` on it and closes it, whatever fails on the way. */
async function withHost(host: HostName, profile: string, what: string, body: (running: RunningHost) => Promise<void>): Promise<void> {
  const running = await gaps.attempt(`${host}: ${what} launch`, () => launch(host, site.url, { profile }));
  if (running === undefined) return;
  try {
    await body(running);
  } finally {
    await gaps.attempt(`${host}: closing`, () => running.close());
  }
}

async function measureBridges(host: HostName, running: RunningHost): Promise<void> {
  if (host === "app") await measureBridge(running, ["inline", "task"], bridges.app, largest.path);
  if (host === "minimal host") await measureBridge(running, ["floor"], bridges[host], largest.path);
  if (host === "Chromium") bridges.Chromium.largestMs.push((await running.run<{ ms: number }>(kFetchProbe, { path: largest.path })).ms);
}

try {
  for (let round = 0; round < kRounds; round++) {
    // Each round starts with another host, so that a busy moment of the machine weighs on all alike.
    const order = kHosts.map((_, i) => kHosts[(i + round) % kHosts.length] as HostName);
    for (const host of order) {
      const profile = mkdtempSync(path.join(tmpdir(), "quvo-bench-profile-"));
      try {
        await withHost(host, profile, "fresh", async (running) => {
          const startedAt = startedAtMs(running.pid);
          const first = await gaps.attempt(`${host}: first orb frame, fresh`, () => measureFirstFrame(running, startedAt, host));
          if (first) freshStarts[host].push(first);
        });
        await withHost(host, profile, "warm", async (running) => {
          const measured = await gaps.attempt(`${host}: launch and idle figures`, () => measureLaunch(running, host));
          if (measured) launches[host].push(measured);
          await gaps.attempt(`${host}: bridge figures`, () => measureBridges(host, running));
        });
      } finally {
        rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
      }
    }
  }
} finally {
  await site.close();
}

const of = (host: HostName, key: keyof Launch) => median(launches[host].map((l) => Number(l[key])));
const fresh = (host: HostName, key: keyof FirstFrame) => median(freshStarts[host].map((l) => l[key]));
const app = bridges.app;
const floor = bridges["minimal host"];
const foreign = Math.max(...Object.values(launches).flat().map((l) => l.foreignWebProcesses));
console.log(
  `${kRounds} rounds, each host launched twice per round in turn (a fresh profile, then the same one warm), medians; route ${kRoute}; ` +
    `process start to the kernel's 10 ms tick; idle figures after ${kIdleMs / 1000} s`,
);
console.log(
  `load average ${loadBefore.map((l) => l.toFixed(2)).join(" ")} before, ${loadavg().map((l) => l.toFixed(2)).join(" ")} after; ` +
    `${foreign ? `${foreign} WebKit web processes of others were running (memory figures share pages with them)` : "no other WebKit web process was running"}`,
);
console.log(
  `WebGL: app ${launches.app.every((l) => l.webgl) ? "yes" : "no"}, minimal host ${launches["minimal host"].every((l) => l.webgl) ? "yes" : "no"}, ` +
    `Chromium ${launches.Chromium.every((l) => l.webgl) ? "yes" : "no"}`,
);
console.log(header("app", "Chromium", "minimal host"));
const launchRow = (label: string, key: keyof Launch) =>
  console.log(row(label, "ms", 0, of("app", key), of("Chromium", key), of("minimal host", key)));
launchRow("  launch to navigation start", "navigationMs");
launchRow("  launch to page shell received", "documentMs");
launchRow("  launch to first scripts received", "scriptsMs");
launchRow("launch to first script", "firstScriptMs");
launchRow("launch to first contentful paint", "paintedMs");
launchRow("launch to first orb frame, warm", "firstOrbFrameMs");
console.log(
  row("launch to first orb frame, fresh", "ms", 0, fresh("app", "firstOrbFrameMs"), fresh("Chromium", "firstOrbFrameMs"), fresh("minimal host", "firstOrbFrameMs")),
);
console.log(
  row("first-load JavaScript fetched", "KB", 1, of("app", "firstLoadBytes") / 1000, of("Chromium", "firstLoadBytes") / 1000, of("minimal host", "firstLoadBytes") / 1000),
);
console.log(row("Σ PSS, idle", "MiB", 1, of("app", "pssMiB"), of("Chromium", "pssMiB"), of("minimal host", "pssMiB")));
console.log(row("Σ RSS, idle", "MiB", 1, of("app", "rssMiB"), of("Chromium", "rssMiB"), of("minimal host", "rssMiB")));
for (const host of kHosts) {
  const last = launches[host].at(-1);
  const listed = last ? last.processes.map((process) => `${process.name} ${process.pss.toFixed(1)}`).join(", ") : "n/a";
  console.log(`  PSS per process, ${host}, last round: ${listed} MiB`);
}
const freshOverWarm = fresh("app", "firstOrbFrameMs") / of("app", "firstOrbFrameMs");
console.log(`  app's first orb frame, fresh / warm: ${Number.isNaN(freshOverWarm) ? "n/a" : freshOverWarm.toFixed(2)}`);
console.log(
  row(`largest asset (${(largest.bytes / 1e6).toFixed(1)} MB) fetched`, "ms", 1, median(app.largestMs), median(bridges.Chromium.largestMs), median(floor.largestMs)),
);
console.log("");
console.log(
  `round trips per call, ${kSequentialCalls} sequential calls per launch, timed by each host on its monotonic ` +
    `µs clock between one call's arrival and the next's`,
);
console.log(header("app", "engine floor"));
const floorSamples = floor.samples.floor ?? [];
for (const kind of ["inline", "task"]) {
  const samples = app.samples[kind] ?? [];
  console.log(row(`${kind} round trip, median`, "µs", 1, median(samples), median(floorSamples)));
  console.log(row(`${kind} round trip, p99`, "µs", 1, percentile(samples, 0.99), percentile(floorSamples, 0.99)));
}
const appTasks = app.samples.task ?? [];
const appInline = app.samples.inline ?? [];
console.log(
  `task − inline: ${(median(appTasks) - median(appInline)).toFixed(1)} µs at the median, ` +
    `${(percentile(appTasks, 0.99) - percentile(appInline, 0.99)).toFixed(1)} µs at p99`,
);
const fewest = (b: Bridge, key: "answered" | "arrived") => (b.concurrent.length === 0 ? "n/a" : Math.min(...b.concurrent.map((c) => c[key])));
console.log(
  row(`${kConcurrentCalls} concurrent calls`, "ms", 0, median(app.concurrent.map((c) => c.ms)), median(floor.concurrent.map((c) => c.ms))) +
    `answered: app ${fewest(app, "answered")}/${kConcurrentCalls}, floor ${fewest(floor, "answered")}/${kConcurrentCalls}; ` +
    `reached the host: app ${fewest(app, "arrived")}, floor ${fewest(floor, "arrived")} (fewest of any round)`,
);
console.log("");
const built = await gaps.attempt("first load of the build", () => Promise.resolve(totalBytes(firstLoadChunks("dist"))));
console.log(
  `first load of the build (scripts/check-first-load): ${built === undefined ? "n/a" : `${(built / 1000).toFixed(1)} KB`} of JavaScript ` +
    `before the first render, budget ${kFirstLoadLimitBytes / 1000} KB`,
);
gaps.print();
const stripped = path.join(mkdtempSync(path.join(tmpdir(), "quvo-bench-")), "quvo");
execFileSync("strip", ["-o", stripped, shippedAppBinary]);
console.log(
  `executable size: ${(statSync(stripped).size / 1e6).toFixed(1)} MB stripped, ` +
    `${(statSync(shippedAppBinary).size / 1e6).toFixed(1)} MB as built (with debug information)`,
);
rmSync(path.dirname(stripped), { recursive: true, force: true });
