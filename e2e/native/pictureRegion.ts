// What a picture of the window shows in one rectangle: its brightest pixel, read from the PNG's PPM form.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

export interface Region {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

/** The brightest pixel (0..1, the mean of its channels) of `region` in the PNG. */
export function brightestIn(png: Buffer, region: Region): number {
  const folder = mkdtempSync(path.join(tmpdir(), "quvo-region-"));
  const file = path.join(folder, "shot.png");
  writeFileSync(file, png);
  try {
    const ppm = execFileSync("convert", [file, "ppm:-"], { maxBuffer: 64 * 1024 * 1024 });
    const header = /^P6\s+(\d+)\s+(\d+)\s+(\d+)\s/.exec(ppm.toString("latin1", 0, 64));
    if (!header) throw new Error("not a PPM image");
    const [width, height] = [Number(header[1]), Number(header[2])];
    const pixels = ppm.subarray(header[0].length);
    let brightest = 0;
    for (let y = Math.max(0, Math.floor(region.top)); y < Math.min(height, Math.ceil(region.bottom)); y += 1) {
      for (let x = Math.max(0, Math.floor(region.left)); x < Math.min(width, Math.ceil(region.right)); x += 1) {
        const at = (y * width + x) * 3;
        brightest = Math.max(brightest, (pixels[at]! + pixels[at + 1]! + pixels[at + 2]!) / 3 / 255);
      }
    }
    return brightest;
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
