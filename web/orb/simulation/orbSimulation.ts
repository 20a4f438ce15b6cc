// The orb's physics: particles on springs around home positions that morph towards targets or follow an
// animation, steered by the voice state. Pure and allocation-free per frame, so it runs in tests and benches.
import { fitPositions, orbAnimations, type OrbAnimation, type PositionList, TAU, writeSpherical } from "../shapes";
import { FlowField } from "./flowField";
import { ownEntry } from "../ownEntry";
import { defaultRandom, type RandomSource } from "../randomSource";

export const MAX_STEP_SECONDS = 0.05;
/**
 * The longest step of a cloud at rest, stepped only for the few frames it draws: its springs hold each
 * point where the slow turbulence puts it, which a long step reaches as surely as many short ones, and
 * its weights, turn and morph follow the time itself.
 */
export const MAX_RESTING_STEP_SECONDS = 0.25;
/** Below this speed (units a second, about 6 pixels a second on a desktop window) a point looks at rest. */
const RESTING_SPEED = 0.08;
/** How far out the farthest points of the resting sphere turn. */
const TURNING_RADIUS = 2.5;
const TURBULENCE_THRESHOLD = 0.03;
const COLOUR_EASE_PER_FRAME = 0.03;
/** A colour channel this close to its goal no longer changes visibly. */
const COLOUR_AT_REST = 0.002;
/** A state weight this close to its goal no longer changes the cloud visibly. */
const WEIGHT_AT_REST = 0.005;

/** What the renderer's inputs amount to for one frame; the loop reuses one object. */
export interface OrbInputs {
  /** "idle", "listening", "thinking" or "speaking"; anything else lets every weight fall to 0. */
  state: string;
  amplitude: number;
  /** The selected animation, if any; while none is selected a loading shape shows "pulse". */
  animation: OrbAnimation | undefined;
  shapeLoading: boolean;
  /** Custom positions, a shape other than the sphere or an animation name: no turbulence or breathing. */
  isShapeMode: boolean;
  lightBackground: boolean;
  /** The colour in use, the goal of the current colour on a dark background. */
  colour: ArrayLike<number>;
}

/** One frame's forces on every particle; turbulence 0 when it does not apply. */
export interface ParticleForces {
  stiffness: number;
  turbulence: number;
  damping: number;
  /** The goal as a multiple of the home position. */
  reach: number;
}

type Rgb = readonly [number, number, number];

const lightColours: Readonly<Record<string, Rgb>> = {
  thinking: [0.06, 0.2, 0.6],
  speaking: [0.08, 0.48, 0.1],
  listening: [0.06, 0.45, 0.12],
};
const lightRestColour: Rgb = [0.05, 0.38, 0.1];

function drawSize(random: RandomSource): number {
  const band = random();
  if (band < 0.7) return 0.12 + random() * 0.28;
  if (band < 0.93) return 0.4 + random() * 0.35;
  return 0.75 + random() * 0.35;
}

function easeTowards(value: number, goal: number, fraction: number): number {
  return value + (goal - value) * fraction;
}

export class OrbSimulation {
  readonly count: number;
  readonly positions: Float32Array;
  readonly velocities: Float32Array;
  readonly homes: Float32Array;
  readonly sizes: Float32Array;
  readonly targets: Float32Array;
  readonly colour = new Float32Array(3);
  restWeight = 1;
  thinkingWeight = 0;
  speakingWeight = 0;
  turnAngle = 0;
  /**
   * True when the last step advanced time, moved no point faster than a few pixels a second, ran no
   * animation and left the state weights and the colour at their goals: a frame drawn now and then looks
   * the same as one drawn every time, and the steps between drawn frames can be one.
   */
  isResting = false;
  /** How far from the centre the farthest point lay after the last step. */
  farthestRadius = 0;
  private fastestStepSquared = 0;
  /** How far the state weights were from their goals after the last step. */
  private weightGap = 0;
  private readonly field = new FlowField();

  constructor(count: number, random: RandomSource = defaultRandom) {
    this.count = count;
    this.positions = new Float32Array(count * 3);
    this.velocities = new Float32Array(count * 3);
    this.sizes = new Float32Array(count);
    this.targets = new Float32Array(count * 3);
    for (let i = 0; i < count; i++) {
      const phi = random() * TAU;
      const theta = Math.acos(random() * 2 - 1);
      writeSpherical(this.positions, i, 1.96 + random() * 0.08, theta, phi);
      this.sizes[i] = drawSize(random);
    }
    this.homes = this.positions.slice();
  }

  /** Replaces the targets as a whole; the home positions flow to them over the next frames. */
  setTargets(points: Float32Array): void {
    this.targets.set(points.subarray(0, this.targets.length));
  }

  fitTargets(source: PositionList): void {
    fitPositions(source, this.count, this.targets);
  }

  /** Puts every particle on its target at rest, as for the sphere at set-up. */
  settle(): void {
    this.homes.set(this.targets);
    this.positions.set(this.targets);
    this.velocities.fill(0);
  }

