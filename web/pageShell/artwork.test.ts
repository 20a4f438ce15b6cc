// The generated image containers: icon directories, PNG headers and the raw default window icon.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { inflateSync } from "node:zlib";
import { describe, expect, it } from "vitest";

const root = join(import.meta.dirname, "../..");
const read = (path: string): Buffer => readFileSync(join(root, path));
const pngSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

interface PngHeader {
  width: number;
  height: number;
  bitDepth: number;
  colourType: number;
}

function pngHeader(png: Buffer): PngHeader {
  expect(png.subarray(0, 8)).toEqual(pngSignature);
  expect(png.toString("latin1", 12, 16)).toBe("IHDR");
  return { width: png.readUInt32BE(16), height: png.readUInt32BE(20), bitDepth: png[24] ?? -1, colourType: png[25] ?? -1 };
}

const rgba = (side: number, height = side): PngHeader => ({ width: side, height, bitDepth: 8, colourType: 6 });

function paeth(left: number, up: number, upperLeft: number): number {
  const p = left + up - upperLeft;
  const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upperLeft)];
  return pa <= pb && pa <= pc ? left : pb <= pc ? up : upperLeft;
}

// Enough of a PNG decoder for the 8-bit RGBA files the generator writes.
function rgbaPixels(png: Buffer): Buffer {
  const { width, height } = pngHeader(png);
  const idat: Buffer[] = [];
  for (let at = 8; at < png.length; ) {
    const length = png.readUInt32BE(at);
    if (png.toString("latin1", at + 4, at + 8) === "IDAT") idat.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * 4;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    for (let i = 0; i < stride; i++) {
      const value = raw[y * (stride + 1) + 1 + i] ?? 0;
      const left = i >= 4 ? (out[y * stride + i - 4] ?? 0) : 0;
      const up = y > 0 ? (out[(y - 1) * stride + i] ?? 0) : 0;
      const upperLeft = i >= 4 && y > 0 ? (out[(y - 1) * stride + i - 4] ?? 0) : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upperLeft)][filter ?? 0] ?? 0;
      out[y * stride + i] = (value + predictor) & 0xff;
    }
  }
  return out;
}

interface IcoImage {
  side: number;
  png: Buffer;
}

function icoImages(ico: Buffer): IcoImage[] {
  expect([ico.readUInt16LE(0), ico.readUInt16LE(2)]).toEqual([0, 1]);
  return Array.from({ length: ico.readUInt16LE(4) }, (_, index) => {
    const entry = 6 + index * 16;
    const size = ico.readUInt32LE(entry + 8);
    const offset = ico.readUInt32LE(entry + 12);
    expect(ico.readUInt16LE(entry + 6)).toBe(32);
    return { side: ico[entry] || 256, png: ico.subarray(offset, offset + size) };
  });
}

describe("icon files", () => {
  it.each(["web/public/favicon.ico", "manifest/icons/icon.ico"])(
    "%s holds six 32-bit PNG images of 32, 16, 24, 48, 64 and 256 pixels, in that order",
    (path) => {
      const images = icoImages(read(path));
      expect(images.map((image) => image.side)).toEqual([32, 16, 24, 48, 64, 256]);
      for (const { side, png } of images) expect(pngHeader(png)).toEqual(rgba(side));
    },
  );

  it("icon.icns lists PNG images whose sizes match their entry types", () => {
    const icns = read("manifest/icons/icon.icns");
    expect(icns.toString("latin1", 0, 4)).toBe("icns");
    expect(icns.readUInt32BE(4)).toBe(icns.length);
    const sides: Record<string, number> = {
      icp4: 16, icp5: 32, ic11: 32, icp6: 64, ic12: 64, ic07: 128, ic08: 256, ic13: 256, ic09: 512, ic14: 512, ic10: 1024,
    };
    const seen: string[] = [];
    for (let at = 8; at < icns.length; ) {
      const type = icns.toString("latin1", at, at + 4);
      const length = icns.readUInt32BE(at + 4);
      expect(pngHeader(icns.subarray(at + 8, at + length))).toEqual(rgba(sides[type] ?? -1));
      seen.push(type);
      at += length;
    }
    expect(seen.sort()).toEqual(Object.keys(sides).sort());
  });

  it.each([
    ["web/public/apple-touch-icon.png", rgba(512)],
    ["web/public/quvo-app-icon-1024.png", rgba(1024)],
    ["web/public/og-image.png", rgba(1200, 630)],
    ["manifest/icons/32x32.png", rgba(32)],
    ["manifest/icons/128x128.png", rgba(128)],
    ["manifest/icons/128x128@2x.png", rgba(256)],
  ])("%s is an 8-bit RGBA PNG of the right size", (path, header) => {
    expect(pngHeader(read(path))).toEqual(header);
  });

  it("the default window icon is the 32 x 32 icon as raw RGBA, exactly 4,096 bytes", () => {
    const raw = read("manifest/icons/window-icon.rgba");
    expect(raw.length).toBe(4096);
    expect(raw.equals(rgbaPixels(read("manifest/icons/32x32.png")))).toBe(true);
  });

  it("the wordmark has a 234 x 110 view box and four paths filled through one class", () => {
    const svg = new DOMParser().parseFromString(read("web/public/quvo-logo.svg").toString("utf8"), "image/svg+xml");
    expect(svg.documentElement.getAttribute("viewBox")).toBe("0 0 234 110");
    const paths = Array.from(svg.querySelectorAll("path"));
    expect(paths).toHaveLength(4);
    const classes = new Set(paths.map((path) => path.getAttribute("class")));
    expect(classes.size).toBe(1);
    expect(svg.querySelector("style")?.textContent).toMatch(new RegExp(`\\.${[...classes][0]}\\s*\\{\\s*fill:\\s*#fff`));
  });
});
