// What the orb's drawn pixels must show at rest with the default colour: a centred, green sphere of the
// right size. Pure, so a runner on either host can judge the bytes its probe read back.

export interface OrbPixelMeasure {
  litFraction: number;
  /** Centre of the lit pixels, as fractions of the view from its top-left corner. */
  centreX: number;
  centreY: number;
  /** Extent of the lit area across and down, as fractions of the view's height. */
  widthAcross: number;
  heightAcross: number;
  meanRed: number;
  meanGreen: number;
  meanBlue: number;
}

/** A pixel counts as lit when its brightest channel exceeds this (0–255). */
const LIT_LEVEL = 24;

/** Expected at rest: radius 2 seen from 10 units under a 60° field of view: tan(asin 0.2) / tan 30°. */
export const EXPECTED_ACROSS = Math.tan(Math.asin(0.2)) / Math.tan(Math.PI / 6);

/**
 * rgba in readPixels order: bottom row first. `view` is what the buffer is shown in (buffer pixels), the
 * buffer centred in it; by default the buffer fills it.
 */
export function measureOrbPixels(
  rgba: Uint8Array,
  width: number,
  height: number,
  view: { width: number; height: number } = { width, height },
): OrbPixelMeasure {
  let lit = 0;
  let sumX = 0;
  let sumY = 0;
  let minX = width;
  let maxX = -1;
  let minY = height;
  let maxY = -1;
  const sums = [0, 0, 0];
  for (let row = 0; row < height; row++) {
    const y = height - 1 - row;
    for (let x = 0; x < width; x++) {
      const p = (row * width + x) * 4;
      if (Math.max(rgba[p]!, rgba[p + 1]!, rgba[p + 2]!) <= LIT_LEVEL) continue;
      lit++;
      sumX += x;
      sumY += y;
      minX = Math.min(minX, x);
      maxX = Math.max(maxX, x);
      minY = Math.min(minY, y);
      maxY = Math.max(maxY, y);
      for (let c = 0; c < 3; c++) sums[c]! += rgba[p + c]!;
    }
  }
  const share = (sum: number) => (lit > 0 ? sum / lit : 0);
  return {
    litFraction: lit / Math.max(1, width * height),
    centreX: ((view.width - width) / 2 + share(sumX + 0.5 * lit)) / view.width,
    centreY: ((view.height - height) / 2 + share(sumY + 0.5 * lit)) / view.height,
    widthAcross: lit > 0 ? (maxX - minX + 1) / view.height : 0,
    heightAcross: lit > 0 ? (maxY - minY + 1) / view.height : 0,
    meanRed: share(sums[0]!),
    meanGreen: share(sums[1]!),
    meanBlue: share(sums[2]!),
  };
}

/** Every way the measure falls short, in words; none means the orb looks right. */
export function orbPixelFaults(m: OrbPixelMeasure): string[] {
  const faults: string[] = [];
  if (m.litFraction < 0.001) return [`almost nothing is lit (${(m.litFraction * 100).toFixed(2)} %)`];
  if (Math.abs(m.centreX - 0.5) > 0.03 || Math.abs(m.centreY - 0.5) > 0.03) {
    faults.push(`lit area centred at (${m.centreX.toFixed(3)}, ${m.centreY.toFixed(3)}), not the middle`);
  }
  for (const [label, across] of [
    ["across", m.widthAcross],
    ["down", m.heightAcross],
  ] as const) {
    if (Math.abs(across - EXPECTED_ACROSS) > 0.04) {
      faults.push(
        `lit area ${across.toFixed(3)} of the height ${label}, expected about ${EXPECTED_ACROSS.toFixed(3)}`,
      );
    }
  }
  if (m.meanGreen <= 1.5 * Math.max(m.meanRed, m.meanBlue)) {
    faults.push(
      `green does not dominate (mean ${[m.meanRed, m.meanGreen, m.meanBlue].map(Math.round).join(", ")})`,
    );
  }
  return faults;
}
