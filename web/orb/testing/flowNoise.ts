// The turbulence field as written out, three octaves of Math.sin over position and time, into a caller's vector.

/** Writes the field at (x, y, z, t) into out[0..2]; out is reused so a frame allocates nothing. */
export function flowNoise(x: number, y: number, z: number, t: number, out: { [axis: number]: number }): void {
  const a = 0.55 * x + 0.09 * t;
  const b = 0.55 * y + 0.07 * t;
  const c = 0.55 * z + 0.05 * t;
  const d = 1.3 * x + 0.13 * t + 1.7;
  const e = 1.3 * y + 0.11 * t + 9.2;
  const f = 1.3 * z + 0.09 * t + 2.8;
  const g = 2.7 * x + 0.17 * t + 8.3;
  const h = 2.7 * y + 0.15 * t + 2.8;
  const i = 2.7 * z + 0.13 * t + 5.1;
  out[0] =
    Math.sin(1.1 * b + 0.8 * c) + 0.5 * Math.sin(2.1 * e + 1.7 * f) + 0.25 * Math.sin(3.7 * i + 2.9 * h);
  out[1] =
    Math.sin(1.3 * c + 0.9 * a) + 0.5 * Math.sin(1.9 * f + 2.3 * d) + 0.25 * Math.sin(4.1 * g + 3.1 * i);
  out[2] =
    Math.sin(1.2 * a + 0.7 * b) + 0.5 * Math.sin(2.5 * d + 1.8 * e) + 0.25 * Math.sin(3.9 * h + 2.7 * g);
}
