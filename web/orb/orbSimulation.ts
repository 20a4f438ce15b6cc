// The orb's physics: particles on springs around home positions that morph towards targets or follow an
// animation, steered by the voice state. Pure and allocation-free per frame, so it runs in tests and benches.
import { fitPositions, type PositionList } from "./customPositions";
import { flowNoise } from "./flowNoise";
import { orbAnimations, type OrbAnimation } from "./orbAnimations";
import { ownEntry } from "./ownEntry";
import { defaultRandom, type RandomSource } from "./randomSource";
import { TAU, writeSpherical } from "./shapePieces";

export const MAX_STEP_SECONDS = 0.05;
const TURBULENCE_THRESHOLD = 0.03;
const COLOUR_EASE_PER_FRAME = 0.03;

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
  private readonly noise = new Float32Array(3);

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

  step(dt: number, time: number, inputs: OrbInputs): void {
    const h = Number.isFinite(dt) ? Math.min(Math.max(dt, 0), MAX_STEP_SECONDS) : 0;
    this.updateWeights(h, inputs.state);
    const rest = this.restWeight;
    const thinking = this.thinkingWeight;
    const speaking = this.speakingWeight;
    this.turnAngle += (0.22 * thinking + 0.07 * speaking + 0.02 * rest) * h;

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
    this.easeColour(inputs);
  }

  private updateWeights(h: number, state: string): void {
    const k = 1 - Math.exp(-4 * h);
    const restGoal = state === "idle" || state === "listening" ? 1 : 0;
    this.restWeight = easeTowards(this.restWeight, restGoal, k);
    this.thinkingWeight = easeTowards(this.thinkingWeight, state === "thinking" ? 1 : 0, k);
    this.speakingWeight = easeTowards(this.speakingWeight, state === "speaking" ? 1 : 0, k);
  }

  private morphHomes(fraction: number): void {
    const { homes, targets } = this;
    for (let v = 0; v < homes.length; v++) homes[v] = easeTowards(homes[v]!, targets[v]!, fraction);
  }

  private moveParticles(
    h: number,
    time: number,
    forces: { stiffness: number; turbulence: number; damping: number; reach: number },
  ): void {
    const { positions: p, velocities: v, homes, noise } = this;
    const { stiffness, turbulence, damping, reach } = forces;
    for (let i = 0; i < this.count; i++) {
      const x = i * 3;
      if (turbulence > 0) flowNoise(p[x]!, p[x + 1]!, p[x + 2]!, time, noise);
      let isFinite = true;
      for (let axis = 0; axis < 3; axis++) {
        const force = (homes[x + axis]! * reach - p[x + axis]!) * stiffness + noise[axis]! * turbulence;
        const velocity = (v[x + axis]! + force * h) * damping;
        v[x + axis] = velocity;
        p[x + axis] = p[x + axis]! + velocity;
        isFinite &&= Number.isFinite(p[x + axis]!) && Number.isFinite(velocity);
      }
      // One bad value would otherwise spread through every later frame of this particle.
      if (!isFinite) this.resetParticle(x);
    }
  }

  private resetParticle(x: number): void {
    for (let axis = 0; axis < 3; axis++) {
      const home = this.homes[x + axis]!;
      this.homes[x + axis] = Number.isFinite(home) ? home : 0;
      this.positions[x + axis] = this.homes[x + axis]!;
      this.velocities[x + axis] = 0;
    }
  }

  private easeColour(inputs: OrbInputs): void {
    const goal = inputs.lightBackground
      ? (ownEntry(lightColours, inputs.state) ?? lightRestColour)
      : inputs.colour;
    for (let c = 0; c < 3; c++) {
      this.colour[c] = easeTowards(this.colour[c]!, goal[c]!, COLOUR_EASE_PER_FRAME);
    }
  }
}
