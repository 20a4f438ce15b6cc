// What a picture of the window shows: its pixels read from the PNG's PPM form, and the brightest one of
// a rectangle.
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

export interface Picture {
  width: number;
  height: number;
  /** Three bytes a pixel, red, green and blue, row by row. */
  pixels: Buffer;
}

export function readPicture(png: Buffer): Picture {
  const folder = mkdtempSync(path.join(tmpdir(), "quvo-shot-"));
  const file = path.join(folder, "shot.png");
  writeFileSync(file, png);
  try {
    const ppm = execFileSync("convert", [file, "ppm:-"], { maxBuffer: 64 * 1024 * 1024 });
    const header = /^P6\s+(\d+)\s+(\d+)\s+(\d+)\s/.exec(ppm.toString("latin1", 0, 64));
    if (!header) throw new Error("not a PPM image");
    return { width: Number(header[1]), height: Number(header[2]), pixels: ppm.subarray(header[0].length) };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

/** One pixel's brightness, 0..1: the mean of its channels. */
export function brightnessAt({ width, pixels }: Picture, x: number, y: number): number {
  const at = (y * width + x) * 3;
  return (pixels[at]! + pixels[at + 1]! + pixels[at + 2]!) / 3 / 255;
}

/** The brightest pixel of `region` in the PNG. */
export function brightestIn(png: Buffer, region: Region): number {
  const picture = readPicture(png);
  let brightest = 0;
  for (let y = Math.max(0, Math.floor(region.top)); y < Math.min(picture.height, Math.ceil(region.bottom)); y += 1) {
    for (let x = Math.max(0, Math.floor(region.left)); x < Math.min(picture.width, Math.ceil(region.right)); x += 1) {
      brightest = Math.max(brightest, brightnessAt(picture, x, y));
    }
  }
  return brightest;
}