  /** Advances `dt` seconds, at most `longestStep` (a frame after a long pause moves little). */
  step(dt: number, time: number, inputs: OrbInputs, longestStep = MAX_STEP_SECONDS): void {
    const h = Number.isFinite(dt) ? Math.min(Math.max(dt, 0), longestStep) : 0;
    this.updateWeights(h, inputs.state);
    const rest = this.restWeight;
    const thinking = this.thinkingWeight;
    const speaking = this.speakingWeight;
    const turnRate = 0.22 * thinking + 0.07 * speaking + 0.02 * rest;
    this.turnAngle += turnRate * h;

    const animation = inputs.animation ?? (inputs.shapeLoading ? orbAnimations.pulse : undefined);
    if (animation) animation(time, this.homes, this.count);
    else this.morphHomes(1 - Math.exp(-1.5 * h));

    const isHeldInShape = inputs.isShapeMode || animation !== undefined;
    const stiffness = animation ? 2.8 + 1.5 * speaking : 8 * rest + 10 * thinking + 4.5 * speaking;
    const turbulence =
      isHeldInShape || inputs.shapeLoading ? 0 : 0.1 * rest + 0.03 * thinking + 0.15 * speaking;
    const breathing = isHeldInShape
      ? 1
      : 1 + (0.07 * (0.5 + 0.5 * Math.sin(2.1 * time)) + 0.12 * inputs.amplitude) * rest;
    this.moveParticles(h, time, {
      stiffness,
      turbulence: turbulence > TURBULENCE_THRESHOLD ? turbulence : 0,
      damping: Math.exp(-6 * h),
      reach: rest + 0.96 * thinking + breathing * speaking,
    });
    const colourGap = this.easeColour(inputs);
    const fastest = h > 0 ? Math.sqrt(this.fastestStepSquared) / h : 0;
    this.isResting =
      h > 0 &&
      animation === undefined &&
      this.weightGap < WEIGHT_AT_REST &&
      fastest + turnRate * TURNING_RADIUS < RESTING_SPEED &&
      colourGap < COLOUR_AT_REST;
  }

  private updateWeights(h: number, state: string): void {
    const k = 1 - Math.exp(-4 * h);
    const restGoal = state === "idle" || state === "listening" ? 1 : 0;
    const thinkingGoal = state === "thinking" ? 1 : 0;
    const speakingGoal = state === "speaking" ? 1 : 0;
    this.restWeight = easeTowards(this.restWeight, restGoal, k);
    this.thinkingWeight = easeTowards(this.thinkingWeight, thinkingGoal, k);
    this.speakingWeight = easeTowards(this.speakingWeight, speakingGoal, k);
    this.weightGap = Math.max(
      Math.abs(restGoal - this.restWeight),
      Math.abs(thinkingGoal - this.thinkingWeight),
      Math.abs(speakingGoal - this.speakingWeight),
    );
  }

  private morphHomes(fraction: number): void {
    const { homes, targets } = this;
    for (let v = 0; v < homes.length; v++) homes[v] = easeTowards(homes[v]!, targets[v]!, fraction);
  }

  /** Moves every particle one frame on its spring, pushed by the turbulence field when it applies. */
  protected moveParticles(h: number, time: number, forces: ParticleForces): void {
    const { positions: p, velocities: v, homes, field } = this;
    const { stiffness, turbulence, damping, reach } = forces;
    field.setTime(time);
    let fastest = 0;
    let farthest = 0;
    for (let i = 0; i < this.count; i++) {
      const x = i * 3;
      const px = p[x]!;
      const py = p[x + 1]!;
      const pz = p[x + 2]!;
      let fx = (homes[x]! * reach - px) * stiffness;
      let fy = (homes[x + 1]! * reach - py) * stiffness;
      let fz = (homes[x + 2]! * reach - pz) * stiffness;
      if (turbulence > 0) {
        field.sample(px, py, pz);
        fx += field.x * turbulence;
        fy += field.y * turbulence;
        fz += field.z * turbulence;
      }
      const vx = (v[x]! + fx * h) * damping;
      const vy = (v[x + 1]! + fy * h) * damping;
      const vz = (v[x + 2]! + fz * h) * damping;
      v[x] = vx;
      v[x + 1] = vy;
      v[x + 2] = vz;
      p[x] = px + vx;
      p[x + 1] = py + vy;
      p[x + 2] = pz + vz;
      fastest = Math.max(fastest, vx * vx + vy * vy + vz * vz);
      // One bad value (or one past the 32-bit range, stored as infinite) would otherwise spread through
      // every later frame of this particle; only NaN and the infinities make the stored six sum to no number.
      if (!Number.isFinite(p[x]! + p[x + 1]! + p[x + 2]! + v[x]! + v[x + 1]! + v[x + 2]!)) this.resetParticle(x);
      farthest = Math.max(farthest, p[x]! * p[x]! + p[x + 1]! * p[x + 1]! + p[x + 2]! * p[x + 2]!);
    }
    this.fastestStepSquared = fastest;
    this.farthestRadius = Math.sqrt(farthest);
  }

  protected resetParticle(x: number): void {
    for (let axis = 0; axis < 3; axis++) {
      const home = this.homes[x + axis]!;
      this.homes[x + axis] = Number.isFinite(home) ? home : 0;
      this.positions[x + axis] = this.homes[x + axis]!;
      this.velocities[x + axis] = 0;
    }
  }

  /** Eases the colour one frame towards its goal; answers the widest gap left. */
  private easeColour(inputs: OrbInputs): number {
    const goal = inputs.lightBackground
      ? (ownEntry(lightColours, inputs.state) ?? lightRestColour)
      : inputs.colour;
    let gap = 0;
    for (let c = 0; c < 3; c++) {
      this.colour[c] = easeTowards(this.colour[c]!, goal[c]!, COLOUR_EASE_PER_FRAME);
      gap = Math.max(gap, Math.abs(goal[c]! - this.colour[c]!));
    }
    return gap;
  }
}
