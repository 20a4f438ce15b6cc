// The assistant's visible body: a WebGL cloud of glowing points that takes shapes and follows the voice.
import { useRef, type CSSProperties } from "react";
import { defaultParticleCount, readDeviceTraits } from "./defaultParticleCount";
import type { ParticleOrbProps } from "./orbProps";
import { useParticleOrb } from "./useParticleOrb";

export { ANIMATION_NAMES } from "./orbAnimations";

/** Decided once when the module loads, from the device class. */
export const DEFAULT_PARTICLE_COUNT = defaultParticleCount(readDeviceTraits());

const canvasStyle: CSSProperties = { display: "block", width: "100%", height: "100%" };

function particleCountOf(requested: number | undefined): number {
  if (requested === undefined) return DEFAULT_PARTICLE_COUNT;
  return Number.isFinite(requested) ? Math.max(0, Math.floor(requested)) : 0;
}

export function ParticleOrb(props: ParticleOrbProps) {
  const canvasRef = useRef<HTMLCanvasElement>(null);
  useParticleOrb(canvasRef, props, particleCountOf(props.particleCount));
  return <canvas ref={canvasRef} className={props.className ?? "absolute inset-0"} style={canvasStyle} />;
}

export default ParticleOrb;
