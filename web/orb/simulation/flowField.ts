// The turbulence field, three octaves of sines over position and time, for one moment at a time. Each
// of its nine sines has an argument linear in x, y and z plus a term of the time alone; `setTime` folds
// those nine terms once a frame, so that a particle costs nine short polynomials and no Math.sin
// (JavaScriptCore calls the C library for each; V8 inlines its own, faster still).
//
// With a = 0.55x + 0.09t, b = 0.55y + 0.07t, c = 0.55z + 0.05t,
//      d = 1.3x + 0.13t + 1.7, e = 1.3y + 0.11t + 9.2, f = 1.3z + 0.09t + 2.8,
//      g = 2.7x + 0.17t + 8.3, h = 2.7y + 0.15t + 2.8, i = 2.7z + 0.13t + 5.1:
//   x: sin(1.1b + 0.8c) + 0.5·sin(2.1e + 1.7f) + 0.25·sin(3.7i + 2.9h)
//   y: sin(1.3c + 0.9a) + 0.5·sin(1.9f + 2.3d) + 0.25·sin(4.1g + 3.1i)
//   z: sin(1.2a + 0.7b) + 0.5·sin(2.5d + 1.8e) + 0.25·sin(3.9h + 2.7g)
import { TAU } from "../shapes";

const INVERSE_TAU = 1 / TAU;
// sin's Taylor coefficients 1/1!, −1/3!, 1/5!, … to r¹⁷: within 2.5e-8 on all of [−π, π].
const S3 = -1 / 6;
const S5 = 1 / 120;
const S7 = -1 / 5040;
const S9 = 1 / 362_880;
const S11 = -1 / 39_916_800;
const S13 = 1 / 6_227_020_800;
const S15 = -1 / 1_307_674_368_000;
const S17 = 1 / 355_687_428_096_000;

/**
 * sin(x), within 6e-8 for any argument a frame meets: reduced to [−π, π] by whole turns, then a
 * polynomial without branches, which a particle's nine sines would otherwise mispredict.
 */
export function fastSin(x: number): number {
  const r = x - TAU * Math.round(x * INVERSE_TAU);
  const r2 = r * r;
  return r * (1 + r2 * (S3 + r2 * (S5 + r2 * (S7 + r2 * (S9 + r2 * (S11 + r2 * (S13 + r2 * (S15 + r2 * S17))))))));
}

/** The time's part of each sine's argument, in the order x1, x2, x3, y1, y2, y3, z1, z2, z3. */
const timeRates = [
  1.1 * 0.07 + 0.8 * 0.05,
  2.1 * 0.11 + 1.7 * 0.09,
  3.7 * 0.13 + 2.9 * 0.15,
  1.3 * 0.05 + 0.9 * 0.09,
  1.9 * 0.09 + 2.3 * 0.13,
  4.1 * 0.17 + 3.1 * 0.13,
  1.2 * 0.09 + 0.7 * 0.07,
  2.5 * 0.13 + 1.8 * 0.11,
  3.9 * 0.15 + 2.7 * 0.17,
] as const;
const offsets = [0, 2.1 * 9.2 + 1.7 * 2.8, 3.7 * 5.1 + 2.9 * 2.8, 0, 1.9 * 2.8 + 2.3 * 1.7, 4.1 * 8.3 + 3.1 * 5.1, 0, 2.5 * 1.7 + 1.8 * 9.2, 3.9 * 2.8 + 2.7 * 8.3] as const;

export class FlowField {
  /** The field at the last `sample`. */
  x = 0;
  y = 0;
  z = 0;
  private p0 = 0;
  private p1 = 0;
  private p2 = 0;
  private p3 = 0;
  private p4 = 0;
  private p5 = 0;
  private p6 = 0;
  private p7 = 0;
  private p8 = 0;

  /** Folds the time terms for time t (seconds), each kept within one turn so the arguments stay short. */
  setTime(t: number): void {
    const phase = (k: number) => (timeRates[k]! * t + offsets[k]!) % TAU;
    this.p0 = phase(0);
    this.p1 = phase(1);
    this.p2 = phase(2);
    this.p3 = phase(3);
    this.p4 = phase(4);
    this.p5 = phase(5);
    this.p6 = phase(6);
    this.p7 = phase(7);
    this.p8 = phase(8);
  }

  /** The field at (x, y, z) and the last time set, into `x`, `y` and `z`. */
  sample(x: number, y: number, z: number): void {
    this.x =
      fastSin(1.1 * 0.55 * y + 0.8 * 0.55 * z + this.p0) +
      0.5 * fastSin(2.1 * 1.3 * y + 1.7 * 1.3 * z + this.p1) +
      0.25 * fastSin(3.7 * 2.7 * z + 2.9 * 2.7 * y + this.p2);
    this.y =
      fastSin(1.3 * 0.55 * z + 0.9 * 0.55 * x + this.p3) +
      0.5 * fastSin(1.9 * 1.3 * z + 2.3 * 1.3 * x + this.p4) +
      0.25 * fastSin(4.1 * 2.7 * x + 3.1 * 2.7 * z + this.p5);
    this.z =
      fastSin(1.2 * 0.55 * x + 0.7 * 0.55 * y + this.p6) +
      0.5 * fastSin(2.5 * 1.3 * x + 1.8 * 1.3 * y + this.p7) +
      0.25 * fastSin(3.9 * 2.7 * y + 2.7 * 2.7 * x + this.p8);
  }
}
