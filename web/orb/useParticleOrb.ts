// Keeps one orb set-up running on a canvas for as long as the particle count stays the same.
import { useEffect, useLayoutEffect, useRef, type RefObject } from "react";
import type { ParticleOrbProps } from "./orbProps";
import { startOrbLoop, type OrbLoop } from "./orbFrameLoop";

export function useParticleOrb(
  canvasRef: RefObject<HTMLCanvasElement | null>,
  props: ParticleOrbProps,
  particleCount: number,
): void {
  // The frame loop reads the latest props from here; a render never restarts it, but a changed prop
  // wakes a resting one, which otherwise sleeps between the few frames it draws.
  const propsRef = useRef(props);
  const loopRef = useRef<OrbLoop | null>(null);
  useLayoutEffect(() => {
    const previous = propsRef.current;
    propsRef.current = props;
    if (hasChanged(previous, props)) loopRef.current?.refresh();
  });

  useEffect(() => {
    const canvas = canvasRef.current;
    if (!canvas) return undefined;
    const loop = startOrbLoop(canvas, { particleCount, readProps: () => propsRef.current });
    loopRef.current = loop;
    return () => {
      loopRef.current = null;
      loop.stop();
    };
  }, [canvasRef, particleCount]);
}

function hasChanged(previous: ParticleOrbProps, next: ParticleOrbProps): boolean {
  const keys = new Set([...Object.keys(previous), ...Object.keys(next)] as (keyof ParticleOrbProps)[]);
  return [...keys].some((key) => !Object.is(previous[key], next[key]));
}
