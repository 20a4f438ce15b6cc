// The built front end in its two desktop hosts, side by side: the real app (WebKitGTK) and Debian's
// Chromium as an app window on the same page served from 127.0.0.1. Each is launched a few times and
// measured for the time from its process start to the page's first script, and for the resident memory
// of all its processes once idle. Printed for `make bench`.
import { serveBuiltSite } from "../browser/staticSite";
import { AppSession, appBinary } from "../native/webDriver";
import { openChromiumAppWindow } from "./chromiumAppWindow";
import { kFirstScriptAtScript, median } from "./figures";
import { findProcess, startedAtMs, treeResidentMiB } from "./processes";

const kLaunches = 3;
const kIdleMs = 3000;

interface Figures {
  firstScriptMs: number;
  residentMiB: number;
}

const idle = () => new Promise((resolve) => setTimeout(resolve, kIdleMs));

async function measureApp(): Promise<Figures> {
  const app = await AppSession.start();
  try {
    const pid = findProcess(appBinary);
    if (!pid) throw new Error("the app's process was not found");
    const firstScriptAt = await app.execute<number>(kFirstScriptAtScript);
    await idle();
    return { firstScriptMs: firstScriptAt - startedAtMs(pid), residentMiB: treeResidentMiB(pid) };
  } finally {
    await app.stop();
  }
}

async function measureChromium(url: string): Promise<Figures> {
  const window = await openChromiumAppWindow(url);
  try {
    await window.page.waitForFunction(() => performance.getEntriesByName("quvo:first-script").length > 0);
    const firstScriptAt = await window.page.evaluate(`(() => { ${kFirstScriptAtScript} })()`);
    await idle();
    return { firstScriptMs: Number(firstScriptAt) - startedAtMs(window.pid), residentMiB: treeResidentMiB(window.pid) };
  } finally {
    await window.close();
  }
}

function row(label: string, app: number, chromium: number, unit: string, digits: number): string {
  const figure = (value: number) => `${value.toFixed(digits)} ${unit}`.padEnd(18);
  return `${label.padEnd(26)}${figure(app)}${figure(chromium)}${(app / chromium).toFixed(2)}`;
}

const site = await serveBuiltSite();
try {
  const app: Figures[] = [];
  const browser: Figures[] = [];
  // Alternating, so that a machine busy for a moment weighs on both hosts alike.
  for (let launch = 0; launch < kLaunches; launch++) {
    app.push(await measureApp());
    browser.push(await measureChromium(`${site.url}/signin`));
  }
  const of = (figures: Figures[], key: keyof Figures) => median(figures.map((f) => f[key]));
  console.log(`median of ${kLaunches} launches each; the sign-in page of the built front end; process start resolution 10 ms`);
  console.log(`${"".padEnd(26)}${"app (WebKitGTK)".padEnd(18)}${"Chromium --app".padEnd(18)}app / Chromium`);
  console.log(row("launch to first script", of(app, "firstScriptMs"), of(browser, "firstScriptMs"), "ms", 0));
  console.log(row("resident memory, idle", of(app, "residentMiB"), of(browser, "residentMiB"), "MiB", 1));
} finally {
  await site.close();
}
