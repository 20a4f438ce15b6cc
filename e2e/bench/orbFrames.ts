// The orb at 10,000 particles in the real app window beside Chromium's app window, on the bare orb
// page of the same build: frames per second and the page's script time per frame, printed for
// `make bench` as ours / peer's. Alternating launches, medians. Nothing here fails.
import { serveBuiltSite } from "../browser/staticSite";
import { Gaps, header, median, row } from "./figures";
import { launch, type HostName, type RunningHost } from "./hosts";
import { kOrbFramesProbe } from "./pageProbes";

const kRounds = Number(process.env.QUVO_BENCH_ORB_ROUNDS ?? 3);
const kParticles = 10_000;
const kOrbPage = `/__test/orb?particles=${kParticles}`;
const kHosts: HostName[] = ["app", "Chromium"];

interface Frames {
  fps: number;
  msPerFrame: number;
}

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** Opens the orb page and waits for its canvas; a probe that runs while the page changes is tried again. */
async function openOrbPage(running: RunningHost): Promise<void> {
  await running.run("setTimeout(() => { location.href = input; }, 0); return true;", kOrbPage);
  const end = Date.now() + 20_000;
  while (Date.now() < end) {
    await sleep(200);
    try {
      if (await running.run<boolean>("return !!document.querySelector('[data-orb-check] canvas');")) return;
    } catch {
      // the page is changing
    }
  }
  throw new Error("the orb page did not show its canvas");
}

const site = await serveBuiltSite();
const gaps = new Gaps();
const frames: Record<string, Frames[]> = { app: [], Chromium: [] };
try {
  for (let round = 0; round < kRounds; round++) {
    for (const host of round % 2 === 0 ? kHosts : [...kHosts].reverse()) {
      const running = await gaps.attempt(`${host}: launch`, () => launch(host, site.url));
      if (running === undefined) continue;
      try {
        const measured = await gaps.attempt(`${host}: orb frames`, async () => {
          await openOrbPage(running);
          return running.run<Frames>(kOrbFramesProbe);
        });
        if (measured) frames[host]?.push(measured);
      } finally {
        await gaps.attempt(`${host}: closing`, () => running.close());
      }
    }
  }
} finally {
  await site.close();
}

const of = (host: HostName, key: keyof Frames) => median((frames[host] ?? []).map((f) => f[key]));
console.log(`orb page ${kOrbPage}, ${kRounds} launches each, alternating, medians (software GL under Xvfb)`);
console.log(header("app", "Chromium"));
console.log(row(`orb script/drawn frame, ${kParticles / 1000}k`, "ms", 2, of("app", "msPerFrame"), of("Chromium", "msPerFrame")));
console.log(row("orb drawn frames per second", "fps", 1, of("app", "fps"), of("Chromium", "fps")));
gaps.print();
