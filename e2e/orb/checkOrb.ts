// Real-window check of the orb: on a page showing the orb at its defaults, reads the drawn pixels back and
// judges them. Usable from a Playwright runner (checkOrbPage) or alone: npx tsx e2e/orb/checkOrb.ts <url>.
import { chromium, type Page } from "playwright-core";
import { pathToFileURL } from "node:url";
import { orbFragmentShader, orbVertexShader } from "../../web/orb/orbShaders";
import { measureOrbPixels, orbPixelFaults, type OrbPixelMeasure } from "./orbPixels";
import { orbProbeExpression, type OrbProbeResult } from "./orbProbe";

/** Headless Chromium draws WebGL only through its software rasteriser. */
export const CHROMIUM_WEBGL_FLAGS = [
  "--use-angle=swiftshader",
  "--enable-unsafe-swiftshader",
  "--ignore-gpu-blocklist",
];

const ORB_ERRORS = /^(ParticleOrb: WebGL not supported|Shader compile:|Shader link:)/;
const FRAMES_BEFORE_READING = 30;

export interface OrbCheck {
  faults: string[];
  measure?: OrbPixelMeasure;
}

/** Judges a probe's result; console lines are the page's error messages seen since it loaded. */
export function judgeOrbProbe(result: OrbProbeResult, consoleErrors: readonly string[]): OrbCheck {
  const faults = consoleErrors.filter((line) => ORB_ERRORS.test(line));
  if (result.error) return { faults: [...faults, result.error] };
  if (!result.compiled.vertex) faults.push(`vertex shader did not compile: ${result.compiled.log}`);
  if (!result.compiled.fragment) faults.push(`fragment shader did not compile: ${result.compiled.log}`);
  const measure = measureOrbPixels(Buffer.from(result.pixels, "base64"), result.width, result.height, {
    width: result.viewWidth,
    height: result.viewHeight,
  });
  return { faults: [...faults, ...orbPixelFaults(measure)], measure };
}

/** The page must already be on the orb; start collecting console errors before it navigates there. */
export async function checkOrbPage(page: Page, consoleErrors: readonly string[]): Promise<OrbCheck> {
  const result = (await page.evaluate(
    orbProbeExpression(orbVertexShader, orbFragmentShader, FRAMES_BEFORE_READING),
  )) as OrbProbeResult;
  return judgeOrbProbe(result, consoleErrors);
}

async function main(url: string): Promise<number> {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    args: CHROMIUM_WEBGL_FLAGS,
  });
  try {
    const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
    const consoleErrors: string[] = [];
    page.on("console", (message) => {
      if (message.type() === "error") consoleErrors.push(message.text());
    });
    await page.goto(url);
    await page.waitForSelector("canvas");
    const check = await checkOrbPage(page, consoleErrors);
    console.log(JSON.stringify(check.measure ?? {}, null, 2));
    for (const fault of check.faults) console.error(`orb check: ${fault}`);
    return check.faults.length === 0 ? 0 : 1;
  } finally {
    await browser.close();
  }
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? "").href) {
  const url = process.argv[2];
  if (!url) {
    console.error("usage: npx tsx e2e/orb/checkOrb.ts <url of a page showing the orb>");
    process.exit(2);
  }
  main(url).then(
    (code) => process.exit(code),
    (error: unknown) => {
      console.error(error);
      process.exit(1);
    },
  );
}
