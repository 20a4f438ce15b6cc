// Keeps one orb set-up running on a canvas for as long as the particle count stays the same.
import { useEffect, useLayoutEffect, useRef, type RefObject } from "react";
import type { ParticleOrbProps } from "./orbProps";
import { startOrbLoop } from "./orbFrameLoop";

export function useParticleOrb(
  canvasRef: RefObject<HTMLCanvasElement | null>,
  props: ParticleOrbProps,
  particleCount: number,
): void {
  // The frame loop reads the latest props from here; a render never restarts it.
  const propsRef = useRef(props);
  useLayoutEffect(() => {
    propsRef.current = props;
  });

  useEffect(() => {
    const canvas = canvasRef.current;
    if (!canvas) return undefined;
    return startOrbLoop(canvas, { particleCount, readProps: () => propsRef.current });
  }, [canvasRef, particleCount]);
}
