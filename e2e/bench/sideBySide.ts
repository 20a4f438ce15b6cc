// Every start-up, memory and bridge figure of the app beside its peers' from one run, printed for
// `make bench`: the app, the minimal WebKitGTK host (what the engine costs any host) and Chromium as
// an app window, launched in turn on the same route, seven rounds, medians. Nothing here fails.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, rmSync, statSync } from "node:fs";
import { loadavg, tmpdir } from "node:os";
import path from "node:path";
import { serveBuiltSite } from "../browser/staticSite";
import { appBinary } from "../native/webDriver";
import { header, median, percentile, row } from "./figures";
import { launch, kRoute, type HostName, type RunningHost } from "./hosts";
import { kConcurrentProbe, kFetchProbe, kLaunchProbe, kRoundTripProbe } from "./pageProbes";
import { othersNamed, startedAtMs, treeMemoryMiB } from "./processes";

const kRounds = Number(process.env.QUVO_BENCH_ROUNDS ?? 7);
const kIdleMs = 10_000;
const kHosts: HostName[] = ["app", "minimal host", "Chromium"];
const kConcurrentCalls = 10_000;
const kBatches = 40;
const kBatch = 200;

interface Launch {
  firstScriptMs: number;
  paintedMs: number;
  webgl: boolean;
  pssMiB: number;
  rssMiB: number;
  foreignWebProcesses: number;
}

interface Bridge {
  samples: Record<string, number[]>;
  resolutionUs: number;
  concurrent: { answered: number; ms: number }[];
  largestMs: number[];
}

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

function largestAsset(): { path: string; bytes: number } {
  const dist = path.resolve("dist");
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

async function measureLaunch(running: RunningHost): Promise<Launch> {
  const startedAt = startedAtMs(running.pid);
  const seen = await running.run<{ firstScriptAt: number | null; paintedAt: number | null; webgl: boolean }>(kLaunchProbe);
  await sleep(kIdleMs);
  const memory = treeMemoryMiB(running.pid);
  // A figure the page could not give arrives as null.
  const since = (at: number | null) => (at === null ? NaN : at - startedAt);
  return {
    firstScriptMs: since(seen.firstScriptAt),
    paintedMs: since(seen.paintedAt),
    webgl: seen.webgl,
    pssMiB: memory.pss,
    rssMiB: memory.rss,
    foreignWebProcesses: othersNamed("WebKitWebProcess", running.pid),
  };
}

async function measureBridge(running: RunningHost, kinds: string[], into: Bridge, largest: string): Promise<void> {
  for (const kind of kinds) {
    const trips = await running.run<{ samples: number[]; resolutionUs: number }>(kRoundTripProbe, {
      kind,
      batches: kBatches,
      batch: kBatch,
    });
    (into.samples[kind] ??= []).push(...trips.samples);
    into.resolutionUs = Math.min(into.resolutionUs, trips.resolutionUs);
  }
  into.concurrent.push(
    await running.run<{ answered: number; ms: number }>(kConcurrentProbe, { kind: kinds[0], count: kConcurrentCalls }),
  );
  into.largestMs.push((await running.run<{ ms: number }>(kFetchProbe, { path: largest })).ms);
}

const site = await serveBuiltSite();
const largest = largestAsset();
const loadBefore = loadavg();
const launches: Record<HostName, Launch[]> = { app: [], "minimal host": [], Chromium: [] };
const bridges: Record<HostName, Bridge> = {
  app: { samples: {}, resolutionUs: Infinity, concurrent: [], largestMs: [] },
  "minimal host": { samples: {}, resolutionUs: Infinity, concurrent: [], largestMs: [] },
  Chromium: { samples: {}, resolutionUs: Infinity, concurrent: [], largestMs: [] },
};
try {
  for (let round = 0; round < kRounds; round++) {
    // Each round starts with another host, so that a busy moment of the machine weighs on all alike.
    const order = kHosts.map((_, i) => kHosts[(i + round) % kHosts.length] as HostName);
    for (const host of order) {
      const running = await launch(host, site.url);
      try {
        launches[host].push(await measureLaunch(running));
        if (host === "app") await measureBridge(running, ["inline", "task"], bridges.app, largest.path);
        if (host === "minimal host") await measureBridge(running, ["floor"], bridges[host], largest.path);
        if (host === "Chromium") bridges.Chromium.largestMs.push((await running.run<{ ms: number }>(kFetchProbe, { path: largest.path })).ms);
      } finally {
        await running.close();
      }
    }
  }
} finally {
  await site.close();
}

const of = (host: HostName, key: keyof Launch) => median(launches[host].map((l) => Number(l[key])));
const app = bridges.app;
const floor = bridges["minimal host"];
const foreign = Math.max(...Object.values(launches).flat().map((l) => l.foreignWebProcesses));
console.log(
  `${kRounds} rounds, each host launched once per round in turn, medians; route ${kRoute}; ` +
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
console.log(row("launch to first script", "ms", 0, of("app", "firstScriptMs"), of("Chromium", "firstScriptMs"), of("minimal host", "firstScriptMs")));
console.log(row("launch to first contentful paint", "ms", 0, of("app", "paintedMs"), of("Chromium", "paintedMs"), of("minimal host", "paintedMs")));
console.log(row("Σ PSS, idle", "MiB", 1, of("app", "pssMiB"), of("Chromium", "pssMiB"), of("minimal host", "pssMiB")));
console.log(row("Σ RSS, idle", "MiB", 1, of("app", "rssMiB"), of("Chromium", "rssMiB"), of("minimal host", "rssMiB")));
console.log(
  row(`largest asset (${(largest.bytes / 1e6).toFixed(1)} MB) fetched`, "ms", 1, median(app.largestMs), median(bridges.Chromium.largestMs), median(floor.largestMs)),
);
console.log("");
console.log(
  `round trips per call, ${kBatches} batches of ${kBatch} sequential calls per launch (page clock resolution ` +
    `${Math.min(app.resolutionUs, floor.resolutionUs).toFixed(0)} µs, so ${(Math.min(app.resolutionUs, floor.resolutionUs) / kBatch).toFixed(1)} µs per call)`,
);
console.log(header("app", "engine floor"));
const floorSamples = floor.samples.floor ?? [];
for (const kind of ["inline", "task"]) {
  const samples = app.samples[kind] ?? [];
  console.log(row(`${kind} round trip, median`, "µs", 1, median(samples), median(floorSamples)));
  console.log(row(`${kind} round trip, p99`, "µs", 1, percentile(samples, 0.99), percentile(floorSamples, 0.99)));
}
const answered = (b: Bridge) => Math.min(...b.concurrent.map((c) => c.answered));
console.log(
  row(`${kConcurrentCalls} concurrent calls`, "ms", 0, median(app.concurrent.map((c) => c.ms)), median(floor.concurrent.map((c) => c.ms))) +
    `answered: app ${answered(app)}/${kConcurrentCalls}, floor ${answered(floor)}/${kConcurrentCalls} (fewest of any round)`,
);
console.log("");
const stripped = path.join(mkdtempSync(path.join(tmpdir(), "quvo-bench-")), "quvo");
execFileSync("strip", ["-o", stripped, appBinary]);
console.log(
  `executable size: ${(statSync(stripped).size / 1e6).toFixed(1)} MB stripped, ` +
    `${(statSync(appBinary).size / 1e6).toFixed(1)} MB as built (with debug information)`,
);
rmSync(path.dirname(stripped), { recursive: true, force: true });
