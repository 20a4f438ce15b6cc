// Turns the orb's props into the simulation's per-frame inputs, re-targeting only when a shape input changed.
import { findAnimation, generateShape, usablePositions } from "../shapes";
import { finiteOrZero } from "../finiteOrZero";
import { readAmplitude, type ParticleOrbProps } from "../orbProps";
import type { OrbInputs, OrbSimulation } from "./orbSimulation";
import { defaultRandom, type RandomSource } from "../randomSource";

const DEFAULT_STATE = "idle";
const DEFAULT_SHAPE = "sphere";
const INITIAL_COLOUR = [0.02, 0.18, 0.04] as const;

function isNamed(name: unknown): name is string {
  return typeof name === "string" && name.length > 0;
}

export class OrbSteering {
  /** Reused every frame; the simulation reads it and nothing keeps it. */
  readonly inputs: OrbInputs;
  private readonly colourInUse = new Float32Array(INITIAL_COLOUR);
  private shape: string | undefined;
  private customPositions: ParticleOrbProps["customPositions"];
  private animationName: ParticleOrbProps["animation"];

  constructor(
    private readonly simulation: OrbSimulation,
    private readonly random: RandomSource = defaultRandom,
  ) {
    this.inputs = {
      state: DEFAULT_STATE,
      amplitude: 0,
      animation: undefined,
      shapeLoading: false,
      isShapeMode: false,
      lightBackground: false,
      colour: this.colourInUse,
    };
  }

  /** The first frame's inputs; a sphere starts settled, any other shape flows out of the sphere. */
  begin(props: ParticleOrbProps): void {
    this.retarget(props);
    if (!usablePositions(props.customPositions) && (props.shape ?? DEFAULT_SHAPE) === DEFAULT_SHAPE) {
      this.simulation.settle();
    }
    this.apply(props);
    this.simulation.colour.set(this.colourInUse);
  }

  apply(props: ParticleOrbProps): void {
    const inputs = this.inputs;
    inputs.state = props.state ?? DEFAULT_STATE;
    inputs.amplitude = readAmplitude(props.amplitude);
    inputs.shapeLoading = props.shapeLoading === true;
    inputs.lightBackground = props.lightBackground === true;
    this.takeColour(props.color);
    if (props.shape !== this.shape || props.customPositions !== this.customPositions) {
      this.retarget(props);
    }
    if (props.animation !== this.animationName) {
      this.animationName = props.animation;
      inputs.animation = findAnimation(props.animation ?? undefined);
    }
    inputs.isShapeMode =
      usablePositions(this.customPositions) !== undefined ||
      (isNamed(this.shape) && this.shape !== DEFAULT_SHAPE) ||
      isNamed(this.animationName);
  }

  /** A given colour replaces the one in use; no colour keeps the last one. */
  private takeColour(colour: ParticleOrbProps["color"]): void {
    if (!colour || typeof colour !== "object" || colour.length < 3) return;
    for (let c = 0; c < 3; c++) this.colourInUse[c] = finiteOrZero(colour[c]);
  }

  /** Custom positions, when usable, win over the shape; either replaces the targets as a whole. */
  private retarget(props: ParticleOrbProps): void {
    this.shape = props.shape;
    this.customPositions = props.customPositions;
    const positions = usablePositions(props.customPositions);
    if (positions) this.simulation.fitTargets(positions);
    else this.simulation.setTargets(generateShape(props.shape, this.simulation.count, this.random));
  }
}
