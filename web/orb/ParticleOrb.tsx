// The assistant's visible body: a WebGL cloud of glowing points that takes shapes and follows the voice.
import { useRef, type CSSProperties } from "react";
import { defaultParticleCount, type DeviceTraits } from "./defaultParticleCount";
import type { ParticleOrbProps } from "./orbProps";
import { useParticleOrb } from "./useParticleOrb";

export { ANIMATION_NAMES } from "./shapes";

const canvasStyle: CSSProperties = { display: "block", width: "100%", height: "100%" };

function particleCountOf(requested: number | undefined, traits: DeviceTraits | undefined): number {
  if (requested === undefined) return defaultParticleCount(traits);
  return Number.isFinite(requested) ? Math.max(0, Math.floor(requested)) : 0;
}

export function ParticleOrb(props: ParticleOrbProps) {
  const canvasRef = useRef<HTMLCanvasElement>(null);
  useParticleOrb(canvasRef, props, particleCountOf(props.particleCount, props.deviceTraits));
  return <canvas ref={canvasRef} className={props.className ?? "absolute inset-0"} style={canvasStyle} />;
}

export default ParticleOrb;
